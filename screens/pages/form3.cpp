/*
 * Builds the results screen from its control table: a heading, six portraits, six result labels
 * and four buttons. showResults keeps the person, the results and the number format in m_basis and
 * writes the six composed lines into the labels. printedPage uses the same lines(), so paper and
 * screen agree, and adds the data as read and a body-mass-index scale. newData goes to Form2 and
 * clears both the labels and the basis, so a print made afterwards holds only the heading. The
 * PagePrinter gets a callback, so a page is built only when it is printed.
 */
#include "screens/pages/form3.h"

#include "content/activity_levels.h"
#include "screens/kit/dialogs.h"
#include "screens/pages/host.h"
#include "screens/printing/page_printer.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace screens {
namespace {

// Label6's caption and the printed page's heading both come from this one constant, so they cannot
// drift apart.
constexpr std::u16string_view ResultsHeading = u"ΑΠΟΤΕΛΕΣΜΑΤΑ ΠΡΟΓΡΑΜΜΑΤΟΣ";

// The ends of the printed scale, outside the bounds of the categories: most people's
// indexes fall between them, and the others are marked at the end they passed.
constexpr double LowestIndex = 12;
constexpr double HighestIndex = 50;

constexpr Colour Teal = rgb(0x008080);
constexpr Colour Silver = rgb(0xE0E0E0);
constexpr Font Line{15.75, true};

// clang-format off
constexpr Control Form3Controls[] = {
    {.name = u"Label6", .kind = Kind::Label, .caption = ResultsHeading,
     .twips = {1793, 615, 11775, 720}, .back = Teal, .fore = rgb(0x404040), .font = {27, true},
     .align = Align::Centre, .tab = 0},
    {.name = u"Image1", .kind = Kind::Picture, .twips = {1073, 1680, 2415, 2175},
     .picture = u":/assets/portrait_older_man.jpg",
     .description = u"Πορτρέτο ηλικιωμένου άνδρα που χαμογελά"},
    {.name = u"Image5", .kind = Kind::Picture, .twips = {2993, 2640, 2415, 2175},
     .picture = u":/assets/portrait_young_girl.jpg",
     .description = u"Πορτρέτο κοριτσιού με μακριά μαλλιά"},
    {.name = u"Image2", .kind = Kind::Picture, .twips = {5273, 1680, 2415, 2175},
     .picture = u":/assets/portrait_young_man.jpg",
     .description = u"Πορτρέτο νεαρού άνδρα που χαμογελά"},
    {.name = u"Image3", .kind = Kind::Picture, .twips = {7433, 2640, 2415, 2295},
     .picture = u":/assets/portrait_young_woman.jpg",
     .description = u"Πορτρέτο νεαρής γυναίκας με μακριά μαλλιά"},
    {.name = u"Image6", .kind = Kind::Picture, .twips = {9713, 1680, 2415, 2175},
     .picture = u":/assets/portrait_teen_boy.jpg",
     .description = u"Πορτρέτο έφηβου αγοριού με κόκκινη μπλούζα"},
    {.name = u"Image4", .kind = Kind::Picture, .twips = {11873, 2880, 2415, 2175},
     .picture = u":/assets/portrait_older_woman.jpg",
     .description = u"Πορτρέτο ηλικιωμένης γυναίκας με κόκκινα μαλλιά που χαμογελά"},
    {.name = u"Label1", .kind = Kind::Label, .twips = {1613, 5385, 12135, 615}, .back = Teal,
     .fore = Silver, .font = Line, .tab = 7},
    {.name = u"Label2", .kind = Kind::Label, .twips = {1613, 6015, 12135, 615}, .back = Teal,
     .fore = Silver, .font = Line, .tab = 8},
    {.name = u"Label3", .kind = Kind::Label, .twips = {1613, 6735, 12135, 615}, .back = Teal,
     .fore = Silver, .font = Line, .tab = 9},
    {.name = u"Label4", .kind = Kind::Label, .twips = {1613, 7455, 12135, 615}, .back = Teal,
     .fore = Silver, .font = Line, .tab = 10},
    {.name = u"Label5", .kind = Kind::Label, .twips = {1613, 8175, 12135, 615}, .back = Teal,
     .fore = Silver, .font = Line, .tab = 6},
    {.name = u"Label7", .kind = Kind::Label, .twips = {1613, 8895, 12135, 615}, .back = Teal,
     .fore = Silver, .font = Line, .tab = 5},
    {.name = u"Command1", .kind = Kind::Button, .caption = u"Νέα εισαγωγή στοιχείων",
     .twips = {1313, 9855, 2415, 855}, .back = rgb(0xFF8000), .tab = 2,
     .hoverTip = u"Επιστροφή στην προηγούμενη οθόνη για εισαγωγή νέων στοιχείων"},
    {.name = u"Command3", .kind = Kind::Button, .caption = u"Προτεινόμενα Μενού",
     .twips = {4673, 9855, 2415, 855}, .back = AppWorkspace, .tab = 3,
     .hoverTip = u"Προτείνονται διάφορα εβδομαδιαία μενού"},
    {.name = u"Command4", .kind = Kind::Button, .caption = u"Πιθανά προβλήματα υγείας",
     .twips = {8153, 9855, 2415, 855}, .back = AppWorkspace, .tab = 4,
     .hoverTip = u"Εμφανίζονται πιθανά προβλήματα υγείας ανάλογα με τον Δ.Μ.Σ."},
    exitButton(u"Command2", {11633, 9855, 2415, 855}, 1),
};
// clang-format on

QString number(double value, kalozon::NumberFormat format) {
    // Every number on screen and paper passes through here, so all of them follow the same
    // NumberFormat.
    return toQString(kalozon::FormatNumber(value, format));
}

// A whole level from 1 to the number of meanings is shown with its meaning: 3 reads as "3 (" plus
// the third meaning ")". Any other value reads as lying between two levels: 2.5 gives "between 2
// and 3". A whole level out of range, such as 0, fails the bounds test and reads as "between 0 and
// 1".
QString activity(double level, kalozon::NumberFormat format) {
    const double whole = std::floor(level);
    if (whole == level && whole >= 1 && whole <= double(kalozon::ActivityMeanings.size()))
        return QStringLiteral("%1 (%2)").arg(
            number(level, format), toQString(kalozon::ActivityMeanings[std::size_t(whole) - 1]));
    return QStringLiteral("%1 (ανάμεσα στα επίπεδα %2 και %3)")
        .arg(number(level, format), number(whole, format), number(whole + 1, format));
}

} // namespace

// The same table the constructor hands to Screen, which builds the controls from it.
ControlTable Form3::table() {
    return Form3Controls;
}

Form3::Form3(Host& owner) : Screen(owner, u"ΑΠΟΤΕΛΕΣΜΑΤΑ", Teal, Form3Controls) {
    // The order is Label1 to Label5, then Label7: lines()[i] goes to m_lines[i], so the sixth line
    // lands in Label7, and Label6 stays the heading.
    m_lines = {control<QLabel>(u"Label1"), control<QLabel>(u"Label2"), control<QLabel>(u"Label3"),
               control<QLabel>(u"Label4"), control<QLabel>(u"Label5"), control<QLabel>(u"Label7")};
    connect(control<QPushButton>(u"Command1"), &QPushButton::clicked, this, &Form3::newData);
    makeExitButton(u"Command2");
    connect(control<QPushButton>(u"Command3"), &QPushButton::clicked, this, &Form3::suggestedMenus);
    connect(control<QPushButton>(u"Command4"), &QPushButton::clicked, this, &Form3::healthProblems);
    // The lambda runs at print time, so the page shows whatever basis is current when printing
    // starts.
    new PagePrinter(*this, host().dialogs(), [this] { return printedPage(); });
}

void Form3::showResults(const kalozon::PersonalData& person, const kalozon::HealthResults& results,
                        kalozon::NumberFormat format) {
    // The basis must be stored before lines() is called, because lines() composes from m_basis and
    // not from the arguments.
    m_basis = Basis{person, results, format};
    const std::array<std::u16string, 6> shown = lines();
    for (std::size_t i = 0; i < shown.size(); ++i)
        m_lines[i]->setText(toQString(shown[i]));
}

std::array<std::u16string, 6> Form3::lines() const {
    // With no basis, all six strings are empty; showResults never reaches this case, but
    // printedPage does after newData.
    if (!m_basis)
        return {};
    return kalozon::ComposeResultLines(m_basis->results, m_basis->format);
}

PrintedPage Form3::printedPage() const {
    PrintedPage page{.heading = toQString(ResultsHeading)};
    // Empty lines are left out, so a line the composer leaves blank adds no gap on paper.
    for (const std::u16string& line : lines())
        if (!line.empty())
            page.lines << toQString(line);
    // Without a basis the page stops here: the heading and, since every line is empty, nothing
    // else.
    if (!m_basis)
        return page;

    const auto& [person, results, format] = *m_basis;
    page.factsHeading = QStringLiteral("Τα στοιχεία σας");
    page.facts = {
        {QStringLiteral("Βάρος"), number(person.Weight, format) + QStringLiteral(" κιλά")},
        {QStringLiteral("Ύψος"),
         number(kalozon::RoundHalfEven(person.Height * 100), format) + QStringLiteral(" εκ.")},
        {QStringLiteral("Ηλικία"), number(person.Age, format) + QStringLiteral(" ετών")},
        {QStringLiteral("Δραστηριότητα"), activity(person.Activity, format)},
        {QStringLiteral("Φύλο"),
         person.Sex == kalozon::Sex::Woman ? QStringLiteral("Γυναίκα") : QStringLiteral("Άνδρας")},
    };
    page.linesHeading = QStringLiteral("Τα αποτελέσματα");

    // The category labels and the bounds come from BodyCategories and CategoryBounds in their own
    // order, with one text for each bound; LowestIndex and HighestIndex frame them at the ends.
    IndexScale scale;
    for (const kalozon::BodyCategory category : kalozon::BodyCategories)
        scale.categories << toQString(kalozon::Label(category));
    scale.bounds = {kalozon::CategoryBounds.begin(), kalozon::CategoryBounds.end()};
    for (const double bound : kalozon::CategoryBounds)
        scale.boundTexts << number(bound, format);
    scale.lowest = LowestIndex;
    scale.highest = HighestIndex;
    scale.index = results.Bmi;
    scale.indexText = QStringLiteral("Ο δείκτης σας: ") + number(results.Bmi, format);
    scale.weightsHeading = QStringLiteral("Βάρος και ιδανικό βάρος");
    scale.weight = person.Weight;
    scale.weightText = QStringLiteral("Το βάρος σας: %1 κιλά").arg(number(person.Weight, format));
    // The order is minimum, ideal, maximum; the texts are filled at matching indexes, and
    // idealText reads them in that order.
    scale.idealWeights = {results.MinIdealWeight, results.IdealWeight, results.MaxIdealWeight};
    for (std::size_t i = 0; i < scale.idealWeights.size(); ++i)
        scale.idealWeightTexts[i] = number(scale.idealWeights[i], format);
    scale.idealText =
        QStringLiteral("Ιδανικό βάρος για σας: %1 – %2 – %3 κιλά (ελάχιστο – ιδανικό – μέγιστο)")
            .arg(scale.idealWeightTexts[0], scale.idealWeightTexts[1], scale.idealWeightTexts[2]);
    page.scaleHeading = QStringLiteral("Δείκτης Μάζας Σώματος (Δ.Μ.Σ.)");
    page.scale = scale;
    return page;
}

void Form3::newData() {
    // The move comes first; Form2's arrivedFrom from the results empties its boxes for new data.
    host().move(*this, host().page(ScreenId::Form2));
    for (QLabel* line : m_lines)
        line->clear();
    // Clearing the basis as well as the labels keeps a later print from showing results that are
    // no longer on view.
    m_basis.reset();
}

void Form3::suggestedMenus() {
    // Arriving from here, Form4 starts its pyramid again from the heading.
    host().move(*this, host().page(ScreenId::Form4));
}

void Form3::healthProblems() {
    host().move(*this, host().page(ScreenId::Form5));
}

} // namespace screens

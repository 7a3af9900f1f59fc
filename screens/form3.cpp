/*
 * The results screen. Its control table describes the heading, six portraits, six result lines and
 * four buttons, and the constructor hands it to Screen, which builds the controls. The constructor
 * then gathers the six line labels into m_lines, wires three buttons to moves onto Form2, Form4
 * and Form5, and attaches a PagePrinter that reads the page through printedPage. showResults
 * writes into m_lines, printedPage reads from them, and newData empties them, so m_lines must be
 * filled before any of these runs.
 */
#include "screens/form3.h"

#include "screens/form2.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/shell.h"

#include <QLabel>
#include <QPushButton>

namespace screens {
namespace {

// Teal is shared by the screen's own background and every label's background, so the page and its
// labels stay one colour.
constexpr Colour Teal = rgb(0x008080);
constexpr Colour Silver = rgb(0xE0E0E0);
// One font for all six result lines, so they all look the same.
constexpr Font Line{15.75, true};

// clang-format off
constexpr Control Controls[] = {
    {.name = u"Label6", .kind = Kind::Label, .caption = u"ΑΠΟΤΕΛΕΣΜΑΤΑ ΠΡΟΓΡΑΜΜΑΤΟΣ",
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

} // namespace

ControlTable Form3::table() {
    return Controls;
}

Form3::Form3(Shell& shell) : Screen(shell, u"ΑΠΟΤΕΛΕΣΜΑΤΑ", Teal, Controls) {
    // Label6 is the heading, so the six lines run Label1 to Label5 and then Label7, top to bottom.
    // For example, showResults' lines[5] lands in Label7, the lowest line.
    m_lines = {control<QLabel>(u"Label1"), control<QLabel>(u"Label2"), control<QLabel>(u"Label3"),
               control<QLabel>(u"Label4"), control<QLabel>(u"Label5"), control<QLabel>(u"Label7")};
    // Only the clicked signal is connected, so these handlers run on a full click, not on the
    // press alone.
    connect(control<QPushButton>(u"Command1"), &QPushButton::clicked, this, &Form3::newData);
    makeExitButton(u"Command2");
    connect(control<QPushButton>(u"Command3"), &QPushButton::clicked, this, &Form3::suggestedMenus);
    connect(control<QPushButton>(u"Command4"), &QPushButton::clicked, this, &Form3::healthProblems);
    // The lambda captures this, so each print asks printedPage again and gets the labels' text as
    // it is at that moment.
    new PagePrinter(*this, shell.dialogs(), [this] { return printedPage(); });
}

// Both arrays hold six entries, so i indexes m_lines within bounds; no bounds check is made
// against any other size.
void Form3::showResults(const std::array<std::u16string, 6>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_lines[i]->setText(toQString(lines[i]));
}

PrintedPage Form3::printedPage() const {
    // The heading is whatever Label6 shows, so its caption becomes the printed title.
    PrintedPage page{.heading = control<QLabel>(u"Label6")->text()};
    for (const QLabel* line : m_lines)
        page.lines << line->text();
    return page;
}

// The move comes first; only then are the six result lines and Form2's inputs emptied, so a new
// entry starts from blank fields.
void Form3::newData() {
    Form2& entry = shell().screen<Form2>();
    shell().move(*this, entry);
    for (QLabel* line : m_lines)
        line->clear();
    entry.clearInputs();
}

// The pyramid is reset after the move, so Form4 starts from its initial state each time it is
// reached from here.
void Form3::suggestedMenus() {
    Form4& menus = shell().screen<Form4>();
    shell().move(*this, menus);
    menus.resetPyramid();
}

// Form5 gets no setup here; it is shown as it stands.
void Form3::healthProblems() {
    shell().move(*this, shell().screen<Form5>());
}

} // namespace screens

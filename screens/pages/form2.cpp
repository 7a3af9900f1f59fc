#include "screens/pages/form2.h"

#include "content/activity_levels.h"
#include "core/health_results.h"
#include "core/number_reading.h"
#include "screens/kit/accessibility.h"
#include "screens/kit/dialogs.h"
#include "screens/pages/form3.h"
#include "screens/pages/host.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace screens {
namespace {

// The activity legend's caption: its pieces joined, each after its run of blanks. The label
// draws the pieces as its lines instead, right at every scale: the heading centred, where its
// blanks put it, and each level from the left edge.
using kalozon::ActivityLegend;
using kalozon::LegendLine;

constexpr std::size_t legendSize() {
    std::size_t size = 0;
    for (const LegendLine& line : ActivityLegend)
        size += line.Blanks + line.Text.size();
    return size;
}

constexpr std::array<char16_t, legendSize()> joinLegend() {
    std::array<char16_t, legendSize()> joined{};
    std::size_t at = 0;
    for (const LegendLine& line : ActivityLegend) {
        for (std::size_t i = 0; i < line.Blanks; ++i)
            joined[at++] = u' ';
        for (const char16_t c : line.Text)
            joined[at++] = c;
    }
    return joined;
}

constexpr std::array<char16_t, legendSize()> LegendCaption = joinLegend();
constexpr std::u16string_view Legend(LegendCaption.data(), LegendCaption.size());
static_assert(Legend.size() == 375);

/// The style of the sex buttons: the desktop's own, with the round mark and the gap after it
/// drawn at the screen's scale like everything else, so a window drawn small keeps room for
/// the captions.
class ScaledRadioStyle : public QProxyStyle {
  public:
    explicit ScaledRadioStyle(const Host& host) : m_host(host) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int atScale1 = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_ExclusiveIndicatorWidth && metric != PM_ExclusiveIndicatorHeight &&
            metric != PM_RadioButtonLabelSpacing)
            return atScale1;
        return std::max(1, static_cast<int>(std::lround(atScale1 * m_host.scale().factor())));
    }

  private:
    const Host& m_host;
};

constexpr Font Field{12, true};
constexpr Font Hint{12};
constexpr Colour Olive = rgb(0x808000);
constexpr Colour Peach = rgb(0xFFC080);
constexpr Colour Cream = rgb(0xFFFFC0);

// clang-format off
constexpr Control Form2Controls[] = {
    {.name = u"Label10", .kind = Kind::Label, .caption = u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ",
     .twips = {3000, 1065, 8895, 1095}, .back = Olive, .fore = Peach, .font = {36, true, true},
     .align = Align::Centre, .tab = 10},
    {.name = u"Label1", .kind = Kind::Label, .caption = u"ΒΑΡΟΣ", .twips = {1583, 3120, 1005, 360},
     .back = Peach, .font = Field, .align = Align::Centre, .tab = 9},
    {.name = u"Text1", .kind = Kind::TextBox, .twips = {3818, 2985, 1215, 495}, .back = Cream,
     .tab = 5},
    {.name = u"Label5", .kind = Kind::Label, .caption = u"Δώστε το βάρος σας από 30 έως 300 κιλά",
     .twips = {5513, 3120, 4935, 495}, .back = Olive, .font = Hint, .tab = 17},
    {.name = u"Label2", .kind = Kind::Label, .caption = u"ΥΨΟΣ", .twips = {1658, 4080, 855, 360},
     .back = Peach, .font = Field, .align = Align::Centre, .tab = 8},
    {.name = u"Text2", .kind = Kind::TextBox, .twips = {3818, 3945, 1215, 495}, .back = Cream,
     .tab = 11},
    {.name = u"Label6", .kind = Kind::Label,
     .caption = u"Δώστε το ύψος σας από 100 εκ. έως  220 εκ.", .twips = {5498, 4080, 4935, 495},
     .back = Olive, .font = Hint, .tab = 13},
    {.name = u"Label3", .kind = Kind::Label, .caption = u"ΗΛΙΚΙΑ", .twips = {1583, 5040, 1005, 360},
     .back = Peach, .font = Field, .align = Align::Centre, .tab = 7},
    {.name = u"Text3", .kind = Kind::TextBox, .twips = {3818, 4905, 1215, 495}, .back = Cream,
     .tab = 4},
    {.name = u"Label7", .kind = Kind::Label, .caption = u"Δώστε την ηλικία σας απο 18 έως 80 ετών",
     .twips = {5498, 5025, 4935, 495}, .back = Olive, .font = Hint, .tab = 16},
    {.name = u"Label4", .kind = Kind::Label, .caption = u"ΔΡΑΣΤΗΡΙΟΤΗΤΑ",
     .twips = {953, 5880, 2265, 360}, .back = Peach, .font = Field, .align = Align::Centre,
     .tab = 6},
    {.name = u"Text4", .kind = Kind::TextBox, .twips = {3818, 5745, 1215, 495}, .back = Cream,
     .tab = 3},
    {.name = u"Label9", .kind = Kind::Label, .caption = u"Δώστε μια δραστηριότητα από 1 - 5",
     .twips = {5498, 5760, 4935, 495}, .back = Olive, .font = Hint, .tab = 15},
    {.name = u"Label8", .kind = Kind::Label, .caption = u"ΦΥΛΟ", .twips = {1658, 6720, 855, 360},
     .back = Peach, .font = Field, .align = Align::Centre, .tab = 2},
    {.name = u"Option1", .kind = Kind::Radio, .caption = u"Άνδρας",
     .twips = {3818, 6480, 1455, 300}, .back = Olive, .font = Hint, .tab = 0},
    {.name = u"Option2", .kind = Kind::Radio, .caption = u"Γυναίκα",
     .twips = {3818, 7185, 1455, 300}, .back = Olive, .font = Hint, .tab = 1},
    {.name = u"Label11", .kind = Kind::Label, .caption = u"Δώστε το φύλο σας",
     .twips = {5498, 6705, 4935, 495}, .back = Olive, .font = Hint, .tab = 14},
    {.name = u"Label12", .kind = Kind::Label, .caption = Legend, .twips = {5513, 7545, 4935, 1575},
     .back = rgb(0xFFFF80), .tab = 12, .visible = false},
    {.name = u"Image1", .kind = Kind::Picture, .twips = {11153, 2865, 3255, 4560},
     .picture = u":/assets/man_on_scale.jpg",
     .description = u"Άνδρας με αθλητικά ρούχα ζυγίζεται σε ζυγαριά με αναστημόμετρο"},
    {.name = u"Command3", .kind = Kind::Button, .caption = u"Τυχαία νούμερα",
     .twips = {1553, 9585, 2415, 855}, .back = rgb(0x804040), .tab = 21,
     .hoverTip = u"Το πρόγραμμα παράγει τυχαία νούμερα"},
    {.name = u"Command1", .kind = Kind::Button, .caption = u"Υπολογίστε Αποτελέσματα",
     .twips = {4793, 9600, 2415, 855}, .back = rgb(0x804000), .tab = 20,
     .hoverTip = u"Υπολογισμός αποτελεσμάτων με βάση τα δεδομένα που δόθηκαν"},
    {.name = u"Command2", .kind = Kind::Button, .caption = u"Δώστε νέα στοιχεία",
     .twips = {8033, 9600, 2415, 855}, .back = rgb(0xFF8000), .tab = 19,
     .hoverTip = u"Σβήσιμο των παλιών και εισαγωγή νέων δεδομένων"},
    exitButton(u"Command4", {11393, 9600, 2415, 855}, 18),
};
// clang-format on

} // namespace

ControlTable Form2::table() {
    return Form2Controls;
}

Form2::Form2(Host& owner) : Screen(owner, u"ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ", Olive, Form2Controls) {
    m_texts = {control<QLineEdit>(u"Text1"), control<QLineEdit>(u"Text2"),
               control<QLineEdit>(u"Text3"), control<QLineEdit>(u"Text4")};
    m_legend = control<QLabel>(u"Label12");
    padLegend(host().scale());
    auto* man = control<QRadioButton>(u"Option1");
    m_woman = control<QRadioButton>(u"Option2");
    auto* radioStyle = new ScaledRadioStyle(host());
    radioStyle->setParent(this);
    for (QRadioButton* radio : {man, m_woman})
        radio->setStyle(radioStyle);
    // Each text box is named, for screen readers, by the field's heading beside it, and
    // described by the range the hint after it gives.
    m_headings = {control<QLabel>(u"Label1"), control<QLabel>(u"Label2"),
                  control<QLabel>(u"Label3"), control<QLabel>(u"Label4")};
    const std::array<QLabel*, 4> hints{control<QLabel>(u"Label5"), control<QLabel>(u"Label6"),
                                       control<QLabel>(u"Label7"), control<QLabel>(u"Label9")};
    for (std::size_t f = 0; f < m_texts.size(); ++f) {
        m_headings[f]->setBuddy(m_texts[f]);
        m_texts[f]->setAccessibleDescription(hints[f]->text());
    }
    // So is each sex button, by the hint beside them. A hint, and the legend, which is
    // announced as it appears, are paragraphs to screen readers: said with what they are
    // about, never again among the page's loose labels, as the focus comes back from a
    // message box.
    auto* sexHint = control<QLabel>(u"Label11");
    for (QRadioButton* option : {man, m_woman})
        option->setAccessibleDescription(sexHint->text());
    // The two buttons are one set. Qt 6.4 tells screen readers no set a button belongs to (its
    // relations are label and controller only), so each says its place in the set itself, as
    // the entries of the lists do.
    const std::array<QRadioButton*, 2> set{man, m_woman};
    for (std::size_t place = 0; place < set.size(); ++place)
        set[place]->setAccessibleName(
            QStringLiteral("%1, %2 από %3").arg(set[place]->text()).arg(place + 1).arg(set.size()));
    for (QLabel* hint : {hints[0], hints[1], hints[2], hints[3], sexHint, m_legend})
        presentAsText(hint, hint->text(), false);
    // The heading ΦΥΛΟ names the checked button for screen readers, the one the Tab key
    // reaches, however it came to be checked.
    auto* sex = control<QLabel>(u"Label8");
    for (QRadioButton* option : {man, m_woman})
        connect(option, &QRadioButton::toggled, sex, [sex, option](bool checked) {
            if (checked)
                sex->setBuddy(option);
        });

    connect(control<QPushButton>(u"Command1"), &QPushButton::clicked, this, &Form2::compute);
    connect(control<QPushButton>(u"Command2"), &QPushButton::clicked, this, &Form2::clearInputs);
    connect(control<QPushButton>(u"Command3"), &QPushButton::clicked, this, &Form2::drawSample);
    makeExitButton(u"Command4");

    // The page starts with Άνδρας checked.
    man->setChecked(true);
}

void Form2::compute() {
    const kalozon::PersonalTexts texts{.Weight = m_texts[Weight]->text().toStdU16String(),
                                       .Height = m_texts[Height]->text().toStdU16String(),
                                       .Age = m_texts[Age]->text().toStdU16String(),
                                       .Activity = m_texts[Activity]->text().toStdU16String()};
    const kalozon::NumberFormat format = host().numberFormat();
    // The sex is the checked button's, however it came to be checked: by mouse, by key, by a
    // screen reader's action or by the program.
    const kalozon::Sex sex = m_woman->isChecked() ? kalozon::Sex::Woman : kalozon::Sex::Man;
    const auto [person, verdict] = kalozon::Assess(texts, sex, format);
    if (verdict.Kind != kalozon::ValidationKind::Valid) {
        for (const auto message : verdict.Messages)
            host().dialogs().inform(this, toQString(kalozon::messages::ErrorTitle),
                                    toQString(message));
        // The person is led back to what the first message is about, ready to put it right.
        m_texts[fieldAtFault(texts, verdict, format)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    Form3& results = host().page<Form3>();
    host().move(*this, results);
    results.showResults(person, kalozon::ComputeHealthResults(person), format);
}

Form2::Field Form2::fieldAtFault(const kalozon::PersonalTexts& texts,
                                 const kalozon::ValidationResult& verdict,
                                 kalozon::NumberFormat format) {
    switch (verdict.Kind) {
    case kalozon::ValidationKind::NotNumeric:
        // The first box, down the screen, whose text is not a number.
        for (const auto& [field, text] :
             {std::pair{Weight, &texts.Weight}, std::pair{Height, &texts.Height},
              std::pair{Age, &texts.Age}, std::pair{Activity, &texts.Activity}})
            if (!kalozon::IsNumeric(*text, format))
                return field;
        break;
    case kalozon::ValidationKind::OutOfRange:
        // The field the first range message names.
        for (const auto& [field, message] :
             {std::pair{Weight, kalozon::messages::Weight},
              std::pair{Height, kalozon::messages::Height}, std::pair{Age, kalozon::messages::Age},
              std::pair{Activity, kalozon::messages::Activity}})
            if (verdict.Messages.front() == message)
                return field;
        break;
    case kalozon::ValidationKind::AllZero:
    case kalozon::ValidationKind::Valid:
        break;
    }
    return Weight;
}

void Form2::arrivedFrom(ScreenId from) {
    if (from == ScreenId::Form3)
        clearInputs();
}

void Form2::clearInputs() {
    for (QLineEdit* text : m_texts)
        text->clear();
}

void Form2::drawSample() {
    const kalozon::SampleInput sample = kalozon::DrawSampleInput(m_source);
    m_texts[Activity]->setText(QString::number(sample.Activity));
    m_texts[Weight]->setText(QString::number(sample.Weight));
    m_texts[Age]->setText(QString::number(sample.Age));
    m_texts[Height]->setText(QString::number(sample.Height));
    // The numbers appear away from the focus: a screen reader hears them field by field.
    QStringList fields;
    for (std::size_t f = 0; f < m_texts.size(); ++f)
        fields << m_headings[f]->text() + u' ' + m_texts[f]->text();
    announce(this, fields.join(QStringLiteral(", ")));
}

void Form2::showLegend() {
    if (!m_legend->isHidden())
        return;
    m_legend->show();
    // Its runs of blanks only place its lines.
    announce(this, m_legend->text().simplified());
}

void Form2::mouseMovedOver(QWidget* control) {
    if (control == m_texts[Activity])
        showLegend();
}

void Form2::mouseMovedOverBackground() {
    m_legend->hide();
}

void Form2::padLegend(Scale scale) {
    // Two pixels at scale 1, scaled with the rest: the legend's lines keep clear of the
    // edges of its box.
    m_legend->setMargin(scale.pixels(30));
}

void Form2::redrawnAt(Scale scale) {
    padLegend(scale);
}

void Form2::paintLegend() {
    // On the background the label has already filled, in its font and colour, from the top.
    QPainter painter(m_legend);
    painter.setFont(m_legend->font());
    painter.setPen(m_legend->palette().color(QPalette::WindowText));
    // One line under the other as a label spaces the lines of a text (a piece wider than the
    // label would wrap onto further lines).
    const qreal leading = QFontMetricsF(m_legend->font()).leading();
    const int margin = m_legend->margin();
    const QRectF area = m_legend->contentsRect().adjusted(margin, margin, -margin, -margin);
    qreal top = area.top();
    for (const LegendLine& line : ActivityLegend) {
        const int align = Qt::AlignTop | Qt::TextWordWrap |
                          (&line == ActivityLegend.data() ? Qt::AlignHCenter : Qt::AlignLeft);
        QRectF drawn;
        painter.drawText(QRectF(area.left(), top, area.width(), area.bottom() - top), align,
                         toQString(line.Text), &drawn);
        top += drawn.height() + leading;
    }
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_legend && event->type() == QEvent::Paint) {
        paintLegend();
        return true;
    }
    // The legend is for whoever is about to type an activity: it shows while the box has the
    // focus as while the mouse is over it, and goes only as it goes for the mouse.
    if (watched == m_texts[Activity] && event->type() == QEvent::FocusIn)
        showLegend();
    return Screen::eventFilter(watched, event);
}

} // namespace screens

// Without a mouse and without good eyes: the pyramid revealed from the keyboard, the activity
// legend beside the focused box, what a screen reader hears of the buttons and of the week's
// cells, a focus mark that can be seen on every control that takes the focus, texts that read
// on a dark desktop as on a light one, and colours that follow the desktop's scheme while the
// program runs.

#include "content/menu_catalogue.h"
#include "gui_test.h"
#include "screen_test_support.h"
#include "screens/kit/widgets.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

using namespace testing_support;
using screens::toQString;

namespace {

QAccessibleInterface* reader(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

/// Presses `key` where the window system sends it: on the control that has the focus.
void press(QWidget* page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : page, key, modifiers);
}

void tab(QWidget* page, bool backwards = false) {
    if (backwards)
        press(page, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        press(page, Qt::Key_Tab);
}

/// Tab (or Shift+Tab) until `name` has the focus; false once more presses than any screen
/// has controls have not brought it there.
[[nodiscard]] bool tabTo(QWidget* page, const QString& name, bool backwards = false) {
    for (int presses = 0; presses < 40; ++presses) {
        if (focusName() == name)
            return true;
        tab(page, backwards);
    }
    return focusName() == name;
}

/// The names the focus passes through in two rounds of Tab from where it is.
QStringList tabRounds(QWidget* page) {
    QStringList names;
    for (int presses = 0; presses < 40; ++presses) {
        names << focusName();
        tab(page);
    }
    return names;
}

// --- What a person sees of colours -------------------------------------------------------

double channel(int value) {
    // Every pixel of every control is read: each of the 256 levels is worked out once.
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> linear{};
        for (std::size_t level = 0; level < linear.size(); ++level) {
            const double c = static_cast<double>(level) / 255.0;
            linear[level] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return levels[static_cast<std::size_t>(value)];
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

/// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// Whether `c` has the hue of `reference`, within a few degrees of the colour wheel.
bool sameHue(const QColor& c, const QColor& reference) {
    if (reference.hslSaturationF() < 0.1)
        return true; // a grey highlight has no hue to keep
    if (c.hslSaturationF() < 0.1)
        return false;
    const double apart = std::abs(c.hslHueF() - reference.hslHueF());
    return std::min(apart, 1 - apart) <= 0.04;
}

/// The focus mark around a control, as found in a picture of the window around it.
struct Mark {
    QColor colour;     ///< the mark's one colour
    double width = 0;  ///< its narrowest band across the control's four sides, in pixels
    QString complaint; ///< why no mark was found; empty when one was
};

/// Looks for a mark around `control` in the window's pixels: on each side, at a third and
/// at two thirds of its length, a band at least two pixels across, from a little outside the
/// control to a little inside its edge, of one colour with the hue of `highlight`. Every
/// band must have that same colour, which is not the screen's own around the control.
Mark findMark(QWidget* control, const QColor& highlight) {
    constexpr int Outside = 6, Inside = 4;
    QWidget* top = control->window();
    const QColor around = control->parentWidget()->palette().color(QPalette::Window);
    const QRect area(control->mapTo(top, QPoint(0, 0)), control->size());
    const QImage image = top->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const auto pixel = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(std::floor(x * ratio)),
                                static_cast<int>(std::floor(y * ratio)));
    };
    Mark mark;
    double narrowest = 1e9;
    // A side: where a scan across it starts (outside) and the step inward, in pixels.
    struct Across {
        const char* side;
        QPointF from;
        QPointF step;
    };
    for (const double along : {1.0 / 3, 2.0 / 3}) {
        const double x = area.left() + along * area.width();
        const double y = area.top() + along * area.height();
        const Across scans[] = {
            {"left", {area.left() - Outside + 0.5 / ratio, y}, {1, 0}},
            {"right", {area.right() + 1 + Outside - 0.5 / ratio, y}, {-1, 0}},
            {"top", {x, area.top() - Outside + 0.5 / ratio}, {0, 1}},
            {"bottom", {x, area.bottom() + 1 + Outside - 0.5 / ratio}, {0, -1}},
        };
        for (const Across& scan : scans) {
            // The longest run of one colour of the highlight's hue, counted in device pixels.
            QColor best;
            int bestRun = 0, run = 0;
            QColor running;
            const int steps = static_cast<int>((Outside + Inside) * ratio);
            for (int i = 0; i < steps; ++i) {
                const QPointF at = scan.from + scan.step * (i / ratio);
                if (at.x() < 0 || at.y() < 0 || at.x() >= top->width() || at.y() >= top->height()) {
                    run = 0;
                    continue;
                }
                const QColor c = pixel(at.x(), at.y());
                run = c == running ? run + 1 : 1;
                running = c;
                if (sameHue(c, highlight) && c != around && run > bestRun) {
                    bestRun = run;
                    best = c;
                }
            }
            const QString where =
                QStringLiteral("%1 side at %2").arg(scan.side).arg(along, 0, 'f', 2);
            if (!best.isValid()) {
                mark.complaint = QStringLiteral("no colour of the highlight's hue on the ") + where;
                return mark;
            }
            if (mark.colour.isValid() && best != mark.colour) {
                mark.complaint = QStringLiteral("the mark is %1 elsewhere but %2 on the %3")
                                     .arg(mark.colour.name(), best.name(), where);
                return mark;
            }
            mark.colour = best;
            narrowest = std::min(narrowest, bestRun / ratio);
        }
    }
    mark.width = narrowest;
    if (mark.width < 2)
        mark.complaint = QStringLiteral("the %1 mark is only %2 pixel(s) wide")
                             .arg(mark.colour.name())
                             .arg(mark.width);
    return mark;
}

/// The colour a person sees behind `control`'s focus mark: its own face, or for the
/// pyramid's box, whose inside is pictures, the screen around it.
QColor backgroundOf(QWidget* control) {
    if (control->objectName() == QLatin1String("Picture1"))
        return control->parentWidget()->palette().color(QPalette::Window);
    if (qobject_cast<QComboBox*>(control))
        return control->palette().color(QPalette::Base); // its field
    return control->palette().color(control->backgroundRole());
}

/// The most that one colour can stand apart from every colour of `colours` at once: 3:1
/// from both of two colours is out of reach where they stand less than 9:1 apart with no
/// room beyond either (peach on a dark grey).
double bestApart(std::initializer_list<QColor> colours) {
    double best = 1;
    for (int step = 0; step <= 1000; ++step) {
        const double l = step / 1000.0;
        double weakest = 21;
        for (const QColor& c : colours) {
            const double lc = luminance(c);
            weakest = std::min(weakest, (std::max(l, lc) + 0.05) / (std::min(l, lc) + 0.05));
        }
        best = std::max(best, weakest);
    }
    return best;
}

/// The text a control shows, or none for a picture.
QString textOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentText();
    return {};
}

/// Where `w` writes its text, in the window's pixels: inside its frame and clear of any focus
/// mark, beside a radio button's dot, in a list's field.
QRect textArea(QWidget* w) {
    QRect area = w->rect();
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        area = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        area = list->lineEdit()->geometry();
    }
    // A button's mark lies two pixels in, inside the style's outline; a pixel more for ease.
    constexpr int Clear = 2 + screens::FocusMarkWidth + 1;
    area = area.adjusted(Clear, Clear, -Clear, -Clear);
    return {w->mapTo(w->window(), area.topLeft()), area.size()};
}

/// A text as a person sees it: what lies behind it (the middle colour of its area by
/// lightness: the ground, or the middle of a shaded face) and the pixel standing furthest
/// from that, the core of a letter.
struct Reading {
    QColor text, back;
    double contrast = 1;
};

Reading readingOf(const QImage& image, const QRect& area) {
    const double ratio = image.devicePixelRatio();
    QList<QColor> colours;
    for (int y = static_cast<int>(area.top() * ratio); y < (area.bottom() + 1) * ratio; ++y)
        for (int x = static_cast<int>(area.left() * ratio); x < (area.right() + 1) * ratio; ++x)
            colours << image.pixelColor(x, y);
    if (colours.isEmpty())
        return {};
    const auto middle = colours.begin() + colours.size() / 2;
    std::nth_element(colours.begin(), middle, colours.end(),
                     [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
    Reading reading{*middle, *middle, 1};
    for (const QColor& c : std::as_const(colours))
        if (const double apart = contrast(c, reading.back); apart > reading.contrast) {
            reading.text = c;
            reading.contrast = apart;
        }
    return reading;
}

/// A desktop's scheme as qt6ct writes one: `active`, role by role in the order of
/// QPalette::ColorRole, and `greyed` for disabled texts.
QPalette schemeOf(const std::array<const char*, QPalette::NColorRoles>& active, QColor greyed) {
    QPalette scheme;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        scheme.setColor(QPalette::ColorRole(role),
                        QColor::fromString(active[static_cast<std::size_t>(role)]));
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        scheme.setColor(QPalette::Disabled, role, greyed);
    return scheme;
}

/// A common dark scheme of the desktop, qt6ct's "darker": light text on dark grey, a deep
/// blue highlight.
QPalette darkerScheme() {
    return schemeOf({"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                     "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                     "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"},
                    QColor(0x80, 0x80, 0x80));
}

/// The cell of the weekly grid that a screen reader is told has the focus: its name, or empty
/// when none has it.
QString focusedCell(QWidget* grid) {
    QAccessibleInterface* table = reader(grid);
    QString focused;
    for (int i = 0; i < table->childCount(); ++i)
        if (table->child(i)->state().focused) {
            if (!focused.isEmpty())
                return QStringLiteral("more than one cell focused");
            focused = table->child(i)->text(QAccessible::Name);
        }
    return focused;
}

/// A high-contrast scheme of the desktop, as made with qt6ct (tools/snapshot/high_contrast):
/// white text on black, a yellow highlight, a mid-grey workspace and grey greyed texts.
QPalette highContrastScheme() {
    return schemeOf({"#ffffff", "#000000", "#ffffff", "#cccccc", "#9a9a9a", "#808080", "#ffffff",
                     "#ffffff", "#ffffff", "#000000", "#000000", "#000000", "#ffff00", "#000000",
                     "#00ffff", "#ff80ff", "#1a1a1a", "#000000", "#000000", "#ffffff", "#c0c0c0"},
                    QColor(0x93, 0x93, 0x93));
}

/// The desktop's schemes the screens are looked at under.
enum class Scheme { Light, Darker, HighContrast };

/// `scheme`'s colours; the light one is `light`, the desktop's own in the tests.
QPalette paletteOf(Scheme scheme, const QPalette& light) {
    switch (scheme) {
    case Scheme::Light:
        return light;
    case Scheme::Darker:
        return darkerScheme();
    case Scheme::HighContrast:
        return highContrastScheme();
    }
    return light;
}

const char* nameOf(Scheme scheme) {
    switch (scheme) {
    case Scheme::Light:
        return "";
    case Scheme::Darker:
        return ", dark desktop";
    case Scheme::HighContrast:
        return ", high contrast";
    }
    return "";
}

/// Puts `scheme` in force as a desktop does when its scheme changes, and lets every window
/// take it.
void useScheme(const QPalette& scheme) {
    QApplication::setPalette(scheme);
    QCoreApplication::sendPostedEvents();
}

/// A colour a control shows: one of the desktop's scheme, or one fixed whatever the scheme.
/// With neither, any colour but the one it shows on the light desktop.
struct Shade {
    int role = -1; ///< the desktop's role it shows, or -1
    QColor fixed;

    QColor in(const QPalette& scheme) const {
        return role >= 0 ? scheme.color(QPalette::ColorRole(role)) : fixed;
    }
};

enum class Arrival { Start, EntryByKeyboard, EntryByMouse, Results, Menus, Health, Week, Credits };

} // namespace

Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(Shade)

class KeyboardTest : public GuiTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pyramidByKeyboard_data();
    void pyramidByKeyboard();
    void legendFollowsTheFocus_data();
    void legendFollowsTheFocus();
    void buttonsDescribedFromTheStart_data();
    void buttonsDescribedFromTheStart();
    void weekCellsNamedByDayAndMeal_data();
    void weekCellsNamedByDayAndMeal();
    void weekGridAfterTheButtons();
    void weekGridWalkedByArrows_data();
    void weekGridWalkedByArrows();
    void weekGridMarksItsCell_data();
    void weekGridMarksItsCell();
    void focusMarkShows_data();
    void focusMarkShows();
    void focusMarkOnArrival_data();
    void focusMarkOnArrival();
    void textsReadOnADarkDesktop_data();
    void textsReadOnADarkDesktop();
    void systemColoursFollowTheScheme_data();
    void systemColoursFollowTheScheme();

  private:
    screens::Screen& screen(int number) { return shell().page(screenNumbered(number)); }
    [[nodiscard]] bool arrive(Arrival how);
    [[nodiscard]] bool reach(int form, const QString& control);
    [[nodiscard]] bool arriveWithTexts(int form);
    QWidget* level(int k) {
        return shell().page<screens::Form4>().findChild<QWidget*>(QStringLiteral("Image%1").arg(k));
    }
    QList<int> shownLevels();

    QPalette m_scheme; // the desktop's own, put back after every case
};

void KeyboardTest::initTestCase() {
    GuiTest::initTestCase();
    m_scheme = QApplication::palette();
}

void KeyboardTest::init() {
    QVERIFY(startProgram());
    QVERIFY(QTest::qWaitForWindowActive(&shell().window()));
}

void KeyboardTest::cleanup() {
    GuiTest::cleanup();
    useScheme(m_scheme);
}

QList<int> KeyboardTest::shownLevels() {
    QList<int> shown;
    for (int k = 1; k <= 7; ++k)
        if (!level(k)->isHidden())
            shown << k;
    return shown;
}

/// Gets to a screen as a person does; the start screen is on view already.
bool KeyboardTest::arrive(Arrival how) {
    QWidget* start = &shell().page<screens::Form1>();
    switch (how) {
    case Arrival::Start:
        return true;
    case Arrival::EntryByKeyboard:
        if (!tabTo(start, QStringLiteral("Command1")))
            return false;
        press(start, Qt::Key_Space);
        return shell().pageOnView() == &shell().page<screens::Form2>();
    case Arrival::EntryByMouse:
        click(find(start, "Command1"));
        return shell().pageOnView() == &shell().page<screens::Form2>();
    case Arrival::Results:
        putOnView(shell(), screens::ScreenId::Form3);
        return true;
    case Arrival::Menus:
        putOnView(shell(), screens::ScreenId::Form3);
        click(find(&shell().page<screens::Form3>(), "Command3"));
        return shell().pageOnView() == &shell().page<screens::Form4>();
    case Arrival::Health:
        putOnView(shell(), screens::ScreenId::Form3);
        click(find(&shell().page<screens::Form3>(), "Command4"));
        return shell().pageOnView() == &shell().page<screens::Form5>();
    case Arrival::Week:
        if (!arrive(Arrival::Menus))
            return false;
        // The first menu, chosen from the keyboard.
        chooseNextByKeys(find<QComboBox>(&shell().page<screens::Form4>(), "Combo1"));
        return shell().pageOnView() == &shell().page<screens::Form6>();
    case Arrival::Credits:
        program().dialogs.answers = {true};
        click(find(start, "Command2"));
        return shell().pageOnView() == &shell().page<screens::Form7>();
    }
    return false;
}

/// Puts the focus on `control` of `Form<form>` from the keyboard: Tab to it, or for the
/// second radio button Down from the first, and for the pyramid's box once it has started.
bool KeyboardTest::reach(int form, const QString& control) {
    static const Arrival arrivals[] = {Arrival::Start,  Arrival::EntryByMouse, Arrival::Results,
                                       Arrival::Menus,  Arrival::Health,       Arrival::Week,
                                       Arrival::Credits};
    if (!arrive(arrivals[form - 1]))
        return false;
    QWidget* page = &screen(form);
    if (form == 2 && control == QLatin1String("Option2")) {
        if (!tabTo(page, QStringLiteral("Option1")))
            return false;
        press(page, Qt::Key_Down);
        return focusName() == control;
    }
    if (form == 4 && control == QLatin1String("Picture1")) {
        if (!tabTo(page, QStringLiteral("Command1")))
            return false;
        press(page, Qt::Key_Space);
    }
    return tabTo(page, control);
}

/// Gets to `Form<form>` with every text it can show on view: values typed and the activity
/// legend beside them, the results they give, a body type's advice, a week's menu.
bool KeyboardTest::arriveWithTexts(int form) {
    static const Arrival arrivals[] = {
        Arrival::Start,  Arrival::EntryByMouse, Arrival::EntryByMouse, Arrival::Menus,
        Arrival::Health, Arrival::Week,         Arrival::Credits};
    if (!arrive(arrivals[form - 1]))
        return false;
    if (form == 2 || form == 3) {
        screens::Form2& entry = shell().page<screens::Form2>();
        const QStringList typed{"70", "175", "30", "2"};
        for (int i = 0; i < 4; ++i) {
            QWidget* box = find(&entry, qPrintable(QStringLiteral("Text%1").arg(i + 1)));
            click(box);
            type(box, typed[i]);
        }
        if (form == 2) {
            // The legend stays once the box has been left; a box with the focus would show
            // its cursor, drawn in the ground's inverse, over what it reads.
            click(find(&entry, "Option1"));
            return find(&entry, "Label12")->isVisible() && focusName() == "Option1";
        }
        click(find(&entry, "Command1"));
        return shell().pageOnView() == &shell().page<screens::Form3>();
    }
    if (form == 5) {
        screens::Form5& health = shell().page<screens::Form5>();
        chooseNextByKeys(find<QComboBox>(&health, "Combo1"));
        return !find<QLabel>(&health, "Label4")->text().isEmpty();
    }
    return true;
}

// --- The pyramid ---------------------------------------------------------------------------

void KeyboardTest::pyramidByKeyboard_data() {
    QTest::addColumn<bool>("backwards"); // the box reached with Shift+Tab
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Tab, then Space") << false << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Tab, then Return") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab, then keypad Enter")
        << true << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void KeyboardTest::pyramidByKeyboard() {
    QFETCH(bool, backwards);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY(arrive(Arrival::Menus));
    screens::Form4& menus = shell().page<screens::Form4>();
    QWidget* box = find(&menus, "Picture1");
    // Before the start the box is out of the round, which begins at the start button.
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QVERIFY(!tabRounds(&menus).contains(QStringLiteral("Picture1")));
    QVERIFY(tabTo(&menus, QStringLiteral("Command1")));
    press(&menus, Qt::Key_Space);
    QCOMPARE(shownLevels(), (QList<int>{1, 7}));
    // The start button is now disabled; its focus goes to the box, not on to the way back.
    QCOMPARE(focusName(), QStringLiteral("Picture1"));

    // The box stands first in the round, before the way back, and is found again there.
    tab(&menus);
    QCOMPARE(focusName(), QStringLiteral("Command2"));
    tab(&menus, true);
    QCOMPARE(focusName(), QStringLiteral("Picture1"));
    tab(&menus, true);
    QCOMPARE(focusName(), QStringLiteral("Combo1"));
    QVERIFY2(tabTo(&menus, QStringLiteral("Picture1"), backwards),
             qPrintable(tabRounds(&menus).join(u' ')));
    // Each press reveals the level above the topmost one shown, as a click on it does.
    for (int shown = 2; shown <= 6; ++shown) {
        QTest::keyClick(box, Qt::Key(key), modifiers);
        QList<int> expected;
        for (int k = 1; k <= shown; ++k)
            expected << k;
        QCOMPARE(shownLevels(), expected << 7);
        QCOMPARE(focusName(), QStringLiteral("Picture1"));
    }
    // The whole pyramid shows: a press does nothing more.
    QTest::keyClick(box, Qt::Key(key), modifiers);
    QCOMPARE(shownLevels(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(shell().pageOnView(), &menus);

    // Back at the heading alone, on a new arrival, the box leaves the round again.
    QVERIFY(tabTo(&menus, QStringLiteral("Command2")));
    press(&menus, Qt::Key_Space);
    QCOMPARE(shell().pageOnView(), &shell().page<screens::Form3>());
    click(find(&shell().page<screens::Form3>(), "Command3"));
    QCOMPARE(shownLevels(), QList<int>{7});
    QVERIFY(!tabRounds(&menus).contains(QStringLiteral("Picture1")));
}

// --- The activity legend -------------------------------------------------------------------

void KeyboardTest::legendFollowsTheFocus_data() {
    QTest::addColumn<bool>("backwards");

    QTest::newRow("Tab from the sex") << false;
    QTest::newRow("Shift+Tab from the age") << true;
}

void KeyboardTest::legendFollowsTheFocus() {
    QFETCH(bool, backwards);

    QVERIFY(arrive(Arrival::EntryByMouse));
    screens::Form2& entry = shell().page<screens::Form2>();
    auto* legend = find<QLabel>(&entry, "Label12");
    QVERIFY(!legend->isVisible());
    if (backwards)
        QVERIFY(tabTo(&entry, QStringLiteral("Text3"), backwards));
    QVERIFY(!legend->isVisible());
    tab(&entry, backwards);
    QCOMPARE(focusName(), QStringLiteral("Text4"));
    QVERIFY(legend->isVisible());
    // As after the mouse has left the box for another control, it stays ...
    tab(&entry, backwards);
    QVERIFY(focusName() != QLatin1String("Text4"));
    QVERIFY(legend->isVisible());
    // ... until the mouse passes over the bare background.
    QTest::mouseMove(find(&entry, "Label11"));
    QTest::mouseMove(&entry, QPoint(20, 740));
    QVERIFY(!legend->isVisible());
}

// --- What a screen reader hears --------------------------------------------------------------

void KeyboardTest::buttonsDescribedFromTheStart_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tip");

    // The credits' end button is described by the credits themselves (accessibility_test).
    for (int form = 1; form <= 6; ++form)
        for (const screens::Control& c : tableOf(form))
            if (c.kind == screens::Kind::Button)
                QTest::addRow("Form%d.%s", form, qPrintable(toQString(c.name)))
                    << form << toQString(c.name) << toQString(c.hoverTip);
}

void KeyboardTest::buttonsDescribedFromTheStart() {
    QFETCH(int, form);
    QFETCH(QString, button);
    QFETCH(QString, tip);

    screens::Screen& page = putOnView(shell(), screenNumbered(form));
    QWidget* w = find(&page, qPrintable(button));
    QCOMPARE(reader(w)->text(QAccessible::Description), tip);
    // The tip itself is still offered from the first hover on, and says the same.
    QCOMPARE(w->toolTip(), QString());
    hover(w);
    QCOMPARE(w->toolTip(), tip);
    QCOMPARE(reader(w)->text(QAccessible::Description), tip);
}

void KeyboardTest::weekCellsNamedByDayAndMeal_data() {
    QTest::addColumn<int>("before"); // the menu shown first, or -1 for none
    QTest::addColumn<int>("menu");

    QTest::newRow("before any menu") << -1 << -1;
    const int count = static_cast<int>(kalozon::MenuCatalogue().size());
    for (int menu = 0; menu < count; ++menu)
        QTest::addRow("menu %d after menu %d", menu + 1, (menu + 1) % count + 1)
            << (menu + 1) % count << menu;
}

void KeyboardTest::weekCellsNamedByDayAndMeal() {
    QFETCH(int, before);
    QFETCH(int, menu);

    static const QStringList days{"ΔΕΥΤΕΡΑ",   "ΤΡΙΤΗ",   "ΤΕΤΑΡΤΗ", "ΠΕΜΠΤΗ",
                                  "ΠΑΡΑΣΚΕΥΗ", "ΣΑΒΒΑΤΟ", "ΚΥΡΙΑΚΗ"};
    static const QStringList meals{"ΠΡΩΪΝΟ", "ΚΟΛΑΤΣΙΟ", "ΜΕΣΗΜΕΡΙΑΝΟ", "ΑΠΟΓΕΥΜΑΤΙΝΟ", "ΒΡΑΔΙΝΟ"};
    screens::Form6& week = shell().page<screens::Form6>();
    putOnView(shell(), screens::ScreenId::Form6);
    // The names are the headings as the grid shows them.
    for (int d = 0; d < 7; ++d)
        QCOMPARE(find<QLabel>(&week, qPrintable(QStringLiteral("Label%1").arg(2 + d)))->text(),
                 days[d]);
    for (int m = 0; m < 5; ++m)
        QCOMPARE(find<QLabel>(&week, qPrintable(QStringLiteral("Label%1").arg(9 + m)))->text(),
                 meals[m]);
    if (before >= 0)
        week.showMenu(kalozon::MenuCatalogue()[static_cast<std::size_t>(before)]);
    if (menu >= 0)
        week.showMenu(kalozon::MenuCatalogue()[static_cast<std::size_t>(menu)]);

    for (int d = 0; d < 7; ++d)
        for (int m = 0; m < 5; ++m) {
            const QString dish =
                menu < 0
                    ? QString()
                    : toQString(
                          kalozon::MenuCatalogue()[static_cast<std::size_t>(menu)]
                              .Cells[static_cast<std::size_t>(d)][static_cast<std::size_t>(m)]);
            const QString expected = days[d] + QStringLiteral(", ") + meals[m] +
                                     QStringLiteral(": ") +
                                     (dish.isEmpty() ? QStringLiteral("κενό") : dish);
            auto* cell =
                find<QLabel>(&week, qPrintable(QStringLiteral("Label%1").arg(14 + 5 * d + m)));
            QCOMPARE(cell->text(), dish);
            QCOMPARE(reader(cell)->text(QAccessible::Name), expected);
        }
}

// --- The weekly grid -------------------------------------------------------------------------

void KeyboardTest::weekGridAfterTheButtons() {
    QVERIFY(arrive(Arrival::Week));
    QWidget* week = &screen(6);
    // The buttons keep their order; the grid follows them, the one control for all cells.
    QCOMPARE(tabRounds(week).mid(0, 6),
             (QStringList{"Command3", "Command2", "Grid", "Command3", "Command2", "Grid"}));
    QVERIFY(tabTo(week, QStringLiteral("Grid")));
    tab(week, true);
    QCOMPARE(focusName(), QStringLiteral("Command2"));
    for (QLabel* label : week->findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // A click on a cell gives it no focus: the mouse does what it did.
    click(find(week, "Label20"));
    QCOMPARE(focusName(), QStringLiteral("Command2"));
}

void KeyboardTest::weekGridWalkedByArrows_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("heard"); // the cell the focus is on, as a screen reader hears it

    const auto cell = [](int menu, std::size_t day, std::size_t meal) {
        return toQString(kalozon::MenuCatalogue()[static_cast<std::size_t>(menu)].Cells[day][meal]);
    };
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("arriving: Monday's breakfast")
        << 0 << QList<int>{} << QStringLiteral("ΔΕΥΤΕΡΑ, ΠΡΩΪΝΟ: ") + cell(0, 0, 0);
    QTest::newRow("Right: Tuesday's breakfast")
        << 0 << QList<int>{right} << QStringLiteral("ΤΡΙΤΗ, ΠΡΩΪΝΟ: ") + cell(0, 1, 0);
    QTest::newRow("Down: Monday's snack")
        << 0 << QList<int>{down} << QStringLiteral("ΔΕΥΤΕΡΑ, ΚΟΛΑΤΣΙΟ: ") + cell(0, 0, 1);
    QTest::newRow("Right from Thursday: Friday, in the block below")
        << 2 << QList<int>{right, right, right, right, down, down}
        << QStringLiteral("ΠΑΡΑΣΚΕΥΗ, ΜΕΣΗΜΕΡΙΑΝΟ: ") + cell(2, 4, 2);
    QTest::newRow("Left and Up at the edge stay")
        << 0 << QList<int>{left, up, down, up, up}
        << QStringLiteral("ΔΕΥΤΕΡΑ, ΠΡΩΪΝΟ: ") + cell(0, 0, 0);
    QTest::newRow("the far corner") << 0 << QList<int>(12, right) + QList<int>(9, down)
                                    << QStringLiteral("ΚΥΡΙΑΚΗ, ΒΡΑΔΙΝΟ: ") + cell(0, 6, 4);
    // The 1000-calorie menu has no afternoon snacks.
    QTest::newRow("an empty cell is said to be empty")
        << 0 << QList<int>{right, down, down, down} << QStringLiteral("ΤΡΙΤΗ, ΑΠΟΓΕΥΜΑΤΙΝΟ: κενό");
}

void KeyboardTest::weekGridWalkedByArrows() {
    QFETCH(int, menu);
    QFETCH(QList<int>, keys);
    QFETCH(QString, heard);

    QVERIFY(arrive(Arrival::Week));
    screens::Form6& week = shell().page<screens::Form6>();
    week.showMenu(kalozon::MenuCatalogue()[static_cast<std::size_t>(menu)]);
    QWidget* grid = find(&week, "Grid");
    QCOMPARE(focusedCell(grid), QString());
    QVERIFY(tabTo(&week, QStringLiteral("Grid")));
    for (const int key : keys)
        press(&week, Qt::Key(key));
    QCOMPARE(focusName(), QStringLiteral("Grid"));
    QCOMPARE(shell().pageOnView(), &week);
    QCOMPARE(focusedCell(grid), heard);
    // Left, the grid has no cell with the focus.
    tab(&week);
    QCOMPARE(focusedCell(grid), QString());
}

void KeyboardTest::weekGridMarksItsCell_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("the desktop's own") << QStringLiteral("own");
    QTest::newRow("darker") << QStringLiteral("darker");
    QTest::newRow("high contrast") << QStringLiteral("high contrast");
}

void KeyboardTest::weekGridMarksItsCell() {
    QFETCH(QString, scheme);

    useScheme(scheme == QLatin1String("darker")          ? darkerScheme()
              : scheme == QLatin1String("high contrast") ? highContrastScheme()
                                                         : m_scheme);
    QVERIFY(arrive(Arrival::Week));
    QWidget* week = &screen(6);
    const QImage unfocused = week->grab().toImage();
    QVERIFY(tabTo(week, QStringLiteral("Grid")));
    press(week, Qt::Key_Right);
    press(week, Qt::Key_Down);

    // Tuesday's snack, the current cell, is marked, 3:1 from its face; no other cell is.
    auto* current = find<QLabel>(week, "Label20");
    const QColor highlight = current->palette().color(QPalette::Highlight);
    const Mark mark = findMark(current, highlight);
    QVERIFY2(mark.complaint.isEmpty(), qPrintable(mark.complaint));
    const QColor face = current->palette().color(current->backgroundRole());
    QVERIFY2(contrast(mark.colour, face) >= 3,
             qPrintable(QStringLiteral("%1 on %2").arg(mark.colour.name(), face.name())));
    const QImage marked = week->grab().toImage();
    // Outside the cell, only the buttons' marks may have gone with the focus.
    QList<QRect> changing;
    for (const char* name : {"Label20", "Command2", "Command3"}) {
        QWidget* w = find(week, name);
        changing << QRect(w->mapTo(week, QPoint(0, 0)), w->size()).adjusted(-6, -6, 6, 6);
    }
    const double ratio = marked.devicePixelRatio();
    for (int y = 0; y < marked.height(); y += 3)
        for (int x = 0; x < marked.width(); x += 3)
            if (std::none_of(changing.begin(), changing.end(), [&](const QRect& r) {
                    return r.contains(QPoint(int(x / ratio), int(y / ratio)));
                }))
                QVERIFY2(marked.pixel(x, y) == unfocused.pixel(x, y),
                         qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));

    // Without the focus, the grid is drawn exactly as before.
    tab(week);
    QVERIFY(focusName() != QLatin1String("Grid"));
    QCOMPARE(week->grab().toImage(), unfocused);
}

// --- The focus mark --------------------------------------------------------------------------

void KeyboardTest::focusMarkShows_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("highlight"); // the desktop's highlight, or invalid for its own
    QTest::addColumn<Scheme>("scheme");

    const QList<screens::Kind> focusable{screens::Kind::Button, screens::Kind::TextBox,
                                         screens::Kind::Radio, screens::Kind::ComboBox,
                                         screens::Kind::PictureBox};
    for (const Scheme scheme : {Scheme::Light, Scheme::Darker, Scheme::HighContrast})
        for (int form = 1; form <= 7; ++form)
            for (const screens::Control& c : tableOf(form))
                if (c.tab >= 0 && focusable.contains(c.kind))
                    QTest::addRow("Form%d.%s%s", form, qPrintable(toQString(c.name)),
                                  nameOf(scheme))
                        << form << toQString(c.name) << QColor() << scheme;
    // The mark takes the desktop's highlight, whatever it is.
    QTest::newRow("Form2.Text4, an orange highlight")
        << 2 << "Text4" << QColor(0xE0, 0x70, 0x00) << Scheme::Light;
    QTest::newRow("Form2.Option1, a magenta highlight")
        << 2 << "Option1" << QColor(0xB0, 0x00, 0xB0) << Scheme::Light;
    QTest::newRow("Form4.Command1, a green highlight")
        << 4 << "Command1" << QColor(0x00, 0x90, 0x40) << Scheme::Light;
    QTest::newRow("Form4.Picture1, a red highlight")
        << 4 << "Picture1" << QColor(0xD0, 0x10, 0x20) << Scheme::Light;
    QTest::newRow("Form5.Combo1, a dark blue highlight")
        << 5 << "Combo1" << QColor(0x10, 0x20, 0x80) << Scheme::Light;
}

void KeyboardTest::focusMarkShows() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QColor, highlight);
    QFETCH(Scheme, scheme);

    QPalette colours = paletteOf(scheme, m_scheme);
    if (highlight.isValid())
        colours.setColor(QPalette::Highlight, highlight);
    useScheme(colours);
    QVERIFY2(reach(form, control), qPrintable(focusName()));
    QWidget* w = find(&screen(form), qPrintable(control));
    const QColor wanted = w->palette().color(QPalette::Highlight);
    QCOMPARE(wanted, colours.color(QPalette::Highlight));

    const Mark mark = findMark(w, wanted);
    QVERIFY2(mark.complaint.isEmpty(), qPrintable(mark.complaint));
    // It stands out from the control and from the screen around it; where no colour can
    // stand 3:1 from both, it stands as far from both as the best colour would, within a
    // hundredth.
    const QColor behind = backgroundOf(w);
    const QColor around = w->parentWidget()->palette().color(QPalette::Window);
    const double best = bestApart({behind, around});
    const double enough = best >= 3 ? 3 : best * 0.99;
    for (const QColor& ground : {behind, around})
        QVERIFY2(contrast(mark.colour, ground) >= enough,
                 qPrintable(QStringLiteral("%1 on %2: %3, not %4")
                                .arg(mark.colour.name(), ground.name())
                                .arg(contrast(mark.colour, ground), 0, 'f', 2)
                                .arg(enough, 0, 'f', 2)));

    // Where the focus can go on, the mark goes with it.
    tab(&screen(form));
    // (A face of the highlight's hue, cream under a yellow highlight, is no mark.)
    if (focusName() != control) {
        const Mark left = findMark(w, wanted);
        QVERIFY2(!left.complaint.isEmpty() || left.colour != mark.colour,
                 "the mark stays without the focus");
    }
}

void KeyboardTest::focusMarkOnArrival_data() {
    QTest::addColumn<Arrival>("how");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("focused");

    QTest::newRow("start") << Arrival::Start << 1 << "Command2";
    QTest::newRow("data entry, by keyboard") << Arrival::EntryByKeyboard << 2 << "Option1";
    QTest::newRow("data entry, by mouse") << Arrival::EntryByMouse << 2 << "Option1";
    QTest::newRow("results") << Arrival::Results << 3 << "Command2";
    QTest::newRow("suggested menus") << Arrival::Menus << 4 << "Command1";
    QTest::newRow("health problems") << Arrival::Health << 5 << "Command3";
    QTest::newRow("weekly menu") << Arrival::Week << 6 << "Command3";
    QTest::newRow("credits") << Arrival::Credits << 7 << "Command2";
}

void KeyboardTest::focusMarkOnArrival() {
    QFETCH(Arrival, how);
    QFETCH(int, form);
    QFETCH(QString, focused);

    QVERIFY(arrive(how));
    QCOMPARE(shell().pageOnView(), &screen(form));
    QCOMPARE(focusName(), focused);
    QWidget* w = QApplication::focusWidget();
    const Mark mark = findMark(w, w->palette().color(QPalette::Highlight));
    QVERIFY2(mark.complaint.isEmpty(), qPrintable(mark.complaint));
    QVERIFY(contrast(mark.colour, backgroundOf(w)) >= 3);
}

// --- Texts on a dark desktop ----------------------------------------------------------------

void KeyboardTest::textsReadOnADarkDesktop_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<bool>("greyed"); // with the pyramid begun, its start button greyed

    for (const Scheme scheme : {Scheme::Darker, Scheme::HighContrast}) {
        for (int form = 1; form <= 7; ++form)
            QTest::addRow("Form%d%s", form, nameOf(scheme)) << form << scheme << false;
        QTest::addRow("Form4, the pyramid begun%s", nameOf(scheme)) << 4 << scheme << true;
    }
}

void KeyboardTest::textsReadOnADarkDesktop() {
    QFETCH(int, form);
    QFETCH(Scheme, scheme);
    QFETCH(bool, greyed);

    useScheme(paletteOf(scheme, m_scheme));
    QVERIFY(arriveWithTexts(form));
    if (greyed) {
        auto* start = find<QPushButton>(&screen(form), "Command1");
        click(start);
        QVERIFY(!start->isEnabled());
    }
    screens::Screen& page = screen(form);
    const QImage image = page.window()->grab().toImage();
    QStringList faint;
    int read = 0;
    for (const screens::Control& c : tableOf(form)) {
        QWidget* w = find(&page, qPrintable(toQString(c.name)));
        const QString text = textOf(w).simplified();
        if (!w->isVisible() || text.isEmpty())
            continue;
        ++read;
        // Where the layout fixes both colours the desktop has no say: such a text reads as
        // well as its two colours do (they may stand closer than 4.5:1), within what the
        // letters' edges lose to the ground.
        constexpr double Enough = 4.5;
        const bool laidOut =
            c.back.role == screens::Colour::Role::Rgb && c.fore.role == screens::Colour::Role::Rgb;
        const double chosen = contrast(QColor::fromRgb(c.fore.rgb), QColor::fromRgb(c.back.rgb));
        const double enough = laidOut ? std::min(Enough, chosen) * 0.97 : Enough;
        const Reading seen = readingOf(image, textArea(w));
        if (seen.contrast < enough)
            faint << QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
                         .arg(toQString(c.name), text.left(20), seen.text.name(), seen.back.name())
                         .arg(seen.contrast, 0, 'f', 2);
    }
    QVERIFY(read > 0);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// --- Colours of the desktop's scheme ---------------------------------------------------------

void KeyboardTest::systemColoursFollowTheScheme_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control"); // empty for the screen itself
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<Shade>("light"); // what it shows on the light desktop
    QTest::addColumn<Shade>("dark");  // and on the dark one

    const auto desktop = [](QPalette::ColorRole role) { return Shade{int(role), {}}; };
    const auto fixed = [](QColor colour) { return Shade{-1, colour}; };
    const Shade black = fixed(Qt::black);
    QTest::newRow("Form1 background: the workspace")
        << 1 << "" << QPalette::Window << desktop(QPalette::Dark) << desktop(QPalette::Dark);
    QTest::newRow("Form1.Label1 background: the workspace")
        << 1 << "Label1" << QPalette::Window << desktop(QPalette::Dark) << desktop(QPalette::Dark);
    QTest::newRow("Form1.Label1 text: fixed, lighter where it would not read")
        << 1 << "Label1" << QPalette::WindowText << fixed(QColor(0x00, 0x40, 0x40)) << Shade{};
    QTest::newRow("Form1.Command2 caption: button text, black where white would not read")
        << 1 << "Command2" << QPalette::ButtonText << desktop(QPalette::ButtonText) << black;
    QTest::newRow("Form1.Command2 face: fixed")
        << 1 << "Command2" << QPalette::Button << fixed(QColor(0xFF, 0xC0, 0x80))
        << fixed(QColor(0xFF, 0xC0, 0x80));
    QTest::newRow("Form2 background: fixed")
        << 2 << "" << QPalette::Window << fixed(QColor(0x80, 0x80, 0x00))
        << fixed(QColor(0x80, 0x80, 0x00));
    QTest::newRow("Form2.Label1 text: button text unless told, black on peach")
        << 2 << "Label1" << QPalette::WindowText << desktop(QPalette::ButtonText) << black;
    QTest::newRow("Form2.Option1 text: button text unless told, black on olive")
        << 2 << "Option1" << QPalette::WindowText << desktop(QPalette::ButtonText) << black;
    QTest::newRow("Form2.Command3 caption: button text, which reads on brown")
        << 2 << "Command3" << QPalette::ButtonText << desktop(QPalette::ButtonText)
        << desktop(QPalette::ButtonText);
    QTest::newRow("Form2.Text4 field: fixed")
        << 2 << "Text4" << QPalette::Base << fixed(QColor(0xFF, 0xFF, 0xC0))
        << fixed(QColor(0xFF, 0xFF, 0xC0));
    QTest::newRow("Form2.Text4 typed text: the desktop's, black on cream")
        << 2 << "Text4" << QPalette::Text << desktop(QPalette::Text) << black;
    QTest::newRow("Form3.Command3 face: the workspace")
        << 3 << "Command3" << QPalette::Button << desktop(QPalette::Dark)
        << desktop(QPalette::Dark);
    QTest::newRow("Form3.Command3 caption: button text, on the workspace")
        << 3 << "Command3" << QPalette::ButtonText << desktop(QPalette::ButtonText)
        << desktop(QPalette::ButtonText);
    QTest::newRow("Form4.Combo1 field: the desktop's base")
        << 4 << "Combo1" << QPalette::Base << desktop(QPalette::Base) << desktop(QPalette::Base);
    QTest::newRow("Form5.Label2 text: highlighted text, black on lilac")
        << 5 << "Label2" << QPalette::WindowText << desktop(QPalette::HighlightedText) << black;
    QTest::newRow("Form5.Label3 text: button text, black on lilac")
        << 5 << "Label3" << QPalette::WindowText << desktop(QPalette::ButtonText) << black;
    QTest::newRow("Form6.Label1 text: highlighted text, which reads on green")
        << 6 << "Label1" << QPalette::WindowText << desktop(QPalette::HighlightedText)
        << desktop(QPalette::HighlightedText);
    QTest::newRow("Form6.Label1 background: fixed")
        << 6 << "Label1" << QPalette::Window << fixed(QColor(0x00, 0x80, 0x00))
        << fixed(QColor(0x00, 0x80, 0x00));
    QTest::newRow("Form6.Image2 border: button text")
        << 6 << "Image2" << QPalette::WindowText << desktop(QPalette::ButtonText)
        << desktop(QPalette::ButtonText);
}

void KeyboardTest::systemColoursFollowTheScheme() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(Shade, light);
    QFETCH(Shade, dark);

    screens::Screen& page = putOnView(shell(), screenNumbered(form));
    QWidget* w = control.isEmpty() ? &page : find(&page, qPrintable(control));
    const QPalette lightScheme = m_scheme, darkScheme = darkerScheme();
    const QColor inLight = light.in(lightScheme), inDark = dark.in(darkScheme);
    if (light.role >= 0 && dark.role >= 0)
        QVERIFY(inLight != inDark);
    QCOMPARE(w->palette().color(role), inLight);

    useScheme(darkScheme);
    if (inDark.isValid())
        QCOMPARE(w->palette().color(role), inDark);
    else
        QVERIFY(w->palette().color(role) != inLight);
    if (control.isEmpty()) {
        // What shows of the bare background, too.
        const QImage pixels = page.grab(QRect(1, page.height() - 3, 2, 2)).toImage();
        QCOMPARE(pixels.pixelColor(0, 0), inDark);
    }
    // Back on the light desktop, everything is as it was.
    useScheme(lightScheme);
    QCOMPARE(w->palette().color(role), inLight);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

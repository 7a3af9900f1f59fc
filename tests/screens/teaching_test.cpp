// The teaching screens: the suggested menus with the pyramid (Form4), one weekly menu
// (Form6) and the possible health problems (Form5), driven with mouse and keys.

#include "content/health_advice.h"
#include "content/menu_catalogue.h"
#include "gui_test.h"
#include "screen_test_support.h"
#include "screens/kit/choice_list.h"
#include "screens/kit/picture.h"
#include "screens/kit/widgets.h"
#include "screens/pages/form1.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace testing_support;
using screens::ChoiceList;
using screens::toQString;

namespace {

// Names the three screens a case drives. Week has no list of its own: open() reaches it by
// choosing the first menu, and screen() maps it to Form6.
enum class Teaching { Menus, Health, Week };
// The four ways choose() takes an entry. For the two closed-box ways the entry reached depends on
// where the list stands, not on the entry argument. At the prompt, Down reaches entry 0. After
// entry 5, Up reaches entry 4.
enum class Way { MousePick, OpenListKeys, ClosedBoxDown, ClosedBoxUp };
// Actions that noChoiceWithoutAPick expects to leave the list, the screen and the other screens
// exactly as they were: typing an entry's text, typing followed by Enter or Tab, and a wheel notch
// either way.
enum class NoChoice { Typing, Enter, Tab, WheelUp, WheelDown };
// What promptForgetsTheChoice does once the prompt is back. Three of these end by taking the first
// entry or checking the screen reader's view. OpenListEnter must change nothing.
enum class AfterPrompt { ClosedBoxDown, OpenList, OpenListEnter, ScreenReader };
// Ways of leaving the menus page after the pyramid has been climbed. Only AgainFromResults, which
// goes back to the results screen and then opens the menus afresh, is expected to reset the
// pyramid.
enum class Route { ChooseMenu, BackFromWeek, BackToResults, AgainFromResults };

// Shown as currentText while the list's currentIndex is -1. It is compared as text and never
// appears among the list's entries, as listOnFirstArrival checks.
const QString MenuPrompt = QStringLiteral("ΕΠΙΛΕΞΤΕ ΜΕΝΟΥ");
const QString HealthPrompt = QStringLiteral("ΕΠΙΛΕΞΤΕ ΤΥΠΟ ΣΩΜΑΤΟΣ");
// Tooltips expected on the topmost shown level only. InviteLast replaces InviteUpper once five
// levels are shown, and no level carries either once the apex is shown (see levelTips_data).
const QString InviteUpper = QStringLiteral("Πατήστε εδώ για να δείτε το ανώτερο επίπεδο");
const QString InviteLast = QStringLiteral("Πατήστε εδώ για να δείτε το τελευταίο επίπεδο");

// Expected entries in catalogue order. Tests use the same position for list row and catalogue
// index, so row i must show catalogue entry i.
QStringList menuTitles() {
    QStringList titles;
    for (const kalozon::WeeklyMenu& menu : kalozon::MenuCatalogue())
        titles << toQString(menu.Title);
    return titles;
}

// Like menuTitles, but built from the advice catalogue's category labels, in the same order the
// health list is expected to show them.
QStringList bodyTypes() {
    QStringList labels;
    for (const kalozon::HealthAdvice& advice : kalozon::HealthAdviceCatalogue())
        labels << toQString(advice.CategoryLabel);
    return labels;
}

/// What the program last announced in the window of `page`, as a screen reader hears it.
QString lastAnnounced(QWidget* page) {
    // Looks only at the window's direct children and returns the name of the first one whose
    // accessible role is Notification. An empty string means nothing has been announced, which
    // several tests compare against.
    for (QWidget* w : page->window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QAccessibleInterface* said = QAccessible::queryAccessibleInterface(w);
            said && said->role() == QAccessible::Notification)
            return said->text(QAccessible::Name);
    return {};
}

/// The description of the pyramid's level `k` (1 the base) in the table of the menus' page.
QString levelDescription(int k) {
    // Searches Form4's control table by name. For example, k = 3 looks for "Image3". It returns an
    // empty string when no such control is listed.
    for (const screens::Control& c : screens::Form4::table())
        if (toQString(c.name) == QStringLiteral("Image%1").arg(k))
            return toQString(c.description);
    return {};
}

// The weekly grid's labels start at Label14 with five numbers per day. For example, day 0 meal 0
// is Label14 and day 1 meal 2 is 14 + 5 + 2 = Label21.
QString cellName(std::size_t day, std::size_t meal) {
    return QStringLiteral("Label%1").arg(14 + 5 * day + meal);
}

/// Everything a person sees of a screen's own controls: shown or hidden, enabled or not,
/// and their texts, so that "nothing changed" can be checked in one comparison. The
/// control named `leaveOut` is left out.
QStringList snapshot(QWidget* screen, const QString& leaveOut = {}) {
    // Only widgets named like table controls are captured. Qt's own inner children, such as the
    // combo box's line edit and popup view, have other names and are ignored.
    static const QRegularExpression ownName(
        QStringLiteral("^(Label|Image|Command|Combo|Picture)\\d+$"));
    // The window title and the screen's own visibility come first, so a snapshot also catches a
    // screen that was hidden or retitled.
    QStringList lines{screen->windowTitle(),
                      screen->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")};
    // findChildren is recursive, so controls placed inside containers such as Picture1 are
    // included too.
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // leaveOut lets a test drop the list it is typing into, whose text changes on purpose,
        // while still checking everything else.
        if (!ownName.match(w->objectName()).hasMatch() || w->objectName() == leaveOut)
            continue;
        // Uses isHidden, the widget's own flag, rather than isVisible. A control's state is then
        // recorded the same way whether or not its screen is currently shown.
        QString line = QStringLiteral("%1 %2 %3 ")
                           .arg(w->objectName(), w->isHidden() ? "hidden" : "shown",
                                w->isEnabled() ? "enabled" : "disabled");
        // Each line ends with the control's own text. For a list it is the current text, index and
        // count, for example "Combo1 … [2 of 11]".
        if (auto* label = qobject_cast<QLabel*>(w))
            line += label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            line += button->text();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            line += QStringLiteral("%1 [%2 of %3]")
                        .arg(list->currentText())
                        .arg(list->currentIndex())
                        .arg(list->count());
        lines << line;
    }
    // Sorting makes the comparison independent of the order findChildren happens to return.
    lines.sort();
    return lines;
}

/// Opens the list and clicks entry `row` with the mouse, scrolling it into view first.
[[nodiscard]] bool pickWithMouse(ChoiceList* list, int row) {
    // The popup must be exposed before a click can land on it. A timeout returns false so the
    // caller's QVERIFY fails instead of clicking into nothing.
    static_cast<QComboBox*>(list)->showPopup(); // as a click on the arrow does
    QAbstractItemView* entries = list->view();
    if (!QTest::qWaitForWindowExposed(entries->window()))
        return false;
    // scrollTo brings the row into view so that its visualRect, in viewport coordinates, is where
    // the click lands.
    const QModelIndex index = list->model()->index(row, 0);
    entries->scrollTo(index);
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(index).center());
    return true;
}

/// Opens the list, walks to entry `row` with the arrow keys and takes it with Enter.
[[nodiscard]] bool pickWithKeys(ChoiceList* list, int row) {
    static_cast<QComboBox*>(list)->showPopup(); // as a click on the arrow does
    QAbstractItemView* entries = list->view();
    if (!QTest::qWaitForWindowExposed(entries->window()))
        return false;
    // Nothing is highlighted until an arrow key highlights the first entry.
    const auto highlighted = [entries] {
        const QModelIndex current = entries->currentIndex();
        return entries->selectionModel()->isSelected(current) ? current.row() : -1;
    };
    // From nothing highlighted, the first Down highlights row 0. Reaching row 5 therefore takes
    // six presses. The guard stops after count + 1 presses, so an unreachable row cannot hang the
    // test.
    for (int guard = 0; highlighted() != row && guard <= list->count(); ++guard)
        QTest::keyClick(entries, highlighted() < row ? Qt::Key_Down : Qt::Key_Up);
    // Return takes whatever entry is highlighted at this point, and the caller then checks the
    // outcome.
    QTest::keyClick(entries, Qt::Key_Return);
    return true;
}

/// Turns the mouse wheel over `w` by `steps` notches, away from the person when positive.
void wheel(QWidget* w, int steps) {
    // One notch is 120 units of angleDelta. A positive step count turns the wheel away from the
    // person. The event goes straight to w through sendEvent, at w's centre.
    const QPointF at = QPointF(w->rect().center());
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry these enums as test data.
Q_DECLARE_METATYPE(Teaching)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(NoChoice)
Q_DECLARE_METATYPE(AfterPrompt)
Q_DECLARE_METATYPE(Route)

class TeachingTest : public GuiTest {
    Q_OBJECT

  private slots:
    // Runs before every test function and leaves a fresh program on the results screen.
    void init();

    // The tests of both lists, the menus' and the body types'.
    void listOnFirstArrival_data();
    void listOnFirstArrival();
    void listKeepsItsEntriesOverVisits_data();
    void listKeepsItsEntriesOverVisits();
    void noChoiceWithoutAPick_data();
    void noChoiceWithoutAPick();
    void promptForgetsTheChoice_data();
    void promptForgetsTheChoice();
    void focusOnArrival_data();
    void focusOnArrival();
    void arrowsBrowseBeforeChoosing_data();
    void arrowsBrowseBeforeChoosing();
    void entriesHeardWithTheirPlace_data();
    void entriesHeardWithTheirPlace();
    void choiceGoesByPlaceNotText_data();
    void choiceGoesByPlaceNotText();

    // The tests of the pyramid on the menus' page.
    void pyramidStates_data();
    void pyramidStates();
    void pyramidAcrossArrivals_data();
    void pyramidAcrossArrivals();
    void levelTips_data();
    void levelTips();
    void levelTipFollowsEveryMove();
    void pyramidSaysWhatAppears_data();
    void pyramidSaysWhatAppears();

    // The tests of the weekly menu reached from the menus' list.
    void choosingAMenuShowsItsWeek_data();
    void choosingAMenuShowsItsWeek();
    void backFromTheWeek();

    // The tests of the health problems' screen.
    void adviceForTheChosenType_data();
    void adviceForTheChosenType();
    void promptBackOnlyOverBareBackground_data();
    void promptBackOnlyOverBareBackground();
    void returningShowsTheLastAdvice();
    void adviceSaidOnceAfterTheChoice();

  private:
    // The page that a Teaching value stands for.
    screens::Screen& screen(Teaching which);
    // Each teaching screen's list is the control named Combo1.
    ChoiceList* listOf(Teaching which) { return find<ChoiceList>(&screen(which), "Combo1"); }
    [[nodiscard]] bool press(QWidget* on, const char* button, QWidget* arrival);
    [[nodiscard]] bool open(Teaching which);
    [[nodiscard]] bool choose(Teaching which, Way way, int entry);
    [[nodiscard]] bool putPromptBack(Teaching which);
    // Level k of the pyramid, where 1 is the base and 7 the heading, found by its name Image<k> on
    // Form4.
    QWidget* level(int k) {
        return shell().page<screens::Form4>().findChild<QWidget*>(QStringLiteral("Image%1").arg(k));
    }
    // Level numbers whose own hidden flag is clear. The check does not depend on whether Form4
    // itself is currently shown.
    QList<int> shownLevels();
    void climb(const QList<int>& steps);
};

// Week leaves the switch and reaches the return after it. Every enumerator therefore returns a
// page without a default label.
screens::Screen& TeachingTest::screen(Teaching which) {
    switch (which) {
    case Teaching::Menus:
        return shell().page<screens::Form4>();
    case Teaching::Health:
        return shell().page<screens::Form5>();
    case Teaching::Week:
        break;
    }
    return shell().page<screens::Form6>();
}

/// Clicks `button` on the screen `on` and waits until `arrival` is on view.
bool TeachingTest::press(QWidget* on, const char* button, QWidget* arrival) {
    // The result is false when arrival is not exposed in time, so callers can QVERIFY the whole
    // step.
    click(find(on, button));
    return QTest::qWaitForWindowExposed(arrival);
}

/// From the results screen to `which`, as the person gets there.
bool TeachingTest::open(Teaching which) {
    // Every route starts from the results screen. init puts the program there, and tests that
    // leave a screen come back to it with Command2 before opening again.
    QWidget* results = &shell().page<screens::Form3>();
    switch (which) {
    case Teaching::Menus:
        return press(results, "Command3", &shell().page<screens::Form4>());
    case Teaching::Health:
        return press(results, "Command4", &shell().page<screens::Form5>());
    case Teaching::Week:
        break;
    }
    // The weekly menu is reached by opening the menus and picking the first entry with the mouse.
    // choose waits until Form6 is exposed.
    return open(Teaching::Menus) && choose(Teaching::Menus, Way::MousePick, 0);
}

/// Chooses `entry` in the list of `which` (the menus or the body types) the way `way` says.
bool TeachingTest::choose(Teaching which, Way way, int entry) {
    ChoiceList* list = listOf(which);
    switch (way) {
    case Way::MousePick:
        if (!pickWithMouse(list, entry))
            return false;
        break;
    case Way::OpenListKeys:
        if (!pickWithKeys(list, entry))
            return false;
        break;
    case Way::ClosedBoxDown:
    case Way::ClosedBoxUp: {
        // The arrow opens the closed list, the same arrow moves to the next entry and Enter
        // takes it.
        const Qt::Key arrow = way == Way::ClosedBoxDown ? Qt::Key_Down : Qt::Key_Up;
        // The first arrow opens the closed list. The second arrow moves one entry from where the
        // list stands, and Return takes that entry.
        QTest::keyClick(list, arrow);
        if (!QTest::qWaitForWindowExposed(list->view()->window()))
            return false;
        QTest::keyClick(list->view(), arrow);
        QTest::keyClick(list->view(), Qt::Key_Return);
        break;
    }
    }
    // Only a menu choice changes screens, so only then is Form6 waited for. A health choice stays
    // on Form5 and counts as done at once.
    return which != Teaching::Menus ||
           QTest::qWaitForWindowExposed(&shell().page<screens::Form6>());
}

/// Puts the prompt back into the list of `which` as the person does: back from the weekly
/// menu, or a mouse move over the bare background of the health problems.
bool TeachingTest::putPromptBack(Teaching which) {
    // On the menus the prompt comes back when the person leaves the weekly menu with its Command2
    // and Form4 is exposed again.
    if (which == Teaching::Menus)
        return press(&shell().page<screens::Form6>(), "Command2", &shell().page<screens::Form4>());
    QWidget* health = &shell().page<screens::Form5>();
    // A point 4 pixels in from Form5's bottom-right corner. If any child covers it, the step fails
    // rather than hovering a control by mistake.
    const QPoint bare(health->width() - 4, health->height() - 4);
    if (health->childAt(bare))
        return false;
    // Moving onto Label1 first means the move to the bare point comes from a control, as the
    // person's cursor would.
    QWidget* park = find(health, "Label1");
    QTest::mouseMove(park, park->rect().center());
    QTest::mouseMove(health, bare);
    return true;
}

/// The pyramid's levels that are not hidden, by number (1 the base, 7 the heading).
QList<int> TeachingTest::shownLevels() {
    // The hidden flag is used so that the pyramid can also be read after leaving Form4, as
    // pyramidAcrossArrivals does.
    QList<int> shown;
    for (int k = 1; k <= 7; ++k)
        if (!level(k)->isHidden())
            shown << k;
    return shown;
}

/// Clicks Command1 for a step 0 and level k for a step k.
void TeachingTest::climb(const QList<int>& steps) {
    // Each step is one click, in order. For example, {0, 1, 2} clicks Command1, then level 1, then
    // level 2.
    for (const int step : steps)
        click(step == 0 ? find(&shell().page<screens::Form4>(), "Command1") : level(step));
}

void TeachingTest::init() {
    // Every case starts on the results screen of a fresh program, so no list, pyramid or
    // label carries anything over from the case before.
    QVERIFY(startProgram());
    // Goes from Form1 to Form3 through the shell's move, then waits for Form3 to be exposed,
    // because open() starts from there.
    shell().move(shell().page<screens::Form1>(), shell().page<screens::Form3>());
    QVERIFY(QTest::qWaitForWindowExposed(&shell().page<screens::Form3>()));
}

// --- The two lists --------------------------------------------------------------------

void TeachingTest::listOnFirstArrival_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("blank");
    // The character at index 4 is checked on every entry only when this is not a null QChar. Each
    // checked entry then needs at least five characters.
    QTest::addColumn<QChar>("fifth"); // the fifth character of every entry, if they share one

    // The menus' page has no labels to check for blankness, so its list of names is empty.
    QTest::newRow("suggested menus")
        << Teaching::Menus << menuTitles() << MenuPrompt << QStringList{} << QChar(u'Y');
    // These health labels must be empty before any body type has been chosen.
    QTest::newRow("health problems")
        << Teaching::Health << bodyTypes() << HealthPrompt
        << QStringList{QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4")}
        << QChar();
}

void TeachingTest::listOnFirstArrival() {
    QFETCH(Teaching, which);
    QFETCH(QStringList, entries);
    QFETCH(QString, prompt);
    QFETCH(QStringList, blank);
    QFETCH(QChar, fifth);

    QVERIFY(open(which));
    const ChoiceList* list = listOf(which);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->itemText(i);
        if (!fifth.isNull())
            QCOMPARE(list->itemText(i).at(4), fifth);
    }
    QCOMPARE(shown, entries);
    // Nothing is chosen on arrival. The prompt is shown as text while the index is -1, and the
    // comparison above shows the prompt is not one of the entries.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), prompt);
    for (const QString& name : blank)
        QCOMPARE(screen(which).findChild<QLabel*>(name)->text(), QString());
}

void TeachingTest::listKeepsItsEntriesOverVisits_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("suggested menus") << Teaching::Menus << menuTitles();
    QTest::newRow("health problems") << Teaching::Health << bodyTypes();
}

void TeachingTest::listKeepsItsEntriesOverVisits() {
    QFETCH(Teaching, which);
    QFETCH(QStringList, entries);

    // Five round trips to the results screen and back. The check after them shows that arriving
    // again adds no entries and changes none.
    for (int visit = 0; visit < 5; ++visit) {
        QVERIFY(open(which));
        QVERIFY(press(&screen(which), "Command2", &shell().page<screens::Form3>()));
    }
    QVERIFY(open(which));
    const ChoiceList* list = listOf(which);
    QCOMPARE(list->count(), entries.size());
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->itemText(i), entries[i]);
}

void TeachingTest::noChoiceWithoutAPick_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<NoChoice>("action");
    QTest::addColumn<QString>("typed");

    // Real entries are typed, the fourth menu title and the fifth body type. This checks that
    // matching text alone does not choose. One row types a text that is no entry.
    const QString menu = menuTitles().at(3);
    const QString type = bodyTypes().at(4);
    QTest::newRow("menus: a title typed") << Teaching::Menus << NoChoice::Typing << menu;
    QTest::newRow("menus: Enter after a typed title") << Teaching::Menus << NoChoice::Enter << menu;
    QTest::newRow("menus: Tab after a typed title") << Teaching::Menus << NoChoice::Tab << menu;
    QTest::newRow("menus: Enter after an unknown text")
        << Teaching::Menus << NoChoice::Enter << QStringLiteral("ΜΕΝΟΥ 9999");
    QTest::newRow("menus: wheel up") << Teaching::Menus << NoChoice::WheelUp << QString();
    QTest::newRow("menus: wheel down") << Teaching::Menus << NoChoice::WheelDown << QString();
    QTest::newRow("health: a body type typed") << Teaching::Health << NoChoice::Typing << type;
    QTest::newRow("health: Enter after a typed body type")
        << Teaching::Health << NoChoice::Enter << type;
    QTest::newRow("health: Tab after a typed body type")
        << Teaching::Health << NoChoice::Tab << type;
    QTest::newRow("health: wheel up") << Teaching::Health << NoChoice::WheelUp << QString();
    QTest::newRow("health: wheel down") << Teaching::Health << NoChoice::WheelDown << QString();
}

void TeachingTest::noChoiceWithoutAPick() {
    QFETCH(Teaching, which);
    QFETCH(NoChoice, action);
    QFETCH(QString, typed);

    // A list with an entry chosen before (on the menus, the prompt put back since), so that
    // a wheel turn either way or a typed title would have somewhere to go.
    QVERIFY(open(which));
    QWidget* on = &screen(which);
    // Entry 2 has entries both above and below it, so a wheel turn either way could move. On the
    // menus, coming back from the week restores the prompt with index -1.
    QVERIFY(choose(which, Way::MousePick, 2));
    if (which == Teaching::Menus)
        QVERIFY(press(&shell().page<screens::Form6>(), "Command2", on));
    // Keys only reach the list once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(on));
    ChoiceList* list = listOf(which);
    const int entries = list->count();
    const int index = list->currentIndex();

    // Combo1 is left out because typing changes its text on purpose. Every other control must stay
    // the same.
    const QStringList before = snapshot(on, QStringLiteral("Combo1"));
    if (action == NoChoice::WheelUp || action == NoChoice::WheelDown) {
        const QString shown = list->currentText();
        wheel(list, action == NoChoice::WheelUp ? 1 : -1);
        QCOMPARE(list->currentText(), shown);
        QCOMPARE(list->currentIndex(), index);
    } else {
        // Clicking into the line edit and pressing Ctrl+A selects any text there, so the typed
        // text replaces it rather than adding to it.
        click(list->lineEdit());
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        type(list, typed);
        // The typed text must stand in the box, so the later checks show it was typed but not
        // taken as a choice.
        QCOMPARE(list->currentText(), typed);
        if (action == NoChoice::Enter)
            QTest::keyClick(list, Qt::Key_Return);
        else if (action == NoChoice::Tab)
            QTest::keyClick(list, Qt::Key_Tab);
    }
    QCOMPARE(snapshot(on, QStringLiteral("Combo1")), before);
    QVERIFY(on->isVisible());
    // No other screen may have been opened by the action.
    QCOMPARE(visibleCount({&shell().page<screens::Form3>(), &shell().page<screens::Form6>(),
                           &shell().page<screens::Form7>()}),
             0);
    QCOMPARE(list->count(), entries);
    QCOMPARE(list->currentIndex(), index);
}

void TeachingTest::promptForgetsTheChoice_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<AfterPrompt>("then");

    QTest::newRow("menus: Down on the closed box takes the first")
        << Teaching::Menus << AfterPrompt::ClosedBoxDown;
    QTest::newRow("menus: the open list highlights none, Down and Enter take the first")
        << Teaching::Menus << AfterPrompt::OpenList;
    QTest::newRow("menus: Enter in the open list chooses nothing")
        << Teaching::Menus << AfterPrompt::OpenListEnter;
    QTest::newRow("menus: a screen reader finds no entry selected")
        << Teaching::Menus << AfterPrompt::ScreenReader;
    QTest::newRow("health: Down on the closed box takes the first")
        << Teaching::Health << AfterPrompt::ClosedBoxDown;
    QTest::newRow("health: the open list highlights none, Down and Enter take the first")
        << Teaching::Health << AfterPrompt::OpenList;
    QTest::newRow("health: Enter in the open list chooses nothing")
        << Teaching::Health << AfterPrompt::OpenListEnter;
    QTest::newRow("health: a screen reader finds no entry selected")
        << Teaching::Health << AfterPrompt::ScreenReader;
}

void TeachingTest::promptForgetsTheChoice() {
    QFETCH(Teaching, which);
    QFETCH(AfterPrompt, then);

    QVERIFY(open(which));
    // Entry 3 is chosen first, so that putting the prompt back has a choice to forget.
    QVERIFY(choose(which, Way::MousePick, 3));
    QVERIFY(putPromptBack(which));
    ChoiceList* list = listOf(which);
    const QString prompt = which == Teaching::Menus ? MenuPrompt : HealthPrompt;
    QCOMPARE(list->currentText(), prompt);
    QCOMPARE(list->currentIndex(), -1);

    switch (then) {
    case AfterPrompt::ClosedBoxDown:
        QVERIFY(choose(which, Way::ClosedBoxDown, 0));
        break;
    case AfterPrompt::OpenList:
    case AfterPrompt::OpenListEnter: {
        // Taken before the popup opens, so Enter with nothing highlighted can be shown to leave
        // every control as it was.
        const QStringList before = snapshot(&screen(which));
        static_cast<QComboBox*>(list)->showPopup(); // as a click on the arrow does
        QAbstractItemView* entries = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(entries->window()));
        // With the prompt back, the open list has neither a current index nor a selection. The
        // first Down is what highlights entry 0.
        QVERIFY(!entries->currentIndex().isValid());
        QVERIFY(entries->selectionModel()->selectedIndexes().isEmpty());
        if (then == AfterPrompt::OpenListEnter) {
            // Return closes the popup. The early return skips the first-entry checks below.
            QTest::keyClick(entries, Qt::Key_Return);
            QVERIFY(!entries->isVisible());
            QCOMPARE(snapshot(&screen(which)), before);
            return;
        }
        // Down highlights entry 0 and Return takes it. On the menus this moves to Form6, which is
        // waited for.
        QTest::keyClick(entries, Qt::Key_Down);
        QTest::keyClick(entries, Qt::Key_Return);
        QVERIFY(which != Teaching::Menus ||
                QTest::qWaitForWindowExposed(&shell().page<screens::Form6>()));
        break;
    }
    case AfterPrompt::ScreenReader: {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(list);
        // The accessible value is the prompt, not an entry's text.
        QCOMPARE(box->text(QAccessible::Value), prompt);
        QAccessibleInterface* entries = nullptr;
        // The entries are the box's accessible child with the List role. The loop stops at the
        // first one found.
        for (int i = 0; i < box->childCount() && !entries; ++i)
            if (box->child(i)->role() == QAccessible::List)
                entries = box->child(i);
        QVERIFY(entries);
        QCOMPARE(entries->childCount(), list->count());
        for (int i = 0; i < entries->childCount(); ++i)
            QVERIFY2(!entries->child(i)->state().selected,
                     qPrintable(entries->child(i)->text(QAccessible::Name)));
        return;
    }
    }
    // Each branch that gets here has taken entry 0. Its effect shows as Form6's title on the menus
    // or as Label2 on the health screen.
    const QString first = (which == Teaching::Menus ? menuTitles() : bodyTypes()).constFirst();
    QCOMPARE(list->currentText(), first);
    QCOMPARE(list->currentIndex(), 0);
    if (which == Teaching::Menus)
        QCOMPARE(shell().page<screens::Form6>().windowTitle(), first);
    else
        QCOMPARE(find<QLabel>(&shell().page<screens::Form5>(), "Label2")->text(), first);
}

// --- Browsing a list ------------------------------------------------------------------

void TeachingTest::arrowsBrowseBeforeChoosing_data() {
    QTest::addColumn<Teaching>("which");
    // Paired with the arrow: -1 starts at the prompt, and an index picks that entry with the mouse
    // first.
    QTest::addColumn<int>("before"); // an entry chosen first, or -1
    QTest::addColumn<int>("arrow");  // the key that opens the closed list

    QTest::newRow("menus: Down at the prompt") << Teaching::Menus << -1 << int(Qt::Key_Down);
    QTest::newRow("menus: Up at the prompt") << Teaching::Menus << -1 << int(Qt::Key_Up);
    QTest::newRow("health: Down at the prompt") << Teaching::Health << -1 << int(Qt::Key_Down);
    QTest::newRow("health: Down after ΦΥΣΙΟΛΟΓΙΚΟΣ") << Teaching::Health << 1 << int(Qt::Key_Down);
    QTest::newRow("health: Up after ΦΥΣΙΟΛΟΓΙΚΟΣ") << Teaching::Health << 1 << int(Qt::Key_Up);
    // Entry 5 is the last of the six body types, so Up is the only direction that can move from
    // it.
    QTest::newRow("health: Up after the last") << Teaching::Health << 5 << int(Qt::Key_Up);
}

void TeachingTest::arrowsBrowseBeforeChoosing() {
    QFETCH(Teaching, which);
    QFETCH(int, before);
    QFETCH(int, arrow);

    QVERIFY(open(which));
    if (before >= 0)
        QVERIFY(choose(which, Way::MousePick, before));
    ChoiceList* list = listOf(which);
    // Recorded first, so the browsing below can be shown to have neither changed the screen nor
    // announced anything.
    const QString beforeAdvice = lastAnnounced(list);
    const QStringList shown = snapshot(&screen(which));

    // The arrow opens the list, the arrows move through it: nothing is chosen yet.
    QTest::keyClick(list, Qt::Key(arrow));
    QAbstractItemView* entries = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(entries->window()));
    // The list moves down twice, up once and down once inside the open popup. It must stay open,
    // and nothing on the screen may change.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(entries, key);
    QVERIFY(entries->isVisible());
    QCOMPARE(snapshot(&screen(which)), shown);
    QCOMPARE(lastAnnounced(list), beforeAdvice);

    // Escape closes it without choosing.
    QTest::keyClick(entries, Qt::Key_Escape);
    // The popup may close after the key event returns, so its visibility is polled.
    QTRY_VERIFY(!entries->isVisible());
    QCOMPARE(snapshot(&screen(which)), shown);
    // The index is unchanged, so -1 when the case started at the prompt.
    QCOMPARE(list->currentIndex(), before);
    QCOMPARE(lastAnnounced(list), beforeAdvice);
}

void TeachingTest::entriesHeardWithTheirPlace_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<QStringList>("heard");

    // The titles' Latin "Y" is heard as the Greek letter it stands for.
    QStringList menus;
    const QStringList titles = menuTitles();
    // The screen reader hears each menu title with its Latin Y replaced by the Greek capital Υ,
    // followed by its place out of 11. For example, the first menu ends in ", 1 από 11".
    for (int i = 0; i < titles.size(); ++i)
        menus << QString(titles[i]).replace(u'Y', u'Υ') + QStringLiteral(", %1 από 11").arg(i + 1);
    QStringList types;
    const QStringList labels = bodyTypes();
    // Body types are heard unchanged, followed by their place out of 6.
    for (int i = 0; i < labels.size(); ++i)
        types << labels[i] + QStringLiteral(", %1 από 6").arg(i + 1);
    QTest::newRow("suggested menus") << Teaching::Menus << menus;
    QTest::newRow("health problems") << Teaching::Health << types;
}

void TeachingTest::entriesHeardWithTheirPlace() {
    QFETCH(Teaching, which);
    QFETCH(QStringList, heard);

    QVERIFY(open(which));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(listOf(which));
    QAccessibleInterface* entries = nullptr;
    // As in promptForgetsTheChoice, the entries are the list's first child whose role is List.
    for (int i = 0; i < box->childCount() && !entries; ++i)
        if (box->child(i)->role() == QAccessible::List)
            entries = box->child(i);
    QVERIFY(entries);
    QStringList names;
    for (int i = 0; i < entries->childCount(); ++i)
        names << entries->child(i)->text(QAccessible::Name);
    QCOMPARE(names, heard);
    // What is drawn stays as it was.
    QCOMPARE(listOf(which)->itemText(0),
             (which == Teaching::Menus ? menuTitles() : bodyTypes())[0]);
}

void TeachingTest::choiceGoesByPlaceNotText_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<int>("entry");

    QTest::newRow("suggested menus, the fourth") << Teaching::Menus << 3;
    QTest::newRow("health problems, the fifth") << Teaching::Health << 4;
}

void TeachingTest::choiceGoesByPlaceNotText() {
    QFETCH(Teaching, which);
    QFETCH(int, entry);

    QVERIFY(open(which));
    // Whatever the entries say, the entry in the fourth place is the fourth menu.
    ChoiceList* list = listOf(which);
    // Every entry's text is overwritten before the choice. The screen can then only show the
    // catalogue item by its place in the list.
    for (int i = 0; i < list->count(); ++i)
        list->setItemText(i, QStringLiteral("ΑΛΛΟ %1").arg(i));
    QVERIFY(choose(which, Way::MousePick, entry));
    // The catalogues are indexed by std::size_t, so the entry number is converted once here.
    const auto at = static_cast<std::size_t>(entry);
    if (which == Teaching::Menus)
        QCOMPARE(shell().page<screens::Form6>().windowTitle(),
                 toQString(kalozon::MenuCatalogue()[at].Title));
    else
        QCOMPARE(find<QLabel>(&shell().page<screens::Form5>(), "Label3")->text(),
                 toQString(kalozon::HealthAdviceCatalogue()[at].RiskText));
}

// --- What all three screens share ------------------------------------------------------

void TeachingTest::focusOnArrival_data() {
    QTest::addColumn<Teaching>("which");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("pictures");

    // The menus' page focuses Command1 on arrival. The frame and all seven pyramid levels must
    // never take focus.
    QTest::newRow("suggested menus")
        << Teaching::Menus << QStringLiteral("Command1")
        << QStringList{QStringLiteral("Picture1"), QStringLiteral("Image1"),
                       QStringLiteral("Image2"),   QStringLiteral("Image3"),
                       QStringLiteral("Image4"),   QStringLiteral("Image5"),
                       QStringLiteral("Image6"),   QStringLiteral("Image7")};
    QTest::newRow("health problems")
        << Teaching::Health << QStringLiteral("Command3") << QStringList{QStringLiteral("Image1")};
    // The weekly menu is reached through open(Week), which picks the first menu with the mouse.
    QTest::newRow("weekly menu") << Teaching::Week << QStringLiteral("Command3")
                                 << QStringList{QStringLiteral("Image2"), QStringLiteral("Image3")};
}

void TeachingTest::focusOnArrival() {
    QFETCH(Teaching, which);
    QFETCH(QString, focused);
    QFETCH(QStringList, pictures);

    QVERIFY(open(which));
    QWidget* on = &screen(which);
    // QApplication::focusWidget only reports a widget in the active window, so the window must be
    // active before it is read.
    QVERIFY(QTest::qWaitForWindowActive(on));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // NoFocus keeps Tab and clicks from resting focus on a picture.
    for (const QString& name : pictures)
        QCOMPARE(on->findChild<QWidget*>(name)->focusPolicy(), Qt::NoFocus);
}

// --- The pyramid ----------------------------------------------------------------------

void TeachingTest::pyramidStates_data() {
    // Only a click on the topmost level below the heading shows the next level, and Command1 works
    // only while the base is hidden. For example, {0, 1, 2, 1} shows 1, 2, 3 and 7, the last click
    // changing nothing.
    QTest::addColumn<QList<int>>("steps"); // 0 clicks Command1, k clicks level k
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("startEnabled");

    QTest::newRow("on arrival: the heading alone") << QList<int>{} << QList<int>{7} << true;
    // Once Command1 has shown the base, it is disabled. startEnabled is therefore true only where
    // no 0 step has been taken.
    QTest::newRow("Command1 shows the base") << QList<int>{0} << QList<int>{1, 7} << false;
    QTest::newRow("base clicked: second level") << QList<int>{0, 1} << QList<int>{1, 2, 7} << false;
    QTest::newRow("second clicked: third level")
        << QList<int>{0, 1, 2} << QList<int>{1, 2, 3, 7} << false;
    QTest::newRow("third clicked: fourth level")
        << QList<int>{0, 1, 2, 3} << QList<int>{1, 2, 3, 4, 7} << false;
    QTest::newRow("fourth clicked: fifth level")
        << QList<int>{0, 1, 2, 3, 4} << QList<int>{1, 2, 3, 4, 5, 7} << false;
    QTest::newRow("fifth clicked: the apex")
        << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{1, 2, 3, 4, 5, 6, 7} << false;
    QTest::newRow("a level below the top changes nothing")
        << QList<int>{0, 1, 2, 1} << QList<int>{1, 2, 3, 7} << false;
    QTest::newRow("the lowest levels again change nothing")
        << QList<int>{0, 1, 2, 3, 4, 1, 2, 3} << QList<int>{1, 2, 3, 4, 5, 7} << false;
    QTest::newRow("the heading alone changes nothing") << QList<int>{7} << QList<int>{7} << true;
    QTest::newRow("the heading over the base changes nothing")
        << QList<int>{0, 7} << QList<int>{1, 7} << false;
    QTest::newRow("the apex changes nothing")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QList<int>{1, 2, 3, 4, 5, 6, 7} << false;
    QTest::newRow("Command1 a second time changes nothing")
        << QList<int>{0, 1, 0} << QList<int>{1, 2, 7} << false;
}

void TeachingTest::pyramidStates() {
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, shown);
    QFETCH(bool, startEnabled);

    QVERIFY(open(Teaching::Menus));
    climb(steps);
    QCOMPARE(shownLevels(), shown);
    QCOMPARE(find(&shell().page<screens::Form4>(), "Command1")->isEnabled(), startEnabled);
    // Picture1 must stay visible however far the pyramid has been climbed.
    QVERIFY(find(&shell().page<screens::Form4>(), "Picture1")->isVisible());
}

void TeachingTest::pyramidAcrossArrivals_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("reset");

    QTest::newRow("a menu chosen") << Route::ChooseMenu << false;
    QTest::newRow("back from the weekly menu") << Route::BackFromWeek << false;
    QTest::newRow("back to the results") << Route::BackToResults << false;
    QTest::newRow("again from the results") << Route::AgainFromResults << true;
}

void TeachingTest::pyramidAcrossArrivals() {
    QFETCH(Route, route);
    QFETCH(bool, reset);

    QVERIFY(open(Teaching::Menus));
    // This shows levels 1, 2, 3 and 7, the state every route is compared with unless it resets.
    climb({0, 1, 2});
    switch (route) {
    case Route::ChooseMenu:
        QVERIFY(choose(Teaching::Menus, Way::MousePick, 4));
        break;
    case Route::BackFromWeek:
        QVERIFY(choose(Teaching::Menus, Way::MousePick, 4));
        QVERIFY(
            press(&shell().page<screens::Form6>(), "Command2", &shell().page<screens::Form4>()));
        break;
    case Route::BackToResults:
        QVERIFY(
            press(&shell().page<screens::Form4>(), "Command2", &shell().page<screens::Form3>()));
        break;
    case Route::AgainFromResults:
        QVERIFY(
            press(&shell().page<screens::Form4>(), "Command2", &shell().page<screens::Form3>()));
        QVERIFY(open(Teaching::Menus));
        break;
    }
    // Routes that only leave Form4 keep levels 1, 2, 3 and 7. Opening again from the results
    // brings back the heading alone and re-enables Command1.
    QCOMPARE(shownLevels(), (reset ? QList<int>{7} : QList<int>{1, 2, 3, 7}));
    QCOMPARE(find(&shell().page<screens::Form4>(), "Command1")->isEnabled(), reset);
}

void TeachingTest::levelTips_data() {
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("tips"); // of Image1, Image2, … as far as they are shown

    QTest::newRow("the base alone invites") << QList<int>{0} << QStringList{InviteUpper};
    // Only the topmost shown level carries a tip. After {0, 1, 2}, levels 1 to 3 are shown, and
    // their tips are empty, empty and InviteUpper.
    QTest::newRow("three levels: only the third invites")
        << QList<int>{0, 1, 2} << QStringList{QString(), QString(), InviteUpper};
    QTest::newRow("four levels: only the fourth invites")
        << QList<int>{0, 1, 2, 3} << QStringList{QString(), QString(), QString(), InviteUpper};
    QTest::newRow("five levels: the fifth invites to the last")
        << QList<int>{0, 1, 2, 3, 4}
        << QStringList{QString(), QString(), QString(), QString(), InviteLast};
    QTest::newRow("the whole pyramid: none invites")
        << QList<int>{0, 1, 2, 3, 4, 5}
        << QStringList{QString(), QString(), QString(), QString(), QString()};
}

void TeachingTest::levelTips() {
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, tips);

    QVERIFY(open(Teaching::Menus));
    climb(steps);
    for (int k = 1; k <= tips.size(); ++k) {
        // A tip of "stale" is set first, so the check proves that hovering rewrote the tip,
        // including to an empty string.
        level(k)->setToolTip(QStringLiteral("stale"));
        hover(level(k));
        QCOMPARE(level(k)->toolTip(), tips[k - 1]);
    }
}

void TeachingTest::levelTipFollowsEveryMove() {
    QVERIFY(open(Teaching::Menus));
    // After Command1 only the base is shown, so the base invites the person upward.
    climb({0});
    hover(level(1));
    QCOMPARE(level(1)->toolTip(), InviteUpper);
    // Clicking the base shows level 2. The base's tip must now be empty and the invitation must
    // move to level 2.
    climb({1});
    hover(level(1));
    QCOMPARE(level(1)->toolTip(), QString());
    hover(level(2));
    QCOMPARE(level(2)->toolTip(), InviteUpper);
}

void TeachingTest::pyramidSaysWhatAppears_data() {
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("said"); // what was announced last

    // Added after the apex's own description, joined by ". ".
    const QString complete = QStringLiteral("Η πυραμίδα είναι πλήρης");
    // On arrival nothing has been announced, so lastAnnounced returns an empty string.
    QTest::newRow("on arrival: nothing") << QList<int>{} << QString();
    QTest::newRow("the base") << QList<int>{0} << levelDescription(1);
    QTest::newRow("the fifth level") << QList<int>{0, 1, 2, 3, 4} << levelDescription(5);
    QTest::newRow("the apex: the pyramid is complete")
        << QList<int>{0, 1, 2, 3, 4, 5} << levelDescription(6) + QStringLiteral(". ") + complete;
    // After {0, 1, 2, 1} the last click shows no level, so level 3's description is still the last
    // thing announced.
    QTest::newRow("a lower level again says nothing new")
        << QList<int>{0, 1, 2, 1} << levelDescription(3);
}

void TeachingTest::pyramidSaysWhatAppears() {
    QFETCH(QList<int>, steps);
    QFETCH(QString, said);

    QVERIFY(open(Teaching::Menus));
    climb(steps);
    QCOMPARE(lastAnnounced(&shell().page<screens::Form4>()), said);
}

// --- The weekly menu ------------------------------------------------------------------

void TeachingTest::choosingAMenuShowsItsWeek_data() {
    // -1 means the list starts at the prompt. An index means that menu is chosen and the week left
    // first, which puts the prompt back.
    QTest::addColumn<int>("before"); // a menu chosen and left first, or -1
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("entry");

    const QStringList titles = menuTitles();
    for (int i = 0; i < titles.size(); ++i)
        QTest::addRow("mouse: %s", qPrintable(titles[i])) << -1 << Way::MousePick << i;
    QTest::newRow("keys in the open list: the first") << -1 << Way::OpenListKeys << 0;
    QTest::newRow("keys in the open list: the sixth") << -1 << Way::OpenListKeys << 5;
    // Entry 10 is the last of the eleven menus.
    QTest::newRow("keys in the open list: the last") << -1 << Way::OpenListKeys << 10;
    QTest::newRow("Down on the closed box at the prompt") << -1 << Way::ClosedBoxDown << 0;
    // Entry 2 is chosen and left first. The prompt is back, so Down on the closed box reaches
    // entry 0 again.
    QTest::newRow("Down on the closed box, back at the prompt") << 2 << Way::ClosedBoxDown << 0;
    QTest::newRow("the same menu again") << 5 << Way::MousePick << 5;
    QTest::newRow("1000 calories after 2400") << 3 << Way::MousePick << 0;
    QTest::newRow("1000 calories after the vegetarian") << 9 << Way::OpenListKeys << 0;
}

void TeachingTest::choosingAMenuShowsItsWeek() {
    QFETCH(int, before);
    QFETCH(Way, way);
    QFETCH(int, entry);

    QVERIFY(open(Teaching::Menus));
    if (before >= 0) {
        QVERIFY(choose(Teaching::Menus, Way::MousePick, before));
        QVERIFY(
            press(&shell().page<screens::Form6>(), "Command2", &shell().page<screens::Form4>()));
    }
    QVERIFY(choose(Teaching::Menus, way, entry));

    // Whichever way was used, the week must match the catalogue item at the entry's position.
    const kalozon::WeeklyMenu& menu = kalozon::MenuCatalogue()[static_cast<std::size_t>(entry)];
    screens::Form6& week = shell().page<screens::Form6>();
    QVERIFY(week.isVisible());
    QVERIFY(!shell().page<screens::Form4>().isVisible());
    QCOMPARE(week.windowTitle(), toQString(menu.Title));
    QCOMPARE(find<QLabel>(&week, "Label1")->text(), toQString(menu.Title));
    // Every cell of every day is checked against the catalogue, by the label name that cellName
    // gives it.
    for (std::size_t d = 0; d < kalozon::DayCount; ++d)
        for (std::size_t m = 0; m < kalozon::MealCount; ++m)
            QCOMPARE(week.findChild<QLabel*>(cellName(d, m))->text(), toQString(menu.Cells[d][m]));
    // Choosing must leave the number of entries at the catalogue's count.
    QCOMPARE(listOf(Teaching::Menus)->count(), static_cast<int>(kalozon::MenuCount));
}

void TeachingTest::backFromTheWeek() {
    QVERIFY(open(Teaching::Menus));
    // Levels 1, 2 and 7 are shown, so the return can be shown not to touch the pyramid.
    climb({0, 1});
    const QList<int> pyramid = shownLevels();
    QVERIFY(choose(Teaching::Menus, Way::MousePick, 7));
    screens::Form6& week = shell().page<screens::Form6>();
    QStringList cells;
    for (std::size_t d = 0; d < kalozon::DayCount; ++d)
        for (std::size_t m = 0; m < kalozon::MealCount; ++m)
            cells << week.findChild<QLabel*>(cellName(d, m))->text();

    QVERIFY(press(&week, "Command2", &shell().page<screens::Form4>()));

    QVERIFY(!week.isVisible());
    QCOMPARE(listOf(Teaching::Menus)->currentText(), MenuPrompt);
    // Leaving resets the week's title to a single space and empties Label1. The cell labels keep
    // their texts, as checked below.
    QCOMPARE(week.windowTitle(), QStringLiteral(" "));
    QCOMPARE(find<QLabel>(&week, "Label1")->text(), QString());
    QCOMPARE(shownLevels(), pyramid);
    // The base is already shown, so Command1 stays disabled after coming back.
    QVERIFY(!find(&shell().page<screens::Form4>(), "Command1")->isEnabled());
    QStringList kept;
    for (std::size_t d = 0; d < kalozon::DayCount; ++d)
        for (std::size_t m = 0; m < kalozon::MealCount; ++m)
            kept << week.findChild<QLabel*>(cellName(d, m))->text();
    QCOMPARE(kept, cells);
}

// --- The health problems --------------------------------------------------------------

void TeachingTest::adviceForTheChosenType_data() {
    QTest::addColumn<int>("before"); // a type chosen first, or -1
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("label");

    const QStringList types = bodyTypes();
    for (int i = 0; i < types.size(); ++i)
        QTest::addRow("mouse: %s", qPrintable(types[i])) << -1 << Way::MousePick << i << types[i];
    // Keys in the open list reach the fifth entry, index 4.
    QTest::newRow("ΠΑΧΥΣΑΡΚΟΣ is the fifth entry")
        << -1 << Way::OpenListKeys << 4 << QStringLiteral("ΠΑΧΥΣΑΡΚΟΣ");
    QTest::newRow("ΠΑΧΥΣΑΡΚΟΣ after ΕΛΑΦΡΑ ΠΑΧΥΣΑΡΚΟΣ")
        << 3 << Way::MousePick << 4 << QStringLiteral("ΠΑΧΥΣΑΡΚΟΣ");
    QTest::newRow("ΦΥΣΙΟΛΟΓΙΚΟΣ after ΒΑΡΙΑ ΠΑΧΥΣΑΡΚΟΣ")
        << 5 << Way::MousePick << 1 << QStringLiteral("ΦΥΣΙΟΛΟΓΙΚΟΣ");
    QTest::newRow("Down on the closed box at the prompt")
        << -1 << Way::ClosedBoxDown << 0 << QStringLiteral("ΕΛΛΙΠΟΒΑΡΗΣ");
    // From entry 5, the last, Up on the closed box lands on entry 4. The entry column names the
    // result rather than steering the keys.
    QTest::newRow("Up on the closed box after ΒΑΡΙΑ ΠΑΧΥΣΑΡΚΟΣ")
        << 5 << Way::ClosedBoxUp << 4 << QStringLiteral("ΠΑΧΥΣΑΡΚΟΣ");
}

void TeachingTest::adviceForTheChosenType() {
    QFETCH(int, before);
    QFETCH(Way, way);
    QFETCH(int, entry);
    QFETCH(QString, label);

    QVERIFY(open(Teaching::Health));
    if (before >= 0)
        QVERIFY(choose(Teaching::Health, Way::MousePick, before));
    QVERIFY(choose(Teaching::Health, way, entry));

    // The labels must come from the catalogue item at the chosen position.
    const kalozon::HealthAdvice& advice =
        kalozon::HealthAdviceCatalogue()[static_cast<std::size_t>(entry)];
    QWidget* health = &shell().page<screens::Form5>();
    QCOMPARE(listOf(Teaching::Health)->currentText(), label);
    QCOMPARE(find<QLabel>(health, "Label2")->text(), label);
    QCOMPARE(find<QLabel>(health, "Label3")->text(), toQString(advice.RiskText));
    QCOMPARE(find<QLabel>(health, "Label4")->text(), toQString(advice.DetailText));
}

void TeachingTest::promptBackOnlyOverBareBackground_data() {
    // Names the control the mouse is moved over. An empty name moves it over the bare background
    // through putPromptBack.
    QTest::addColumn<QString>("over"); // a control's name, or empty for the bare background
    QTest::addColumn<bool>("prompt");

    QTest::newRow("bare background") << QString() << true;
    QTest::newRow("the risk text") << QStringLiteral("Label3") << false;
    QTest::newRow("the body types picture") << QStringLiteral("Image1") << false;
    QTest::newRow("the back button") << QStringLiteral("Command2") << false;
    QTest::newRow("the list itself") << QStringLiteral("Combo1") << false;
}

void TeachingTest::promptBackOnlyOverBareBackground() {
    QFETCH(QString, over);
    QFETCH(bool, prompt);

    QVERIFY(open(Teaching::Health));
    // Entry 3 is chosen, and its texts are recorded so that hovering can be shown to leave them in
    // place.
    QVERIFY(choose(Teaching::Health, Way::MousePick, 3));
    QWidget* health = &shell().page<screens::Form5>();
    QStringList labels;
    for (const char* name : {"Label2", "Label3", "Label4"})
        labels << find<QLabel>(health, name)->text();
    const QString chosen = listOf(Teaching::Health)->currentText();

    if (over.isEmpty())
        QVERIFY(putPromptBack(Teaching::Health));
    else
        hover(health->findChild<QWidget*>(over), find(health, "Label1"));

    // Only the bare background brings the prompt back. Over any control the list keeps the chosen
    // text.
    QCOMPARE(listOf(Teaching::Health)->currentText(), prompt ? HealthPrompt : chosen);
    QStringList after;
    for (const char* name : {"Label2", "Label3", "Label4"})
        after << find<QLabel>(health, name)->text();
    // In both cases the three advice labels keep the chosen entry's texts.
    QCOMPARE(after, labels);
}

void TeachingTest::returningShowsTheLastAdvice() {
    QVERIFY(open(Teaching::Health));
    // Two choices are made, so the screen must show the later one, entry 2, when the person comes
    // back.
    QVERIFY(choose(Teaching::Health, Way::MousePick, 0));
    QVERIFY(choose(Teaching::Health, Way::MousePick, 2));
    QWidget* health = &shell().page<screens::Form5>();
    const QStringList before = snapshot(health);

    QVERIFY(press(health, "Command2", &shell().page<screens::Form3>()));
    QVERIFY(!health->isVisible());
    QVERIFY(open(Teaching::Health));

    // The screen on return is identical to the one left.
    QCOMPARE(snapshot(health), before);
    const kalozon::HealthAdvice& advice = kalozon::HealthAdviceCatalogue()[2];
    QCOMPARE(find<QLabel>(health, "Label2")->text(), toQString(advice.CategoryLabel));
    QCOMPARE(find<QLabel>(health, "Label3")->text(), toQString(advice.RiskText));
    QCOMPARE(find<QLabel>(health, "Label4")->text(), toQString(advice.DetailText));
    QCOMPARE(listOf(Teaching::Health)->count(), static_cast<int>(kalozon::AdviceCount));
}

void TeachingTest::adviceSaidOnceAfterTheChoice() {
    QVERIFY(open(Teaching::Health));
    ChoiceList* list = listOf(Teaching::Health);
    // Down on the closed list at the prompt opens it. The four Downs that follow highlight entries
    // 0 to 3, and the three Ups come back to entry 0.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
    // Down to the fourth entry and back up to the first, nothing said on the way.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(list->view(), key);
    // Moving through the list announces nothing.
    QCOMPARE(lastAnnounced(list), QString());
    // Return takes entry 0, and its advice is announced.
    QTest::keyClick(list->view(), Qt::Key_Return);
    // Said with a space after each full stop, as a sentence ends.
    const kalozon::HealthAdvice& advice = kalozon::HealthAdviceCatalogue()[0];
    const QString said = lastAnnounced(list);
    // The announcement must contain the risk text with a space added after that full stop, and
    // must not contain the unspaced form.
    QVERIFY2(said.contains(
                 QString(toQString(advice.RiskText))
                     .replace(QStringLiteral("σας.Πιθανότατα"), QStringLiteral("σας. Πιθανότατα"))),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("σας.Πιθανότατα")), qPrintable(said));
}

// QTEST_MAIN supplies main, which creates the application object and runs every slot of
// TeachingTest.
QTEST_MAIN(TeachingTest)
#include "teaching_test.moc"

// What a person does, chosen at random from what the program shows: the inputs that make a
// gesture, and the actions a step is made of.

#include "walk.h"

#include "screens/kit/controls.h"
#include "screens/pages/page_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QStyleHints>

#include <algorithm>

namespace walk {

namespace {

// What a person types: Greek, numbers in both decimal notations, emoji, nonsense.
const QStringList& texts() {
    // Built once by a lambda on the first call and kept in a function-local static, so every later
    // call returns the same list object.
    static const QStringList all = [] {
        QStringList t{QStringLiteral("70"),
                      QStringLiteral("175"),
                      QStringLiteral("30"),
                      QStringLiteral("2"),
                      QStringLiteral(" 80 "),
                      QStringLiteral("-70"),
                      QStringLiteral("0"),
                      QStringLiteral("1e999"),
                      QStringLiteral("72.5"),
                      QStringLiteral("72,5"),
                      QStringLiteral("1.000,5"),
                      QStringLiteral("70 κιλά"),
                      QStringLiteral("ΚΑΛΟΖΩΝ"),
                      QStringLiteral("Άνδρας ή Γυναίκα;"),
                      QStringLiteral("ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ"),
                      QStringLiteral("ΠΑΧΥΣΑΡΚΟΣ"),
                      QStringLiteral("ΕΠΙΛΕΞΤΕ ΜΕΝΟΥ"),
                      QStringLiteral("🍎🥦"),
                      QStringLiteral("👩‍⚕️ 60"),
                      QStringLiteral("abc")};
        // Two long entries are made at run time rather than written out: 300 copies of one letter
        // and 120 nines, far longer than any other entry.
        t << QString(300, u'ω') << QStringLiteral("9").repeated(120);
        return t;
    }();
    return all;
}

// Gives the text a keyboard attaches to the few named keys that yield a character. Every other
// key, arrows, Tab and letters included, gets an empty text, so callers that type characters set
// input.text themselves, as typeSomething and the Ctrl+A in it do.
QString textOf(int key) {
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return {};
    }
}

} // namespace

// Besides building the input, raises the walk's clock m_time to the input's time when that is
// later. An earlier time leaves the clock alone, so a later click(…, gap) always starts from the
// latest moment sent.
Input Walk::mouseAt(QEvent::Type type, QPoint global, int time) {
    m_time = std::max(m_time, time);
    Input input;
    input.kind = Input::Mouse;
    input.type = type;
    input.global = global;
    input.time = time;
    return input;
}

// Starts gap ms after the clock and holds for 1 + below(60) ms. With m_time 1000 and gap 300, the
// press is at 1300, and the release then becomes the new clock.
Inputs Walk::click(QPoint global, int gap) {
    return clickAt(global, m_time + gap, 1 + below(60));
}

// Both halves go through mouseAt, so the clock ends at pressTime + hold whenever that is the
// latest time seen.
Inputs Walk::clickAt(QPoint global, int pressTime, int hold) {
    return {mouseAt(QEvent::MouseButtonPress, global, pressTime),
            mouseAt(QEvent::MouseButtonRelease, global, pressTime + hold)};
}

// Key inputs carry no time and leave m_time unchanged. Their text comes from textOf, so it is
// empty for most keys.
Input Walk::keyInput(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    Input input;
    input.kind = Input::Key;
    input.type = type;
    input.key = key;
    input.modifiers = modifiers;
    input.text = textOf(key);
    input.autoRepeat = autoRepeat;
    return input;
}

// A press and a release with the same key and modifiers.
Inputs Walk::keyPair(int key, Qt::KeyboardModifiers modifiers) {
    return {keyInput(QEvent::KeyPress, key, modifiers),
            keyInput(QEvent::KeyRelease, key, modifiers)};
}

// Makes deliver send each input to the program's own window instead of the window under the
// pointer or holding the keyboard. The list is taken by value and the changed copy is returned.
Inputs Walk::toWindow(Inputs inputs) {
    for (Input& input : inputs)
        input.toWindow = true;
    return inputs;
}

// Local x is left + below(width) and local y is top + below(height), mapped to screen coordinates,
// since every Input holds global points.
QPoint Walk::pointIn(QWidget* w) {
    const QRect r = w->rect();
    return w->mapToGlobal(QPoint(r.left() + below(r.width()), r.top() + below(r.height())));
}

// Does nothing while no page is on view.
void Walk::act() {
    if (!onView(*m_main))
        return;
    // One roll picks the action by cumulative bands. A roll of 30, for one, is not below 28 but is
    // below 39, so it makes a click gesture.
    const int roll = below(100);
    if (roll < 12)
        goOn();
    else if (roll < 28)
        clickControl();
    else if (roll < 39)
        clickGesture();
    else if (roll < 50)
        typeSomething();
    else if (roll < 59)
        pressKeys();
    else if (roll < 67)
        keyGesture();
    else if (roll < 73)
        chooseByMouse();
    else if (roll < 78)
        chooseByKeyboard();
    else if (roll < 88)
        moveMouse();
    else if (roll < 91)
        closeFrame();
    else
        burst();
}

// The controls of the page on view that the screen table gives a way on, the exit buttons
// seldom.
QList<QWidget*> Walk::onward(screens::Screen* s) {
    // Finds the screen-table row whose name matches the page's objectName. Each way on from that
    // row is looked up among the page's children by control name, and missing, hidden or disabled
    // controls are skipped.
    QList<QWidget*> controls;
    for (const screens::ScreenEntry& row : screens::screenTable()) {
        if (screens::toQString(row.name) != s->objectName())
            continue;
        for (const WayOn& way : waysOf(row.id).ways) {
            auto* w = s->findChild<QWidget*>(screens::toQString(way.control));
            if (w && w->isVisible() && w->isEnabled() && (way.to != ScreenId::Form7 || chance(15)))
                controls << w;
        }
    }
    return controls;
}

// The user goes on as the screen invites, on the data entry often with the random numbers.
void Walk::goOn() {
    // With no way on, falls back to clickControl. A combo box target is not clicked: it is chosen
    // by mouse or by keyboard, half the time each.
    screens::Screen* s = onView(*m_main);
    const QList<QWidget*> controls = onward(s);
    if (controls.isEmpty())
        return clickControl();
    QWidget* target = pick(controls);
    if (qobject_cast<QComboBox*>(target))
        return chance(50) ? chooseByMouse() : chooseByKeyboard();
    // On Form2, in 60% of cases Command3 is clicked first as a separate send, so Command1 then
    // works on the numbers it filled in.
    if (s == page(*m_main, ScreenId::Form2) && target->objectName() == QStringLiteral("Command1") &&
        chance(60)) {
        log(QStringLiteral("click Form2.Command3 for random numbers"));
        send(click(pointIn(s->findChild<QWidget*>(QStringLiteral("Command3")))));
    }
    log(QStringLiteral("go on with %1.%2").arg(s->objectName(), target->objectName()));
    send(click(pointIn(target)));
}

// Filters only on isEnabled and, unlike onward, does not test visibility.
QList<QWidget*> Walk::enabledControls(QWidget* page) const {
    QList<QWidget*> controls;
    for (QWidget* w : controlsOf(*m_main, page))
        if (w->isEnabled())
            controls << w;
    return controls;
}

// Sends nothing when the page has no enabled control.
void Walk::clickControl() {
    QWidget* s = onView(*m_main);
    const QList<QWidget*> controls = enabledControls(s);
    if (controls.isEmpty())
        return;
    QWidget* target = pick(controls);
    log(QStringLiteral("click %1.%2").arg(s->objectName(), target->objectName()));
    send(click(pointIn(target)));
}

// A double click, a slow triple click (each press within the double-click interval of the one
// before, the third outside the first's) or a burst of clicks, all at one spot.
void Walk::clickGesture() {
    QWidget* s = onView(*m_main);
    const QList<QWidget*> controls = enabledControls(s);
    if (controls.isEmpty())
        return;
    const QList<QWidget*> buttons = buttonsOf(*m_main, s);
    const QList<QWidget*> ways = onward(onView(*m_main));
    // Half the time takes a way on, else 60% a button, else any enabled control. Each choice also
    // falls through when its list is empty.
    QWidget* target = !ways.isEmpty() && chance(50)      ? pick(ways)
                      : !buttons.isEmpty() && chance(60) ? pick(buttons)
                                                         : pick(controls);
    const QPoint at = pointIn(target);
    // The platform interval shapes the slow triple. With 400 ms, each gap is 210 + below(180), so
    // the two gaps add to at least 420, beyond the first press's interval.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QList<int> gaps; // from each press to the next
    QString what;
    switch (below(3)) {
    case 0:
        what = QStringLiteral("double-click");
        gaps << 20 + below(180);
        break;
    case 1:
        what = QStringLiteral("slow triple click");
        for (int i = 0; i < 2; ++i)
            gaps << interval / 2 + 10 + below(interval / 2 - 20);
        break;
    default:
        what = QStringLiteral("burst of clicks");
        for (int i = 1 + below(4); i > 0; --i)
            gaps << 5 + below(40);
    }
    log(QStringLiteral("%1 on %2.%3").arg(what, s->objectName(), target->objectName()));
    // The first press comes a full second after the clock, so it cannot pair with any earlier
    // click.
    int press = m_time + 1000;
    // Each hold is capped at 40 ms and kept below the gap to the next press, so every release
    // comes before the next press. With a 25 ms gap the hold is 1 + below(24).
    const Inputs first = clickAt(at, press, 1 + below(std::min(40, gaps.first() - 1)));
    Inputs rest;
    for (qsizetype i = 0; i < gaps.size(); ++i) {
        press += gaps[i];
        // The last click has no press after it, so its hold is capped as if one came 60 ms later,
        // which still gives at most 40 ms.
        const int next = i + 1 < gaps.size() ? gaps[i + 1] : 60;
        rest << clickAt(at, press, 1 + below(std::min(40, next - 1)));
    }
    // gesture sends first to both programs and decides from its effect whether rest is shared.
    gesture(first, rest);
}

void Walk::typeSomething() {
    QWidget* s = onView(*m_main);
    QList<QWidget*> fields;
    for (QWidget* w : controlsOf(*m_main, s))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            fields << w;
    // In 70% of cases, when the page has a text field or combo box, clicks one first. Otherwise
    // the text goes to whatever already has the focus.
    if (!fields.isEmpty() && chance(70))
        send(click(pointIn(pick(fields))));
    const QString into = controlName(*m_main, m_main->shell->window().focusWidget());
    // Ctrl+A carries the control character a keyboard reports for that chord, then Backspace
    // removes the selection.
    if (chance(12)) {
        log(QStringLiteral("empty %1").arg(into));
        Inputs selectAll = keyPair(Qt::Key_A, Qt::ControlModifier);
        for (Input& input : selectAll)
            input.text = QStringLiteral("\x01");
        send(selectAll);
        send(keyPair(Qt::Key_Backspace));
        return;
    }
    QString text = pick(texts());
    // For example, in a comma locale, rolls of 72 and 5 give "72,5".
    if (chance(20)) // a number in the regional notation
        text =
            QStringLiteral("%1%2%3").arg(below(300)).arg(QLocale().decimalPoint()).arg(below(10));
    log(QStringLiteral("type \"%1\" into %2").arg(text.left(24), into));
    // One event per character as a keyboard sends it, surrogate pairs together.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate with a unit after it is sent together with that unit as one text, so an
        // emoji arrives as one event, not two halves. A lone trailing high surrogate goes by
        // itself.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Inputs typed = keyPair(Qt::Key_unknown);
        for (Input& input : typed)
            input.text = text.mid(i, n);
        send(typed);
        // Skips the low surrogate already sent, and the loop's ++i moves on to the next character.
        i += n - 1;
    }
}

void Walk::pressKeys() {
    // Shift+Tab goes as Key_Backtab with Shift and Enter with the keypad modifier, as a keyboard
    // delivers them.
    static const QList<NamedKey> keys{{Qt::Key_Tab, {}, "Tab"},
                                      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                                      {Qt::Key_Return, {}, "Return"},
                                      {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                                      {Qt::Key_Escape, {}, "Esc"},
                                      {Qt::Key_Space, {}, "Space"},
                                      {Qt::Key_Up, {}, "Up"},
                                      {Qt::Key_Down, {}, "Down"},
                                      {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
                                      {Qt::Key_F4, {}, "F4"},
                                      {Qt::Key_Home, {}, "Home"},
                                      {Qt::Key_Backspace, {}, "Backspace"},
                                      {Qt::Key_Delete, {}, "Delete"}};
    const NamedKey& k = pick(keys);
    log(QStringLiteral("key %1 on %2")
            .arg(QLatin1String(k.name),
                 controlName(*m_main, m_main->shell->window().focusWidget())));
    send(keyPair(k.key, k.modifiers));
}

// The same key pressed a few times at once, or held down until it repeats.
void Walk::keyGesture() {
    static const QList<NamedKey> keys{
        {Qt::Key_Return, {}, "Return"}, {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Escape, {}, "Esc"},    {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Up, {}, "Up"},         {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Tab, {}, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}};
    const NamedKey& k = pick(keys);
    const QString on = controlName(*m_main, m_main->shell->window().focusWidget());
    Inputs first;
    Inputs rest;
    // Half the time sends 2 + below(3) whole press-release pairs. The first pair is kept apart so
    // gesture can keep the rest from the twin when the first one changes something.
    if (chance(50)) {
        const int presses = 2 + below(3);
        log(QStringLiteral("%1 %2 times at once on %3")
                .arg(QLatin1String(k.name))
                .arg(presses)
                .arg(on));
        first = keyPair(k.key, k.modifiers);
        for (int i = 1; i < presses; ++i)
            rest << keyPair(k.key, k.modifiers);
    } else {
        const int repeats = 1 + below(6);
        log(QStringLiteral("hold %1 on %2 (%3 repeats)")
                .arg(QLatin1String(k.name), on)
                .arg(repeats));
        // A held key: one real press, then an auto-repeat release and press for each repeat, then
        // a real release. With 2 repeats that gives press, release, press, release, press,
        // release, with the middle four marked as auto-repeat.
        first << keyInput(QEvent::KeyPress, k.key, k.modifiers);
        for (int i = 0; i < repeats; ++i)
            rest << keyInput(QEvent::KeyRelease, k.key, k.modifiers, true)
                 << keyInput(QEvent::KeyPress, k.key, k.modifiers, true);
        rest << keyInput(QEvent::KeyRelease, k.key, k.modifiers);
    }
    gesture(first, rest);
}

void Walk::chooseByMouse() {
    QWidget* s = onView(*m_main);
    // Only the combo box named Combo1 is used. When it is absent or hidden, a control is clicked
    // instead.
    auto* list = s->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!list || !list->isVisible())
        return clickControl();
    // The arrow at the right end of the box opens the list.
    const QRect r = list->rect();
    // Clicks 4 + below(8) pixels left of the box's right edge, at its middle height.
    send(click(list->mapToGlobal(QPoint(r.right() - 4 - below(8), r.center().y()))));
    QAbstractItemView* entries = list->view();
    // If the click did not show the list, the action ends there.
    if (!entries->isVisible()) {
        log(QStringLiteral("click the arrow of %1.Combo1 (no list opened)").arg(s->objectName()));
        return;
    }
    // In 15% of cases, clicks near the page's top-left corner, outside the open list, instead of
    // choosing an entry.
    if (chance(15)) {
        log(QStringLiteral("open %1.Combo1 and click beside the list").arg(s->objectName()));
        return send(click(s->mapToGlobal(QPoint(5, 5))));
    }
    // The row's rectangle comes from the popup view and is mapped through its viewport to screen
    // coordinates. The pointer moves there 200 ms on, and the click follows 300 ms after that
    // move.
    const int row = below(list->count());
    const QRect item = entries->visualRect(list->model()->index(row, 0));
    const QPoint at = entries->viewport()->mapToGlobal(item.center());
    log(QStringLiteral("choose entry %1 of %2.Combo1 by mouse").arg(row).arg(s->objectName()));
    send({mouseAt(QEvent::MouseMove, at, m_time + 200)});
    send(click(at, 300));
}

void Walk::chooseByKeyboard() {
    QWidget* s = onView(*m_main);
    auto* list = s->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!list || !list->isVisible())
        return pressKeys();
    // Clicks into the box's edit field so the keys that follow reach the box.
    send(click(pointIn(list->lineEdit())));
    // The range goes beyond the entry count, so some runs press Down past the last entry.
    const int steps = below(list->count() + 2);
    const bool enter = chance(80);
    log(QStringLiteral("choose on %1.Combo1 with Alt+Down, %2 x Down, %3")
            .arg(s->objectName())
            .arg(steps)
            .arg(enter ? QStringLiteral("Return") : QStringLiteral("Esc")));
    // Alt+Down opens the list, each Down moves one entry, then Return accepts in 80% of cases and
    // Esc otherwise.
    send(keyPair(Qt::Key_Down, Qt::AltModifier));
    for (int i = 0; i < steps; ++i)
        send(keyPair(Qt::Key_Down));
    send(keyPair(enter ? Qt::Key_Return : Qt::Key_Escape));
}

void Walk::moveMouse() {
    QWidget* s = onView(*m_main);
    const QList<QWidget*> controls = controlsOf(*m_main, s);
    // In 60% of cases, makes two moves to two random points of one control. The second comes 5 ms
    // after the first, because the first has already raised the clock.
    if (!controls.isEmpty() && chance(60)) {
        QWidget* over = pick(controls);
        log(QStringLiteral("move over %1.%2").arg(s->objectName(), over->objectName()));
        send({mouseAt(QEvent::MouseMove, pointIn(over), m_time + 1000)});
        send({mouseAt(QEvent::MouseMove, pointIn(over), m_time + 5)});
        return;
    }
    // Otherwise makes one move to a random point of the page.
    const QPoint at = pointIn(s);
    log(QStringLiteral("move to %1,%2 on %3").arg(at.x()).arg(at.y()).arg(s->objectName()));
    send({mouseAt(QEvent::MouseMove, at, m_time + 1000)});
}

// A Close input has no position or key: deliver turns it into closing the program's window.
void Walk::closeFrame() {
    log(QStringLiteral("close %1 from the frame").arg(onView(*m_main)->objectName()));
    Input close;
    close.kind = Input::Close;
    send({close});
}

// A few presses of different kinds faster than the screens can change under them: each is a
// deliberate press of its own, for both programs.
void Walk::burst() {
    QWidget* s = onView(*m_main);
    const QList<QWidget*> buttons = buttonsOf(*m_main, s);
    // Every click of the burst lands at one point, on a random button or, without any, on the
    // page.
    const QPoint at = buttons.isEmpty() ? pointIn(s) : pointIn(pick(buttons));
    QList<int> plan;
    QStringList names;
    // Draws 2 + below(3) parts. Values 0 and 1 are clicks, 2 is Return and 3 is Space, so a click
    // is twice as likely as either key.
    for (int i = 2 + below(3); i > 0; --i) {
        plan << below(4);
        names << QLatin1String(plan.back() < 2 ? "click" : plan.back() == 2 ? "Return" : "Space");
    }
    // Only names the child under the point for the log, or "background" when there is none.
    QWidget* under = s->childAt(s->mapFromGlobal(at));
    log(QStringLiteral("burst on %1 at %2: %3")
            .arg(s->objectName(), under ? under->objectName() : QStringLiteral("background"),
                 names.join(u' ')));
    // Each part is its own send. Clicks come 5 + below(40) ms after the clock, faster than the
    // page can change.
    for (const int part : plan) {
        if (part < 2)
            send(click(at, 5 + below(40)));
        else
            send(keyPair(part == 2 ? Qt::Key_Return : Qt::Key_Space));
    }
}

} // namespace walk

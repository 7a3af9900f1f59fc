// A long random walk through the screens: a seeded sequence of user actions delivered to the
// real windows as the window system delivers them, with the program's rules checked after
// every action. KALOZON_WALK_SEED and KALOZON_WALK_STEPS choose the walk; the seed, the step
// and the last actions are printed with any failure, so that the same walk can be replayed.
// KALOZON_WALK_KEEP_GOING=1 notes each broken rule and walks on with a fresh program.

#include "screens/dialogs.h"
#include "screens/screen.h"
#include "screens/screen_list.h"
#include "screens/shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr quint64 DefaultSeed = 20261213;
constexpr qint64 DefaultSteps = 2000;
constexpr int KeptActions = 20;

// What a person types: Greek, numbers in both decimal notations, emoji, nonsense.
const QStringList& texts() {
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
        t << QString(300, u'ω') << QStringLiteral("9").repeated(120);
        return t;
    }();
    return all;
}

class Walk;

// Message boxes for the walk: some are shown for real and answered with keys and clicks on
// the box itself, some are answered at once.
class WalkDialogs : public screens::Dialogs {
  public:
    explicit WalkDialogs(Walk& walk) : m_walk(walk) {}
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    void endProgram() override;

    void showInform(QWidget* parent, const QString& title, const QString& text) {
        Dialogs::inform(parent, title, text);
    }
    bool showConfirm(QWidget* parent, const QString& title, const QString& text) {
        return Dialogs::confirm(parent, title, text);
    }

  private:
    Walk& m_walk;
};

class Walk : public QObject {
  public:
    Walk(quint64 seed, qint64 steps, bool keepGoing)
        : m_random(seed), m_seed(seed), m_steps(steps), m_keepGoing(keepGoing) {
        qApp->installEventFilter(this);
    }
    ~Walk() override {
        qApp->removeEventFilter(this);
        stopProgram();
    }

    /// Walks the given number of steps; the report of the first broken rule, or nothing.
    QString run();

    void informed(QWidget* parent, const QString& title, const QString& text);
    bool asked(QWidget* parent, const QString& title, const QString& text);
    void ended();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Randomness
    int below(int n) { return n <= 1 ? 0 : int(m_random() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }

    // The program
    void startProgram();
    void stopProgram();
    QList<screens::Screen*> screens() const;
    screens::Screen* screen(const QString& name) const;
    screens::Screen* onView() const;
    QList<QWidget*> controlsOf(QWidget* screen) const;
    void wire(screens::Screen* screen);

    // Events as the window system delivers them
    QWidget* windowAt(QPoint global) const;
    void mouse(QEvent::Type type, QPoint global, int gap = 1000);
    void click(QPoint global, int gap = 1000);
    void key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void typeText(const QString& text);
    QPoint pointIn(QWidget* w);

    // Actions
    void act();
    void clickControl();
    void typeSomething();
    void pressKeys();
    void chooseByMouse();
    void chooseByKeyboard();
    void moveMouse();
    void closeFrame();
    void burst();
    void answerBox(bool question);
    void followUp(bool now);

    // Rules
    void check(const QString& when);
    void fail(const QString& what);
    void log(const QString& action);
    QString report() const;

    std::mt19937_64 m_random;
    quint64 m_seed;
    qint64 m_steps;
    bool m_keepGoing;
    qint64 m_step = 0;
    int m_programs = 0;
    std::deque<QString> m_actions;
    QString m_failure;
    int m_time = 100000; // the window system's clock for mouse events, in milliseconds
    int m_boxDepth = 0;
    std::deque<std::function<void()>> m_afterAction;

    // Per program
    std::unique_ptr<WalkDialogs> m_dialogs;
    std::unique_ptr<screens::Shell> m_shell;
    QHash<QString, QPointer<QWidget>> m_created;
    QSet<QObject*> m_wired;
    QStringList m_entryTexts;
    bool m_entryMayChange = false;
    bool m_lastAnswerOk = false;
    bool m_creditsShown = false;
    bool m_ended = false;
};

void WalkDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    m_walk.informed(parent, title, text);
}
bool WalkDialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    return m_walk.asked(parent, title, text);
}
void WalkDialogs::endProgram() {
    m_walk.ended();
}

QString Walk::run() {
    QStringList reports;
    for (m_step = 0; m_step < m_steps; ++m_step) {
        if (!m_shell)
            startProgram();
        m_entryMayChange = false;
        act();
        while (!m_afterAction.empty()) {
            auto next = std::move(m_afterAction.front());
            m_afterAction.pop_front();
            next();
        }
        // What the window system and Qt had queued meanwhile, as the event loop would.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        check(QStringLiteral("after the action"));
        if (!m_failure.isEmpty()) {
            reports << report();
            if (!m_keepGoing)
                break;
            // A long walk notes the broken rule and goes on with a fresh program.
            qWarning("%s", qPrintable(reports.back()));
            m_failure.clear();
            m_ended = true;
        }
        if (m_ended)
            stopProgram();
    }
    if (m_keepGoing)
        qInfo("walk: %lld steps, %d programs, %lld broken rules", qlonglong(m_step), m_programs,
              qlonglong(reports.size()));
    return reports.join(u'\n');
}

void Walk::startProgram() {
    ++m_programs;
    log(QStringLiteral("program %1 starts").arg(m_programs));
    m_created.clear();
    m_wired.clear();
    m_entryTexts.clear();
    m_lastAnswerOk = m_creditsShown = m_ended = false;
    m_dialogs = std::make_unique<WalkDialogs>(*this);
    m_shell = std::make_unique<screens::Shell>(*m_dialogs);
    m_shell->start();
    QCoreApplication::processEvents();
    check(QStringLiteral("at the start"));
}

void Walk::stopProgram() {
    m_afterAction.clear();
    m_shell.reset();
    m_dialogs.reset();
    QCoreApplication::processEvents();
}

QList<screens::Screen*> Walk::screens() const {
    QList<screens::Screen*> all;
    if (m_shell)
        for (const screens::ScreenEntry& entry : screens::screenTable())
            if (screens::Screen* s = m_shell->created(entry.id))
                all << s;
    return all;
}

screens::Screen* Walk::screen(const QString& name) const {
    for (screens::Screen* s : screens())
        if (s->objectName() == name)
            return s;
    return nullptr;
}

screens::Screen* Walk::onView() const {
    for (screens::Screen* s : screens())
        if (s->isVisible())
            return s;
    return nullptr;
}

QList<QWidget*> Walk::controlsOf(QWidget* screen) const {
    QList<QWidget*> controls;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisible() && m_shell->pageOf(w) == screen &&
            w->objectName().at(0).isUpper())
            controls << w;
    return controls;
}

// Watches what changes the data-entry texts, from the moment a screen is first on view.
void Walk::wire(screens::Screen* s) {
    if (m_wired.contains(s))
        return;
    m_wired.insert(s);
    const auto allow = [this] { m_entryMayChange = true; };
    if (s->objectName() == QStringLiteral("Form2")) {
        for (auto* text : s->findChildren<QLineEdit*>())
            connect(text, &QLineEdit::textEdited, this, allow);
        for (const char* name : {"Command2", "Command3"})
            connect(s->findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this,
                    allow);
    } else if (s->objectName() == QStringLiteral("Form3")) {
        connect(s->findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
                allow);
    }
}

bool Walk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && m_shell) {
        if (auto* s = qobject_cast<screens::Screen*>(watched)) {
            wire(s);
            if (s->objectName() == QStringLiteral("Form7")) {
                if (!m_lastAnswerOk)
                    fail(QStringLiteral("the credits came on view without an OK to the exit "
                                        "question"));
                m_creditsShown = true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// The window that a click at `global` lands in: an open list takes every click, a message
// box its own, and otherwise the screen under the pointer.
QWidget* Walk::windowAt(QPoint global) const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal->isVisible() && modal->geometry().contains(global))
        return modal;
    QWidget& window = m_shell->window();
    return window.isVisible() && window.geometry().contains(global) ? &window : nullptr;
}

void Walk::mouse(QEvent::Type type, QPoint global, int gap) {
    m_time += gap;
    QWidget* top = windowAt(global);
    if (!top || !top->windowHandle())
        return;
    QWindow* window = top->windowHandle();
    const QPointF local = window->mapFromGlobal(QPointF(global));
    const bool press = type == QEvent::MouseButtonPress;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(window, local, QPointF(global), press ? Qt::LeftButton : Qt::NoButton,
                        button, type, {}, m_time);
}

void Walk::click(QPoint global, int gap) {
    mouse(QEvent::MouseButtonPress, global, gap);
    mouse(QEvent::MouseButtonRelease, global, 1 + below(60));
}

// Keys go where the window system sends them: to the window that has the focus, which for a
// moment after a move may still be the screen just left.
void Walk::key(int k, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindow* window = nullptr;
    if (QWidget* popup = QApplication::activePopupWidget())
        window = popup->windowHandle();
    else if (QGuiApplication::focusWindow())
        window = QGuiApplication::focusWindow();
    else if (QWidget* modal = QApplication::activeModalWidget())
        window = modal->windowHandle();
    else if (m_shell && m_shell->window().isVisible())
        window = m_shell->window().windowHandle();
    if (!window)
        return;
    QPointer<QWindow> target(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, k, modifiers, text);
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, k, modifiers, text);
}

void Walk::typeText(const QString& text) {
    // One event per character as a keyboard sends it, surrogate pairs together.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        key(Qt::Key_unknown, {}, text.mid(i, n));
        i += n - 1;
    }
}

QPoint Walk::pointIn(QWidget* w) {
    const QRect r = w->rect();
    return w->mapToGlobal(QPoint(r.left() + below(r.width()), r.top() + below(r.height())));
}

void Walk::act() {
    const int roll = below(100);
    if (roll < 26)
        clickControl();
    else if (roll < 40)
        typeSomething();
    else if (roll < 52)
        pressKeys();
    else if (roll < 60)
        chooseByMouse();
    else if (roll < 66)
        chooseByKeyboard();
    else if (roll < 80)
        moveMouse();
    else if (roll < 83)
        closeFrame();
    else
        burst();
}

void Walk::clickControl() {
    QWidget* s = onView();
    if (!s)
        return;
    QList<QWidget*> controls;
    for (QWidget* w : controlsOf(s))
        if (w->isEnabled())
            controls << w;
    if (controls.isEmpty())
        return;
    QWidget* target = pick(controls);
    const QPoint at = pointIn(target);
    const bool twice = chance(15);
    log(QStringLiteral("%1 %2.%3")
            .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), s->objectName(),
                 target->objectName()));
    click(at);
    if (twice) // the second click lands wherever the same spot now belongs
        click(at, 20 + below(150));
}

void Walk::typeSomething() {
    QWidget* s = onView();
    if (!s)
        return;
    QList<QWidget*> fields;
    for (QWidget* w : controlsOf(s))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            fields << w;
    if (!fields.isEmpty() && chance(70))
        click(pointIn(pick(fields)));
    if (chance(12)) {
        log(QStringLiteral("empty the field on %1").arg(s->objectName()));
        key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        key(Qt::Key_Backspace);
        return;
    }
    QString text = pick(texts());
    if (chance(20)) // a number in the regional notation
        text =
            QStringLiteral("%1%2%3").arg(below(300)).arg(QLocale().decimalPoint()).arg(below(10));
    log(QStringLiteral("type \"%1\" on %2 into %3")
            .arg(text.left(24), s->objectName(),
                 QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : QStringLiteral("nothing")));
    typeText(text);
}

void Walk::pressKeys() {
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const QList<Press> keys{{Qt::Key_Tab, {}, "Tab"},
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
    const Press& p = pick(keys);
    QWidget* focus = QApplication::focusWidget();
    log(QStringLiteral("key %1 on %2.%3")
            .arg(QLatin1String(p.name),
                 focus && focus->window() ? focus->window()->objectName() : QStringLiteral("-"),
                 focus ? focus->objectName() : QStringLiteral("-")));
    const QString text = p.key == Qt::Key_Space    ? QStringLiteral(" ")
                         : p.key == Qt::Key_Return ? QStringLiteral("\r")
                         : p.key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                   : QString();
    key(p.key, p.modifiers, text);
}

void Walk::chooseByMouse() {
    QWidget* s = onView();
    auto* list = s ? s->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
    if (!list || !list->isVisible())
        return clickControl();
    // The arrow at the right end of the box opens the list.
    const QRect r = list->rect();
    click(list->mapToGlobal(QPoint(r.right() - 4 - below(8), r.center().y())));
    QAbstractItemView* entries = list->view();
    if (!entries->isVisible()) {
        log(QStringLiteral("click the arrow of %1.Combo1 (no list opened)").arg(s->objectName()));
        return;
    }
    if (chance(15)) {
        log(QStringLiteral("open %1.Combo1 and click beside the list").arg(s->objectName()));
        return click(s->mapToGlobal(QPoint(5, 5)));
    }
    const int row = below(list->count());
    const QRect item = entries->visualRect(list->model()->index(row, 0));
    const QPoint at = entries->viewport()->mapToGlobal(item.center());
    log(QStringLiteral("choose entry %1 of %2.Combo1 by mouse").arg(row).arg(s->objectName()));
    mouse(QEvent::MouseMove, at, 200);
    click(at, 300);
}

void Walk::chooseByKeyboard() {
    QWidget* s = onView();
    auto* list = s ? s->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
    if (!list || !list->isVisible())
        return pressKeys();
    click(pointIn(list->lineEdit()));
    const int steps = below(list->count() + 2);
    const bool enter = chance(80);
    log(QStringLiteral("choose on %1.Combo1 with Alt+Down, %2 x Down, %3")
            .arg(s->objectName())
            .arg(steps)
            .arg(enter ? QStringLiteral("Return") : QStringLiteral("Esc")));
    key(Qt::Key_Down, Qt::AltModifier);
    for (int i = 0; i < steps; ++i)
        key(Qt::Key_Down);
    key(enter ? Qt::Key_Return : Qt::Key_Escape, {},
        enter ? QStringLiteral("\r") : QStringLiteral("\x1b"));
}

void Walk::moveMouse() {
    QWidget* s = onView();
    if (!s)
        return;
    const QList<QWidget*> controls = controlsOf(s);
    if (!controls.isEmpty() && chance(60)) {
        QWidget* over = pick(controls);
        log(QStringLiteral("move over %1.%2").arg(s->objectName(), over->objectName()));
        mouse(QEvent::MouseMove, pointIn(over));
        mouse(QEvent::MouseMove, pointIn(over), 5);
        return;
    }
    const QPoint at = pointIn(s);
    log(QStringLiteral("move to %1,%2 on %3").arg(at.x()).arg(at.y()).arg(s->objectName()));
    mouse(QEvent::MouseMove, at);
}

void Walk::closeFrame() {
    QWidget* s = onView();
    if (!s || !m_shell->window().windowHandle())
        return;
    log(QStringLiteral("close %1 from the frame").arg(s->objectName()));
    m_shell->window().windowHandle()->close();
}

// A few events faster than the screens can change under them.
void Walk::burst() {
    QWidget* s = onView();
    if (!s)
        return;
    QList<QWidget*> buttons;
    for (QWidget* w : controlsOf(s))
        if (qobject_cast<QPushButton*>(w) && w->isEnabled())
            buttons << w;
    const QPoint at = buttons.isEmpty() ? pointIn(s) : pointIn(pick(buttons));
    QList<int> plan;
    QStringList names;
    for (int i = 2 + below(3); i > 0; --i) {
        plan << below(4);
        names << QLatin1String(plan.back() < 2 ? "click" : plan.back() == 2 ? "Return" : "Space");
    }
    QWidget* under = s->childAt(s->mapFromGlobal(at));
    log(QStringLiteral("burst on %1 at %2: %3")
            .arg(s->objectName(), under ? under->objectName() : QStringLiteral("background"),
                 names.join(u' ')));
    for (const int step : plan) {
        if (step < 2)
            click(at, 5 + below(40));
        else if (step == 2)
            key(Qt::Key_Return, {}, QStringLiteral("\r"));
        else
            key(Qt::Key_Space, {}, QStringLiteral(" "));
    }
}

void Walk::informed(QWidget* parent, const QString& title, const QString& text) {
    if (title != QStringLiteral("Error"))
        fail(QStringLiteral("a message titled \"%1\"").arg(title));
    if (m_boxDepth < 2 && chance(40)) {
        ++m_boxDepth;
        QTimer::singleShot(0, this, [this] { answerBox(false); });
        m_dialogs->showInform(parent, title, text);
        --m_boxDepth;
    } else {
        log(QStringLiteral("  message \"%1\" answered at once").arg(text.left(30)));
    }
}

bool Walk::asked(QWidget* parent, const QString& title, const QString& text) {
    if (title != QStringLiteral("ΕΞΟΔΟΣ") ||
        text != QStringLiteral("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"))
        fail(QStringLiteral("an unexpected question \"%1\": \"%2\"").arg(title, text));
    bool ok = false;
    if (m_boxDepth < 2 && chance(50)) {
        ++m_boxDepth;
        QTimer::singleShot(0, this, [this] { answerBox(true); });
        ok = m_dialogs->showConfirm(parent, title, text);
        --m_boxDepth;
    } else {
        ok = chance(25);
        log(QStringLiteral("  exit question answered %1 at once")
                .arg(ok ? QStringLiteral("OK") : QStringLiteral("Cancel")));
    }
    m_lastAnswerOk = ok;
    return ok;
}

// Answers the box on view with a key, a click on one of its buttons or its frame's close.
void Walk::answerBox(bool question) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return fail(QStringLiteral("the message box is not on view"));
    check(QStringLiteral("under a message box"));
    QStringList ways{QStringLiteral("Return"), QStringLiteral("Enter"),    QStringLiteral("Space"),
                     QStringLiteral("Esc"),    QStringLiteral("click OK"), QStringLiteral("close")};
    if (question)
        ways << QStringLiteral("click Cancel");
    const QString way = pick(ways);
    log(QStringLiteral("  %1 %2 with %3")
            .arg(question ? QStringLiteral("answer the question")
                          : QStringLiteral("answer the message"),
                 question ? QString() : box->text().left(20), way));
    QWindow* window = box->windowHandle();
    const auto press = [window](int k, const QString& text, Qt::KeyboardModifiers m = {}) {
        qt_handleKeyEvent(window, QEvent::KeyPress, k, m, text);
        qt_handleKeyEvent(window, QEvent::KeyRelease, k, m, text);
    };
    if (way == QStringLiteral("Return"))
        press(Qt::Key_Return, QStringLiteral("\r"));
    else if (way == QStringLiteral("Enter"))
        press(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    else if (way == QStringLiteral("Space"))
        press(Qt::Key_Space, QStringLiteral(" "));
    else if (way == QStringLiteral("Esc"))
        press(Qt::Key_Escape, QStringLiteral("\x1b"));
    else if (way == QStringLiteral("close"))
        window->close();
    else {
        QAbstractButton* button =
            box->button(way == QStringLiteral("click OK") ? QMessageBox::Ok : QMessageBox::Cancel);
        click(button->mapToGlobal(button->rect().center()), 300);
    }
    if (box->isVisible()) {
        // Space on a button that does not have the focus, for one, leaves the box open.
        log(QStringLiteral("  the box stays; answered with Esc"));
        press(Qt::Key_Escape, QStringLiteral("\x1b"));
    }
    if (chance(35))
        followUp(chance(50));
}

// A key or click that comes right after the answer: handled while the box's own loop is
// still ending, or once the handler that asked has finished.
void Walk::followUp(bool now) {
    const int which = below(4);
    QWidget* s = onView();
    const QPoint spot = s ? pointIn(s) : QPoint();
    auto send = [this, which, spot, now] {
        static const char* const names[] = {"Return", "Space", "Esc", "click"};
        log(QStringLiteral("  then at once %1 (%2)")
                .arg(QLatin1String(names[which]), now ? QStringLiteral("before the box's loop ends")
                                                      : QStringLiteral("after the handler")));
        switch (which) {
        case 0:
            return key(Qt::Key_Return, {}, QStringLiteral("\r"));
        case 1:
            return key(Qt::Key_Space, {}, QStringLiteral(" "));
        case 2:
            return key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        default:
            return click(spot, 30);
        }
    };
    if (now)
        send();
    else
        m_afterAction.push_back(send);
}

void Walk::ended() {
    log(QStringLiteral("  the program ends"));
    if (!m_creditsShown)
        fail(QStringLiteral("the program ended without passing through the credits"));
    m_ended = true;
}

void Walk::check(const QString& when) {
    if (!m_shell || !m_failure.isEmpty())
        return;
    // The program has one window: nothing else is on view but message boxes and open lists.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != &m_shell->window() && !qobject_cast<QMessageBox*>(top) &&
            !(top->windowFlags() & Qt::Popup))
            return fail(QStringLiteral("another window on view %1: %2 (%3)")
                            .arg(when, top->objectName(), top->metaObject()->className()));
    // Each screen is created once: one page per name, the same one all along.
    QSet<QString> names;
    for (screens::Screen* s : screens()) {
        const QString name = s->objectName();
        if (names.contains(name))
            return fail(QStringLiteral("two %1 pages exist %2").arg(name, when));
        names.insert(name);
        QPointer<QWidget>& first = m_created[name];
        if (first && first != s)
            return fail(QStringLiteral("%1 was created again %2").arg(name, when));
        first = s;
    }
    QStringList visible;
    for (screens::Screen* s : screens())
        if (s->isVisible())
            visible << s->objectName();
    if (m_ended) {
        if (!visible.isEmpty())
            fail(QStringLiteral("after the end, on view: %1").arg(visible.join(u", ")));
        return;
    }
    if (visible.size() != 1)
        return fail(QStringLiteral("%1 screens on view %2: %3")
                        .arg(visible.size())
                        .arg(when, visible.join(u", ")));

    const auto listCount = [this](const char* form) {
        QWidget* s = screen(QLatin1String(form));
        auto* list = s ? s->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
        return list ? list->count() : -1;
    };
    if (const int n = listCount("Form4"); n != -1 && n != 11)
        return fail(QStringLiteral("Form4's list holds %1 entries %2").arg(n).arg(when));
    if (const int n = listCount("Form5"); n != -1 && n != 6)
        return fail(QStringLiteral("Form5's list holds %1 entries %2").arg(n).arg(when));

    if (QWidget* results = screen(QStringLiteral("Form3"))) {
        QStringList lines;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            lines << results->findChild<QLabel*>(QLatin1String(name))->text();
        bool wellFormed = true;
        for (int i = 0; i < 6; ++i)
            wellFormed = wellFormed && lines[i].startsWith(QStringLiteral("%1: ").arg(i + 1)) &&
                         lines[i].size() > 10;
        if (!wellFormed && lines != QStringList(6, QString()))
            return fail(QStringLiteral("Form3's lines %1: %2").arg(when, lines.join(u" | ")));
    }

    if (QWidget* entry = screen(QStringLiteral("Form2"))) {
        QStringList now;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            now << entry->findChild<QLineEdit*>(QLatin1String(name))->text();
        if (!m_entryTexts.isEmpty() && now != m_entryTexts && !m_entryMayChange)
            return fail(QStringLiteral("Form2's texts changed by themselves %1: [%2] became [%3]")
                            .arg(when, m_entryTexts.join(u"|"), now.join(u"|")));
        m_entryTexts = now;
    }
}

void Walk::fail(const QString& what) {
    if (m_failure.isEmpty())
        m_failure = what;
}

void Walk::log(const QString& action) {
    m_actions.push_back(QStringLiteral("%1: %2").arg(m_step).arg(action));
    while (m_actions.size() > KeptActions)
        m_actions.pop_front();
}

QString Walk::report() const {
    QString text =
        QStringLiteral("%1\n  walk KALOZON_WALK_SEED=%2 KALOZON_WALK_STEPS=%3, failed at "
                       "step %4 in program %5; the last actions:")
            .arg(m_failure)
            .arg(m_seed)
            .arg(m_steps)
            .arg(m_step)
            .arg(m_programs);
    for (const QString& a : m_actions)
        text += QStringLiteral("\n    ") + a;
    return text;
}

template <class T> T fromEnvironment(const char* name, T fallback) {
    bool ok = false;
    const T value = T(qEnvironmentVariable(name).toLongLong(&ok));
    return ok ? value : fallback;
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT

  private slots:
    void randomWalk();
};

namespace {

// The headless platform's notes on what it cannot do (raise a window, grab the keyboard) say
// nothing about the program; a long walk would print thousands of them.
QtMessageHandler passOn = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        passOn(type, context, message);
}

} // namespace

void WalkTest::randomWalk() {
    passOn = qInstallMessageHandler(quietHandler);
    const auto seed = fromEnvironment<quint64>("KALOZON_WALK_SEED", DefaultSeed);
    const auto steps = fromEnvironment<qint64>("KALOZON_WALK_STEPS", DefaultSteps);
    // A long walk may note every broken rule and go on, failing at its end.
    const bool keepGoing = fromEnvironment<int>("KALOZON_WALK_KEEP_GOING", 0) != 0;
    qInfo("walk: KALOZON_WALK_SEED=%llu KALOZON_WALK_STEPS=%lld KALOZON_WALK_KEEP_GOING=%d", seed,
          qlonglong(steps), keepGoing ? 1 : 0);
    Walk walk(seed, steps, keepGoing);
    const QString failure = walk.run();
    qInstallMessageHandler(passOn);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_MAIN(WalkTest)
#include "walk_test.moc"

// A long random walk through the screens, judged by an oracle. Two copies of the program run
// side by side in this process, each in its own window: the program and its twin. Every action
// is chosen once, from what the program shows, and delivered to both as the window system
// delivers it, at the same window-local positions and times. What the program must ignore goes
// to the program alone: the rest of a double or triple click, of a burst or of a held key whose
// first press made a move or opened a dialog (the twin gets that one plain press); input while a
// message box is up or its answer not yet acted on; the rest of the key or click that answered
// a box. The program's message boxes are sometimes shown for real and answered with keys and
// clicks; the twin is given the same answers at once. After every action the two must look
// alike, control by control, and each must keep the program's rules besides: every page change
// is a way the screen table gives a control that acted (or the frame's close), the results are
// the assessment's for the texts the data-entry screen held, and the rest of check().
//
// KALOZON_WALK_SEED and KALOZON_WALK_STEPS choose the walk; the seed, the step and the last
// actions are printed with any failure, so that the same walk can be replayed.
// KALOZON_WALK_KEEP_GOING=1 notes each broken rule and walks on with fresh programs.

#include "core/health_results.h"
#include "core/number_format.h"
#include "core/personal_data.h"
#include "gui_test.h"
#include "screens/frame/shell.h"
#include "screens/kit/choice_list.h"
#include "screens/kit/dialogs.h"
#include "screens/kit/picture.h"
#include "screens/pages/page_list.h"
#include "screens/pages/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

using screens::ScreenId;

constexpr quint64 DefaultSeed = 20261213;
constexpr qint64 DefaultSteps = 2000;
constexpr int KeptActions = 24;

// Between the two programs' turns the pointer rests here, far from both windows.
constexpr QPoint Parked{-3000, -3000};
// A key that no screen knows, pressed outside every page between turns.
constexpr int NeutralKey = Qt::Key_F35;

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

// One event as the window system hands it over.
struct Input {
    enum Kind { Mouse, Key, Close };
    Kind kind = Mouse;
    QEvent::Type type = QEvent::None;
    QPoint global; ///< the pointer, on the desktop
    int time = 0;  ///< the window system's clock for mouse events, in milliseconds
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    bool toWindow = false; ///< to the program's own window, even while a box covers it
};
using Inputs = QList<Input>;

// Something that happened in one program during a step, in order.
struct Happening {
    enum Kind { Acted, Closed, Shown };
    Kind kind = Acted;
    QString page;   ///< the page of the control that acted, of the frame's close, or left
    QString detail; ///< the control that acted, or the page put on view
};

// The data-entry screen as the compute button found it.
struct EntrySnapshot {
    QStringList texts;
    kalozon::Sex sex = kalozon::Sex::Man;
    qsizetype told = 0;
};

class Walk;
class WalkDialogs;

// One of the two programs, and what the walk has seen of it.
struct Program {
    explicit Program(const char* label) : name(QLatin1String(label)) {}
    QString name;
    std::unique_ptr<WalkDialogs> dialogs;
    std::unique_ptr<screens::Shell> shell;
    QStringList told; ///< every message and question, in order, with its answer
    int changes = 0;  ///< pages put on view and dialogs opened
    QString current;  ///< the page on view, as the Show events tell it
    bool ended = false;
    bool lastAnswerOk = false;
    bool creditsShown = false;
    QList<Happening> happenings; ///< this step's
    QHash<QString, QPointer<QWidget>> created;
    QSet<QObject*> wired;
    QStringList entryTexts;
    bool entryMayChange = false;
    std::optional<EntrySnapshot> computing;
};

// Dialogs for the walk. The program's are sometimes shown for real and answered with keys
// and clicks, sometimes answered at once; the twin's are answered as the program's were.
class WalkDialogs : public screens::Dialogs {
  public:
    WalkDialogs(Walk& walk, Program& program) : m_walk(walk), m_program(program) {}
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& title,
                         const QString& proposedPath) override;
    bool print(QWidget* parent, QPrinter& printer) override;
    void endProgram() override;

    void showInform(QWidget* parent, const QString& title, const QString& text) {
        Dialogs::inform(parent, title, text);
    }
    bool showConfirm(QWidget* parent, const QString& title, const QString& text) {
        return Dialogs::confirm(parent, title, text);
    }

  private:
    Walk& m_walk;
    Program& m_program;
};

class Walk : public QObject {
  public:
    Walk(quint64 seed, qint64 steps, bool keepGoing)
        : m_random(seed), m_seed(seed), m_steps(steps), m_keepGoing(keepGoing) {
        qApp->installEventFilter(this);
    }
    ~Walk() override {
        qApp->removeEventFilter(this);
        stopPrograms();
    }

    /// Walks the given number of steps; the reports of the broken rules, or nothing.
    QString run();

    void informed(Program& p, QWidget* parent, const QString& title, const QString& text);
    bool asked(Program& p, QWidget* parent, const QString& title, const QString& text);
    void otherDialog(Program& p, const QString& title);
    void ended(Program& p);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Randomness
    int below(int n) { return n <= 1 ? 0 : int(m_random() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }

    // The programs
    void startPrograms();
    void stopPrograms();
    QList<Program*> programs() const;
    Program* owner(const QWidget* w) const;
    static screens::Screen* onView(const Program& p);
    static QList<screens::Screen*> pages(const Program& p);
    static screens::Screen* page(const Program& p, ScreenId id) { return p.shell->created(id); }
    QList<QWidget*> controlsOf(const Program& p, QWidget* page) const;
    QList<QWidget*> buttonsOf(const Program& p, QWidget* page) const;
    /// The program's controls on `page` that are enabled, which a click may be aimed at.
    QList<QWidget*> enabledControls(QWidget* page) const;
    static QString controlName(const Program& p, QWidget* w);
    void pageShown(Program& p, screens::Screen& page);
    void wire(Program& p, screens::Screen& page);
    void snapshotEntry(Program& p);
    void checkCompute(Program& p);

    // Delivery
    QWindow* windowAt(const Program& p, QPoint global) const;
    QWindow* keyTarget(const Program& p) const;
    void deliver(Program& p, const Input& input);
    void beginTurn(Program& p);
    static void settle();
    void send(const Inputs& inputs);
    void alone(const Input& input);
    void gesture(const Inputs& first, const Inputs& rest);
    void flushAfter();
    void settleAnswer();
    void balanceScript();
    bool closeList(Program& p, bool record);

    // Inputs
    Input mouseAt(QEvent::Type type, QPoint global, int time);
    Inputs click(QPoint global, int gap = 1000);
    Inputs clickAt(QPoint global, int pressTime, int hold);
    static Input keyInput(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {},
                          bool autoRepeat = false);
    static Inputs keyPair(int key, Qt::KeyboardModifiers modifiers = {});
    static Inputs toWindow(Inputs inputs);
    QPoint pointIn(QWidget* w);

    // Actions
    void step();
    void act();
    QList<QWidget*> onward(screens::Screen* s);
    void goOn();
    void clickControl();
    void clickGesture();
    void typeSomething();
    void pressKeys();
    void keyGesture();
    void chooseByMouse();
    void chooseByKeyboard();
    void moveMouse();
    void closeFrame();
    void burst();

    // The program's message boxes
    bool showBox(bool question, const std::function<bool()>& show);
    void answerBox(bool question);
    void underTheBox();
    void pendingInput(int down);

    // Rules
    void checkWindows(const QString& when);
    void check(Program& p, const QString& when);
    void judgeMoves(Program& p);
    void compare(qint64 elapsed);
    QStringList fingerprint(const Program& p) const;
    void fail(const QString& what);
    void log(const QString& action);
    QString report() const;

    std::mt19937_64 m_random;
    quint64 m_seed;
    qint64 m_steps;
    bool m_keepGoing;
    qint64 m_step = 0;
    int m_programs = 0;
    int m_unjudged = 0;
    std::deque<QString> m_actions;
    QString m_failure;
    bool m_restart = false;
    int m_time = 100000; // the window system's clock for mouse events, in milliseconds

    std::unique_ptr<Program> m_main; // the program
    std::unique_ptr<Program> m_twin; // its twin: a gesture whose first press acted is one press
    QWidget m_nowhere;               // receives the neutral key between turns
    QWindow m_parking;               // receives the pointer between turns

    // This step
    Inputs m_script;                 // what the twin is to get
    bool m_cut = false;              // a real box cut the action short
    std::deque<Input> m_unitRest;    // the rest of a press and its release, not yet delivered
    std::deque<Input> m_pendingRest; // a gesture's further events, not yet delivered
    struct After {
        Input input;
        bool essential = false; // a held key's release, which must come whatever happens
    };
    std::deque<After> m_after;    // input once the handler that asked has finished
    QList<bool> m_answers;        // the program's answers to questions, in order
    qsizetype m_answersTaken = 0; // by the twin
    int m_boxDepth = 0;
};

void WalkDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    m_walk.informed(m_program, parent, title, text);
}
bool WalkDialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    return m_walk.asked(m_program, parent, title, text);
}
QString WalkDialogs::saveFileName(QWidget*, const QString& title, const QString&) {
    m_walk.otherDialog(m_program, title);
    return {};
}
bool WalkDialogs::print(QWidget*, QPrinter&) {
    m_walk.otherDialog(m_program, QStringLiteral("print"));
    return false;
}
void WalkDialogs::endProgram() {
    m_walk.ended(m_program);
}

QString Walk::run() {
    QStringList reports;
    for (m_step = 0; m_step < m_steps; ++m_step) {
        if (!m_main)
            startPrograms();
        if (m_failure.isEmpty())
            step();
        if (!m_failure.isEmpty()) {
            reports << report();
            if (!m_keepGoing)
                break;
            // A long walk notes the broken rule and goes on with fresh programs.
            qWarning("%s", qPrintable(reports.back()));
            m_failure.clear();
            m_restart = true;
        }
        if (m_restart || (m_main->ended && m_twin->ended)) {
            stopPrograms();
            m_restart = false;
        }
    }
    qInfo("walk: %lld steps, %d pairs of programs, %lld broken rules, %d steps not judged",
          qlonglong(m_step), m_programs, qlonglong(reports.size()), m_unjudged);
    return reports.join(u'\n');
}

void Walk::startPrograms() {
    ++m_programs;
    log(QStringLiteral("programs %1 start").arg(m_programs));
    m_main = std::make_unique<Program>("the program");
    m_twin = std::make_unique<Program>("the twin");
    for (Program* p : programs()) {
        p->dialogs = std::make_unique<WalkDialogs>(*this, *p);
        p->shell = std::make_unique<screens::Shell>(*p->dialogs);
    }
    for (Program* p : programs())
        p->shell->start();
    QCoreApplication::processEvents();
    // The twin gets the program's window-local positions as the same desktop positions.
    if (m_main->shell->window().geometry() != m_twin->shell->window().geometry())
        fail(QStringLiteral("the two programs' windows lie apart at the start"));
    checkWindows(QStringLiteral("at the start"));
    for (Program* p : programs())
        check(*p, QStringLiteral("at the start"));
}

void Walk::stopPrograms() {
    m_after.clear();
    m_unitRest.clear();
    m_pendingRest.clear();
    for (Program* p : programs())
        p->shell.reset();
    m_twin.reset();
    m_main.reset();
    QCoreApplication::processEvents();
}

QList<Program*> Walk::programs() const {
    QList<Program*> all;
    for (Program* p : {m_main.get(), m_twin.get()})
        if (p)
            all << p;
    return all;
}

Program* Walk::owner(const QWidget* w) const {
    for (Program* p : programs())
        if (p->shell && w->window() == &p->shell->window())
            return p;
    return nullptr;
}

screens::Screen* Walk::onView(const Program& p) {
    return p.shell ? p.shell->onView() : nullptr;
}

QList<screens::Screen*> Walk::pages(const Program& p) {
    QList<screens::Screen*> all;
    if (p.shell)
        for (const screens::ScreenEntry& entry : screens::screenTable())
            if (screens::Screen* s = p.shell->created(entry.id))
                all << s;
    return all;
}

QList<QWidget*> Walk::controlsOf(const Program& p, QWidget* page) const {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisible() && p.shell->pageOf(w) == page &&
            w->objectName().at(0).isUpper())
            controls << w;
    return controls;
}

QList<QWidget*> Walk::buttonsOf(const Program& p, QWidget* page) const {
    QList<QWidget*> buttons;
    for (QWidget* w : controlsOf(p, page))
        if (qobject_cast<QAbstractButton*>(w) && w->isEnabled())
            buttons << w;
    return buttons;
}

// "Form2.Text1" for a control of a page or anything inside one; "none" for anything else.
QString Walk::controlName(const Program& p, QWidget* w) {
    const screens::Screen* page = w && p.shell ? p.shell->pageOf(w) : nullptr;
    if (!page)
        return QStringLiteral("none");
    for (QWidget* c = w; c && c != page; c = c->parentWidget())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")) &&
            c->objectName().at(0).isUpper())
            return page->objectName() + u'.' + c->objectName();
    return page->objectName();
}

bool Walk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* s = qobject_cast<screens::Screen*>(watched))
            if (Program* p = owner(s))
                pageShown(*p, *s);
    return QObject::eventFilter(watched, event);
}

void Walk::pageShown(Program& p, screens::Screen& shown) {
    wire(p, shown);
    const QString to = shown.objectName();
    if (p.current.isEmpty()) {
        if (to != QStringLiteral("Form1"))
            fail(QStringLiteral("%1 started on %2").arg(p.name, to));
    } else if (to != p.current) {
        p.happenings.append({Happening::Shown, p.current, to});
    }
    p.current = to;
    ++p.changes;
    if (to == QStringLiteral("Form7")) {
        if (!p.lastAnswerOk)
            fail(QStringLiteral("the credits came on view in %1 without an OK to the exit question")
                     .arg(p.name));
        p.creditsShown = true;
    }
}

// Notes what the page's controls do, from the moment the page is first on view.
void Walk::wire(Program& p, screens::Screen& s) {
    if (p.wired.contains(&s))
        return;
    p.wired.insert(&s);
    Program* program = &p;
    const QString pageName = s.objectName();
    for (QWidget* w : s.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || p.shell->pageOf(w) != &s || !name.at(0).isUpper())
            continue;
        const auto acted = [program, pageName, name] {
            program->happenings.append({Happening::Acted, pageName, name});
        };
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            connect(button, &QAbstractButton::clicked, this, acted);
        else if (auto* list = qobject_cast<screens::ChoiceList*>(w))
            connect(list, &screens::ChoiceList::chosen, this, acted);
        else if (auto* picture = qobject_cast<screens::Picture*>(w))
            connect(picture, &screens::Picture::clicked, this, acted);
    }
    const auto allow = [program] { program->entryMayChange = true; };
    if (pageName == QStringLiteral("Form2")) {
        for (auto* text : s.findChildren<QLineEdit*>())
            connect(text, &QLineEdit::textEdited, this, allow);
        for (const char* name : {"Command2", "Command3"})
            connect(s.findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this,
                    allow);
        // Released comes just before clicked, and so before the screen computes.
        auto* compute = s.findChild<QPushButton*>(QStringLiteral("Command1"));
        connect(compute, &QPushButton::released, this,
                [this, program] { snapshotEntry(*program); });
        connect(compute, &QPushButton::clicked, this, [this, program] { checkCompute(*program); });
    } else if (pageName == QStringLiteral("Form3")) {
        connect(s.findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
                allow);
    }
}

// The decimal and group separators of the desktop's regional settings, read as the program
// is meant to read them.
kalozon::NumberFormat regionalFormat() {
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {decimal.isEmpty() ? u'.' : decimal.front().unicode(),
            group.isEmpty() ? u',' : group.front().unicode()};
}

void Walk::snapshotEntry(Program& p) {
    screens::Screen* entry = page(p, ScreenId::Form2);
    EntrySnapshot snapshot;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        snapshot.texts << entry->findChild<QLineEdit*>(QLatin1String(name))->text();
    snapshot.sex = entry->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked()
                       ? kalozon::Sex::Man
                       : kalozon::Sex::Woman;
    snapshot.told = p.told.size();
    p.computing = snapshot;
}

// The compute button has done its work: the results are the assessment's for what the screen
// held, or the messages are.
void Walk::checkCompute(Program& p) {
    if (!p.computing)
        return;
    const EntrySnapshot held = *p.computing;
    p.computing.reset();
    const kalozon::NumberFormat format = regionalFormat();
    const kalozon::PersonalTexts typed{.Weight = held.texts[0].toStdU16String(),
                                       .Height = held.texts[1].toStdU16String(),
                                       .Age = held.texts[2].toStdU16String(),
                                       .Activity = held.texts[3].toStdU16String()};
    const kalozon::Assessment assessment = kalozon::Assess(typed, held.sex, format);
    const QString entry = QStringLiteral("[%1] %2").arg(
        held.texts.join(u'|'),
        held.sex == kalozon::Sex::Man ? QStringLiteral("man") : QStringLiteral("woman"));
    if (assessment.Validation.Kind == kalozon::ValidationKind::Valid) {
        QStringList expected;
        for (const std::u16string& line :
             kalozon::ComposeResultLines(kalozon::ComputeHealthResults(assessment.Data), format))
            expected << screens::toQString(line);
        screens::Screen* results = page(p, ScreenId::Form3);
        if (!results || onView(p) != results)
            return fail(QStringLiteral("%1 computed %2 but the results are not on view")
                            .arg(p.name, entry));
        QStringList shown;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            shown << results->findChild<QLabel*>(QLatin1String(name))->text();
        if (shown != expected)
            fail(QStringLiteral("%1 computed %2 into\n      %3\n    where the assessment gives\n"
                                "      %4")
                     .arg(p.name, entry, shown.join(QStringLiteral("\n      ")),
                          expected.join(QStringLiteral("\n      "))));
        return;
    }
    QStringList expected;
    for (const std::u16string_view message : assessment.Validation.Messages)
        expected << QStringLiteral("%1: %2").arg(screens::toQString(kalozon::messages::ErrorTitle),
                                                 screens::toQString(message));
    const QStringList shown = p.told.mid(held.told);
    if (shown != expected)
        return fail(QStringLiteral("%1 computed %2 and said [%3] where the assessment says [%4]")
                        .arg(p.name, entry, shown.join(QStringLiteral(" | ")),
                             expected.join(QStringLiteral(" | "))));
    if (onView(p) != page(p, ScreenId::Form2))
        fail(QStringLiteral("%1 left the data entry on the invalid %2").arg(p.name, entry));
}

// The window that a click at `global` lands in: an open list takes every click, a message box
// its own, and otherwise the program's window under the pointer.
QWindow* Walk::windowAt(const Program& p, QPoint global) const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal->isVisible() && modal->geometry().contains(global))
        return modal->windowHandle();
    QWidget& window = p.shell->window();
    return window.isVisible() && window.geometry().contains(global) ? window.windowHandle()
                                                                    : nullptr;
}

// Keys go to the window that has the keyboard: an open list, a message box, or the window.
QWindow* Walk::keyTarget(const Program& p) const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal->windowHandle();
    QWidget& window = p.shell->window();
    return window.isVisible() ? window.windowHandle() : nullptr;
}

void Walk::deliver(Program& p, const Input& input) {
    if (!p.shell)
        return;
    QWidget& frame = p.shell->window();
    QWindow* own = frame.isVisible() ? frame.windowHandle() : nullptr;
    switch (input.kind) {
    case Input::Close:
        if (screens::Screen* s = onView(p))
            p.happenings.append({Happening::Closed, s->objectName(), {}});
        if (frame.windowHandle())
            frame.windowHandle()->close();
        return;
    case Input::Mouse: {
        QWindow* window = input.toWindow ? own : windowAt(p, input.global);
        if (!window)
            return;
        const QPointF local = window->mapFromGlobal(QPointF(input.global));
        const bool press = input.type == QEvent::MouseButtonPress;
        const Qt::MouseButton button =
            input.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        qt_handleMouseEvent(window, local, QPointF(input.global),
                            press ? Qt::LeftButton : Qt::NoButton, button, input.type, {},
                            input.time);
        return;
    }
    case Input::Key:
        if (QWindow* window = input.toWindow ? own : keyTarget(p))
            qt_handleKeyEvent(window, input.type, input.key, input.modifiers, input.text,
                              input.autoRepeat);
        return;
    }
}

// Both programs' guards watch every input event of the application, so each sees the other's
// presses as presses outside its pages. Each turn therefore starts from the same footing: the
// program's window active, a key pressed and released outside every page (a deliberate press
// elsewhere, which ends any gesture), and the pointer parked far from both windows, which also
// keeps Qt from pairing a press of one program with the other's into a double click.
void Walk::beginTurn(Program& p) {
    QWidget& frame = p.shell->window();
    if (frame.isVisible() && QGuiApplication::focusWindow() != frame.windowHandle()) {
        frame.activateWindow();
        QCoreApplication::processEvents();
    }
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent neutral(type, NeutralKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_nowhere, &neutral);
    }
    qt_handleMouseEvent(&m_parking, QPointF(Parked), QPointF(Parked), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, {}, m_time);
}

// What the window system and Qt had queued meanwhile, as the event loop would.
void Walk::settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Inputs for both programs: delivered to the program now, to the twin on its turn. Once a
// real box has cut the action short, the rest of it is not sent at all; but a unit already
// begun is finished, while the box is up, so that every press has its release.
void Walk::send(const Inputs& inputs) {
    if (m_cut || !m_main->shell)
        return;
    m_unitRest.assign(inputs.begin(), inputs.end());
    while (!m_unitRest.empty()) {
        const Input input = m_unitRest.front();
        m_unitRest.pop_front();
        m_script << input;
        deliver(*m_main, input);
    }
    flushAfter();
}

// Input for the program alone, which it must ignore.
void Walk::alone(const Input& input) {
    deliver(*m_main, input);
}

// A gesture goes to the program whole. When its first press made a move or opened a dialog,
// the rest is the program's alone, to be dropped, and the twin gets the one plain press;
// otherwise it is a plain sequence of presses and the twin gets it all too.
void Walk::gesture(const Inputs& first, const Inputs& rest) {
    const int before = m_main->changes;
    m_pendingRest.assign(rest.begin(), rest.end());
    send(first);
    if (m_main->changes != before) {
        if (!m_pendingRest.empty())
            log(QStringLiteral("  its rest (%1 events) to the program alone")
                    .arg(m_pendingRest.size()));
        while (!m_pendingRest.empty()) {
            const Input input = m_pendingRest.front();
            m_pendingRest.pop_front();
            alone(input);
        }
        flushAfter();
    } else {
        // A box that opens meanwhile takes what is left, as it would come while the box is up.
        while (!m_pendingRest.empty() && !m_cut) {
            const Input input = m_pendingRest.front();
            m_pendingRest.pop_front();
            send({input});
        }
    }
    m_pendingRest.clear();
}

// The input that comes once the handler that asked has acted on the answer.
void Walk::flushAfter() {
    if (m_boxDepth > 0)
        return;
    while (!m_after.empty()) {
        const Input input = m_after.front().input;
        m_after.pop_front();
        alone(input);
    }
}

// A new box takes the keyboard: what was to follow the last answer is over, but a held key is
// let go.
void Walk::settleAnswer() {
    std::deque<After> pending;
    pending.swap(m_after);
    for (const After& after : pending)
        if (after.essential)
            alone(after.input);
}

// The twin lets go of every key and button it was given, as the program did in the end.
void Walk::balanceScript() {
    QList<Input> keysDown;
    std::optional<Input> buttonDown;
    for (const Input& input : std::as_const(m_script)) {
        if (input.kind == Input::Key && !input.autoRepeat) {
            const auto same = [&input](const Input& down) { return down.key == input.key; };
            keysDown.removeIf(same);
            if (input.type == QEvent::KeyPress)
                keysDown << input;
        } else if (input.kind == Input::Mouse && input.type != QEvent::MouseMove) {
            buttonDown.reset();
            if (input.type == QEvent::MouseButtonPress)
                buttonDown = input;
        }
    }
    for (Input release : std::as_const(keysDown)) {
        release.type = QEvent::KeyRelease;
        m_script << release;
    }
    if (buttonDown) {
        Input release = *buttonDown;
        release.type = QEvent::MouseButtonRelease;
        release.time += 1;
        m_script << release;
    }
}

// An action ends with every list closed, as Esc closes it; true when one was open.
bool Walk::closeList(Program& p, bool record) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    for (const Input& input : keyPair(Qt::Key_Escape)) {
        if (record)
            m_script << input;
        deliver(p, input);
    }
    if (QWidget* still = QApplication::activePopupWidget())
        still->close();
    return true;
}

Input Walk::mouseAt(QEvent::Type type, QPoint global, int time) {
    m_time = std::max(m_time, time);
    Input input;
    input.kind = Input::Mouse;
    input.type = type;
    input.global = global;
    input.time = time;
    return input;
}

Inputs Walk::click(QPoint global, int gap) {
    return clickAt(global, m_time + gap, 1 + below(60));
}

Inputs Walk::clickAt(QPoint global, int pressTime, int hold) {
    return {mouseAt(QEvent::MouseButtonPress, global, pressTime),
            mouseAt(QEvent::MouseButtonRelease, global, pressTime + hold)};
}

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

Inputs Walk::keyPair(int key, Qt::KeyboardModifiers modifiers) {
    return {keyInput(QEvent::KeyPress, key, modifiers),
            keyInput(QEvent::KeyRelease, key, modifiers)};
}

Inputs Walk::toWindow(Inputs inputs) {
    for (Input& input : inputs)
        input.toWindow = true;
    return inputs;
}

QPoint Walk::pointIn(QWidget* w) {
    const QRect r = w->rect();
    return w->mapToGlobal(QPoint(r.left() + below(r.width()), r.top() + below(r.height())));
}

// One action: the program's turn, then the twin's, then the rules.
void Walk::step() {
    QElapsedTimer clock;
    clock.start();
    m_script.clear();
    m_cut = false;
    m_answers.clear();
    m_answersTaken = 0;
    for (Program* p : programs()) {
        p->entryMayChange = false;
        p->happenings.clear();
    }

    beginTurn(*m_main);
    act();
    flushAfter();
    balanceScript();
    if (closeList(*m_main, true))
        log(QStringLiteral("  Esc closes the open list"));
    settle();

    beginTurn(*m_twin);
    for (const Input& input : std::as_const(m_script))
        deliver(*m_twin, input);
    if (closeList(*m_twin, false))
        fail(QStringLiteral("a list stayed open on the twin"));
    settle();

    checkWindows(QStringLiteral("after the action"));
    for (Program* p : programs()) {
        check(*p, QStringLiteral("after the action"));
        judgeMoves(*p);
    }
    compare(clock.elapsed());
}

void Walk::act() {
    if (!onView(*m_main))
        return;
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
    QList<QWidget*> controls;
    for (const screens::ScreenEntry& row : screens::screenTable()) {
        if (screens::toQString(row.name) != s->objectName())
            continue;
        for (const screens::Way& way : row.ways) {
            auto* w = s->findChild<QWidget*>(screens::toQString(way.control));
            if (w && w->isVisible() && w->isEnabled() && (way.to != ScreenId::Form7 || chance(15)))
                controls << w;
        }
    }
    return controls;
}

// The user goes on as the screen invites, on the data entry often with the random numbers.
void Walk::goOn() {
    screens::Screen* s = onView(*m_main);
    const QList<QWidget*> controls = onward(s);
    if (controls.isEmpty())
        return clickControl();
    QWidget* target = pick(controls);
    if (qobject_cast<QComboBox*>(target))
        return chance(50) ? chooseByMouse() : chooseByKeyboard();
    if (s == page(*m_main, ScreenId::Form2) && target->objectName() == QStringLiteral("Command1") &&
        chance(60)) {
        log(QStringLiteral("click Form2.Command3 for random numbers"));
        send(click(pointIn(s->findChild<QWidget*>(QStringLiteral("Command3")))));
    }
    log(QStringLiteral("go on with %1.%2").arg(s->objectName(), target->objectName()));
    send(click(pointIn(target)));
}

QList<QWidget*> Walk::enabledControls(QWidget* page) const {
    QList<QWidget*> controls;
    for (QWidget* w : controlsOf(*m_main, page))
        if (w->isEnabled())
            controls << w;
    return controls;
}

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
    QWidget* target = !ways.isEmpty() && chance(50)      ? pick(ways)
                      : !buttons.isEmpty() && chance(60) ? pick(buttons)
                                                         : pick(controls);
    const QPoint at = pointIn(target);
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
    int press = m_time + 1000;
    const Inputs first = clickAt(at, press, 1 + below(std::min(40, gaps.first() - 1)));
    Inputs rest;
    for (qsizetype i = 0; i < gaps.size(); ++i) {
        press += gaps[i];
        const int next = i + 1 < gaps.size() ? gaps[i + 1] : 60;
        rest << clickAt(at, press, 1 + below(std::min(40, next - 1)));
    }
    gesture(first, rest);
}

void Walk::typeSomething() {
    QWidget* s = onView(*m_main);
    QList<QWidget*> fields;
    for (QWidget* w : controlsOf(*m_main, s))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            fields << w;
    if (!fields.isEmpty() && chance(70))
        send(click(pointIn(pick(fields))));
    const QString into = controlName(*m_main, m_main->shell->window().focusWidget());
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
    if (chance(20)) // a number in the regional notation
        text =
            QStringLiteral("%1%2%3").arg(below(300)).arg(QLocale().decimalPoint()).arg(below(10));
    log(QStringLiteral("type \"%1\" into %2").arg(text.left(24), into));
    // One event per character as a keyboard sends it, surrogate pairs together.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Inputs typed = keyPair(Qt::Key_unknown);
        for (Input& input : typed)
            input.text = text.mid(i, n);
        send(typed);
        i += n - 1;
    }
}

struct NamedKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

void Walk::pressKeys() {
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
    auto* list = s->findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!list || !list->isVisible())
        return clickControl();
    // The arrow at the right end of the box opens the list.
    const QRect r = list->rect();
    send(click(list->mapToGlobal(QPoint(r.right() - 4 - below(8), r.center().y()))));
    QAbstractItemView* entries = list->view();
    if (!entries->isVisible()) {
        log(QStringLiteral("click the arrow of %1.Combo1 (no list opened)").arg(s->objectName()));
        return;
    }
    if (chance(15)) {
        log(QStringLiteral("open %1.Combo1 and click beside the list").arg(s->objectName()));
        return send(click(s->mapToGlobal(QPoint(5, 5))));
    }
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
    send(click(pointIn(list->lineEdit())));
    const int steps = below(list->count() + 2);
    const bool enter = chance(80);
    log(QStringLiteral("choose on %1.Combo1 with Alt+Down, %2 x Down, %3")
            .arg(s->objectName())
            .arg(steps)
            .arg(enter ? QStringLiteral("Return") : QStringLiteral("Esc")));
    send(keyPair(Qt::Key_Down, Qt::AltModifier));
    for (int i = 0; i < steps; ++i)
        send(keyPair(Qt::Key_Down));
    send(keyPair(enter ? Qt::Key_Return : Qt::Key_Escape));
}

void Walk::moveMouse() {
    QWidget* s = onView(*m_main);
    const QList<QWidget*> controls = controlsOf(*m_main, s);
    if (!controls.isEmpty() && chance(60)) {
        QWidget* over = pick(controls);
        log(QStringLiteral("move over %1.%2").arg(s->objectName(), over->objectName()));
        send({mouseAt(QEvent::MouseMove, pointIn(over), m_time + 1000)});
        send({mouseAt(QEvent::MouseMove, pointIn(over), m_time + 5)});
        return;
    }
    const QPoint at = pointIn(s);
    log(QStringLiteral("move to %1,%2 on %3").arg(at.x()).arg(at.y()).arg(s->objectName()));
    send({mouseAt(QEvent::MouseMove, at, m_time + 1000)});
}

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
    for (const int part : plan) {
        if (part < 2)
            send(click(at, 5 + below(40)));
        else
            send(keyPair(part == 2 ? Qt::Key_Return : Qt::Key_Space));
    }
}

void Walk::informed(Program& p, QWidget* parent, const QString& title, const QString& text) {
    p.told << QStringLiteral("%1: %2").arg(title, text);
    ++p.changes;
    if (title != QStringLiteral("Error"))
        fail(QStringLiteral("%1 showed a message titled \"%2\"").arg(p.name, title));
    if (&p != m_main.get())
        return;
    if (m_boxDepth < 2 && chance(40)) {
        showBox(false, [&] {
            m_main->dialogs->showInform(parent, title, text);
            return true;
        });
    } else {
        log(QStringLiteral("  message \"%1\" answered at once").arg(text.left(30)));
    }
}

bool Walk::asked(Program& p, QWidget* parent, const QString& title, const QString& text) {
    if (title != QStringLiteral("ΕΞΟΔΟΣ") ||
        text != QStringLiteral("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"))
        fail(QStringLiteral("%1 asked an unexpected question \"%2\": \"%3\"")
                 .arg(p.name, title, text));
    ++p.changes;
    const qsizetype entry = p.told.size();
    p.told << QString();
    bool ok = false;
    if (&p == m_twin.get()) {
        if (m_answersTaken < m_answers.size())
            ok = m_answers[m_answersTaken++];
    } else {
        const qsizetype answer = m_answers.size();
        m_answers << false;
        if (m_boxDepth < 2 && chance(50)) {
            ok = showBox(true, [&] { return m_main->dialogs->showConfirm(parent, title, text); });
        } else {
            ok = chance(15);
            log(QStringLiteral("  exit question answered %1 at once")
                    .arg(ok ? QStringLiteral("OK") : QStringLiteral("Cancel")));
        }
        m_answers[answer] = ok;
    }
    p.told[entry] = QStringLiteral("%1? %2 → %3")
                        .arg(title, text, ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
    p.lastAnswerOk = ok;
    return ok;
}

void Walk::otherDialog(Program& p, const QString& title) {
    fail(QStringLiteral("%1 opened a \"%2\" dialog").arg(p.name, title));
}

void Walk::ended(Program& p) {
    log(QStringLiteral("  %1 ends").arg(p.name));
    if (!p.creditsShown)
        fail(QStringLiteral("%1 ended without passing through the credits").arg(p.name));
    p.ended = true;
}

// The program's box, shown for real and answered from within its own loop. The rest of the
// action that opened it is not sent: it would have come while the box was up.
bool Walk::showBox(bool question, const std::function<bool()>& show) {
    settleAnswer();
    m_cut = true;
    ++m_boxDepth;
    QTimer::singleShot(0, this, [this, question] { answerBox(question); });
    const bool ok = show();
    --m_boxDepth;
    return ok;
}

// Answers the box on view with a key, a click on one of its buttons or its frame's close.
// Before that, what is left of a gesture under way arrives, and sometimes input for the page
// under the box; after it, sometimes more of the answer or some other input at once.
void Walk::answerBox(bool question) {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const auto open = [&box] { return box && box->isVisible(); };
    if (!open())
        return fail(QStringLiteral("the message box is not on view"));
    // The key or button that opened the box is let go while the box is up.
    while (!m_unitRest.empty()) {
        const Input input = m_unitRest.front();
        m_unitRest.pop_front();
        m_script << input;
        alone(input);
    }
    if (!m_pendingRest.empty()) {
        log(QStringLiteral("  the rest of the gesture (%1 events) while the box is up")
                .arg(m_pendingRest.size()));
        // Once the box has closed, what is left comes at once, before the box's own loop has
        // ended, or (a person's fingers being slower than the handler) once the answer has
        // been acted on.
        const bool atOnce = chance(50);
        while (!m_pendingRest.empty() && (open() || atOnce)) {
            const Input input = m_pendingRest.front();
            m_pendingRest.pop_front();
            alone(input);
        }
        for (const Input& input : m_pendingRest)
            m_after.push_back({toWindow({input}).front(),
                               input.type == QEvent::KeyRelease || input.kind == Input::Mouse});
        m_pendingRest.clear();
        if (!open()) {
            log(QStringLiteral("  which answered the box"));
            if (m_after.empty() && chance(35))
                pendingInput(0);
            return;
        }
    }
    if (chance(30))
        underTheBox();
    check(*m_main, QStringLiteral("under a message box"));
    QStringList ways{QStringLiteral("Return"), QStringLiteral("Enter"),    QStringLiteral("Space"),
                     QStringLiteral("Esc"),    QStringLiteral("click OK"), QStringLiteral("close")};
    if (question)
        ways << QStringLiteral("click Cancel");
    const QString way = pick(ways);
    const int key = way == QStringLiteral("Return")  ? int(Qt::Key_Return)
                    : way == QStringLiteral("Enter") ? int(Qt::Key_Enter)
                    : way == QStringLiteral("Space") ? int(Qt::Key_Space)
                    : way == QStringLiteral("Esc")   ? int(Qt::Key_Escape)
                                                     : 0;
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Return, Enter and Esc answer on their press: held, they repeat into the program.
    bool held = key != 0 && key != Qt::Key_Space && chance(25);
    log(QStringLiteral("  %1 %2 with %3%4")
            .arg(question ? QStringLiteral("answer the question")
                          : QStringLiteral("answer the message"),
                 question ? QString() : box->text().left(20), way,
                 held ? QStringLiteral(", held") : QString()));
    std::optional<Input> answer; // the press that answered, whose rest may follow
    int down = 0;                // a key that answered on its press and is not yet let go
    if (key != 0) {
        answer = keyInput(QEvent::KeyPress, key, modifiers);
        alone(*answer);
        // Space answers as it is let go; the others are let go at once, before the box's own
        // loop has ended, or once the answer is acted on.
        if (held || (key != Qt::Key_Space && chance(50)))
            down = key;
        else
            alone(keyInput(QEvent::KeyRelease, key, modifiers));
    } else if (way == QStringLiteral("close")) {
        box->windowHandle()->close();
    } else {
        QAbstractButton* button =
            box->button(way == QStringLiteral("click OK") ? QMessageBox::Ok : QMessageBox::Cancel);
        const Inputs inputs = click(button->mapToGlobal(button->rect().center()), 300);
        answer = inputs.front();
        for (const Input& input : inputs)
            alone(input);
    }
    if (open()) {
        // Space on a button that does not have the focus, for one, leaves the box open.
        if (down != 0)
            alone(keyInput(QEvent::KeyRelease, key, modifiers));
        held = false;
        down = 0;
        answer.reset();
        log(QStringLiteral("  the box stays; answered with Esc"));
        for (const Input& input : keyPair(Qt::Key_Escape))
            alone(input);
    }
    if (held) {
        const int now = below(3), later = 1 + below(4);
        log(QStringLiteral("  it repeats %1 times before the box's loop ends and %2 after the "
                           "handler, then is let go")
                .arg(now)
                .arg(later));
        for (int i = 0; i < now; ++i)
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                alone(toWindow({keyInput(type, key, modifiers, true)}).front());
        for (int i = 0; i < later; ++i)
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                m_after.push_back({toWindow({keyInput(type, key, modifiers, true)}).front()});
        m_after.push_back({toWindow({keyInput(QEvent::KeyRelease, key, modifiers)}).front(), true});
        return;
    }
    if (down != 0)
        m_after.push_back({toWindow({keyInput(QEvent::KeyRelease, key, modifiers)}).front(), true});
    if (chance(35)) {
        if (answer && chance(50)) {
            // The same key again, or another click at the same spot, at once: the rest of the
            // answer, once the handler that asked has acted on it.
            Inputs again = answer->kind == Input::Key ? keyPair(answer->key, answer->modifiers)
                                                      : click(answer->global, 30 + below(120));
            log(QStringLiteral("  then %1 again, after the handler")
                    .arg(answer->kind == Input::Key ? way : QStringLiteral("a click there")));
            for (const Input& input : toWindow(again))
                m_after.push_back({input});
        } else {
            pendingInput(down);
        }
    }
}

// Clicks on the page's buttons and keys to the program's window while the box is up.
void Walk::underTheBox() {
    QWidget* s = onView(*m_main);
    if (!s)
        return;
    const QList<QWidget*> buttons = buttonsOf(*m_main, s);
    QStringList names;
    for (int i = 1 + below(3); i > 0; --i) {
        if (!buttons.isEmpty() && chance(60)) {
            QWidget* button = pick(buttons);
            names << QStringLiteral("click %1").arg(button->objectName());
            for (const Input& input : toWindow(click(pointIn(button), 40)))
                alone(input);
        } else {
            static const QList<NamedKey> keys{{Qt::Key_Return, {}, "Return"},
                                              {Qt::Key_Space, {}, "Space"},
                                              {Qt::Key_Escape, {}, "Esc"}};
            const NamedKey& k = pick(keys);
            names << QLatin1String(k.name);
            for (const Input& input : toWindow(keyPair(k.key)))
                alone(input);
        }
    }
    log(QStringLiteral("  under the box, on %1: %2").arg(s->objectName(), names.join(u' ')));
}

// A key or a click on the page right after the answer, before the box's own loop has ended:
// the answer is not yet acted on. Not the key `down`, which is still held.
void Walk::pendingInput(int down) {
    QWidget* s = onView(*m_main);
    if (!s)
        return;
    const QList<QWidget*> buttons = buttonsOf(*m_main, s);
    static const int keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
    static const char* const names[] = {"Return", "Space", "Esc"};
    const int which = below(4);
    Inputs inputs;
    QString name;
    if (which < 3 && keys[which] != down) {
        inputs = keyPair(keys[which]);
        name = QLatin1String(names[which]);
    } else {
        QWidget* target = buttons.isEmpty() ? s : pick(buttons);
        inputs = click(pointIn(target), 30);
        name = QStringLiteral("a click on %1").arg(target->objectName());
    }
    log(QStringLiteral("  then at once %1, before the box's loop ends").arg(name));
    for (const Input& input : toWindow(inputs))
        alone(input);
}

// The program has one window, each: nothing else is on view but message boxes and open lists.
void Walk::checkWindows(const QString& when) {
    if (!m_failure.isEmpty())
        return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        bool ours = false;
        for (Program* p : programs())
            ours = ours || (p->shell && top == &p->shell->window());
        if (top->isVisible() && !ours && !qobject_cast<QMessageBox*>(top) &&
            !(top->windowFlags() & Qt::Popup))
            return fail(QStringLiteral("another window on view %1: %2 (%3)")
                            .arg(when, top->objectName(), top->metaObject()->className()));
    }
}

void Walk::check(Program& p, const QString& when) {
    if (!p.shell || !m_failure.isEmpty())
        return;
    // Each screen is created once: one page per name, the same one all along.
    QSet<QString> names;
    for (screens::Screen* s : pages(p)) {
        const QString name = s->objectName();
        if (names.contains(name))
            return fail(QStringLiteral("two %1 pages exist in %2 %3").arg(name, p.name, when));
        names.insert(name);
        QPointer<QWidget>& first = p.created[name];
        if (first && first != s)
            return fail(QStringLiteral("%1 was created again in %2 %3").arg(name, p.name, when));
        first = s;
    }
    QStringList visible;
    for (screens::Screen* s : pages(p))
        if (s->isVisible())
            visible << s->objectName();
    if (p.ended) {
        if (!visible.isEmpty())
            fail(QStringLiteral("after the end of %1, on view: %2")
                     .arg(p.name, visible.join(u", ")));
        return;
    }
    if (visible.size() != 1)
        return fail(QStringLiteral("%1 screens on view in %2 %3: %4")
                        .arg(visible.size())
                        .arg(p.name, when, visible.join(u", ")));

    const auto listCount = [&p](ScreenId id) {
        QWidget* s = page(p, id);
        auto* list = s ? s->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
        return list ? list->count() : -1;
    };
    if (const int n = listCount(ScreenId::Form4); n != -1 && n != 11)
        return fail(
            QStringLiteral("Form4's list holds %1 entries in %2 %3").arg(n).arg(p.name, when));
    if (const int n = listCount(ScreenId::Form5); n != -1 && n != 6)
        return fail(
            QStringLiteral("Form5's list holds %1 entries in %2 %3").arg(n).arg(p.name, when));

    if (QWidget* results = page(p, ScreenId::Form3)) {
        QStringList lines;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            lines << results->findChild<QLabel*>(QLatin1String(name))->text();
        bool wellFormed = true;
        for (int i = 0; i < 6; ++i)
            wellFormed = wellFormed && lines[i].startsWith(QStringLiteral("%1: ").arg(i + 1)) &&
                         lines[i].size() > 10;
        if (!wellFormed && lines != QStringList(6, QString()))
            return fail(
                QStringLiteral("Form3's lines in %1 %2: %3").arg(p.name, when, lines.join(u" | ")));
    }

    if (QWidget* entry = page(p, ScreenId::Form2)) {
        QStringList now;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            now << entry->findChild<QLineEdit*>(QLatin1String(name))->text();
        if (!p.entryTexts.isEmpty() && now != p.entryTexts && !p.entryMayChange)
            return fail(QStringLiteral("Form2's texts changed by themselves in %1 %2: [%3] became "
                                       "[%4]")
                            .arg(p.name, when, p.entryTexts.join(u"|"), now.join(u"|")));
        p.entryTexts = now;
    }
}

// Every page change of the step is a way of the screen table: taken by a control of the page
// left that acted since the change before and until the next, or the frame's close of a screen
// that exits, which leads to the credits.
void Walk::judgeMoves(Program& p) {
    if (!m_failure.isEmpty())
        return;
    const QList<Happening>& h = p.happenings;
    qsizetype previous = -1;
    for (qsizetype i = 0; i < h.size(); ++i) {
        if (h[i].kind != Happening::Shown)
            continue;
        qsizetype next = i + 1;
        while (next < h.size() && h[next].kind != Happening::Shown)
            ++next;
        const QString& from = h[i].page;
        const QString& to = h[i].detail;
        const screens::ScreenEntry* row = nullptr;
        for (const screens::ScreenEntry& entry : screens::screenTable())
            if (screens::toQString(entry.name) == from)
                row = &entry;
        bool legal = false;
        QStringList acted;
        for (qsizetype j = previous + 1; j < next && row; ++j) {
            if (h[j].page != from)
                continue;
            if (h[j].kind == Happening::Acted) {
                acted << h[j].detail;
                for (const screens::Way& way : row->ways)
                    legal = legal || (screens::toQString(way.control) == h[j].detail &&
                                      screens::toQString(screens::entryOf(way.to).name) == to);
            } else if (h[j].kind == Happening::Closed) {
                acted << QStringLiteral("the frame's close");
                legal = legal || (row->exits && to == QStringLiteral("Form7"));
            }
        }
        if (!legal)
            return fail(QStringLiteral("%1 put %2 on view in place of %3, where no way leads "
                                       "there from what acted (%4)")
                            .arg(p.name, to, from,
                                 acted.isEmpty() ? QStringLiteral("nothing") : acted.join(u", ")));
        previous = i;
    }
}

// What the user can see of a program, and what it has said and asked.
QStringList Walk::fingerprint(const Program& p) const {
    if (!p.shell)
        return {QStringLiteral("no program")};
    const screens::Shell& shell = *p.shell;
    QStringList lines{
        QStringLiteral("caption \"%1\"").arg(shell.window().windowTitle()),
        p.ended ? QStringLiteral("ended") : QStringLiteral("running"),
        QStringLiteral("focus on %1").arg(controlName(p, shell.window().focusWidget()))};
    for (screens::Screen* s : pages(p)) {
        lines << s->objectName() +
                     (s == shell.onView() ? QStringLiteral(" on view") : QStringLiteral(" hidden"));
        for (QWidget* w : s->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") ||
                shell.pageOf(w) != s)
                continue;
            QString line = s->objectName() + u'.' + w->objectName();
            line += w->isVisibleTo(s) ? QStringLiteral(" shown") : QStringLiteral(" hidden");
            line += w->isEnabled() ? QString() : QStringLiteral(" disabled");
            if (auto* text = qobject_cast<QLineEdit*>(w))
                line += QStringLiteral(" [%1]").arg(text->text());
            else if (auto* label = qobject_cast<QLabel*>(w))
                line += QStringLiteral(" [%1]").arg(label->text());
            else if (auto* list = qobject_cast<QComboBox*>(w))
                line += QStringLiteral(" [%1] of %2").arg(list->currentText()).arg(list->count());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                line += button->isChecked() ? QStringLiteral(" checked") : QString();
            lines << line;
        }
    }
    return lines << p.told;
}

void Walk::compare(qint64 elapsed) {
    if (!m_failure.isEmpty())
        return;
    const QStringList ours = fingerprint(*m_main);
    const QStringList theirs = fingerprint(*m_twin);
    if (ours == theirs)
        return;
    // What each shows that the other does not, in its own order.
    const auto apart = [](const QStringList& mine, const QStringList& other, const char* whose) {
        QHash<QString, int> there;
        for (const QString& line : other)
            ++there[line];
        QStringList lines;
        for (const QString& line : mine)
            if (there[line]-- <= 0 && lines.size() < 8)
                lines << QStringLiteral("%1 %2").arg(QLatin1String(whose), line);
        return lines;
    };
    const QStringList differences =
        apart(ours, theirs, "only the program:") + apart(theirs, ours, "only the twin:   ");
    // Keys carry the real time, so a step over which the machine stalled for the better part
    // of a double-click interval cannot say what was the rest of a gesture.
    if (elapsed > QGuiApplication::styleHints()->mouseDoubleClickInterval() - 100) {
        ++m_unjudged;
        log(QStringLiteral("  the step took %1 ms and the two differ: not judged; both start "
                           "afresh")
                .arg(elapsed));
        m_restart = true;
        return;
    }
    fail(QStringLiteral("the program and its twin differ after the action:\n      %1")
             .arg(differences.join(QStringLiteral("\n      "))));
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
                       "step %4 in programs %5; the last actions:")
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

class WalkTest : public testing_support::GuiTest {
    Q_OBJECT

  private slots:
    // The walk starts its own programs, two at a time: no other window may be on the screen.
    void init() {}

    void randomWalk();
};

void WalkTest::randomWalk() {
    const auto seed = fromEnvironment<quint64>("KALOZON_WALK_SEED", DefaultSeed);
    const auto steps = fromEnvironment<qint64>("KALOZON_WALK_STEPS", DefaultSteps);
    // A long walk may note every broken rule and go on, failing at its end.
    const bool keepGoing = fromEnvironment<int>("KALOZON_WALK_KEEP_GOING", 0) != 0;
    qInfo("walk: KALOZON_WALK_SEED=%llu KALOZON_WALK_STEPS=%lld KALOZON_WALK_KEEP_GOING=%d", seed,
          qlonglong(steps), keepGoing ? 1 : 0);
    Walk walk(seed, steps, keepGoing);
    const QString failure = walk.run();
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_MAIN(WalkTest)
#include "walk_test.moc"

#pragma once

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
// the assessment's for the texts the data-entry screen held, and the rest of check(). A step
// that tests nothing (its action found nothing to act on) or that the oracle cannot judge (the
// two differ after the machine stalled over it) is counted, and too many of them fail the walk.
//
// This header declares what the walk's units share; each includes it and nothing of the others:
//   walk.cpp      the programs, the step (the program's turn, the twin's, the rules), the log,
//                 the reports and the ceiling on unjudged steps;
//   actions.cpp   what a person does: clicks, double and triple clicks, bursts, typing, keys
//                 pressed and held, lists by mouse and keyboard, mouse moves, the frame's close;
//   delivery.cpp  how input reaches each program: the turns, what the twin gets and what the
//                 program gets alone, every press let go;
//   boxes.cpp     the program's messages and questions, shown for real and answered, or
//                 answered at once, and the twin given the same answers;
//   oracle.cpp    the rules checked after each step and under a box;
//   walk_test.cpp     the Qt Test program: the seed and the length, and the verdict.

#include "../screen_test_support.h"
#include "core/personal_data.h"
#include "screens/frame/shell.h"
#include "screens/kit/dialogs.h"
#include "screens/pages/screen.h"

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace walk {

using screens::ScreenId;
using testing_support::WayOn;
using testing_support::waysOf;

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

// A key as the walk presses it, with the name its log gives it.
struct NamedKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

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
// Defined in boxes.cpp.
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
    Walk(quint64 seed, qint64 steps, bool keepGoing);
    ~Walk() override;

    /// Walks the given number of steps; the reports of the broken rules and of too many steps
    /// left unjudged, or nothing.
    QString run();

    // Called by the dialogs (boxes.cpp)
    void informed(Program& p, QWidget* parent, const QString& title, const QString& text);
    bool asked(Program& p, QWidget* parent, const QString& title, const QString& text);
    void otherDialog(Program& p, const QString& title);
    void ended(Program& p);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // oracle.cpp

  private:
    // Randomness
    int below(int n) { return n <= 1 ? 0 : int(m_random() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }

    // The programs and the step (walk.cpp)
    void startPrograms();
    void stopPrograms();
    void step();
    QList<Program*> programs() const;
    Program* owner(const QWidget* w) const;
    static screens::Screen* onView(const Program& p);
    static QList<screens::Screen*> pages(const Program& p);
    static screens::Screen* page(const Program& p, ScreenId id) {
        return testing_support::createdPage(*p.shell, id);
    }
    QList<QWidget*> controlsOf(const Program& p, QWidget* page) const;
    QList<QWidget*> buttonsOf(const Program& p, QWidget* page) const;
    static QString controlName(const Program& p, QWidget* w);
    void fail(const QString& what);
    void log(const QString& action);
    QString report() const;
    QString ceilingReport() const;

    // Inputs and actions (actions.cpp)
    Input mouseAt(QEvent::Type type, QPoint global, int time);
    Inputs click(QPoint global, int gap = 1000);
    Inputs clickAt(QPoint global, int pressTime, int hold);
    static Input keyInput(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {},
                          bool autoRepeat = false);
    static Inputs keyPair(int key, Qt::KeyboardModifiers modifiers = {});
    static Inputs toWindow(Inputs inputs);
    QPoint pointIn(QWidget* w);
    void act();
    QList<QWidget*> onward(screens::Screen* s);
    /// The program's controls on `page` that are enabled, which a click may be aimed at.
    QList<QWidget*> enabledControls(QWidget* page) const;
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

    // Delivery (delivery.cpp)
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

    // The program's message boxes (boxes.cpp)
    bool showBox(bool question, const std::function<bool()>& show);
    void answerBox(bool question);
    void underTheBox();
    void pendingInput(int down);

    // Rules (oracle.cpp)
    void pageShown(Program& p, screens::Screen& page);
    void wire(Program& p, screens::Screen& page);
    void snapshotEntry(Program& p);
    void checkCompute(Program& p);
    void checkWindows(const QString& when);
    void check(Program& p, const QString& when);
    void judgeMoves(Program& p);
    void compare(qint64 elapsed);
    QStringList fingerprint(const Program& p) const;

    std::mt19937_64 m_random;
    quint64 m_seed;
    qint64 m_steps;
    bool m_keepGoing;
    qint64 m_step = 0;
    int m_programs = 0;
    // Steps not judged, which the ceiling in walk.cpp bounds:
    int m_idle = 0;    // the action found nothing to act on, and nothing reached the program
    int m_stalled = 0; // the two programs differed after a step the machine stalled over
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

} // namespace walk

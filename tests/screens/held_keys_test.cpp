// Keys held down on a real X server, which repeats them itself: once a key has been down for
// 250 ms, a release and a press every 20 ms, both stamped with the same server time. Qt marks
// such a pair as a repeat only when the press has already come in as it handles the release,
// which a busy machine often misses. However the program reads them, a held key makes one
// step: it moves once, opens one box, which then waits for a press of its own, or shows one
// more level of the pyramid. Each hold is made on a quiet machine and again beside a busy loop
// on every core. Nothing is printed.

#include "gui_test.h"
#include "private_desktop.h"
#include "screen_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <memory>
#include <vector>

using namespace testing_support;

namespace {

// How long the window manager and the X server may take on a busy machine, in milliseconds.
constexpr int Patience = 20000;

// How long a key is held, in milliseconds: about fifty repeats.
constexpr int Hold = 1300;

// Real message boxes; the program's end is counted rather than carried out.
class RealBoxes : public screens::Dialogs {
  public:
    int boxes = 0; ///< boxes opened
    int ends = 0;

    void inform(QWidget* parent, const QString& title, const QString& text) override {
        ++boxes;
        Dialogs::inform(parent, title, text);
    }
    bool confirm(QWidget* parent, const QString& title, const QString& text) override {
        ++boxes;
        return Dialogs::confirm(parent, title, text);
    }
    void endProgram() override { ++ends; }
};

// A busy loop on every core, for as long as it lives.
class BusyMachine {
  public:
    BusyMachine() {
        for (int core = 0; core < QThread::idealThreadCount(); ++core) {
            auto& loop = m_loops.emplace_back(std::make_unique<QProcess>());
            loop->start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
            loop->waitForStarted();
        }
    }
    ~BusyMachine() {
        for (auto& loop : m_loops) {
            loop->kill();
            loop->waitForFinished();
        }
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

  private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

// What the program shows once the key has been let go.
struct Outcome {
    QString page; ///< the page on view; empty once the program has ended
    QString box;  ///< the text of the box left open, if any
    int boxes = 0;
    int ends = 0;
    int levels = 0; ///< of the pyramid, when its page is on view
};

} // namespace

class HeldKeysTest : public GuiTest {
    Q_OBJECT

  public:
    HeldKeysTest() : GuiTest(Printing::Nothing) {}

  private slots:
    void init();
    void cleanup();

    void heldKeyMakesOneStep_data();
    void heldKeyMakesOneStep();

  private:
    Outcome holdDown(screens::Shell& shell, RealBoxes& dialogs, const QString& key, bool busy,
                     bool onBox);
};

void HeldKeysTest::init() {
    if (!problemOnStart.isEmpty())
        QSKIP(qPrintable(problemOnStart));
}

// No key stays down for the next test, whatever became of this one.
void HeldKeysTest::cleanup() {
    if (problemOnStart.isEmpty())
        run(QStringLiteral("xdotool"), {"keyup", "Return", "space"});
    GuiTest::cleanup();
}

void HeldKeysTest::heldKeyMakesOneStep_data() {
    QTest::addColumn<QStringList>("steps"); // after the start screen's button
    QTest::addColumn<QString>("control");   // with the focus
    QTest::addColumn<QString>("key");       // as xdotool names it
    QTest::addColumn<bool>("onBox");        // held on the box a tap on the control opened
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("page"); // on view at the end
    QTest::addColumn<QString>("box");  // left open
    QTest::addColumn<int>("boxes");    // opened in all
    QTest::addColumn<int>("levels");   // of the pyramid on view
    const QString emptyBoxes = "Δώστε αριθμούς και μην αφήσετε κενά. Μην δώσετε χαρακτήρες";
    const QString exitQuestion = "Θέλετε να εγκαταλείψετε το  πρόγραμμα ;";
    const QStringList filled{"Form2.Command3"};
    const QStringList results{"Form2.Command3", "Form2.Command1"};
    const struct {
        const char* name;
        QStringList steps;
        const char* control;
        const char* key;
        bool onBox;
        const char* page;
        QString box;
        int boxes;
        int levels;
    } holds[] = {
        // On the results screen the focus is on the exit button, and then on the credits' end
        // button.
        {"Return on compute", filled, "Form2.Command1", "Return", false, "Form3", {}, 0, 0},
        {"Space on compute", filled, "Form2.Command1", "space", false, "Form3", {}, 0, 0},
        // Return answers a box as soon as it is pressed.
        {"Return on compute, empty boxes",
         {},
         "Form2.Command1",
         "Return",
         false,
         "Form2",
         emptyBoxes,
         1,
         0},
        {"Return on exit", filled, "Form2.Command4", "Return", false, "Form2", exitQuestion, 1, 0},
        // The box's answer puts the focus back on compute, which would open it again.
        {"Return on the box of empty boxes",
         {},
         "Form2.Command1",
         "Return",
         true,
         "Form2",
         {},
         1,
         0},
        // Each fresh press shows one more level: the heading and the base are on view, and the
        // hold adds one.
        {"Space on the pyramid",
         results + QStringList{"Form3.Command3", "Form4.Command1"},
         "Form4.Picture1",
         "space",
         false,
         "Form4",
         {},
         0,
         3},
    };
    for (const bool busy : {false, true})
        for (const auto& hold : holds)
            QTest::addRow("%s, %s", hold.name, busy ? "busy machine" : "quiet machine")
                << hold.steps << QString(hold.control) << QString(hold.key) << hold.onBox << busy
                << QString(hold.page) << hold.box << hold.boxes << hold.levels;
}

void HeldKeysTest::heldKeyMakesOneStep() {
    QFETCH(QStringList, steps);
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(bool, onBox);
    QFETCH(bool, busy);
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(int, boxes);
    QFETCH(int, levels);
    RealBoxes dialogs;
    screens::Shell shell(dialogs);
    shell.start();
    // Openbox, just started, may leave the first window without the keyboard; a person would
    // click on it.
    run(QStringLiteral("xdotool"),
        {"windowactivate", "--sync", QString::number(shell.window().winId())});
    QVERIFY(QTest::qWaitForWindowActive(&shell.window(), Patience));
    QVERIFY(runSteps(shell, QStringList{"Form1.Command1"} + steps));
    QWidget* held = find(&shell.page(screenNamed(control.section(u'.', 0, 0))),
                         qPrintable(control.section(u'.', 1)));
    held->setFocus();
    QVERIFY(held->hasFocus());

    const Outcome outcome = holdDown(shell, dialogs, key, busy, onBox);
    QCOMPARE(outcome.ends, 0);
    QCOMPARE(outcome.page, page);
    QCOMPARE(outcome.box, box);
    QCOMPARE(outcome.boxes, boxes);
    QCOMPARE(outcome.levels, levels);
}

// Holds `key` down on the X server while the program runs as it does for a person, in its own
// event loop or a box's (a test's waits would let the repeats pile up, and Qt would read every
// pair whole); with `onBox`, on the box that a tap on the focused control opens. Then lets it
// go and, once the release is in, notes what is on view and closes any box left open.
Outcome HeldKeysTest::holdDown(screens::Shell& shell, RealBoxes& dialogs, const QString& key,
                               bool busy, bool onBox) {
    Outcome outcome;
    QEventLoop loop;
    QObject timers; // none of them outlives this hold
    std::unique_ptr<BusyMachine> hog;
    const auto closeBox = [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->reject();
    };
    const auto look = [&] {
        outcome.page = shell.pageOnView() ? shell.pageOnView()->objectName() : QString();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            outcome.box = box->text();
        outcome.boxes = dialogs.boxes;
        outcome.ends = dialogs.ends;
        if (shell.pageOnView() && shell.pageOnView()->objectName() == QLatin1String("Form4"))
            for (const QWidget* level : shell.pageOnView()->findChildren<QWidget*>(
                     QRegularExpression(QStringLiteral("^Image[1-7]$"))))
                outcome.levels += level->isVisible();
        closeBox();
        loop.quit();
    };
    const auto letGo = [&] {
        run(QStringLiteral("xdotool"), {"keyup", key});
        hog.reset();
        QTimer::singleShot(500, &timers, look);
    };
    // The key goes down once the window that is to get it has the keyboard.
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, &timers, [&] {
        QWidget* target = onBox ? QApplication::activeModalWidget() : &shell.window();
        if (!target || QGuiApplication::focusWindow() != target->windowHandle())
            return;
        ready.stop();
        if (busy)
            hog = std::make_unique<BusyMachine>();
        run(QStringLiteral("xdotool"), {"keydown", key});
        QTimer::singleShot(Hold, &timers, letGo);
    });
    ready.start(20);
    // Against a hold that never starts or a box that never closes.
    QTimer::singleShot(Patience + Hold, &timers, [&] {
        run(QStringLiteral("xdotool"), {"keyup", key});
        hog.reset();
        closeBox();
        loop.quit();
    });
    if (onBox)
        run(QStringLiteral("xdotool"), {"key", "Return"});
    loop.exec();
    return outcome;
}

int main(int argc, char** argv) {
    return runOnPrivateDesktop<HeldKeysTest>(argc, argv);
}

#include "held_keys_test.moc"

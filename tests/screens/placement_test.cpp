// Where the screens stand under a real window manager: a private X server with openbox,
// the window moved by the user first, then every move of the program. The client area of
// the screen on view must not shift by a single pixel, however often screens return.

#include "screen_test_support.h"

#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

using namespace testing_support;

namespace {

/// An X server of our own (Xvfb, 1280 × 1024) with openbox managing it, started before
/// the application so that Qt connects to it. Empty `problem()` when both run.
class PrivateDesktop {
  public:
    PrivateDesktop() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments(
            {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        m_server.start();
        if (!m_server.waitForStarted()) {
            m_problem = QStringLiteral("Xvfb could not start (is the xvfb package installed?)");
            return;
        }
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (!number.contains('\n')) {
            m_problem = QStringLiteral("Xvfb started but named no display: ") +
                        QString::fromLocal8Bit(m_server.readAllStandardError());
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        qputenv("DISPLAY", m_display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");

        m_manager.setProgram(QStringLiteral("openbox"));
        m_manager.setArguments({"--sm-disable"});
        m_manager.start();
        if (!m_manager.waitForStarted()) {
            m_problem =
                QStringLiteral("openbox could not start (is the openbox package installed?)");
            return;
        }
        // The manager is ready once it has announced itself on the root window.
        for (int tries = 0; tries < 400; ++tries) {
            if (QProcess::execute(QStringLiteral("wmctrl"), {"-m"}) == 0)
                return;
            QThread::msleep(50);
        }
        m_problem = QStringLiteral("openbox did not take over the display (wmctrl -m)");
    }

    ~PrivateDesktop() {
        for (QProcess* p : {&m_manager, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }

    QString problem() const { return m_problem; }

  private:
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_problem;
};

/// Runs a command on the private display; its standard output, or a null string on failure.
QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

/// The top-left corner of `w`'s client area on the X screen, as the server reports it.
QPoint clientOnServer(QWidget* w) {
    const QString info = run(QStringLiteral("xwininfo"), {"-id", QString::number(w->winId())});
    const auto x =
        QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
    const auto y =
        QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
    if (!x.hasMatch() || !y.hasMatch())
        return {-9999, -9999};
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

// How long the window manager and the X server may take on a busy machine, in milliseconds.
constexpr int Patience = 20000;

// Why the tests skip, when no private X server with openbox could be started.
QString problemOnStart;

// Every move of the program, some screens entered several times; "FormN.Combo1:Down"
// chooses a menu with the arrow key.
const QStringList Tour{"Form1.Command1",    "Form2.Command3",    "Form2.Command1", "Form3.Command3",
                       "Form4.Combo1:Down", "Form6.Command2",    "Form4.Command2", "Form3.Command4",
                       "Form5.Command2",    "Form3.Command1",    "Form2.Command3", "Form2.Command1",
                       "Form3.Command3",    "Form4.Combo1:Down", "Form6.Command2", "Form4.Command2",
                       "Form3.Command4",    "Form5.Command2",    "Form3.Command2"};

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startScreenInsideTheDesktop();
    void movesKeepTheClientArea_data();
    void movesKeepTheClientArea();

  private:
    QWidget* screen(const QString& name) const;
    QWidget* onView() const;
    std::unique_ptr<Program> m_program;
};

void PlacementTest::init() {
    if (!problemOnStart.isEmpty())
        QSKIP(qPrintable(problemOnStart));
    m_program = std::make_unique<Program>();
    m_program->dialogs.answers = {true};
    m_program->shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->shell->screen<screens::Form1>(), Patience));
}

void PlacementTest::cleanup() {
    m_program.reset();
}

QWidget* PlacementTest::screen(const QString& name) const {
    screens::Shell& s = *m_program->shell;
    QWidget* all[] = {&s.screen<screens::Form1>(), &s.screen<screens::Form2>(),
                      &s.screen<screens::Form3>(), &s.screen<screens::Form4>(),
                      &s.screen<screens::Form5>(), &s.screen<screens::Form6>(),
                      &s.screen<screens::Form7>()};
    return all[name.mid(4, 1).toInt() - 1];
}

QWidget* PlacementTest::onView() const {
    QWidget* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<screens::Screen*>(top) && top->isVisible())
            shown = shown ? nullptr : top; // more than one on view is no answer
    return shown;
}

void PlacementTest::startScreenInsideTheDesktop() {
    QWidget* start = &m_program->shell->screen<screens::Form1>();
    const QRect available = start->screen()->availableGeometry();
    // Once the manager has framed the window, the frame with its title bar lies inside the
    // available area and the client area is about its centre (the frame was only assumed).
    QTRY_VERIFY_WITH_TIMEOUT(start->frameGeometry() != start->geometry(), Patience);
    QVERIFY2(available.contains(start->frameGeometry()),
             qPrintable(QStringLiteral("frame (%1,%2 %3x%4)")
                            .arg(start->frameGeometry().x())
                            .arg(start->frameGeometry().y())
                            .arg(start->frameGeometry().width())
                            .arg(start->frameGeometry().height())));
    const QPoint offCentre = start->geometry().center() - available.center();
    QVERIFY(std::abs(offCentre.x()) <= 8 && std::abs(offCentre.y()) <= 32);
    QCOMPARE(clientOnServer(start), start->geometry().topLeft());
}

void PlacementTest::movesKeepTheClientArea_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("left where it opened") << "none";
    QTest::newRow("results dragged by the title bar") << "drag";
    QTest::newRow("results moved by the window manager") << "wmctrl";
}

void PlacementTest::movesKeepTheClientArea() {
    QFETCH(QString, how);
    QPoint expected = clientOnServer(screen("Form1"));
    bool moved = how == "none";
    for (const QString& step : Tour) {
        QWidget* from = screen(step.section(u'.', 0, 0));
        if (from == screen("Form3") && !moved) {
            moved = true;
            // The user moves the results screen 60 pixels down the first time it is on view.
            const QPoint grip = expected + QPoint(300, -8); // on the title bar
            if (how == "drag") {
                const auto at = [](QPoint p) {
                    return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
                };
                run("xdotool", at(grip) + QStringList{"mousedown", "1"});
                for (int dy = 10; dy <= 60; dy += 10)
                    run("xdotool", at(grip + QPoint(0, dy)));
                run("xdotool", {"mouseup", "1"});
            } else {
                const QRect frame = from->frameGeometry();
                run("wmctrl", {"-i", "-r", QString::number(from->winId()), "-e",
                               QStringLiteral("0,%1,%2,-1,-1").arg(frame.x()).arg(frame.y() + 60)});
            }
            // Where the manager put it: a move asked of it in frame or client terms, as the
            // window's gravity says, is not the program's concern.
            QTRY_VERIFY_WITH_TIMEOUT(clientOnServer(from).y() >= expected.y() + 30, Patience);
            expected = clientOnServer(from);
            // The program hears of the move before the user's next click does.
            QTRY_COMPARE_WITH_TIMEOUT(from->geometry().topLeft(), expected, Patience);
        }
        QWidget* w = from->findChild<QWidget*>(step.section(u'.', 1).section(u':', 0, 0));
        QVERIFY2(w && w->isVisible(), qPrintable(step));
        if (step.endsWith(u":Down"))
            QTest::keyClick(w, Qt::Key_Down);
        else
            click(w);
        QWidget* entered = onView();
        QVERIFY2(entered, qPrintable(step));
        QVERIFY(QTest::qWaitForWindowExposed(entered, Patience));
        QTRY_COMPARE_WITH_TIMEOUT(clientOnServer(entered), expected, Patience);
        QCOMPARE(entered->geometry().topLeft(), expected);
    }
}

int main(int argc, char** argv) {
    PrivateDesktop desktop;
    problemOnStart = desktop.problem();
    if (!problemOnStart.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "placement_test.moc"

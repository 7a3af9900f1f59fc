// The program natively on Wayland: a headless weston of our own, the program on Qt's Wayland
// platform, and a road of moves through every screen. The one window is mapped once and never
// hidden or replaced, so the compositor keeps it where it put it; nothing is printed.

#include "gui_test.h"
#include "private_desktop.h"
#include "screen_test_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// How long weston may take to come up, in milliseconds, on a busy machine.
constexpr int Patience = 20000;

/// A headless weston with a private runtime folder and socket, started before the
/// application so that Qt connects to it. Empty `problem()` when it runs.
class PrivateCompositor {
  public:
    PrivateCompositor() {
        if (!m_runtime.isValid()) {
            m_problem = QStringLiteral("no temporary folder for weston's runtime");
            return;
        }
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = QStringLiteral("kalozon-test");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_weston.setProcessEnvironment(environment);
        m_weston.setProgram(QStringLiteral("weston"));
        m_weston.setArguments({"--backend=headless-backend.so", "--socket=" + socket,
                               "--idle-time=0", "--width=1280", "--height=1024"});
        m_weston.setProcessChannelMode(QProcess::MergedChannels);
        m_weston.start();
        if (!m_weston.waitForStarted()) {
            m_problem = QStringLiteral("weston could not start (is the weston package installed?)");
            return;
        }
        // Weston is ready once its socket exists: wait for the folder to change until it does.
        const QString path = QDir(m_runtime.path()).filePath(socket);
        if (!waitForFile(m_runtime.path(), path)) {
            m_problem = QStringLiteral("weston did not open its socket: ") +
                        QString::fromLocal8Bit(m_weston.readAll());
            return;
        }
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", socket.toLatin1());
        qputenv("QT_QPA_PLATFORM", "wayland");
        qunsetenv("DISPLAY");
    }

    ~PrivateCompositor() {
        if (m_weston.state() == QProcess::NotRunning)
            return;
        m_weston.terminate();
        if (!m_weston.waitForFinished(5000))
            m_weston.kill();
        m_weston.waitForFinished();
    }

    QString problem() const { return m_problem; }

  private:
    // Whether `path` appears in `folder` within the patience, woken by each file created
    // there (no event loop runs yet: the application does not exist).
    static bool waitForFile(const QString& folder, const QString& path) {
        const int watch = inotify_init1(IN_CLOEXEC);
        if (watch < 0)
            return false;
        inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(path) && waited.elapsed() < Patience) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, int(Patience - waited.elapsed())) > 0) {
                char events[4096];
                [[maybe_unused]] const ssize_t n = read(watch, events, sizeof events);
            }
        }
        close(watch);
        return QFileInfo::exists(path);
    }

    QTemporaryDir m_runtime;
    QProcess m_weston;
    QString m_problem;
};

// Every move of the program, ending on the credits; "FormN.Combo1:Down" stands for a menu chosen.
const QStringList Road{"Form1.Command1", "Form2.Command3",    "Form2.Command1", "Form3.Command3",
                       "Form4.Command1", "Form4.Combo1:Down", "Form6.Command2", "Form4.Command2",
                       "Form3.Command4", "Form5.Command2",    "Form3.Command1", "Form2.Command3",
                       "Form2.Command1", "Form3.Command2"};

} // namespace

class WaylandTest : public GuiTest {
    Q_OBJECT

  public:
    WaylandTest() : GuiTest(Printing::Nothing) {}

  private slots:
    void initTestCase();
    void init() { QVERIFY(startProgram(Patience)); }
    void oneWindowAlongTheRoad();
};

void WaylandTest::initTestCase() {
    GuiTest::initTestCase();
    if (!problemOnStart.isEmpty())
        QSKIP(qPrintable(problemOnStart));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void WaylandTest::oneWindowAlongTheRoad() {
    program().dialogs.answers = {true};
    screens::Shell& shell = GuiTest::shell();
    QWidget& window = shell.window();
    QWindow* handle = window.windowHandle();
    int hidden = 0;
    // Counted only while this function runs: the program ends, hiding the window, after it.
    QObject counting;
    connect(handle, &QWindow::visibleChanged, &counting,
            [&hidden](bool visible) { hidden += !visible; });
    const QSize size = window.size();

    for (const QString& step : Road) {
        QWidget* page = &shell.page(screenNamed(step.section(u'.', 0, 0)));
        QWidget* control = page->findChild<QWidget*>(step.section(u'.', 1).section(u':', 0, 0));
        QVERIFY2(control && control->isVisible(), qPrintable(step));
        // A list opens a window of its own, which Qt 6.4's Wayland client cannot open before
        // the compositor has sent it any input (it crashes in QWaylandInputDevice::textInput):
        // the choice's move is made as the program makes it, without the list.
        if (step.endsWith(u":Down"))
            shell.move(*static_cast<screens::Screen*>(page), shell.page(screens::ScreenId::Form6));
        else
            click(control);
        QCoreApplication::processEvents();
        QStringList windows;
        for (QWindow* top : QGuiApplication::topLevelWindows())
            if (top->isVisible())
                windows << top->objectName();
        QVERIFY2(windows.size() == 1, qPrintable(step + ": " + windows.join(u", ")));
        QCOMPARE(window.windowHandle(), handle);
        QCOMPARE(window.size(), size);
        QCOMPARE(hidden, 0);
    }
    QCOMPARE(shell.pageOnView(), createdPage(shell, screens::ScreenId::Form7));
}

int main(int argc, char** argv) {
    return runOnPrivateDesktop<WaylandTest, PrivateCompositor>(argc, argv);
}

#include "wayland_test.moc"

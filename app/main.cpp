// ΚΑΛΟΖΩΝ: a small program in Greek that teaches healthy eating.

#include "screens/dialogs.h"
#include "screens/shell.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* NoDesktop =
    "ΚΑΛΟΖΩΝ: το πρόγραμμα χρειάζεται γραφικό περιβάλλον (επιφάνεια εργασίας) και δεν βρήκε "
    "κανένα.\n";

// Whether the platform Qt is about to use has a display to reach. Platforms other than X11
// and Wayland (headless, VNC, a framebuffer) are Qt's to judge.
bool displayNamed() {
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        return x11 || wayland;
    for (const QByteArray& platform : platforms.split(';')) {
        const QByteArray name = platform.split(':').front();
        if (name == "xcb" ? x11 : name.startsWith("wayland") ? wayland : true)
            return true;
    }
    return false;
}

// While Qt opens its platform, a display that is named but cannot be reached ends in Qt's
// abort; the user gets the one sentence instead. Other messages are held until Qt is up.
QtMessageHandler passOn = nullptr;
QList<std::pair<QtMsgType, QString>> held;

void whileOpening(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(NoDesktop, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.append({type, message});
}

} // namespace

int main(int, char** argv) {
    // Windows are placed where the screen they replace stood, which Wayland does not let a
    // program do: unless the environment chose a platform, run through XWayland there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    if (!displayNamed()) {
        std::fputs(NoDesktop, stderr);
        return EXIT_FAILURE;
    }

    // The program takes no command line: Qt sees the program's name and nothing more.
    int qtArgc = 1;
    passOn = qInstallMessageHandler(whileOpening);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(passOn);
    for (const auto& [type, message] : held)
        qt_message_output(type, QMessageLogContext(), message);
    held.clear();
    QApplication::setApplicationName(QStringLiteral("ΚΑΛΟΖΩΝ"));
    QApplication::setApplicationVersion(QStringLiteral(KALOZON_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KALOZON_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    // The last screen is ended by its own button, never by closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    screens::Dialogs dialogs;
    screens::Shell shell(dialogs);
    shell.start();
    return QApplication::exec();
}

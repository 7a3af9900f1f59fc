// ΚΑΛΟΖΩΝ: a small program in Greek that teaches healthy eating.

#include "app/application.h"
#include "screens/dialogs.h"
#include "screens/shell.h"

#include <QApplication>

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
    program::preferX11OnWayland();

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
    program::setUpApplication();

    screens::Dialogs dialogs;
    screens::Shell shell(dialogs);
    shell.start();
    return QApplication::exec();
}

// ΚΑΛΟΖΩΝ: a small program in Greek that teaches healthy eating.

#include "screens/dialogs.h"
#include "screens/shell.h"

#include <QApplication>
#include <QIcon>

int main(int, char** argv) {
    // Windows are placed where the screen they replace stood, which Wayland does not let a
    // program do: unless the environment chose a platform, run through XWayland there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    // The program takes no command line: Qt sees the program's name and nothing more.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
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

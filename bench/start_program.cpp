// Starts the program exactly as its main does and leaves right after the start screen's
// first frame, printing the peak resident memory.

#include "app/application.h"
#include "bench/frames.h"
#include "screens/frame/shell.h"
#include "screens/kit/dialogs.h"

#include <QApplication>

int main(int, char** argv) {
    // From here to the shell's start, the same steps as the program's main (its check for a
    // display and its holding of Qt's messages while Qt opens cost nothing to speak of).
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    kalozon::setUpApplication();

    bench::FirstFrame frame([](const QObject* o) { return o->objectName() == u"Form1"; },
                            [] { bench::reportAndLeave(); });

    screens::Dialogs dialogs;
    screens::Shell shell(dialogs);
    shell.start();
    kalozon::nameInGreek();
    return QApplication::exec();
}

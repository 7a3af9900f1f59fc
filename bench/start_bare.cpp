// The toolkit's own speed: an empty 1024 × 768 window, shown, and left right after its first
// frame, printing the peak resident memory.

#include "bench/frames.h"

#include <QApplication>
#include <QWidget>

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(1024, 768);
    bench::FirstFrame frame([&window](const QObject* o) { return o == &window; },
                            [] { bench::reportAndLeave(); });
    window.show();
    return QApplication::exec();
}

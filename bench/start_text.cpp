// The toolkit's own speed with text: the empty 1024 × 768 window of start_bare with one line
// of Greek text on it, which sets up the font machinery any window with text pays for.
// Shown, and left right after its first frame, printing the peak resident memory.

#include "bench/frames.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(1024, 768);
    QLabel line(QStringLiteral("ΚΑΛΟΖΩΝ"), &window);
    bench::FirstFrame frame([&window](const QObject* o) { return o == &window; },
                            [] { bench::reportAndLeave(); });
    window.show();
    return QApplication::exec();
}

#include "bench/frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bench {

FirstFrame::FirstFrame(std::function<bool(const QObject*)> matches, std::function<void()> done)
    : m_matches(std::move(matches)), m_done(std::move(done)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!m_seen && event->type() == QEvent::Paint && m_matches(watched)) {
        m_seen = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The children are painted and the frame flushed within the same turn.
        QTimer::singleShot(0, this, [this] { m_done(); });
    }
    return false;
}

void waitForFrame(const QWidget* window) {
    QEventLoop loop;
    bool painted = false;
    FirstFrame frame([window](const QObject* o) { return o == window; },
                     [&] {
                         painted = true;
                         loop.quit();
                     });
    // A window that is never painted would hang the measurement: fail loudly instead.
    QTimer::singleShot(10'000, &loop, [&] {
        if (!painted) {
            std::fprintf(stderr, "no frame of %s within 10 s\n", qPrintable(window->objectName()));
            std::_Exit(2);
        }
    });
    loop.exec();
}

QWidget* find(const QWidget* screen, const char* name) {
    auto* w = screen->findChild<QWidget*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s on %s", name, qPrintable(screen->objectName()));
    return w;
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void reportAndLeave() {
    // Where the memory lies at the end, mapping by mapping, for the runner to sort.
    if (const QByteArray path = qgetenv("KALOZON_BENCH_SMAPS"); !path.isEmpty()) {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QFile copy(QString::fromLocal8Bit(path));
        if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(smaps.readAll());
    }
    std::printf("peak_rss_kib %ld\n", peakResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace bench

// The random walk as a Qt Test program: it reads the walk's seed and length from the
// environment, walks, and fails with the walk's report. The walk itself is in walk/, whose
// walk.h tells how it goes and where each of its parts lives.
//
// KALOZON_WALK_SEED and KALOZON_WALK_STEPS choose the walk; the seed, the step and the last
// actions are printed with any failure, so that the same walk can be replayed.
// KALOZON_WALK_KEEP_GOING=1 notes each broken rule and walks on with fresh programs.

#include "../gui_test.h"
#include "walk.h"

#include <QTest>

namespace {

constexpr quint64 DefaultSeed = 20261213;
constexpr qint64 DefaultSteps = 2000;

template <class T> T fromEnvironment(const char* name, T fallback) {
    bool ok = false;
    const T value = T(qEnvironmentVariable(name).toLongLong(&ok));
    return ok ? value : fallback;
}

} // namespace

class WalkTest : public testing_support::GuiTest {
    Q_OBJECT

  private slots:
    // The walk starts its own programs, two at a time: no other window may be on the screen.
    void init() {}

    void randomWalk();
};

void WalkTest::randomWalk() {
    const auto seed = fromEnvironment<quint64>("KALOZON_WALK_SEED", DefaultSeed);
    const auto steps = fromEnvironment<qint64>("KALOZON_WALK_STEPS", DefaultSteps);
    // A long walk may note every broken rule and go on, failing at its end.
    const bool keepGoing = fromEnvironment<int>("KALOZON_WALK_KEEP_GOING", 0) != 0;
    qInfo("walk: KALOZON_WALK_SEED=%llu KALOZON_WALK_STEPS=%lld KALOZON_WALK_KEEP_GOING=%d", seed,
          qlonglong(steps), keepGoing ? 1 : 0);
    walk::Walk walk(seed, steps, keepGoing);
    const QString failure = walk.run();
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_MAIN(WalkTest)
#include "walk_test.moc"

// In-process figures: an assessment from four texts to six lines; each screen's first
// visit (its page created and put on view); each move between screens already created; and beside
// them an empty 1024 × 768 window created, shown and moved to in the same process. Every window
// figure runs until the window entered has been painted and handed to the display. Run it once on
// each platform (QT_QPA_PLATFORM=offscreen, and xcb on a real X display).

#include "bench/frames.h"
#include "core/health_results.h"
#include "core/personal_data.h"
#include "screens/frame/shell.h"
#include "screens/kit/dialogs.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

/// Every question answered OK, so an exit button leads to the credits at once.
class AnsweringDialogs : public screens::Dialogs {
  public:
    void inform(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    void endProgram() override {}
};

void present(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

/// Lets the events a destroyed or hidden window left behind pass before the next figure.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double since(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void assessment(benchmark::State& state) {
    const kalozon::NumberFormat format{u',', u'.'};
    const kalozon::PersonalTexts texts{
        .Weight = u"82.5", .Height = u"178", .Age = u"41", .Activity = u"2.5"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts.Weight.data());
        const kalozon::Assessment assessed = kalozon::Assess(texts, kalozon::Sex::Man, format);
        if (assessed.Validation.Kind != kalozon::ValidationKind::Valid)
            state.SkipWithError("the inputs were refused");
        auto lines =
            kalozon::ComposeResultLines(kalozon::ComputeHealthResults(assessed.Data), format);
        benchmark::DoNotOptimize(lines);
    }
}

/// The first visit of screen `n`: in a fresh program on its start screen, the page created
/// and put on view, until its first frame; for the start screen, the program's start.
void firstShow(benchmark::State& state, int n) {
    for (auto _ : state) {
        AnsweringDialogs dialogs;
        auto shell = std::make_unique<screens::Shell>(dialogs);
        if (n != 1) {
            shell->start();
            bench::waitForFrame(shell->pageOnView());
            settle();
        }
        const auto begin = Clock::now();
        if (n == 1) {
            shell->start();
        } else {
            screens::Screen& screen = shell->page(bench::screenNumbered(n));
            shell->move(*shell->pageOnView(), screen);
        }
        bench::waitForFrame(shell->pageOnView());
        state.SetIterationTime(since(begin));
        shell.reset();
        settle();
    }
}

/// A new empty window, shown, until its first frame.
void firstShowBare(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(1024, 768);
        present(window.get());
        bench::waitForFrame(window.get());
        state.SetIterationTime(since(begin));
        window.reset();
        settle();
    }
}

/// All seven screens created and shown once; it remembers which screen is on view.
struct Tour {
    AnsweringDialogs dialogs;
    screens::Shell shell{dialogs};
    screens::Screen* onView = nullptr;

    Tour() {
        shell.start();
        onView = &shell.page<screens::Form1>();
        bench::waitForFrame(onView);
        for (int n = 2; n <= 7; ++n)
            bringUp(n);
    }

    /// Puts screen `n` on view through the shell, as a move of the program would.
    void bringUp(int n) {
        screens::Screen& next = shell.page(bench::screenNumbered(n));
        if (&next == onView)
            return;
        shell.move(*onView, next);
        bench::waitForFrame(&next);
        onView = &next;
        settle();
    }
};

// The tour lives in main, so it ends before the application does.
Tour* theTour = nullptr;

struct Move {
    int from;
    int to;
    std::function<void(Tour&)> trigger;
};

std::function<void(Tour&)> press(int n, const char* control) {
    return [n, control](Tour& t) {
        QTest::mouseClick(bench::find(&t.shell.page(bench::screenNumbered(n)), control),
                          Qt::LeftButton);
    };
}

/// The move from one screen already created to another, until the frame of the one entered.
void move(benchmark::State& state, const Move& m) {
    Tour& t = *theTour;
    for (auto _ : state) {
        t.bringUp(m.from);
        // The results need valid inputs, which the return from the results clears: a
        // random sample each time.
        if (m.from == 2)
            press(2, "Command3")(t);
        // A menu is chosen by stepping from no entry to the first.
        if (m.from == 4)
            static_cast<QComboBox*>(bench::find(&t.shell.page<screens::Form4>(), "Combo1"))
                ->setCurrentIndex(-1);
        const auto begin = Clock::now();
        m.trigger(t);
        screens::Screen& entered = t.shell.page(bench::screenNumbered(m.to));
        bench::waitForFrame(&entered);
        state.SetIterationTime(since(begin));
        t.onView = &entered;
        settle();
    }
}

/// The same move between two empty windows: the next one placed where the first stands,
/// shown, the first hidden.
void moveBare(benchmark::State& state) {
    QWidget a, b;
    for (QWidget* w : {&a, &b})
        w->setFixedSize(1024, 768);
    QWidget* onView = &a;
    QWidget* next = &b;
    // Both shown once first, as the screens are before their moves are measured.
    for (QWidget* w : {next, onView}) {
        present(w);
        bench::waitForFrame(w);
    }
    next->hide();
    settle();
    for (auto _ : state) {
        const auto begin = Clock::now();
        next->move(onView->pos());
        present(next);
        onView->hide();
        bench::waitForFrame(next);
        state.SetIterationTime(since(begin));
        settle();
        std::swap(onView, next);
    }
}

} // namespace

int main(int argc, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    // Every screen created and shown once before any figure is taken: what the toolkit
    // and the pictures set up once per process is in the whole-process start and the tour,
    // and the figures here compare like with like.
    Tour tour;
    theTour = &tour;

    benchmark::RegisterBenchmark("assessment", assessment);
    benchmark::RegisterBenchmark("first_show/bare", firstShowBare)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (int n = 1; n <= 7; ++n)
        benchmark::RegisterBenchmark(("first_show/Form" + std::to_string(n)).c_str(), firstShow, n)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("move/bare", moveBare)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    const auto chooseFirst = [](int n) {
        return [n](Tour& t) {
            QTest::keyClick(bench::find(&t.shell.page(bench::screenNumbered(n)), "Combo1"),
                            Qt::Key_Down);
        };
    };
    // The navigation table, exits answered OK; the end button leaves the program and is no move.
    const Move moves[] = {
        {1, 2, press(1, "Command1")}, {1, 7, press(1, "Command2")}, {2, 3, press(2, "Command1")},
        {2, 7, press(2, "Command4")}, {3, 2, press(3, "Command1")}, {3, 7, press(3, "Command2")},
        {3, 4, press(3, "Command3")}, {3, 5, press(3, "Command4")}, {4, 6, chooseFirst(4)},
        {4, 3, press(4, "Command2")}, {4, 7, press(4, "Command3")}, {5, 3, press(5, "Command2")},
        {5, 7, press(5, "Command3")}, {6, 4, press(6, "Command2")}, {6, 7, press(6, "Command3")},
    };
    for (const Move& m : moves)
        benchmark::RegisterBenchmark(
            ("move/Form" + std::to_string(m.from) + ">Form" + std::to_string(m.to)).c_str(), move,
            m)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

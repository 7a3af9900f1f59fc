// A full tour of the program: every screen entered, a menu chosen, the whole pyramid
// revealed and an advice entry chosen, then the end. Prints how long each step took until
// its frame and the peak resident memory after it (a `step NAME MS KIB` line each), and at
// the end the peak resident memory of the whole tour.
//
// The gestures come as a person's do: a click's press and release lie at least one frame of
// the display apart, and the next gesture comes once the display has shown the frame of the
// last. On Wayland this matters: a frame drawn before the compositor has let go of the last
// one is drawn into a fresh buffer the size of the window, so gestures faster than the
// display would hold up to five such buffers where a person's hold two. The clicks and keys
// reach the controls as Qt's test library sends them, without that library in the process
// measured.

#include "app/application.h"
#include "bench/frames.h"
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
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

/// Every question answered OK, no box on the screen; the end prints the figures.
class AnsweringDialogs : public screens::Dialogs {
  public:
    void inform(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    void endProgram() override { bench::reportAndLeave(); }
};

/// The time of the step under way, restarted when the part of a gesture that acts begins.
QElapsedTimer stepClock;

/// Swallows the window's next update request, which Qt delivers once the display can take a
/// new frame: on Wayland when the compositor has shown the last one, on X a few milliseconds
/// on. Swallowed, it draws nothing.
class Presented : public QObject {
  public:
    explicit Presented(QEventLoop& loop) : m_loop(loop) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        m_loop.quit();
        return true;
    }

  private:
    QEventLoop& m_loop;
};

/// Waits until the display has shown the last frame of `w`'s window.
void presented(const QWidget* w) {
    QWindow* window = w->window()->windowHandle();
    QEventLoop loop;
    Presented filter(loop);
    window->installEventFilter(&filter);
    window->requestUpdate();
    QTimer::singleShot(10'000, &loop, [] {
        std::fprintf(stderr, "the display showed no frame within 10 s\n");
        std::_Exit(2);
    });
    loop.exec();
    window->removeEventFilter(&filter);
}

/// The time a person's gestures bear, in milliseconds: each a second after the one before,
/// its release a tenth of a second after its press. The program tells the rest of a gesture
/// from a new one by these times.
ulong gestureTime = 0;

/// Delivers `event` to `w` at `time` as the platform delivers it, as Qt's test library does.
void deliver(QWidget* w, QInputEvent& event, ulong time) {
    event.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(w, &event);
}

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButtons buttons, ulong time) {
    const QPointF at = w->rect().center();
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    deliver(w, event, time);
}

/// A click at the middle of `w`: the press, its frame shown, then the release, which acts.
void click(QWidget* w) {
    gestureTime += 1000;
    mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, gestureTime);
    presented(w);
    stepClock.start();
    mouse(w, QEvent::MouseButtonRelease, Qt::NoButton, gestureTime + 100);
}

/// A press of `key` on `w`, which acts, and its release.
void key(QWidget* w, Qt::Key key) {
    gestureTime += 1000;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    deliver(w, press, gestureTime);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    deliver(w, release, gestureTime + 100);
}

/// Runs `action`, waits for the frame of the widget that `painted` names once the action
/// is done (a screen a click creates exists only then) and prints the time between; then
/// waits until the display has shown that frame.
void step(const char* name, const std::function<void()>& action,
          const std::function<QWidget*()>& painted) {
    stepClock.start();
    action();
    bench::waitForFrame(painted());
    std::printf("step %s %.3f %ld\n", name, static_cast<double>(stepClock.nsecsElapsed()) / 1e6,
                bench::peakResidentKiB());
    presented(painted());
}

} // namespace

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    kalozon::setUpApplication();

    AnsweringDialogs dialogs;
    screens::Shell shell(dialogs);
    const auto form = [&shell](int n) -> QWidget* { return &shell.page(bench::screenNumbered(n)); };
    const auto on = [&form](int n) { return [&form, n] { return form(n); }; };
    const auto press = [&form](int n, const char* name) {
        return [&form, n, name] { click(bench::find(form(n), name)); };
    };

    step(
        "start:Form1", [&] { shell.start(); }, on(1));
    step("first:Form1>Form2", press(1, "Command1"), on(2));
    click(bench::find(form(2), "Command3")); // a random sample fills the four fields
    step("first:Form2>Form3", press(2, "Command1"), on(3));
    step("first:Form3>Form4", press(3, "Command3"), on(4));
    // The pyramid, from its base up: the start button shows Image1, a click on each level
    // shows the one above it.
    step("reveal:Image1", press(4, "Command1"), [&] { return bench::find(form(4), "Image1"); });
    for (const char* level : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
        const QByteArray above = "Image" + QByteArray::number(level[5] - '0' + 1);
        const QByteArray name = "reveal:" + above;
        step(name.constData(), press(4, level),
             [&] { return bench::find(form(4), above.constData()); });
    }
    step(
        "first:Form4>Form6", [&] { key(bench::find(form(4), "Combo1"), Qt::Key_Down); }, on(6));
    step("again:Form6>Form4", press(6, "Command2"), on(4));
    step("again:Form4>Form3", press(4, "Command2"), on(3));
    step("first:Form3>Form5", press(3, "Command4"), on(5));
    step(
        "advice:Form5", [&] { key(bench::find(form(5), "Combo1"), Qt::Key_Down); },
        [&] { return bench::find(form(5), "Label4"); });
    step("again:Form5>Form3", press(5, "Command2"), on(3));
    step("again:Form3>Form2", press(3, "Command1"), on(2));
    step("first:Form2>Form7", press(2, "Command4"), on(7));
    // The end button ends the program through the dialogs, which print the memory.
    click(bench::find(form(7), "Command2"));
    return 1;
}

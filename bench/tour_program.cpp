// A full tour of the program: every screen entered, a menu chosen, the whole pyramid
// revealed and an advice entry chosen, then the end. Prints how long each step took until
// its frame and the peak resident memory after it (a `step NAME MS KIB` line each), and at
// the end the peak resident memory of the whole tour.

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
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

/// Every question answered OK, no box on the screen; the end prints the figures.
class AnsweringDialogs : public screens::Dialogs {
  public:
    void inform(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    void endProgram() override { bench::reportAndLeave(); }
};

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

/// Runs `action`, waits for the frame of the widget that `painted` names once the action
/// is done (a screen a click creates exists only then) and prints the time between.
void step(const char* name, const std::function<void()>& action,
          const std::function<QWidget*()>& painted) {
    QElapsedTimer clock;
    clock.start();
    action();
    bench::waitForFrame(painted());
    std::printf("step %s %.3f %ld\n", name, static_cast<double>(clock.nsecsElapsed()) / 1e6,
                bench::peakResidentKiB());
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
        "first:Form4>Form6", [&] { QTest::keyClick(bench::find(form(4), "Combo1"), Qt::Key_Down); },
        on(6));
    step("again:Form6>Form4", press(6, "Command2"), on(4));
    step("again:Form4>Form3", press(4, "Command2"), on(3));
    step("first:Form3>Form5", press(3, "Command4"), on(5));
    step(
        "advice:Form5", [&] { QTest::keyClick(bench::find(form(5), "Combo1"), Qt::Key_Down); },
        [&] { return bench::find(form(5), "Label4"); });
    step("again:Form5>Form3", press(5, "Command2"), on(3));
    step("again:Form3>Form2", press(3, "Command1"), on(2));
    step("first:Form2>Form7", press(2, "Command4"), on(7));
    // The end button ends the program through the dialogs, which print the memory.
    click(bench::find(form(7), "Command2"));
    return 1;
}

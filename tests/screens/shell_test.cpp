// The shell: moves between screens, the exit question, the end, keyboard and focus, and the
// buttons' hover tips.

#include "gui_test.h"
#include "screen_test_support.h"

#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <QStyleHints>

#include <algorithm>
#include <functional>

using namespace testing_support;

namespace {

// What every screen shows and what was asked, and where the focus is unless `Focus::Left`:
// equal for two runs that did the same.
enum class Focus { Compared, Left };
QStringList fingerprint(const screens::Shell& shell, const ScriptedDialogs& dialogs,
                        Focus focused = Focus::Compared) {
    QStringList lines{shell.window().windowTitle()};
    for (const screens::ScreenEntry& entry : screens::screenTable()) {
        const screens::Screen* screen = createdPage(shell, entry.id);
        if (!screen)
            continue;
        lines << screen->objectName() + (screen->isVisible() ? " on view" : " hidden") + " [" +
                     screen->windowTitle() + ']';
        lines << controlStates(*screen);
    }
    std::sort(lines.begin(), lines.end());
    // A press dropped as the rest of a gesture gives no control the focus.
    const QWidget* focus = shell.window().focusWidget();
    if (focused == Focus::Compared)
        lines << "focus on " +
                     (focus ? focus->parentWidget()->objectName() + '.' + focus->objectName()
                            : QStringLiteral("nothing"));
    lines << dialogs.informed << dialogs.confirmed << QString::number(dialogs.ends);
    return lines;
}

// A press and a release of the left button at `global`, delivered to the window under it
// as the platform delivers them, `after` milliseconds after the previous mouse event.
void clickAt(QPoint global, int after = 80) {
    // QTest parts two of its clicks by more than the double-click interval; the platform
    // does not.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QWidget* top = QApplication::topLevelAt(global);
    QVERIFY(top);
    QWindow* window = top->windowHandle();
    const QPoint local = window->mapFromGlobal(global);
    QTest::mousePress(window, Qt::LeftButton, {}, local, after);
    QTest::mouseRelease(window, Qt::LeftButton, {}, local);
}

// A message box that may come: answered by `answer` when it does, any later box cancelled.
// Each box is answered from a single-shot timer of its own, so that a box opened while
// another is being answered is seen and answered too, never left waiting.
struct BoxWatch {
    std::function<void(QMessageBox*)> answer;
    QList<QString> texts;
    QTimer poll;
    QPointer<QMessageBox> last;

    explicit BoxWatch(std::function<void(QMessageBox*)> how) : answer(std::move(how)) {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == last)
                return;
            last = box;
            texts << box->text();
            const bool first = texts.size() == 1;
            QTimer::singleShot(0, box, [this, box, first] {
                if (first)
                    answer(box);
                else
                    box->reject();
            });
        });
        poll.start();
    }
};

constexpr quint32 SpaceScanCode = 65; // what the X server calls the space bar

// Sends `key` to `window` as the platform does when the key is held: a press, `repeats`
// auto-repeated release and press pairs, and the final release.
void holdKey(QWindow* window, Qt::Key key, int repeats) {
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, {}, text, false);
    for (int i = 0; i < repeats; ++i) {
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, {}, text, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, {}, text, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, {}, text, false);
}

} // namespace

class ShellTest : public GuiTest {
    Q_OBJECT

  private slots:
    void startsOnTheStartScreen();
    void moves_data();
    void moves();
    void exitQuestion_data();
    void exitQuestion();
    void hoverTips_data();
    void hoverTips();
    void realMessageBox_data();
    void realMessageBox();
    void closingFromTheFrame_data();
    void closingFromTheFrame();
    void endButtonEndsWithEveryScreenHidden_data();
    void endButtonEndsWithEveryScreenHidden();
    void loadStepRunsOnce();
    void focusOrder_data();
    void focusOrder();
    void keyboardButtons();
    void radioButtonsAreOneGroup();
    void oneWindowThatNeverMoves();
    void doubleClickMakesOneMove_data();
    void doubleClickMakesOneMove();
    void heldKeyMakesOneMove_data();
    void heldKeyMakesOneMove();
    void heldKeyAnsweringTheExitQuestionActsOnce_data();
    void heldKeyAnsweringTheExitQuestionActsOnce();
    void deliberateSecondClickActs_data();
    void deliberateSecondClickActs();
    void keysAfterTheExitQuestion_data();
    void keysAfterTheExitQuestion();
    void hiddenScreenAsksNothing();
    void keysHandedBackWithoutATime();
    void unmarkedRepeatsRevealOneLevel();

  private:
    QWidget* screen(const QString& name);
    void run(const QStringList& steps);
    QStringList visibleScreens();
    QList<int> shownLevels();
};

QWidget* ShellTest::screen(const QString& name) {
    return &shell().page(screenNamed(name));
}

// Runs the steps, each a click or a list's next entry (see runSteps); fails on the first
// that cannot be taken.
void ShellTest::run(const QStringList& steps) {
    QVERIFY2(runSteps(shell(), steps), qPrintable(steps.join(u' ')));
}

// The pages on view, by name; every top-level window on view but message boxes is the
// program's one window.
QStringList ShellTest::visibleScreens() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !qobject_cast<QMessageBox*>(top) && top != &shell().window())
            return {"another window: " + top->objectName()};
    QStringList names;
    for (const screens::ScreenEntry& entry : screens::screenTable())
        if (screens::Screen* page = createdPage(shell(), entry.id); page && page->isVisible())
            names << page->objectName();
    return names;
}

void ShellTest::startsOnTheStartScreen() {
    QCOMPARE(visibleScreens(), QStringList{"Form1"});
    const QWidget& window = shell().window();
    QCOMPARE(window.windowTitle(), QString("ΚΑΛΟΖΩΝ"));
    QCOMPARE(window.size(), QSize(1024, 768));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(shell().page<screens::Form1>().geometry(), window.rect());
}

void ShellTest::moves_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("caption");
    const QString toResults = "Form1.Command1 Form2.Command3 Form2.Command1";
    const auto row = [](const char* name, const QString& steps, const char* expected,
                        const char* caption) {
        QTest::newRow(name) << steps.split(u' ') << expected << caption;
    };
    row("start continues to data entry", "Form1.Command1", "Form2", "ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ");
    row("random then compute reaches the results", toResults, "Form3", "ΑΠΟΤΕΛΕΣΜΑΤΑ");
    row("new data goes back to data entry", toResults + " Form3.Command1", "Form2",
        "ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ");
    row("results to suggested menus", toResults + " Form3.Command3", "Form4", "ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ");
    row("results to health problems", toResults + " Form3.Command4", "Form5",
        "ΠΙΘΑΝΑ ΠΡΟΒΛΗΜΑΤΑ ΥΓΕΙΑΣ");
    row("menus back to results", toResults + " Form3.Command3 Form4.Command2", "Form3",
        "ΑΠΟΤΕΛΕΣΜΑΤΑ");
    row("health problems back to results", toResults + " Form3.Command4 Form5.Command2", "Form3",
        "ΑΠΟΤΕΛΕΣΜΑΤΑ");
}

void ShellTest::moves() {
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(QString, caption);
    run(steps);
    QCOMPARE(visibleScreens(), QStringList{expected});
    QCOMPARE(shell().window().windowTitle(), caption);
    QVERIFY(program().dialogs.informed.isEmpty());
}

void ShellTest::exitQuestion_data() {
    QTest::addColumn<QStringList>("steps"); // to the screen, and something of the person's own
    QTest::addColumn<QString>("exitButton");
    QTest::addColumn<bool>("okAtOnce"); // OK to the first question; else Cancel, then OK
    const QString toResults = "Form1.Command1 Form2.Command3 Form2.Command1";
    const struct {
        const char* name;
        QString steps;
        const char* exitButton;
    } screensWithAnExit[] = {
        {"start screen", "", "Form1.Command2"},
        {"data entry, random numbers drawn", "Form1.Command1 Form2.Command3", "Form2.Command4"},
        {"results", toResults, "Form3.Command2"},
        {"suggested menus, two levels of the pyramid shown",
         toResults + " Form3.Command3 Form4.Command1 Form4.Image1", "Form4.Command3"},
        {"health problems, a body type chosen", toResults + " Form3.Command4 Form5.Combo1:Down",
         "Form5.Command3"},
        {"weekly menu", toResults + " Form3.Command3 Form4.Combo1:Down", "Form6.Command3"},
    };
    QStringList asking;
    for (const auto& row : screensWithAnExit) {
        const QStringList steps = row.steps.isEmpty() ? QStringList{} : row.steps.split(u' ');
        QTest::addRow("%s, Cancel then OK", row.name) << steps << row.exitButton << false;
        QTest::addRow("%s, OK", row.name) << steps << row.exitButton << true;
        asking << QString(row.exitButton).section(u'.', 0, 0);
    }
    // Every screen with an exit button has its rows, and no other.
    for (const screens::ScreenEntry& entry : screens::screenTable())
        QVERIFY2(asking.contains(screens::toQString(entry.name)) == waysOf(entry.id).exits,
                 qPrintable(screens::toQString(entry.name)));
}

void ShellTest::exitQuestion() {
    QFETCH(QStringList, steps);
    QFETCH(QString, exitButton);
    QFETCH(bool, okAtOnce);
    run(steps);
    const QString asking = exitButton.section(u'.', 0, 0);
    QCOMPARE(visibleScreens(), QStringList{asking});
    const QStringList question{"Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"};

    if (!okAtOnce) {
        // Cancel leaves everything as it was: the screen on view, the caption, what the
        // person did there.
        // Clicking the exit button gives it the focus.
        const QStringList before = fingerprint(shell(), ScriptedDialogs{}, Focus::Left);
        run({exitButton});
        QCOMPARE(program().dialogs.confirmed, question);
        QCOMPARE(program().dialogs.titles, QStringList{"ΕΞΟΔΟΣ"});
        QCOMPARE(visibleScreens(), QStringList{asking});
        QCOMPARE(fingerprint(shell(), ScriptedDialogs{}, Focus::Left), before);
        program().dialogs.confirmed.clear();
        program().dialogs.titles.clear();
    }

    // OK leads to the credits.
    program().dialogs.answers = {true};
    run({exitButton});
    QCOMPARE(program().dialogs.confirmed, question);
    QCOMPARE(program().dialogs.titles, QStringList{"ΕΞΟΔΟΣ"});
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    QCOMPARE(shell().window().windowTitle(), QString("ΣΥΝΤΕΛΕΣΤΕΣ - ΒΙΒΛΙΟΓΡΑΦΙΑ"));
    QCOMPARE(program().dialogs.ends, 0);
}

// Every control its table gives a tip offers that tip as the mouse moves over it; a control
// without one offers none.
void ShellTest::hoverTips_data() {
    QTest::addColumn<QString>("control"); // "FormN.Name"
    QTest::addColumn<QString>("tip");     // empty for a control that has none
    for (int number = 1; number <= static_cast<int>(screens::ScreenCount); ++number)
        for (const screens::Control& c : tableOf(number))
            if (!c.hoverTip.empty()) {
                const QString name =
                    QStringLiteral("Form%1.%2").arg(number).arg(screens::toQString(c.name));
                QTest::newRow(qPrintable(name)) << name << screens::toQString(c.hoverTip);
            }
    QTest::newRow("Form2.Text4, a text box, has none") << "Form2.Text4" << QString();
    QTest::newRow("Form3.Image1, a picture, has none") << "Form3.Image1" << QString();
}

void ShellTest::hoverTips() {
    QFETCH(QString, control);
    QFETCH(QString, tip);
    screens::Screen& page = putOnView(shell(), screenNamed(control.section(u'.', 0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget* w = find(&page, qPrintable(control.section(u'.', 1)));
    // Offered from the first move over the control on, and set again at every move.
    QVERIFY(w->toolTip().isEmpty());
    hover(w);
    QCOMPARE(w->toolTip(), tip);
    hover(w);
    QCOMPARE(w->toolTip(), tip);
    if (tip.isEmpty())
        return;
    w->setToolTip("stale");
    hover(w);
    QCOMPARE(w->toolTip(), tip);
}

void ShellTest::realMessageBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Enter answers OK, the default") << "enter" << true;
    QTest::newRow("OK button") << "ok" << true;
    QTest::newRow("Cancel button") << "cancel" << false;
    QTest::newRow("Esc") << "escape" << false;
    QTest::newRow("closing the box") << "close" << false;
}

void ShellTest::realMessageBox() {
    QFETCH(QString, answer);
    QFETCH(bool, leaves);
    screens::Dialogs real;
    screens::Shell shell(real);
    shell.start();
    QVERIFY(QTest::qWaitForWindowExposed(&shell.window()));

    QString title, text, okText, cancelText;
    QStringList focused; // what a screen reader is told has the focus in the box
    bool overTheWindow = false;
    bool iconless = false, okIsDefault = false;
    // The box is answered whatever it looks like, so that its modal loop always ends; a box
    // that never comes fails the wait below instead of hanging the test.
    BoxWatch watch([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        iconless = box->icon() == QMessageBox::NoIcon;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        okText = ok ? ok->text() : QString();
        cancelText = cancel ? cancel->text() : QString();
        okIsDefault = ok && box->defaultButton() == ok;
        overTheWindow = box->isModal() && box->parentWidget() &&
                        box->parentWidget()->window() == &shell.window();
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (node->state().focused)
                focused << QStringLiteral("%1 \"%2\"")
                               .arg(QLatin1String(node->object()->metaObject()->className()),
                                    node->text(QAccessible::Name));
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* child = node->child(i))
                    walk(child);
        };
        walk(QAccessible::queryAccessibleInterface(box));
        if (answer == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == "close")
            box->close();
        else if (QAbstractButton* button = answer == "ok" ? ok : cancel)
            button->click();
        if (box->isVisible())
            box->reject();
    });
    click(find(&shell.page<screens::Form1>(), "Command2"));

    QTRY_COMPARE(watch.texts.size(), 1);
    QCOMPARE(title, QString("ΕΞΟΔΟΣ"));
    QCOMPARE(text, QString("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"));
    QVERIFY(iconless);
    QCOMPARE(okText, QString("OK"));
    QCOMPARE(cancelText, QString("Άκυρο"));
    QVERIFY(okIsDefault);
    QCOMPARE(focused.join(QStringLiteral(", ")), QString("QPushButton \"OK\""));
    QVERIFY(overTheWindow);
    QCOMPARE(shell.page<screens::Form1>().isVisible(), !leaves);
    QCOMPARE(shell.page<screens::Form7>().isVisible(), leaves);
}

void ShellTest::closingFromTheFrame_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("form");
    const QString toResults = "Form1.Command1 Form2.Command3 Form2.Command1";
    QTest::newRow("start screen") << QStringList{} << "Form1";
    QTest::newRow("data entry") << QStringList{"Form1.Command1"} << "Form2";
    QTest::newRow("results") << toResults.split(u' ') << "Form3";
    QTest::newRow("health problems") << (toResults + " Form3.Command4").split(u' ') << "Form5";
}

void ShellTest::closingFromTheFrame() {
    QFETCH(QStringList, steps);
    QFETCH(QString, form);
    run(steps);
    QWidget& frame = shell().window();
    QVERIFY(!frame.close());
    QCOMPARE(program().dialogs.confirmed.size(), 1);
    QCOMPARE(visibleScreens(), QStringList{form});
    program().dialogs.answers = {true};
    QVERIFY(!frame.close());
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    QCOMPARE(program().dialogs.ends, 0);
}

void ShellTest::endButtonEndsWithEveryScreenHidden_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("how");
    const QStringList tour = QString("Form1.Command1 Form2.Command3 Form2.Command1 Form3.Command3 "
                                     "Form4.Command2 Form3.Command4 Form5.Command3")
                                 .split(u' ');
    QTest::newRow("from the start screen, click") << QStringList{"Form1.Command2"} << "click";
    QTest::newRow("after a full tour, click") << tour << "click";
    QTest::newRow("Enter") << QStringList{"Form1.Command2"} << "enter";
    QTest::newRow("Esc") << QStringList{"Form1.Command2"} << "escape";
    QTest::newRow("closing the window") << QStringList{"Form1.Command2"} << "close";
}

void ShellTest::endButtonEndsWithEveryScreenHidden() {
    QFETCH(QStringList, steps);
    QFETCH(QString, how);
    program().dialogs.answers = {true};
    run(steps);
    screens::Form7& credits = shell().page<screens::Form7>();
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    if (how == "click")
        click(find(&credits, "Command2"));
    else if (how == "enter")
        QTest::keyClick(&credits, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(&credits, Qt::Key_Escape);
    else
        shell().window().close();
    QCOMPARE(program().dialogs.ends, 1);
    QVERIFY(visibleScreens().isEmpty());
    QVERIFY(!shell().window().isVisible());
    QCOMPARE(program().dialogs.confirmed.size(), 1); // nothing more was asked
}

void ShellTest::loadStepRunsOnce() {
    // The sex chosen before leaving data entry is still chosen on return: creating the
    // screen, which selects Option1, happened only once.
    run({"Form1.Command1"});
    screens::Form2& entry = shell().page<screens::Form2>();
    click(find(&entry, "Option2"));
    run({"Form2.Command3", "Form2.Command1", "Form3.Command1"});
    QVERIFY(find<QRadioButton>(&entry, "Option2")->isChecked());
    QVERIFY(!find<QRadioButton>(&entry, "Option1")->isChecked());
}

void ShellTest::focusOrder_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    const QStringList toResults =
        QString("Form1.Command1 Form2.Command3 Form2.Command1").split(u' ');
    QTest::newRow("start") << QStringList{} << "Form1"
                           << QStringList{"Command2", "Command1", "Command2"};
    QTest::newRow("data entry") << QStringList{"Form1.Command1"} << "Form2"
                                << QStringList{"Option1",  "Text4",    "Text3",    "Text1",
                                               "Text2",    "Command4", "Command2", "Command1",
                                               "Command3", "Option1"};
    QTest::newRow("results") << toResults << "Form3"
                             << QStringList{"Command2", "Command1", "Command3", "Command4",
                                            "Command2"};
    QTest::newRow("credits") << QStringList{"Form1.Command2"} << "Form7"
                             << QStringList{"Command2", "Command2"};
}

void ShellTest::focusOrder() {
    QFETCH(QStringList, steps);
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    program().dialogs.answers = {true};
    run(steps);
    QWidget* w = screen(form);
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (int i = 0; i < order.size(); ++i) {
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), order[i]);
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    }
}

void ShellTest::keyboardButtons() {
    screens::Form1& start = shell().page<screens::Form1>();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    // Esc presses the exit button.
    QTest::keyClick(&start, Qt::Key_Escape);
    QCOMPARE(program().dialogs.confirmed.size(), 1);
    // Enter and Space press the button that has the focus.
    auto* proceed = find<QPushButton>(&start, "Command1");
    proceed->setFocus();
    QTest::keyClick(proceed, Qt::Key_Return);
    QCOMPARE(visibleScreens(), QStringList{"Form2"});
    screens::Form2& entry = shell().page<screens::Form2>();
    auto* random = find<QPushButton>(&entry, "Command3");
    random->setFocus();
    QTest::keyClick(random, Qt::Key_Space);
    QVERIFY(!find<QLineEdit>(&entry, "Text1")->text().isEmpty());
}

void ShellTest::radioButtonsAreOneGroup() {
    run({"Form1.Command1"});
    screens::Form2& entry = shell().page<screens::Form2>();
    auto* man = find<QRadioButton>(&entry, "Option1");
    auto* woman = find<QRadioButton>(&entry, "Option2");
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    QCOMPARE(entry.focusWidget(), man);
    QTest::keyClick(man, Qt::Key_Down);
    QVERIFY(woman->isChecked());
    QCOMPARE(entry.focusWidget(), woman);
    QTest::keyClick(woman, Qt::Key_Up);
    QVERIFY(man->isChecked());
}

void ShellTest::oneWindowThatNeverMoves() {
    // A whole tour: every page is a child of the one window, which keeps its place, the page
    // on view fills it, and the caption follows the page on view.
    program().dialogs.answers = {true};
    const QWidget& window = shell().window();
    const QRect where = window.geometry();
    const QStringList tour =
        QString("Form1.Command1 Form2.Command3 Form2.Command1 Form3.Command3 Form4.Command1 "
                "Form4.Command2 Form3.Command4 Form5.Command2 Form3.Command1 Form2.Command4")
            .split(u' ');
    for (const QString& step : tour) {
        run({step});
        QCOMPARE(visibleScreens().size(), 1);
        QCOMPARE(window.geometry(), where);
        QCOMPARE(shell().pageOnView()->geometry(), window.rect());
        QCOMPARE(window.windowTitle(), shell().pageOnView()->windowTitle());
    }
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    for (const screens::ScreenEntry& entry : screens::screenTable())
        if (screens::Screen* page = createdPage(shell(), entry.id))
            QCOMPARE(page->parentWidget(), &window);
}

void ShellTest::doubleClickMakesOneMove_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("clicks");
    const QStringList toResults{"Form1.Command1", "Form2.Command3", "Form2.Command1"};
    const struct {
        const char* name;
        QStringList steps;
        const char* button;
        const char* expected;
    } moves[] = {
        {"start, continue", {}, "Form1.Command1", "Form2"},
        {"start, exit", {}, "Form1.Command2", "Form7"},
        {"data entry, compute", {"Form1.Command1", "Form2.Command3"}, "Form2.Command1", "Form3"},
        {"data entry, exit", {"Form1.Command1"}, "Form2.Command4", "Form7"},
        {"results, new data", toResults, "Form3.Command1", "Form2"},
        {"results, suggested menus", toResults, "Form3.Command3", "Form4"},
        {"results, health problems", toResults, "Form3.Command4", "Form5"},
        {"results, exit", toResults, "Form3.Command2", "Form7"},
        {"menus, back to results", toResults + QStringList{"Form3.Command3"}, "Form4.Command2",
         "Form3"},
        {"health problems, back to results", toResults + QStringList{"Form3.Command4"},
         "Form5.Command2", "Form3"},
        {"weekly menu, back to menus",
         toResults + QStringList{"Form3.Command3", "Form4.Combo1:Down"}, "Form6.Command2", "Form4"},
    };
    for (const auto& move : moves) {
        // The platform sends the further clicks to the page now under the pointer, as
        // separate presses or as a double click.
        QTest::addRow("%s, double click", move.name)
            << move.steps << move.button << move.expected << 2;
        QTest::addRow("%s, two quick clicks", move.name)
            << move.steps << move.button << move.expected << -2;
        QTest::addRow("%s, triple click", move.name)
            << move.steps << move.button << move.expected << 3;
    }
}

void ShellTest::doubleClickMakesOneMove() {
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    QFETCH(int, clicks);
    // Only this test's programs may have windows under the pointer.
    endProgram();
    const auto control = [&button](screens::Shell& shell) {
        return shell.page(screenNamed(button.section(u'.', 0, 0)))
            .findChild<QWidget*>(button.section(u'.', 1));
    };

    QStringList once;
    {
        Program single;
        single.dialogs.answers = {true, true};
        single.shell->start();
        QVERIFY(runSteps(*single.shell, steps + QStringList{button}));
        once = fingerprint(*single.shell, single.dialogs);
    }

    Program twice;
    twice.dialogs.answers = {true, true};
    twice.shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(&twice.shell->window()));
    QVERIFY(runSteps(*twice.shell, steps));
    QWidget* target = control(*twice.shell);
    QVERIFY(target && target->isVisible());
    const QPoint global = target->mapToGlobal(target->rect().center());
    QWindow* window = target->window()->windowHandle();
    if (clicks == 2) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
    } else {
        QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
        for (int more = 1; more < std::abs(clicks); ++more)
            clickAt(global);
    }
    QCOMPARE(twice.shell->pageOnView()->objectName(), expected);
    QCOMPARE(fingerprint(*twice.shell, twice.dialogs), once);
}

void ShellTest::deliberateSecondClickActs_data() {
    QTest::addColumn<QString>("second"); // the control of the data-entry screen clicked next
    QTest::addColumn<bool>("late");      // after the double-click interval
    QTest::addColumn<bool>("filled");    // the random numbers were drawn
    QTest::addColumn<int>("informed");   // messages about the empty form
    QTest::newRow("elsewhere, at once") << "Command3" << false << true << 0;
    QTest::newRow("the same place, after the double-click interval")
        << "Command1" << true << false << 1;
}

void ShellTest::deliberateSecondClickActs() {
    QFETCH(QString, second);
    QFETCH(bool, late);
    QFETCH(bool, filled);
    QFETCH(int, informed);
    QWidget* proceed = find(&shell().page<screens::Form1>(), "Command1");
    QWindow* window = shell().window().windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {},
                      window->mapFromGlobal(proceed->mapToGlobal(proceed->rect().center())));
    QCOMPARE(visibleScreens(), QStringList{"Form2"});
    QWidget* target = shell().page<screens::Form2>().findChild<QWidget*>(second);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    clickAt(target->mapToGlobal(target->rect().center()), late ? interval + 100 : 80);
    QCOMPARE(!find<QLineEdit>(&shell().page<screens::Form2>(), "Text1")->text().isEmpty(), filled);
    QCOMPARE(program().dialogs.informed.size(), informed);
}

void ShellTest::keysAfterTheExitQuestion_data() {
    QTest::addColumn<bool>("fromTheFrame");
    QTest::addColumn<int>("key");
    // The second key comes after the handler has acted on the answer, or in the same
    // moment as the first, before the box's own loop has ended.
    QTest::addColumn<bool>("sameMoment");
    QTest::newRow("exit button, Return Return") << false << int(Qt::Key_Return) << false;
    QTest::newRow("exit button, Space Space") << false << int(Qt::Key_Space) << false;
    QTest::newRow("frame, Return Return") << true << int(Qt::Key_Return) << false;
    QTest::newRow("frame, Space Space") << true << int(Qt::Key_Space) << false;
    QTest::newRow("exit button, Return Return at once") << false << int(Qt::Key_Return) << true;
    QTest::newRow("exit button, Space Space at once") << false << int(Qt::Key_Space) << true;
    QTest::newRow("frame, Space Space at once") << true << int(Qt::Key_Space) << true;
}

void ShellTest::keysAfterTheExitQuestion() {
    QFETCH(bool, fromTheFrame);
    QFETCH(int, key);
    QFETCH(bool, sameMoment);
    endProgram();
    screens::Dialogs real;
    screens::Shell shell(real);
    shell.start();
    QVERIFY(runSteps(shell, {"Form1.Command1", "Form2.Command3", "Form2.Command1"}));
    screens::Form3& results = shell.page<screens::Form3>();
    QWindow* window = shell.window().windowHandle();
    QVERIFY(QTest::qWaitForWindowActive(&shell.window()));

    // The first key answers OK, as the platform delivers it to the box's focused button.
    BoxWatch watch([key, sameMoment, window](QMessageBox* box) {
        QTest::keyClick(box->windowHandle(), Qt::Key(key));
        if (box->isVisible())
            box->reject();
        if (sameMoment)
            QTest::keyClick(window, Qt::Key(key));
    });
    if (fromTheFrame)
        shell.window().close();
    else
        click(find(&results, "Command2"));
    QTRY_COMPARE(watch.texts.size(), 1);
    QCOMPARE(shell.pageOnView(), createdPage(shell, screens::ScreenId::Form7));

    // The second key, a few milliseconds later, was meant for the results screen.
    QTest::keyClick(window, Qt::Key(key));
    QCOMPARE(shell.pageOnView(), createdPage(shell, screens::ScreenId::Form7));
    QCOMPARE(watch.texts.size(), 1);
}

void ShellTest::hiddenScreenAsksNothing() {
    run({"Form1.Command1"});
    screens::Form1& start = shell().page<screens::Form1>();
    // Keys and clicks addressed to the page left, and its buttons pressed by the program
    // itself (as a screen reader's press action does), change nothing.
    QTest::keyClick(&start, Qt::Key_Escape);
    QTest::keyClick(find(&start, "Command2"), Qt::Key_Space);
    QTest::mouseClick(find(&start, "Command1"), Qt::LeftButton);
    find<QPushButton>(&start, "Command2")->click();
    find<QPushButton>(&start, "Command1")->click();
    QVERIFY(program().dialogs.confirmed.isEmpty());
    QCOMPARE(visibleScreens(), QStringList{"Form2"});
}

void ShellTest::heldKeyMakesOneMove_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tapped"); // once, the hold following within the double-click interval
    const QStringList toResults{"Form1.Command1", "Form2.Command3", "Form2.Command1"};
    QTest::newRow("start, continue") << QStringList{} << "Form1.Command1" << false;
    QTest::newRow("data entry, compute")
        << QStringList{"Form1.Command1", "Form2.Command3"} << "Form2.Command1" << false;
    // The results' exit button has the focus.
    QTest::newRow("data entry, compute, tapped then held")
        << QStringList{"Form1.Command1", "Form2.Command3"} << "Form2.Command1" << true;
    QTest::newRow("results, new data") << toResults << "Form3.Command1" << false;
    QTest::newRow("menus, back to results")
        << toResults + QStringList{"Form3.Command3"} << "Form4.Command2" << false;
    QTest::newRow("health problems, back to results")
        << toResults + QStringList{"Form3.Command4"} << "Form5.Command2" << false;
    QTest::newRow("weekly menu, back to menus")
        << toResults + QStringList{"Form3.Command3", "Form4.Combo1:Down"} << "Form6.Command2"
        << false;
}

void ShellTest::heldKeyMakesOneMove() {
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(bool, tapped);
    endProgram();
    QStringList once;
    {
        Program single;
        single.shell->start();
        QVERIFY(runSteps(*single.shell, steps + QStringList{button}));
        once = fingerprint(*single.shell, single.dialogs);
    }
    Program held;
    held.shell->start();
    QVERIFY(QTest::qWaitForWindowActive(&held.shell->window()));
    QVERIFY(runSteps(*held.shell, steps));
    auto* target = held.shell->page(screenNamed(button.section(u'.', 0, 0)))
                       .findChild<QPushButton*>(button.section(u'.', 1));
    QVERIFY(target);
    target->setFocus();
    QWindow* window = held.shell->window().windowHandle();
    if (tapped) {
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Return, {}, "\r", false);
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Return, {}, "\r", false);
    }
    // Two seconds of the key's auto-repeat.
    holdKey(window, Qt::Key_Return, 60);
    QCOMPARE(fingerprint(*held.shell, held.dialogs), once);
}

void ShellTest::heldKeyAnsweringTheExitQuestionActsOnce_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("exitButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("sameMoment"); // repeats come before the answer is acted on
    QTest::addColumn<QString>("expected");
    const QStringList toResults{"Form1.Command1", "Form2.Command3", "Form2.Command1"};
    // Return answers OK and would then press the credits' end button; Esc answers Cancel
    // and would then press the start screen's exit button again.
    QTest::newRow("Return held, results")
        << toResults << "Form3.Command2" << int(Qt::Key_Return) << false << "Form7";
    QTest::newRow("Return held, results, at once")
        << toResults << "Form3.Command2" << int(Qt::Key_Return) << true << "Form7";
    QTest::newRow("Esc held, start screen")
        << QStringList{} << "Form1.Command2" << int(Qt::Key_Escape) << false << "Form1";
    QTest::newRow("Esc held, start screen, at once")
        << QStringList{} << "Form1.Command2" << int(Qt::Key_Escape) << true << "Form1";
}

void ShellTest::heldKeyAnsweringTheExitQuestionActsOnce() {
    QFETCH(QStringList, steps);
    QFETCH(QString, exitButton);
    QFETCH(int, key);
    QFETCH(bool, sameMoment);
    QFETCH(QString, expected);
    endProgram();
    screens::Dialogs real;
    screens::Shell shell(real);
    shell.start();
    QVERIFY(runSteps(shell, steps));
    QWindow* window = shell.window().windowHandle();
    QVERIFY(QTest::qWaitForWindowActive(&shell.window()));
    const auto repeats = [window, key] {
        for (int i = 0; i < 30; ++i) {
            qt_handleKeyEvent(window, QEvent::KeyRelease, key, {}, {}, true);
            qt_handleKeyEvent(window, QEvent::KeyPress, key, {}, {}, true);
        }
    };
    BoxWatch watch([key, sameMoment, &repeats](QMessageBox* box) {
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, key, {}, {}, false);
        if (box->isVisible())
            box->reject();
        if (sameMoment)
            repeats();
    });
    click(shell.page(screenNamed(exitButton.section(u'.', 0, 0)))
              .findChild<QWidget*>(exitButton.section(u'.', 1)));
    QTRY_COMPARE(watch.texts.size(), 1);
    repeats();
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, {}, {}, false);
    QCOMPARE(shell.pageOnView(), &shell.page(screenNamed(expected)));
    QCOMPARE(watch.texts.size(), 1);
}

// Space held on the pyramid's box, its repeats come as the X server makes them (a release and
// a press with the same time) without Qt's mark: one level for the hold, and the next press
// shows the next level.
void ShellTest::unmarkedRepeatsRevealOneLevel() {
    run({"Form1.Command1", "Form2.Command3", "Form2.Command1", "Form3.Command3", "Form4.Command1"});
    QWidget* box = find(screen("Form4"), "Picture1");
    const auto key = [box](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_Space, {}, SpaceScanCode, 0x20, 0, QStringLiteral(" "));
        event.setTimestamp(time);
        QCoreApplication::sendEvent(box, &event);
    };
    key(QEvent::KeyPress, 1000);
    for (quint64 time = 1660; time < 3000; time += 40) {
        key(QEvent::KeyRelease, time);
        key(QEvent::KeyPress, time);
    }
    key(QEvent::KeyRelease, 3100);
    QCOMPARE(shownLevels(), (QList<int>{1, 2, 7}));
    key(QEvent::KeyPress, 3500);
    key(QEvent::KeyRelease, 3600);
    QCOMPARE(shownLevels(), (QList<int>{1, 2, 3, 7}));
}

// A screen reader's bridge holds each key until the reader has let it pass, then posts a
// copy of it to the control it was meant for: the scan code is kept, the time is not. Two
// taps of Space are two presses, however alike their copies look.
void ShellTest::keysHandedBackWithoutATime() {
    const auto tap = [] {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(focused,
                                        new QKeyEvent(type, Qt::Key_Space, {}, SpaceScanCode, 0x20,
                                                      0, QStringLiteral(" ")));
        QCoreApplication::processEvents();
    };
    run({"Form1.Command1", "Form2.Command3", "Form2.Command1"});
    find(screen("Form3"), "Command3")->setFocus();
    tap();
    QCOMPARE(visibleScreens(), QStringList{"Form4"});
    tap();
    QCOMPARE(shownLevels(), (QList<int>{1, 7}));
    tap();
    QCOMPARE(shownLevels(), (QList<int>{1, 2, 7}));
}

// The pyramid's levels on view, by number (1 the base, 7 the heading).
QList<int> ShellTest::shownLevels() {
    QList<int> shown;
    for (int k = 1; k <= 7; ++k)
        if (find(screen("Form4"), QByteArray("Image") + QByteArray::number(k))->isVisible())
            shown << k;
    return shown;
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"

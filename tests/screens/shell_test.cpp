// The shell: moves between screens, the exit question, the end, keyboard and focus.

#include "screen_test_support.h"

#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace testing_support;

class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startsOnTheStartScreen();
    void moves_data();
    void moves();
    void exitQuestion_data();
    void exitQuestion();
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
    void screensAppearWhereTheLastOneStood();

  private:
    QWidget* screen(const QString& name);
    void run(const QStringList& steps);
    QStringList visibleScreens() const;

    std::unique_ptr<Program> m_program;
};

void ShellTest::init() {
    // Every test starts a fresh program on its start screen.
    m_program = std::make_unique<Program>();
    m_program->shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->shell->form1()));
}

void ShellTest::cleanup() {
    m_program.reset();
}

QWidget* ShellTest::screen(const QString& name) {
    screens::Shell& shell = *m_program->shell;
    const int n = name.back().digitValue();
    switch (n) {
    case 1:
        return &shell.form1();
    case 2:
        return &shell.form2();
    case 3:
        return &shell.form3();
    case 4:
        return &shell.form4();
    case 5:
        return &shell.form5();
    case 6:
        return &shell.form6();
    default:
        return &shell.form7();
    }
}

// Clicks "FormN.ControlM" in order; "FormN.Combo1=TITLE" picks an entry of a list.
void ShellTest::run(const QStringList& steps) {
    for (const QString& step : steps) {
        const QString form = step.section(u'.', 0, 0);
        const QString control = step.section(u'.', 1).section(u'=', 0, 0);
        QWidget* w = screen(form)->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(step));
        QVERIFY2(w->isVisible(), qPrintable(step));
        click(w);
    }
}

QStringList ShellTest::visibleScreens() const {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<screens::Screen*>(w) && w->isVisible())
            names << w->objectName();
    return names;
}

void ShellTest::startsOnTheStartScreen() {
    QCOMPARE(visibleScreens(), QStringList{"Form1"});
    QCOMPARE(m_program->shell->form1().windowTitle(), QString("ΚΑΛΟΖΩΝ"));
    QCOMPARE(m_program->shell->form1().size(), QSize(1024, 768));
    QCOMPARE(m_program->shell->form1().minimumSize(), m_program->shell->form1().maximumSize());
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
    QCOMPARE(screen(expected)->windowTitle(), caption);
    QVERIFY(m_program->dialogs.informed.isEmpty());
}

void ShellTest::exitQuestion_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("exitButton");
    const QString toResults = "Form1.Command1 Form2.Command3 Form2.Command1";
    const auto row = [](const char* name, const QString& steps, const char* exit) {
        QTest::newRow(name) << (steps.isEmpty() ? QStringList{} : steps.split(u' ')) << exit;
    };
    row("start screen", "", "Form1.Command2");
    row("data entry", "Form1.Command1", "Form2.Command4");
    row("results", toResults, "Form3.Command2");
    row("suggested menus", toResults + " Form3.Command3", "Form4.Command3");
    row("health problems", toResults + " Form3.Command4", "Form5.Command3");
}

void ShellTest::exitQuestion() {
    QFETCH(QStringList, steps);
    QFETCH(QString, exitButton);
    run(steps);
    const QString asking = exitButton.section(u'.', 0, 0);
    QWidget* askingScreen = screen(asking);
    const QString title = askingScreen->windowTitle();

    // Cancel leaves the screen on view as it was.
    run({exitButton});
    QCOMPARE(m_program->dialogs.confirmed, QStringList{"Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"});
    QCOMPARE(m_program->dialogs.titles, QStringList{"ΕΞΟΔΟΣ"});
    QCOMPARE(visibleScreens(), QStringList{asking});
    QCOMPARE(askingScreen->windowTitle(), title);

    // OK leads to the credits.
    m_program->dialogs.answers = {true};
    run({exitButton});
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    QCOMPARE(m_program->shell->form7().windowTitle(), QString("ΣΥΝΤΕΛΕΣΤΕΣ - ΒΙΒΛΙΟΓΡΑΦΙΑ"));
    QCOMPARE(m_program->dialogs.ends, 0);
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
    QVERIFY(QTest::qWaitForWindowExposed(&shell.form1()));

    QString title, text, okText, cancelText;
    bool iconless = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        iconless = box->icon() == QMessageBox::NoIcon;
        okText = box->button(QMessageBox::Ok)->text();
        cancelText = box->button(QMessageBox::Cancel)->text();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        if (answer == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == "close")
            box->close();
        else
            box->button(answer == "ok" ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    click(find(&shell.form1(), "Command2"));

    QCOMPARE(title, QString("ΕΞΟΔΟΣ"));
    QCOMPARE(text, QString("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"));
    QVERIFY(iconless);
    QCOMPARE(okText, QString("OK"));
    QCOMPARE(cancelText, QString("Άκυρο"));
    QCOMPARE(shell.form1().isVisible(), !leaves);
    QCOMPARE(shell.form7().isVisible(), leaves);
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
    QWidget* w = screen(form);
    QVERIFY(!w->close());
    QCOMPARE(m_program->dialogs.confirmed.size(), 1);
    QCOMPARE(visibleScreens(), QStringList{form});
    m_program->dialogs.answers = {true};
    w->close();
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    QCOMPARE(m_program->dialogs.ends, 0);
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
    m_program->dialogs.answers = {true};
    run(steps);
    screens::Form7& credits = m_program->shell->form7();
    QCOMPARE(visibleScreens(), QStringList{"Form7"});
    if (how == "click")
        click(find(&credits, "Command2"));
    else if (how == "enter")
        QTest::keyClick(&credits, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(&credits, Qt::Key_Escape);
    else
        credits.close();
    QCOMPARE(m_program->dialogs.ends, 1);
    QVERIFY(visibleScreens().isEmpty());
    QCOMPARE(m_program->dialogs.confirmed.size(), 1); // nothing more was asked
}

void ShellTest::loadStepRunsOnce() {
    // The sex chosen before leaving data entry is still chosen on return: creating the
    // screen, which selects Option1, happened only once.
    run({"Form1.Command1"});
    screens::Form2& entry = m_program->shell->form2();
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
    m_program->dialogs.answers = {true};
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
    screens::Form1& start = m_program->shell->form1();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    // Esc presses the exit button.
    QTest::keyClick(&start, Qt::Key_Escape);
    QCOMPARE(m_program->dialogs.confirmed.size(), 1);
    // Enter and Space press the button that has the focus.
    auto* proceed = find<QPushButton>(&start, "Command1");
    proceed->setFocus();
    QTest::keyClick(proceed, Qt::Key_Return);
    QCOMPARE(visibleScreens(), QStringList{"Form2"});
    screens::Form2& entry = m_program->shell->form2();
    auto* random = find<QPushButton>(&entry, "Command3");
    random->setFocus();
    QTest::keyClick(random, Qt::Key_Space);
    QVERIFY(!find<QLineEdit>(&entry, "Text1")->text().isEmpty());
}

void ShellTest::radioButtonsAreOneGroup() {
    run({"Form1.Command1"});
    screens::Form2& entry = m_program->shell->form2();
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

void ShellTest::screensAppearWhereTheLastOneStood() {
    screens::Form1& start = m_program->shell->form1();
    const QPoint where = start.pos();
    run({"Form1.Command1", "Form2.Command3", "Form2.Command1"});
    QCOMPARE(m_program->shell->form2().pos(), where);
    QCOMPARE(m_program->shell->form3().pos(), where);
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"

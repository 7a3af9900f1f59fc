// Data entry and results: the road of one assessment, its messages and the legend.

#include "gui_test.h"
#include "screen_test_support.h"

#include "core/input_ranges.h"
#include "core/personal_data.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace testing_support;

// Drives the entry page (Form2) and the results page (Form3) through the program's shell. Each
// test types into Text1 to Text4 in the order weight, height, age, activity, presses the entry
// page's Command1 to compute, and reads the result labels back. Refusals are read from
// program().dialogs: its informed list holds each message in turn and its titles list holds the
// matching titles.
class DataEntryTest : public GuiTest {
    Q_OBJECT

  private slots:
    // QtTest calls init before every test function, and before each data row of a data-driven one,
    // so every row starts from a fresh program.
    void init();
    // Runs after every test function or row, even one whose QVERIFY or QCOMPARE failed and
    // returned early.
    void cleanup();

    void assessment_data();
    void assessment();
    void validationMessages_data();
    void validationMessages();
    void messagesAndHintsNameTheAcceptedRange_data();
    void messagesAndHintsNameTheAcceptedRange();
    void newDataKeepsTheSex();
    void sexChoiceChangesTheResults();
    void sexIsTheCheckedButtons_data();
    void sexIsTheCheckedButtons();
    void randomThenComputeAlwaysReachesTheResults();
    void computingAgainOverwritesEveryLine();
    void legendFollowsTheMouse_data();
    void legendFollowsTheMouse();

  private:
    // Fills the four entry boxes from values[0] to values[3]; fewer than four strings would index
    // past the list.
    void enter(const QStringList& values);
    // Returns the six result lines in display order, so [2] is line "3:" (ideal weight) and [5] is
    // line "6:" (calories).
    QStringList resultLines() const;

    // Both pointers are set in init from the current shell and stay valid only for that program.
    screens::Form2* m_entry = nullptr;
    screens::Form3* m_results = nullptr;
};

// Resetting the default locale first keeps a Greek locale left by an earlier row out of this one;
// assessment sets its own row's locale afterwards.
void DataEntryTest::init() {
    // A fresh program on the data-entry screen, in the point locale unless a row says otherwise.
    QLocale::setDefault(QLocale::c());
    QVERIFY(startProgram());
    // Command1 on the first page leads to the entry page, which every test here starts from.
    click(find(&shell().page<screens::Form1>(), "Command1"));
    m_entry = &shell().page<screens::Form2>();
    m_results = &shell().page<screens::Form3>();
    // Waits until the entry page is shown so that clicks and typed keys reach a visible window.
    QVERIFY(QTest::qWaitForWindowExposed(m_entry));
}

// Ends this program before the next init starts another, then restores the C locale whatever the
// row set.
void DataEntryTest::cleanup() {
    endProgram();
    QLocale::setDefault(QLocale::c());
}

void DataEntryTest::enter(const QStringList& values) {
    const char* names[] = {"Text1", "Text2", "Text3", "Text4"};
    // Each box is cleared and focused before typing, so the typed text replaces anything already
    // there, such as a random draw.
    for (int i = 0; i < 4; ++i) {
        auto* box = find<QLineEdit>(m_entry, names[i]);
        box->clear();
        box->setFocus();
        type(box, values[i]);
    }
}

QStringList DataEntryTest::resultLines() const {
    QStringList lines;
    // Label6 is not a result line, so Label7 comes sixth and carries the "6:" calorie line.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
        lines << find<QLabel>(m_results, name)->text();
    return lines;
}

// In the man rows, 70 / 1.75² = 22.86, which the first line shows as 22.9 or 22,9 depending on the
// row's locale. The woman's weight " 60 " carries blanks on both sides and must still be accepted;
// 60 / 1.65² = 22.04 is expected to be written as plain "22".
void DataEntryTest::assessment_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("values"); // weight, height, age, activity
    QTest::addColumn<bool>("woman");
    QTest::addColumn<QStringList>("lines");
    const QStringList man{"70", "175", "30", "2"};
    const auto manLines = [](const QString& bmi) {
        return QStringList{"1: Ο Δείκτης Μάζας του Σώματός σας είναι : " + bmi +
                               " με βάση τα στοιχεία σας.",
                           "2: Το σώμα σας χαρακτηρίζεται :  ΦΥΣΙΟΛΟΓΙΚΟΣ.",
                           "3: Το ιδανικό βάρος για σας είναι : 74  κιλά.",
                           "4: Το ελάχιστο ιδανικό βάρος για σας είναι : 67 κιλά.",
                           "5: Το μέγιστο ιδανικό βάρος για σας είναι : 81  κιλά.",
                           "6: Θα πρέπει να καταναλώνετε περίπου : 2407 θερμίδες κάθε μέρα.  "};
    };
    const QLocale greek(QLocale::Greek, QLocale::Greece);
    // In the C locale the index uses a point: "22.9".
    QTest::newRow("man, point locale") << QLocale::c() << man << false << manLines("22.9");
    // The same typed values, but in the Greek locale the index is written with a comma: "22,9".
    QTest::newRow("man, Greek locale") << greek << man << false << manLines("22,9");
    // The desktop's own settings, whichever the test runs under: the weight is typed with
    // their decimal separator and the index is written with it.
    const QString separator = QLocale::system().decimalPoint();
    // The weight is typed as "70.0" or "70,0" according to the desktop, and it must still give the
    // same 22.9 index, written with that desktop's separator.
    QTest::newRow("man, the desktop's regional settings")
        << QLocale::system() << QStringList{"70" + separator + "0", "175", "30", "2"} << false
        << manLines("22" + separator + "9");
    // The same check as the Greek comma row, but with the desktop's separator instead: 72.5 /
    // 1.75² = 23.67, which is shown as 23 plus the separator plus 7.
    QTest::newRow("man, the desktop's regional settings, a fraction of a kilogram")
        << QLocale::system() << QStringList{"72" + separator + "5", "175", "30", "2"} << false
        << manLines("23" + separator + "7");
    // The decimal comma is a decimal point: 72.5 kg, an index of 72.5 / 1.75² = 23.67, not
    // the 23.5 of 72 kg.
    QTest::newRow("man, Greek locale, comma weight reads its fraction")
        << greek << QStringList{"72,5", "175", "30", "2"} << false << manLines("23,7");
    // The ideal 60 agrees with the 22 × height² used for a woman elsewhere in these tests: 22 ×
    // 1.65² = 59.9.
    QTest::newRow("woman, Greek locale")
        << greek << QStringList{" 60 ", "165", "25", "3"} << true
        << QStringList{"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22 με βάση τα στοιχεία σας.",
                       "2: Το σώμα σας χαρακτηρίζεται :  ΦΥΣΙΟΛΟΓΙΚΟΣ.",
                       "3: Το ιδανικό βάρος για σας είναι : 60  κιλά.",
                       "4: Το ελάχιστο ιδανικό βάρος για σας είναι : 54 κιλά.",
                       "5: Το μέγιστο ιδανικό βάρος για σας είναι : 66  κιλά.",
                       "6: Θα πρέπει να καταναλώνετε περίπου : 2186 θερμίδες κάθε μέρα.  "};
}

// The row's locale becomes the default before anything is typed. The man rows click no sex button
// and rely on the one the fresh program starts with.
void DataEntryTest::assessment() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, values);
    QFETCH(bool, woman);
    QFETCH(QStringList, lines);
    QLocale::setDefault(locale);
    if (woman)
        click(find(m_entry, "Option2"));
    enter(values);
    click(find(m_entry, "Command1"));
    QVERIFY(m_results->isVisible());
    QVERIFY(!m_entry->isVisible());
    QCOMPARE(resultLines(), lines);
    // A correct assessment must record no message at all along the way.
    QVERIFY(program().dialogs.informed.isEmpty());
}

// Non-numeric input gives a single message, whatever else is wrong. Out-of-range fields are
// reported in the order age, height, weight, activity, not in box order. Focus then goes to the
// box of the first message: "age and weight" and "all four" both end on Text3, the age box.
void DataEntryTest::validationMessages_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("ledBackTo"); // the box that has the focus after the last message
    const QString notNumeric = "Δώστε αριθμούς και μην αφήσετε κενά. Μην δώσετε χαρακτήρες";
    const QString age = "Δώστε μια ηλικία απο 18 μεχρι 80";
    const QString height = "Δώστε ένα ύψος σε εκατοστά από 100 μέχρι 220";
    const QString weight = "Δώστε ένα βάρος από 30 κιλά μέχρι 300 κιλά";
    // Messages are compared verbatim, including their doubled and trailing spaces.
    const QString activity = "Δώστε μία δραστηριότητα από 1  μέχρι 5 ";
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << QStringList{notNumeric} << "Text1";
    QTest::newRow("a unit after the number")
        << QStringList{"70 κιλά", "175", "30", "2"} << QStringList{notNumeric} << "Text1";
    // The age's second character is a letter that looks like a digit, so it must fail the numeric
    // check rather than the range check.
    QTest::newRow("a letter for a digit in the age")
        << QStringList{"70", "175", "3Ο", "2"} << QStringList{notNumeric} << "Text3";
    QTest::newRow("the activity left empty")
        << QStringList{"70", "175", "30", ""} << QStringList{notNumeric} << "Text4";
    QTest::newRow("all zero") << QStringList{"0", "0", "0", "0"}
                              << QStringList{"Δώστε 4 αριθμούς και οχι μηδενικά"} << "Text1";
    QTest::newRow("age and weight")
        << QStringList{"25", "175", "15", "2"} << QStringList{age, weight} << "Text3";
    QTest::newRow("height alone") << QStringList{"70", "75", "30", "2"} << QStringList{height}
                                  << "Text2";
    QTest::newRow("all four in their order")
        << QStringList{"400", "250", "90", "9"} << QStringList{age, height, weight, activity}
        << "Text3";
}

// A refusal must leave the user on the entry page with every box holding exactly what was typed.
// The results stay empty, and every message carries the title "Error".
void DataEntryTest::validationMessages() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, messages);
    QFETCH(QString, ledBackTo);
    enter(values);
    click(find(m_entry, "Command1"));
    QCOMPARE(program().dialogs.informed, messages);
    QCOMPARE(program().dialogs.titles, QStringList(messages.size(), "Error"));
    QVERIFY(m_entry->isVisible());
    QVERIFY(!m_results->isVisible());
    const char* names[] = {"Text1", "Text2", "Text3", "Text4"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(find<QLineEdit>(m_entry, names[i])->text(), values[i]);
    QCOMPARE(resultLines(), QStringList(6, QString()));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), ledBackTo);
}

// Every number that the refusal and the hint beside the box name, in order.
QList<int> numbersIn(const QString& text) {
    QList<int> numbers;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
        numbers << match.captured().toInt();
    return numbers;
}

// Each row pairs a field's refusal message constant, the name of the label beside its box, and the
// range that validation uses for that field.
void DataEntryTest::messagesAndHintsNameTheAcceptedRange_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint"); // the label beside the field's box
    QTest::addColumn<kalozon::InputRange>("range");
    namespace m = kalozon::messages;
    const auto& r = kalozon::Ranges;
    // The message constant is turned into a std::u16string and from that into a QString, so the
    // numbers can be matched with QRegularExpression.
    QTest::newRow("weight") << QString::fromStdU16String(std::u16string(m::Weight)) << "Label5"
                            << r.Weight;
    QTest::newRow("height") << QString::fromStdU16String(std::u16string(m::Height)) << "Label6"
                            << r.Height;
    QTest::newRow("age") << QString::fromStdU16String(std::u16string(m::Age)) << "Label7" << r.Age;
    QTest::newRow("activity") << QString::fromStdU16String(std::u16string(m::Activity)) << "Label9"
                              << r.Activity;
}

// What a user is told before typing and after a refusal is what validation accepts.
void DataEntryTest::messagesAndHintsNameTheAcceptedRange() {
    QFETCH(QString, message);
    QFETCH(QString, hint);
    QFETCH(kalozon::InputRange, range);
    // The expected list is exactly {lowest, highest}. A third number in either text, or the bounds
    // in the other order, fails the comparison.
    const QList<int> bounds{range.Lowest, range.Highest};
    QCOMPARE(numbersIn(message), bounds);
    QCOMPARE(numbersIn(find<QLabel>(m_entry, qPrintable(hint))->text()), bounds);
}

// Option2, the woman's button, is chosen; Command3 fills the boxes and Command1 computes. Coming
// back through the results page's Command1 must then empty every box and every result line but
// keep the sex.
void DataEntryTest::newDataKeepsTheSex() {
    click(find(m_entry, "Option2"));
    click(find(m_entry, "Command3"));
    click(find(m_entry, "Command1"));
    QVERIFY(m_results->isVisible());
    click(find(m_results, "Command1"));
    QVERIFY(m_entry->isVisible());
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY(find<QLineEdit>(m_entry, name)->text().isEmpty());
    QVERIFY(find<QRadioButton>(m_entry, "Option2")->isChecked());
    QCOMPARE(resultLines(), QStringList(6, QString()));
}

void DataEntryTest::sexChoiceChangesTheResults() {
    const QStringList values{"70", "175", "30", "2"};
    click(find(m_entry, "Option2"));
    click(find(m_entry, "Option1"));
    enter(values);
    click(find(m_entry, "Command1"));
    QCOMPARE(resultLines()[2], QString("3: Το ιδανικό βάρος για σας είναι : 74  κιλά."));
    click(find(m_results, "Command1"));
    click(find(m_entry, "Option2"));
    enter(values);
    click(find(m_entry, "Command1"));
    // 22 × 1.75² = 67.375 for a woman.
    QCOMPARE(resultLines()[2], QString("3: Το ιδανικό βάρος για σας είναι : 67  κιλά."));
}

namespace {

// The ways a sex button comes to be checked.
enum class Checking { ReaderToggle, ReaderPress, ArrowKey, Program };

} // namespace

// The other button is clicked first, so the row's way of checking must really move the check. The
// woman here is 30 with activity 2, so her calories (2024) differ from the woman in assessment
// (2186).
void DataEntryTest::sexIsTheCheckedButtons_data() {
    QTest::addColumn<QString>("button"); // the button checked, after the other one was
    QTest::addColumn<Checking>("way");
    QTest::addColumn<QString>("ideal");    // result line 3
    QTest::addColumn<QString>("calories"); // result line 6
    const QString womanIdeal = "3: Το ιδανικό βάρος για σας είναι : 67  κιλά.";
    const QString womanCalories =
        "6: Θα πρέπει να καταναλώνετε περίπου : 2024 θερμίδες κάθε μέρα.  ";
    const QString manIdeal = "3: Το ιδανικό βάρος για σας είναι : 74  κιλά.";
    const QString manCalories = "6: Θα πρέπει να καταναλώνετε περίπου : 2407 θερμίδες κάθε μέρα.  ";
    QTest::newRow("woman by a screen reader's toggle")
        << "Option2" << Checking::ReaderToggle << womanIdeal << womanCalories;
    QTest::newRow("woman by a screen reader's press")
        << "Option2" << Checking::ReaderPress << womanIdeal << womanCalories;
    QTest::newRow("woman by the Down key")
        << "Option2" << Checking::ArrowKey << womanIdeal << womanCalories;
    QTest::newRow("woman by the program")
        << "Option2" << Checking::Program << womanIdeal << womanCalories;
    QTest::newRow("man again by a screen reader's toggle")
        << "Option1" << Checking::ReaderToggle << manIdeal << manCalories;
    QTest::newRow("man again by the program")
        << "Option1" << Checking::Program << manIdeal << manCalories;
}

// Whichever way the button is checked (an accessibility toggle or press, an arrow key or a direct
// setChecked), both the buttons and the computed results must follow it.
void DataEntryTest::sexIsTheCheckedButtons() {
    QFETCH(QString, button);
    QFETCH(Checking, way);
    QFETCH(QString, ideal);
    QFETCH(QString, calories);
    auto* checked = find<QRadioButton>(m_entry, qPrintable(button));
    auto* other = find<QRadioButton>(m_entry, button == "Option1" ? "Option2" : "Option1");
    click(other);
    QVERIFY(other->isChecked());

    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(checked)->actionInterface();
    QVERIFY(actions);
    switch (way) {
    case Checking::ReaderToggle:
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Checking::ReaderPress:
        actions->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Checking::ArrowKey:
        // The arrow key goes to the button that holds the check, so the check moves to its
        // neighbour: Down from Option1 reaches Option2, and Up goes back.
        other->setFocus();
        QTest::keyClick(other, button == "Option1" ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Checking::Program:
        checked->setChecked(true);
        break;
    }
    // A press goes down and comes up as on screen, after a moment.
    QTRY_VERIFY(checked->isChecked());
    // The two buttons must exclude each other, whichever way the check arrived.
    QVERIFY(!other->isChecked());

    enter({"70", "175", "30", "2"});
    click(find(m_entry, "Command1"));
    QVERIFY(m_results->isVisible());
    QCOMPARE(resultLines()[2], ideal);
    QCOMPARE(resultLines()[5], calories);
}

// Twenty-five draws, each of which must compute without a message; a failing draw is printed with
// its four values joined by spaces.
void DataEntryTest::randomThenComputeAlwaysReachesTheResults() {
    QStringList first;
    for (int i = 0; i < 25; ++i) {
        click(find(m_entry, "Command3"));
        QStringList drawn;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            drawn << find<QLineEdit>(m_entry, name)->text();
        if (i == 0)
            first = drawn;
        click(find(m_entry, "Command1"));
        QVERIFY2(m_results->isVisible(), qPrintable(drawn.join(u' ')));
        QVERIFY(program().dialogs.informed.isEmpty());
        click(find(m_results, "Command1"));
    }
    // A fresh program draws the same first sample.
    QVERIFY(startProgram());
    // The entry page is taken anew from shell(), because m_entry was taken before the program was
    // started again.
    screens::Form2& entry = shell().page<screens::Form2>();
    click(find(&shell().page<screens::Form1>(), "Command1"));
    click(find(&entry, "Command3"));
    QStringList again;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        again << find<QLineEdit>(&entry, name)->text();
    QCOMPARE(again, first);
}

// The second input differs in every field, so each of the six lines must change; a line left over
// from the first run would compare equal and fail.
void DataEntryTest::computingAgainOverwritesEveryLine() {
    enter({"70", "175", "30", "2"});
    click(find(m_entry, "Command1"));
    const QStringList first = resultLines();
    click(find(m_results, "Command1"));
    enter({"120", "200", "50", "5"});
    click(find(m_entry, "Command1"));
    const QStringList second = resultLines();
    for (int i = 0; i < 6; ++i)
        QVERIFY2(first[i] != second[i], qPrintable(second[i]));
}

// An empty "over" stands for bare background rather than a named widget.
void DataEntryTest::legendFollowsTheMouse_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("shown");
    QTest::newRow("a hint label keeps it") << "Label11" << true;
    QTest::newRow("the picture keeps it") << "Image1" << true;
    QTest::newRow("a button keeps it") << "Command1" << true;
    QTest::newRow("another text box keeps it") << "Text3" << true;
    QTest::newRow("the legend itself keeps it") << "Label12" << true;
    QTest::newRow("bare background hides it") << "" << false;
}

// The legend starts hidden, and hovering from Text4 onto Label11 shows it. Moving the mouse onward
// must keep it shown over any widget; the fixed point (20, 740) on the page is taken as
// background, which hides it.
void DataEntryTest::legendFollowsTheMouse() {
    QFETCH(QString, over);
    QFETCH(bool, shown);
    auto* legend = find<QLabel>(m_entry, "Label12");
    QVERIFY(!legend->isVisible());
    hover(find(m_entry, "Text4"), find(m_entry, "Label11"));
    QVERIFY(legend->isVisible());
    if (over.isEmpty())
        QTest::mouseMove(m_entry, QPoint(20, 740));
    else
        QTest::mouseMove(find(m_entry, qPrintable(over)));
    QCOMPARE(legend->isVisible(), shown);
}

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DataEntryTest)
#include "data_entry_test.moc"

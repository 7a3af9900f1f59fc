// What a screen reader reads of a box: a data-entry box and the edit field of a drop-down
// list, holding each text of a table, read by character, word, sentence and line at, before
// and after every offset from two before the text to two past it, answer what the pieces the
// text is made of give, at once; the count is in characters as the text hands them out (a
// surrogate pair is one); edits stay inside the text. And the open list of each drop-down list
// answers for any row and column, in range or not.

#include "gui_test.h"
#include "screen_test_support.h"
#include "screens/kit/choice_list.h"
#include "screens/kit/spoken.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <climits>

using namespace testing_support;

namespace {

/// A piece of text and where it lies, in characters; ("", -1, -1) for none.
struct Answer {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const Answer&) const = default;
};

QString describe(const Answer& answer) {
    return QStringLiteral("(\"%1\", %2, %3)").arg(answer.text).arg(answer.start).arg(answer.end);
}

enum class Side { At, Before, After };

/// The characters of `text`, a surrogate pair one.
QStringList charactersOf(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        characters.append(text.mid(i, length));
        i += length - 1;
    }
    return characters;
}

/// What a plain text made of `pieces` answers for the piece on `side` of `offset`: the piece
/// holding the offset; at the end, the last piece (no character); before it, the piece that
/// ends where that one begins (at the end, the last); after it, the piece that begins where
/// it ends.
Answer plainAnswer(const QStringList& pieces, Side side, int offset,
                   QAccessible::TextBoundaryType boundary) {
    QList<Answer> spans;
    int start = 0;
    for (const QString& piece : pieces) {
        const int length = static_cast<int>(charactersOf(piece).size());
        spans.append({piece, start, start + length});
        start += length;
    }
    const int count = start;
    if (offset < 0 || offset > count || count == 0)
        return {};
    const auto holding = [&](int at) {
        for (const Answer& span : spans)
            if (span.start <= at && at < span.end)
                return span;
        return Answer{};
    };
    const auto where = [&](auto test) {
        for (const Answer& span : spans)
            if (test(span))
                return span;
        return Answer{};
    };
    switch (side) {
    case Side::At:
        if (offset == count)
            return boundary == QAccessible::CharBoundary ? Answer{} : spans.last();
        return holding(offset);
    case Side::Before: {
        const int begin = offset == count ? count : holding(offset).start;
        return where([&](const Answer& span) { return span.end == begin; });
    }
    case Side::After:
        if (offset == count)
            return {};
        return where([&](const Answer& span) { return span.start == holding(offset).end; });
    }
    return {};
}

Answer askedOf(QAccessibleTextInterface* text, Side side, int offset,
               QAccessible::TextBoundaryType boundary) {
    Answer answer;
    switch (side) {
    case Side::At:
        answer.text = text->textAtOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Side::Before:
        answer.text = text->textBeforeOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Side::After:
        answer.text = text->textAfterOffset(offset, boundary, &answer.start, &answer.end);
        break;
    }
    return answer;
}

const QString LongText = QStringLiteral("Δώστε το βάρος σας. Από 30 έως 300 κιλά!");

} // namespace

class AccessibleTextTest : public GuiTest {
    Q_OBJECT

  private slots:
    void readsEveryOffsetAsAPlainText_data();
    void readsEveryOffsetAsAPlainText();
    void editsStayInsideTheText_data();
    void editsStayInsideTheText();
    void listAnswersEveryCell_data();
    void listAnswersEveryCell();

  private:
    QLineEdit* control(const QString& name);
};

QLineEdit* AccessibleTextTest::control(const QString& name) {
    // A data-entry box as the user finds it, or the edit field of the menus' list.
    click(find(&shell().page<screens::Form1>(), "Command1"));
    if (name == u"Combo1")
        return find<screens::ChoiceList>(&shell().page<screens::Form4>(), "Combo1")->lineEdit();
    return find<QLineEdit>(&shell().page<screens::Form2>(), qPrintable(name));
}

void AccessibleTextTest::readsEveryOffsetAsAPlainText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sentences");
    struct Row {
        const char* name;
        QStringList words;
        QStringList sentences;
    };
    const QList<Row> rows = {
        {"empty", {}, {}},
        {"one digit", {"2"}, {"2"}},
        {"a height", {"175"}, {"175"}},
        {"a decimal comma", {"72,5"}, {"72,5"}},
        {"a number and a word", {"70", " ", "κιλά"}, {"70 κιλά"}},
        {"beyond the basic plane", {"😀"}, {"😀"}},
        {"one blank", {" "}, {" "}},
        {"a leading blank", {" ", "175"}, {" 175"}},
        {"trailing blanks", {"175", "   "}, {"175   "}},
        {"two sentences",
         {"Δώστε", " ", "το", " ", "βάρος", " ", "σας", ". ", "Από", " ", "30", " ", "έως", " ",
          "300", " ", "κιλά", "!"},
         {"Δώστε το βάρος σας. ", "Από 30 έως 300 κιλά!"}},
    };
    for (const char* control : {"Text4", "Combo1"})
        for (const Row& row : rows)
            QTest::addRow("%s: %s", control, row.name)
                << QString::fromLatin1(control) << row.words << row.sentences;
}

void AccessibleTextTest::readsEveryOffsetAsAPlainText() {
    QFETCH(QString, field);
    QFETCH(QStringList, words);
    QFETCH(QStringList, sentences);
    const QString text = words.join(QString());
    QCOMPARE(sentences.join(QString()), text);
    QLineEdit* box = control(field);
    box->setText(text);
    const QStringList characters = charactersOf(text);
    const int count = static_cast<int>(characters.size());
    // The caret in the middle, where -2 reads.
    box->setCursorPosition(static_cast<int>(characters.mid(0, count / 2).join(QString()).size()));

    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(read);
    QCOMPARE(read->characterCount(), count);
    QCOMPARE(read->text(0, count), text);
    QCOMPARE(read->cursorPosition(), count / 2);

    const QList<std::pair<QAccessible::TextBoundaryType, QStringList>> kinds = {
        {QAccessible::CharBoundary, characters},
        {QAccessible::WordBoundary, words},
        {QAccessible::SentenceBoundary, sentences},
        {QAccessible::LineBoundary, text.isEmpty() ? QStringList{} : QStringList{text}},
    };
    for (const auto& [boundary, pieces] : kinds)
        for (Side side : {Side::At, Side::Before, Side::After})
            for (int offset = -2; offset <= count + 2; ++offset) {
                // As in Qt's text interfaces, -1 stands for the text's end and -2 for the caret.
                const int place = offset == -1 ? count : offset == -2 ? count / 2 : offset;
                const Answer asked = askedOf(read, side, offset, boundary);
                const Answer plain = plainAnswer(pieces, side, place, boundary);
                if (asked != plain)
                    QFAIL(qPrintable(QStringLiteral("offset %1, boundary %2, side %3: %4, not %5")
                                         .arg(offset)
                                         .arg(boundary)
                                         .arg(static_cast<int>(side))
                                         .arg(describe(asked))
                                         .arg(describe(plain))));
            }
}

void AccessibleTextTest::editsStayInsideTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit"); // insert, delete or replace
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::newRow("insert past the end") << "175"
                                         << "insert" << 6 << 6 << "0"
                                         << "1750";
    QTest::newRow("insert before the start") << "175"
                                             << "insert" << -3 << -3 << "0"
                                             << "0175";
    QTest::newRow("insert after a surrogate pair") << "😀5"
                                                   << "insert" << 1 << 1 << "7"
                                                   << "😀75";
    QTest::newRow("insert a nul") << "175"
                                  << "insert" << 3 << 3 << QString(QChar(0)) << "175";
    QTest::newRow("delete from before the start") << "175"
                                                  << "delete" << -5 << 2 << ""
                                                  << "5";
    QTest::newRow("delete past the end") << "175"
                                         << "delete" << 1 << INT_MAX << ""
                                         << "1";
    QTest::newRow("delete backwards") << "175"
                                      << "delete" << 2 << 0 << ""
                                      << "5";
    QTest::newRow("replace a surrogate pair") << "😀5"
                                              << "replace" << 0 << 1 << "7"
                                              << "75";
    QTest::newRow("replace past the end") << "175"
                                          << "replace" << 2 << 9 << "0   "
                                          << "170   ";
}

void AccessibleTextTest::editsStayInsideTheText() {
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QLineEdit* box = control(QStringLiteral("Text4"));
    box->setText(before);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* editor = reader->editableTextInterface();
    QVERIFY(editor);
    if (edit == u"insert")
        editor->insertText(start, inserted);
    else if (edit == u"delete")
        editor->deleteText(start, end);
    else
        editor->replaceText(start, end, inserted);
    QCOMPARE(box->text(), after);
    // The line, the sentence and the last word end where the text does.
    QAccessibleTextInterface* read = reader->textInterface();
    const int count = static_cast<int>(charactersOf(after).size());
    QCOMPARE(read->characterCount(), count);
    for (auto boundary :
         {QAccessible::LineBoundary, QAccessible::SentenceBoundary, QAccessible::WordBoundary}) {
        Answer last;
        last.text = read->textAtOffset(count, boundary, &last.start, &last.end);
        QVERIFY2(last.end == (count ? count : -1), qPrintable(describe(last)));
    }
}

void AccessibleTextTest::listAnswersEveryCell_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("entries");
    QTest::newRow("the menus") << "Form4" << 11;
    QTest::newRow("the health problems") << "Form5" << 6;
}

void AccessibleTextTest::listAnswersEveryCell() {
    QFETCH(QString, page);
    QFETCH(int, entries);
    screens::Screen& screen = putOnView(shell(), screenNamed(page));
    auto* list = find<screens::ChoiceList>(&screen, "Combo1");
    // The field inside the list bears the list's name.
    const QString listName = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
    QVERIFY(!listName.isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(list->lineEdit())->text(QAccessible::Name),
             listName);
    QAccessibleInterface* open = QAccessible::queryAccessibleInterface(list->view());
    QVERIFY(open);
    QAccessibleTableInterface* table = open->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), entries);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(open->childCount(), entries);

    // In range: each entry, found again as the same child.
    for (int row = 0; row < entries; ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        // The entry as it is heard, with its place in the list.
        QVERIFY(cell->text(QAccessible::Name).startsWith(screens::spokenForm(list->itemText(row))));
        QVERIFY(cell->text(QAccessible::Name)
                    .endsWith(QStringLiteral(", %1 από %2").arg(row + 1).arg(entries)));
        QCOMPARE(open->indexOfChild(cell), row);
        QCOMPARE(open->child(row), cell);
    }
    // Out of range: a cell of no row and no column, never a null a reader would read through.
    const QList<std::pair<int, int>> outside = {{0, 1},        {0, -1},      {-1, 0},
                                                {entries, 0},  {INT_MAX, 0}, {0, INT_MIN},
                                                {INT_MIN, -1}, {entries, 1}};
    for (const auto& [row, column] : outside) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        QVERIFY(!cell->isValid());
        QCOMPARE(place->rowExtent(), 0);
        QCOMPARE(place->columnExtent(), 0);
        QCOMPARE(place->rowIndex(), -1);
        QVERIFY(!place->isSelected());
        QVERIFY(!table->isRowSelected(row));
    }
    for (int index : {-2, -1, entries, entries + 1, INT_MAX})
        QCOMPARE(open->child(index), nullptr);
    // The view's viewport lies in the list too, as none of its entries.
    QCOMPARE(open->indexOfChild(QAccessible::queryAccessibleInterface(list->view()->viewport())),
             -1);
}

QTEST_MAIN(AccessibleTextTest)
#include "accessible_text_test.moc"

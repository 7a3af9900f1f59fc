// The results and the weekly menu on paper: the menu that offers them, the print and save
// dialogs answered by script, and the PDF files read back with poppler's tools.

#include "screen_test_support.h"

#include "content/menu_catalogue.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form6.h"
#include "screens/printing.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

using namespace testing_support;

namespace {

const QStringList MenuEntries{QStringLiteral("Εκτύπωση…"), QStringLiteral("Αποθήκευση ως PDF…")};
const QString ResultsHeading = QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ ΠΡΟΓΡΑΜΜΑΤΟΣ");

/// The standard output of `program` run with `arguments`; fails the test when it fails.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The page's text as poppler lays it out, line by line.
QStringList pdfLines(const QString& path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(u'\n');
}

/// The value of `field` in pdfinfo's report on `path`.
QString pdfInfo(const QString& path, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
}

/// "A4 portrait" or "A4 landscape" from pdfinfo's page size, or what it said otherwise.
QString pageShape(const QString& path) {
    const QString size = pdfInfo(path, QStringLiteral("Page size"));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts \\(A4\\)$")).match(size);
    if (!m.hasMatch())
        return size;
    return m.captured(1).toDouble() < m.captured(2).toDouble() ? QStringLiteral("A4 portrait")
                                                               : QStringLiteral("A4 landscape");
}

/// All of the page's words in one line, so that text that wrapped can be looked for whole.
QString flowed(const QStringList& lines) {
    return lines.join(u' ').simplified();
}

/// The table of a week read back from its laid-out text: cells[day][meal], each cell's
/// lines joined. Columns are found from the day headings, rows from the meal headings;
/// the caution under the table ends the last row.
QList<QStringList> readWeek(const QStringList& lines, const QStringList& days,
                            const QStringList& meals) {
    QList<QStringList> cells;
    qsizetype headingLine = -1;
    QList<qsizetype> centres;
    for (qsizetype i = 0; i < lines.size() && headingLine < 0; ++i) {
        QList<qsizetype> found;
        qsizetype from = 0;
        for (const QString& day : days) {
            const qsizetype at = lines[i].indexOf(day, from);
            if (at < 0)
                break;
            found << at + day.size() / 2;
            from = at + day.size();
        }
        if (found.size() == days.size()) {
            headingLine = i;
            centres = found;
        }
    }
    if (headingLine < 0)
        return cells;

    QList<qsizetype> rowStarts;
    for (const QString& meal : meals)
        for (qsizetype i = rowStarts.isEmpty() ? headingLine + 1 : rowStarts.last() + 1;
             i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(meal)) {
                rowStarts << i;
                break;
            }
    if (rowStarts.size() != meals.size())
        return cells;
    qsizetype end = rowStarts.last() + 1;
    while (end < lines.size() && !lines[end].contains(QStringLiteral("ιατρικό")) &&
           !lines[end].contains(QStringLiteral("σελίδα αυτή")))
        ++end;
    rowStarts << end;

    // Each run of words (poppler parts neighbouring cells by two blanks or more) belongs to
    // the column whose centre is nearest its own; the meal headings' column lies left of them.
    const qsizetype step = centres[1] - centres[0];
    centres.prepend(centres[0] - step);
    for (qsizetype d = 0; d < days.size(); ++d)
        cells << QStringList(meals.size());
    static const QRegularExpression run(QStringLiteral("\\S+(?: \\S+)*"));
    for (qsizetype m = 0; m < meals.size(); ++m)
        for (qsizetype i = rowStarts[m]; i < rowStarts[m + 1]; ++i) {
            QString line = lines[i];
            if (i == rowStarts[m]) // the meal's heading, however close the first cell's text
                line.replace(line.indexOf(meals[m]), meals[m].size(),
                             QString(meals[m].size(), u' '));
            for (const QRegularExpressionMatch& words : run.globalMatch(line)) {
                const qsizetype centre = words.capturedStart() + words.capturedLength() / 2;
                qsizetype nearest = 0;
                for (qsizetype c = 1; c < centres.size(); ++c)
                    if (qAbs(centres[c] - centre) < qAbs(centres[nearest] - centre))
                        nearest = c;
                if (nearest > 0) {
                    QString& cell = cells[nearest - 1][m];
                    cell = (cell + u' ' + words.captured()).simplified();
                }
            }
        }
    return cells;
}

QStringList texts(const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            list << action->text();
    return list;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultsOnPaper_data();
    void resultsOnPaper();
    void oversizedTableShrinksOntoOnePage();
    void weekOnPaper_data();
    void weekOnPaper();
    void ctrlPPrints_data();
    void ctrlPPrints();
    void cancelledDialogsWriteNothing();
    void menuEntries_data();
    void menuEntries();
    void unwritablePath_data();
    void unwritablePath();
    void proposedName_data();
    void proposedName();

  private:
    screens::Form3* assess(const QStringList& values);
    screens::Form6* showWeek(const QString& title);
    QMenu* rightClick(QWidget* screen, const char* over);
    void saveThroughMenu(QWidget* screen, const QString& path);
    void checkResults(const QString& pdf, const QStringList& lines);
    void checkWeek(const QString& pdf, const QString& title);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<Program> m_program;
};

void PrintingTest::initTestCase() {
    // Documents is looked for under a home of the test's own, so the user's is never touched.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    for (const char* tool : {"pdftotext", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils are missing: run scripts/install-deps");
}

void PrintingTest::init() {
    // A fresh program on its start screen and an empty folder for the files it writes.
    QLocale::setDefault(QLocale::c());
    m_out = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<Program>();
    m_program->shell->start();
}

void PrintingTest::cleanup() {
    m_program.reset();
    m_out.reset();
    QLocale::setDefault(QLocale::c());
}

screens::Form3* PrintingTest::assess(const QStringList& values) {
    screens::Shell& shell = *m_program->shell;
    click(find(&shell.screen<screens::Form1>(), "Command1"));
    screens::Form2* entry = &shell.screen<screens::Form2>();
    const char* names[] = {"Text1", "Text2", "Text3", "Text4"};
    for (int i = 0; i < 4; ++i) {
        auto* box = find<QLineEdit>(entry, names[i]);
        box->setFocus();
        type(box, values[i]);
    }
    click(find(entry, "Command1"));
    screens::Form3* results = &shell.screen<screens::Form3>();
    if (!QTest::qWaitForWindowExposed(results))
        qWarning("the results screen did not show");
    return results;
}

screens::Form6* PrintingTest::showWeek(const QString& title) {
    screens::Shell& shell = *m_program->shell;
    screens::Form6* week = &shell.screen<screens::Form6>();
    if (!week->isVisible())
        shell.move(shell.screen<screens::Form1>(), *week);
    week->showMenu(*kalozon::FindMenu(title.toStdU16String()));
    if (!QTest::qWaitForWindowExposed(week))
        qWarning("the weekly-menu screen did not show");
    return week;
}

/// Right-clicks the control named `over` (the bare background when null) through the
/// window, as the platform delivers a click, and returns the menu that opened.
QMenu* PrintingTest::rightClick(QWidget* screen, const char* over) {
    QPoint at(4, 4);
    if (over) {
        QWidget* control = find(screen, over);
        at = control->mapTo(screen, control->rect().center());
    }
    QTest::mouseClick(screen->window()->windowHandle(), Qt::RightButton, {},
                      screen->mapTo(screen->window(), at));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void PrintingTest::saveThroughMenu(QWidget* screen, const QString& path) {
    m_program->dialogs.savePath = path;
    QMenu* menu = rightClick(screen, nullptr);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
}

void PrintingTest::checkResults(const QString& pdf, const QStringList& lines) {
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(pageShape(pdf), QStringLiteral("A4 portrait"));
    const QString text = flowed(pdfLines(pdf));
    const QString date = screens::printedDate(QDate::currentDate());
    for (const QString& expected : QStringList{QStringLiteral("ΚΑΛΟΖΩΝ"), ResultsHeading} + lines)
        QVERIFY2(text.contains(expected.simplified()), qPrintable(expected + " in: " + text));
    QVERIFY2(text.contains(date) ||
                 text.contains(screens::printedDate(QDate::currentDate().addDays(-1))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("δεν αποτελεί ιατρικό βοήθημα")));
    QVERIFY(text.contains(QStringLiteral("συμβουλευτείτε πρώτα το γιατρό σας")));
}

void PrintingTest::checkWeek(const QString& pdf, const QString& title) {
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(pageShape(pdf), QStringLiteral("A4 landscape"));
    const QStringList lines = pdfLines(pdf);
    const QString text = flowed(lines);
    QVERIFY(text.startsWith(QStringLiteral("ΚΑΛΟΖΩΝ ") + title));
    QVERIFY(text.contains(QStringLiteral("δεν αποτελεί ιατρικό βοήθημα")));

    const QStringList days{"ΔΕΥΤΕΡΑ",   "ΤΡΙΤΗ",   "ΤΕΤΑΡΤΗ", "ΠΕΜΠΤΗ",
                           "ΠΑΡΑΣΚΕΥΗ", "ΣΑΒΒΑΤΟ", "ΚΥΡΙΑΚΗ"};
    const QStringList meals{"ΠΡΩΪΝΟ", "ΚΟΛΑΤΣΙΟ", "ΜΕΣΗΜΕΡΙΑΝΟ", "ΑΠΟΓΕΥΜΑΤΙΝΟ", "ΒΡΑΔΙΝΟ"};
    const QList<QStringList> read = readWeek(lines, days, meals);
    QVERIFY2(read.size() == days.size(), qPrintable(lines.join(u'\n')));
    const kalozon::WeeklyMenu& menu = *kalozon::FindMenu(title.toStdU16String());
    for (qsizetype d = 0; d < days.size(); ++d)
        for (qsizetype m = 0; m < meals.size(); ++m) {
            const QString expected = QString::fromStdU16String(
                                         std::u16string(menu.Cells[std::size_t(d)][std::size_t(m)]))
                                         .simplified();
            QVERIFY2(read[d][m] == expected,
                     qPrintable(QStringLiteral("%1 %2: \"%3\", expected \"%4\"")
                                    .arg(days[d], meals[m], read[d][m], expected)));
        }
}

void PrintingTest::resultsOnPaper_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("values"); // weight, height, age, activity
    QTest::newRow("man, point locale") << QLocale::c() << QStringList{"70", "175", "30", "2"};
    QTest::newRow("heavy woman, Greek locale")
        << QLocale(QLocale::Greek, QLocale::Greece) << QStringList{"131,5", "158", "67", "5"};
}

void PrintingTest::resultsOnPaper() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, values);
    QLocale::setDefault(locale);
    screens::Form3* results = assess(values);
    QStringList shown;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
        shown << find<QLabel>(results, name)->text();
    QVERIFY(!shown.contains(QString()));

    const QString pdf = m_out->filePath(QStringLiteral("results.pdf"));
    saveThroughMenu(results, pdf);
    QVERIFY2(m_program->dialogs.informed.isEmpty(),
             qPrintable(m_program->dialogs.informed.join(u'\n')));
    checkResults(pdf, shown);
}

void PrintingTest::oversizedTableShrinksOntoOnePage() {
    // Far more than a page holds at full size: every cell three times the longest of the
    // catalogue, the last one marked, so that a cut-off page loses it.
    screens::PrintedPage page{.heading = QStringLiteral("ΔΟΚΙΜΗ"),
                              .orientation = QPageLayout::Landscape};
    const QString longest =
        QStringLiteral("Ψωμί ολικής άλεσης με ταχίνι, μέλι, καρύδια και φρέσκα φρούτα εποχής ");
    for (int d = 0; d < 7; ++d) {
        page.columnHeadings << QStringLiteral("ΗΜΕΡΑ%1").arg(d + 1);
        page.cells << QStringList(5, longest.repeated(3));
    }
    for (int m = 0; m < 5; ++m)
        page.rowHeadings << QStringLiteral("ΓΕΥΜΑ%1").arg(m + 1);
    page.cells.last().last() += QStringLiteral("ΤΕΛΟΣΠΙΝΑΚΑ");

    const QString pdf = m_out->filePath(QStringLiteral("big.pdf"));
    {
        QPdfWriter writer(pdf);
        screens::setUpPage(page, writer);
        QVERIFY(screens::paintPage(page, writer, QDate(2026, 3, 25)));
    }
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(pageShape(pdf), QStringLiteral("A4 landscape"));
    const QString text = flowed(pdfLines(pdf));
    QVERIFY(text.startsWith(QStringLiteral("ΚΑΛΟΖΩΝ ΔΟΚΙΜΗ Τετάρτη 25 Μαρτίου 2026")));
    QVERIFY2(text.contains(QStringLiteral("ΤΕΛΟΣΠΙΝΑΚΑ")), qPrintable(text.right(300)));
    QVERIFY(text.endsWith(QStringLiteral("συμβουλευτείτε πρώτα το γιατρό σας.")));
    // Above the caution, not under it.
    QVERIFY(text.indexOf(QStringLiteral("ΤΕΛΟΣΠΙΝΑΚΑ")) <
            text.indexOf(QStringLiteral("Η σελίδα αυτή")));
}

void PrintingTest::weekOnPaper_data() {
    QTest::addColumn<QStringList>("shownBefore");
    QTest::addColumn<QString>("title");
    QTest::newRow("1900 calories") << QStringList{} << QStringLiteral("ΜΕΝΟY 1900 ΘΕΡΜΙΔΩΝ");
    QTest::newRow("1000 calories after 3500, afternoon snacks blank")
        << QStringList{QStringLiteral("ΜΕΝΟY 3500 ΘΕΡΜΙΔΩΝ")}
        << QStringLiteral("ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ");
    QTest::newRow("vegetarian") << QStringList{} << QStringLiteral("ΜΕΝΟY ΓΙΑ ΧΟΡΤΟΦΑΓΟΥΣ");
    QTest::newRow("diabetics") << QStringList{} << QStringLiteral("ΜΕΝΟY ΓΙΑ ΔΙΑΒΗΤΙΚΟΥΣ");
}

void PrintingTest::weekOnPaper() {
    QFETCH(QStringList, shownBefore);
    QFETCH(QString, title);
    for (const QString& before : shownBefore)
        showWeek(before);
    screens::Form6* week = showWeek(title);
    const QString pdf = m_out->filePath(QStringLiteral("week.pdf"));
    saveThroughMenu(week, pdf);
    QVERIFY(m_program->dialogs.informed.isEmpty());
    checkWeek(pdf, title);
}

void PrintingTest::ctrlPPrints_data() {
    QTest::addColumn<bool>("week");
    QTest::newRow("results") << false;
    QTest::newRow("week") << true;
}

void PrintingTest::ctrlPPrints() {
    QFETCH(bool, week);
    const QString title = QStringLiteral("ΜΕΝΟY 2400 ΘΕΡΜΙΔΩΝ");
    QWidget* screen =
        week ? static_cast<QWidget*>(showWeek(title)) : assess({"70", "175", "30", "2"});
    QVERIFY(QTest::qWaitForWindowActive(screen));
    const QString pdf = m_out->filePath(QStringLiteral("printed.pdf"));
    m_program->dialogs.printToPdf = pdf;
    QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, Qt::Key_P,
                    Qt::ControlModifier);
    QCOMPARE(m_program->dialogs.printDialogs, 1);
    QVERIFY(m_program->dialogs.informed.isEmpty());
    if (week) {
        checkWeek(pdf, title);
    } else {
        QStringList shown;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            shown << find<QLabel>(screen, name)->text();
        checkResults(pdf, shown);
    }
}

void PrintingTest::cancelledDialogsWriteNothing() {
    screens::Form3* results = assess({"70", "175", "30", "2"});
    QVERIFY(QTest::qWaitForWindowActive(results));
    QTest::keyClick(results, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_program->dialogs.printDialogs, 1);
    saveThroughMenu(results, QString());
    QCOMPARE(m_program->dialogs.proposedPaths.size(), 1);
    QVERIFY(QDir(m_out->path()).isEmpty());
    QVERIFY(m_program->dialogs.informed.isEmpty());
    QVERIFY(results->isVisible());
}

void PrintingTest::menuEntries_data() {
    QTest::addColumn<bool>("week");
    QTest::addColumn<QString>("over"); // a control's name; empty for the bare background
    QTest::addColumn<int>("key");      // 0 for a right-click
    QTest::newRow("results, a result line") << false << "Label1" << 0;
    QTest::newRow("results, the heading") << false << "Label6" << 0;
    QTest::newRow("results, a button") << false << "Command3" << 0;
    QTest::newRow("results, a picture") << false << "Image2" << 0;
    QTest::newRow("results, the background") << false << "" << 0;
    QTest::newRow("results, Menu key") << false << "" << int(Qt::Key_Menu);
    QTest::newRow("results, Shift+F10") << false << "" << int(Qt::Key_F10);
    QTest::newRow("week, a cell") << true << "Label30" << 0;
    QTest::newRow("week, a day") << true << "Label6" << 0;
    QTest::newRow("week, the title") << true << "Label1" << 0;
    QTest::newRow("week, a picture") << true << "Image3" << 0;
    QTest::newRow("week, the exit button") << true << "Command3" << 0;
    QTest::newRow("week, the background") << true << "" << 0;
    QTest::newRow("week, Menu key") << true << "" << int(Qt::Key_Menu);
}

void PrintingTest::menuEntries() {
    QFETCH(bool, week);
    QFETCH(QString, over);
    QFETCH(int, key);
    QWidget* screen = week ? static_cast<QWidget*>(showWeek(QStringLiteral("ΜΕΝΟY 1900 ΘΕΡΜΙΔΩΝ")))
                           : assess({"70", "175", "30", "2"});
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QMenu* menu = nullptr;
    if (key) {
        QWidget* focus = screen->focusWidget() ? screen->focusWidget() : screen;
        QTest::keyClick(focus, Qt::Key(key),
                        key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    } else {
        menu = rightClick(screen, over.isEmpty() ? nullptr : qPrintable(over));
    }
    QVERIFY(menu);
    QCOMPARE(texts(menu->actions()), MenuEntries);
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QKeySequence::Print));

    // Esc closes the menu and nothing is asked or written.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(m_program->dialogs.printDialogs, 0);
    QVERIFY(m_program->dialogs.proposedPaths.isEmpty());
    QVERIFY(screen->isVisible());

    // The first entry prints.
    menu = rightClick(screen, over.isEmpty() ? nullptr : qPrintable(over));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(m_program->dialogs.printDialogs, 1);
    QVERIFY(m_program->dialogs.proposedPaths.isEmpty());
}

void PrintingTest::unwritablePath_data() {
    QTest::addColumn<QString>("path"); // under the test's output folder
    QTest::addColumn<QString>("kept"); // a file there before, which must stay as it was
    QTest::newRow("folder that does not exist") << "missing/results.pdf"
                                                << "";
    QTest::newRow("a file taken for a folder") << "note.txt/results.pdf"
                                               << "note.txt";
    QTest::newRow("an existing folder as the file") << "folder.pdf"
                                                    << "";
}

void PrintingTest::unwritablePath() {
    QFETCH(QString, path);
    QFETCH(QString, kept);
    QDir out(m_out->path());
    QVERIFY(out.mkdir(QStringLiteral("folder.pdf")));
    if (!kept.isEmpty()) {
        QFile note(out.filePath(kept));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("kept");
    }
    screens::Form3* results = assess({"70", "175", "30", "2"});
    const QString before = find<QLabel>(results, "Label1")->text();
    const QString target = out.filePath(path);
    saveThroughMenu(results, target);

    QCOMPARE(m_program->dialogs.titles, QStringList{QStringLiteral("Error")});
    QCOMPARE(m_program->dialogs.informed.size(), 1);
    const QString message = m_program->dialogs.informed.first();
    QVERIFY2(message.startsWith(QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου")),
             qPrintable(message));
    QVERIFY(message.contains(QDir::toNativeSeparators(target)));
    QVERIFY(!QFileInfo(target).isFile());
    const QStringList left =
        kept.isEmpty() ? QStringList{"folder.pdf"} : QStringList{"folder.pdf", kept};
    QCOMPARE(out.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
    QVERIFY(QDir(out.filePath(QStringLiteral("folder.pdf"))).isEmpty());
    if (!kept.isEmpty()) {
        QFile note(out.filePath(kept));
        QVERIFY(note.open(QIODevice::ReadOnly));
        QCOMPARE(note.readAll(), QByteArray("kept"));
    }
    QVERIFY(results->isVisible());
    QCOMPARE(find<QLabel>(results, "Label1")->text(), before);
}

void PrintingTest::proposedName_data() {
    QTest::addColumn<bool>("week");
    QTest::addColumn<QString>("name");
    QTest::newRow("results") << false << ResultsHeading + ".pdf";
    QTest::newRow("week") << true << "ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ.pdf";
}

void PrintingTest::proposedName() {
    QFETCH(bool, week);
    QFETCH(QString, name);
    QWidget* screen =
        week ? static_cast<QWidget*>(showWeek(QStringLiteral("ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ")))
             : assess({"70", "175", "30", "2"});
    saveThroughMenu(screen, QString());
    QCOMPARE(m_program->dialogs.proposedPaths,
             QStringList{m_home.path() + QStringLiteral("/Documents/") + name});
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"

// The results and the weekly menu on paper: the menu that offers them, the print and save
// dialogs answered by script, and the PDF files read back with poppler's tools.

#include "gui_test.h"

#include "content/menu_catalogue.h"
#include "core/health_results.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form6.h"
#include "screens/printing/report.h"
#include "screens/printing/scale_layout.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <numeric>
#include <optional>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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

/// The page's text in the order it was drawn, line by line.
QStringList pdfDrawnLines(const QString& path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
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

/// The part of `text` after `from` and before the next `to`; empty when `from` is missing.
QString between(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(to, start + from.size());
    return text.mid(start + from.size(), end < 0 ? -1 : end - start - from.size());
}

/// True when each of `parts` is found in `text` after the one before it.
bool inOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            return false;
        from = at + part.size();
    }
    return true;
}

/// Everything under `root`, hidden or not, as paths relative to it, sorted.
QStringList tree(const QString& root) {
    QStringList found;
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        found << QDir(root).relativeFilePath(walk.next());
    found.sort();
    return found;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

/// While it lives, no file of this process may grow beyond `bytes`, and going beyond is an
/// error of the write instead of the end of the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

/// Mounts made from here on are this thread's own, unseen by the rest of the machine; false
/// when the process may not mount.
bool ownMounts() {
    static const bool own = unshare(CLONE_NEWNS) == 0 &&
                            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

/// A small disk of the test's own, 64 KiB of memory mounted on the folder `at`, read-only when
/// asked, while it lives; seen by this thread alone.
class SmallDisk {
  public:
    SmallDisk(const QString& at, bool readOnly) : m_at(QFile::encodeName(at)) {
        m_mounted = ownMounts() && mount("kalozon-test", m_at.constData(), "tmpfs",
                                         readOnly ? MS_RDONLY : 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            umount2(m_at.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    /// Fills the disk with the file at `path`, to the last byte.
    bool fill(const QString& path) {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

  private:
    QByteArray m_at;
    bool m_mounted = false;
};

/// Marks the folder at `path` as one that nobody, the administrator included, may change.
bool unchangeable(const QString& path) {
    const int folder = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    int flags = 0;
    bool done = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= FS_IMMUTABLE_FL;
    done = done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    close(folder);
    return done;
}

/// While it lives, this thread is refused what the permissions of files refuse, as any user
/// is: the administrator, who runs the tests here, may otherwise write anywhere.
class HeedPermissions {
  public:
    HeedPermissions() {
        m_read = syscall(SYS_capget, &m_header, m_before) == 0;
        if (!m_read)
            return;
        __user_cap_data_struct heeding[2] = {m_before[0], m_before[1]};
        heeding[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, heeding);
    }
    ~HeedPermissions() {
        if (m_read)
            syscall(SYS_capset, &m_header, m_before);
    }
    HeedPermissions(const HeedPermissions&) = delete;
    HeedPermissions& operator=(const HeedPermissions&) = delete;

  private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2]{};
    bool m_read = false;
};

/// While it lives, the process works in `folder`, and its HOME is `home`, or unset for none.
class Surroundings {
  public:
    Surroundings(const QString& folder, const std::optional<QByteArray>& home)
        : m_folder(QDir::currentPath()), m_home(qgetenv("HOME")) {
        if (!QDir::setCurrent(folder))
            qFatal("cannot work in %s", qPrintable(folder));
        if (home)
            qputenv("HOME", *home);
        else
            qunsetenv("HOME");
    }
    ~Surroundings() {
        QDir::setCurrent(m_folder);
        qputenv("HOME", m_home);
    }
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

  private:
    QString m_folder;
    QByteArray m_home;
};

/// A file that was there before a save, as it was.
const QByteArray OldFile = QByteArrayLiteral("%PDF-1.4 a results page saved last week\n");

/// How many pixels of the page at 50 dots per inch are dark: the ink on it.
qsizetype inkOn(const QString& pdf) {
    const QString picture = pdf + QStringLiteral(".pgm");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"),
         QStringLiteral("-singlefile"), pdf, pdf});
    const QImage page(picture);
    qsizetype dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

/// While it lives, the desktop's colours are `scheme`.
class DesktopColours {
  public:
    explicit DesktopColours(const QPalette& scheme) : m_before(QApplication::palette()) {
        QApplication::setPalette(scheme);
    }
    ~DesktopColours() { QApplication::setPalette(m_before); }
    DesktopColours(const DesktopColours&) = delete;
    DesktopColours& operator=(const DesktopColours&) = delete;

  private:
    QPalette m_before;
};

/// A dark scheme, as desktops offer: light text on dark windows and fields.
QPalette darkScheme() {
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return dark;
}

QStringList texts(const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            list << action->text();
    return list;
}

} // namespace

class PrintingTest : public GuiTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultsOnPaper_data();
    void resultsOnPaper();
    void printedFromWhatWasComputed_data();
    void printedFromWhatWasComputed();
    void scaleReadsClearly_data();
    void scaleReadsClearly();
    void oversizedTableShrinksOntoOnePage();
    void weekOnPaper_data();
    void weekOnPaper();
    void inkWhateverTheDesktopColours_data();
    void inkWhateverTheDesktopColours();
    void ctrlPPrints_data();
    void ctrlPPrints();
    void printerFailureSaidSo();
    void cancelledDialogsWriteNothing();
    void menuEntries_data();
    void menuEntries();
    void unwritablePath_data();
    void unwritablePath();
    void dialogComesBackWhereItWas_data();
    void dialogComesBackWhereItWas();
    void whatIsAlreadyThere_data();
    void whatIsAlreadyThere();
    void saveDialog_data();
    void saveDialog();
    void saveDialogOpensWhereLastLeft();
    void proposedName_data();
    void proposedName();

  private:
    screens::Form3* assess(const QStringList& values, bool woman = false);
    screens::Form3* enterData(const QStringList& values, bool woman = false);
    screens::Form6* showWeek(const QString& title);
    QMenu* rightClick(QWidget* screen, const char* over);
    void saveThroughMenu(QWidget* screen, const QString& path);
    void checkResults(const QString& pdf, const QStringList& expected);
    void checkWeek(const QString& pdf, const QString& title);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_out;
};

void PrintingTest::initTestCase() {
    GuiTest::initTestCase();
    // Documents is looked for under a home of the test's own, so the user's is never touched.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    for (const char* tool : {"pdftotext", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils are missing: run scripts/install-deps");
}

void PrintingTest::init() {
    // A fresh program on its start screen, an empty home and an empty folder for the files
    // it writes.
    QLocale::setDefault(QLocale::c());
    QVERIFY(QDir(m_home.path()).removeRecursively());
    QVERIFY(QDir().mkpath(m_home.path()));
    m_out = std::make_unique<QTemporaryDir>();
    GuiTest::init();
}

void PrintingTest::cleanup() {
    GuiTest::cleanup();
    m_out.reset();
    QLocale::setDefault(QLocale::c());
}

/// From the start screen to the results of `values` (weight, height, age, activity).
screens::Form3* PrintingTest::assess(const QStringList& values, bool woman) {
    click(find(&shell().page<screens::Form1>(), "Command1"));
    return enterData(values, woman);
}

/// On the data-entry screen, `values` typed and computed.
screens::Form3* PrintingTest::enterData(const QStringList& values, bool woman) {
    screens::Form2* entry = &shell().page<screens::Form2>();
    const char* names[] = {"Text1", "Text2", "Text3", "Text4"};
    for (int i = 0; i < 4; ++i) {
        auto* box = find<QLineEdit>(entry, names[i]);
        box->setFocus();
        type(box, values[i]);
    }
    if (woman)
        click(find(entry, "Option2"));
    click(find(entry, "Command1"));
    screens::Form3* results = &shell().page<screens::Form3>();
    if (!QTest::qWaitForWindowExposed(results))
        qWarning("the results screen did not show");
    return results;
}

screens::Form6* PrintingTest::showWeek(const QString& title) {
    screens::Form6* week = &shell().page<screens::Form6>();
    if (!week->isVisible())
        shell().move(shell().page<screens::Form1>(), *week);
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
    program().dialogs.savePath = path;
    QMenu* menu = rightClick(screen, nullptr);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
}

void PrintingTest::checkResults(const QString& pdf, const QStringList& expected) {
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(pageShape(pdf), QStringLiteral("A4 portrait"));
    const QString text = flowed(pdfLines(pdf));
    const QString date = screens::printedDate(QDate::currentDate());
    for (const QString& part : QStringList{QStringLiteral("ΚΑΛΟΖΩΝ"), ResultsHeading} + expected)
        QVERIFY2(text.contains(part.simplified()), qPrintable(part + " in: " + text));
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
    QTest::addColumn<QStringList>("values"); // weight, height, age, activity as typed
    QTest::addColumn<bool>("woman");
    QTest::addColumn<QStringList>("data");     // the data as read, each with what it is
    QTest::addColumn<QString>("meaning");      // of the activity level, as the legend words it
    QTest::addColumn<QString>("index");        // the index's mark on the scale
    QTest::addColumn<QStringList>("bounds");   // under the scale, lowest first
    QTest::addColumn<QString>("weight");       // the weight's mark on the line of weights
    QTest::addColumn<QString>("idealWeights"); // least, ideal, most
    const QStringList point{"18.5", "30", "35", "39", "40"};
    const QStringList comma{"18,5", "30", "35", "39", "40"};
    QTest::newRow("man, point locale")
        << QLocale::c() << QStringList{"70", "175", "30", "2"} << false
        << QStringList{"Βάρος 70 κιλά", "Ύψος 175 εκ.", "Ηλικία 30 ετών",
                       "Δραστηριότητα 2 (γυμνάζεστε ελαφριά 1-3 φορές την εβδομάδα)", "Φύλο Άνδρας"}
        << "γυμνάζεστε ελαφριά 1-3 φορές την εβδομάδα"
        << "Ο δείκτης σας: 22.9" << point << "Το βάρος σας: 70 κιλά"
        << "67 – 74 – 81 κιλά";
    // The weight's comma is its decimal point, as the assessment reads it.
    QTest::newRow("heavy woman, Greek locale, index beyond the scale")
        << QLocale(QLocale::Greek, QLocale::Greece) << QStringList{"131,5", "158", "67", "5"}
        << true
        << QStringList{"Βάρος 131,5 κιλά", "Ύψος 158 εκ.", "Ηλικία 67 ετών",
                       "Δραστηριότητα 5 (είστε αθλητής/ρια ή υπερβολικά δραστήριος/α)",
                       "Φύλο Γυναίκα"}
        << "είστε αθλητής/ρια ή υπερβολικά δραστήριος/α"
        << "Ο δείκτης σας: 52,7" << comma << "Το βάρος σας: 131,5 κιλά"
        << "50 – 55 – 60 κιλά";
    QTest::newRow("fractions, point locale")
        << QLocale::c() << QStringList{"70.5", "180", "45.5", "2.5"} << false
        << QStringList{"Βάρος 70.5 κιλά", "Ύψος 180 εκ.", "Ηλικία 45.5 ετών",
                       "Δραστηριότητα 2.5 (ανάμεσα στα επίπεδα 2 και 3)", "Φύλο Άνδρας"}
        << ""
        << "Ο δείκτης σας: 21.8" << point << "Το βάρος σας: 70.5 κιλά"
        << "70 – 78 – 86 κιλά";
    QTest::newRow("woman, German locale")
        << QLocale(QLocale::German, QLocale::Germany) << QStringList{"64", "170", "52", "3"} << true
        << QStringList{"Βάρος 64 κιλά", "Ύψος 170 εκ.", "Ηλικία 52 ετών",
                       "Δραστηριότητα 3 (γυμνάζεστε μέτρια 3 - 5 φορές την εβδομάδα)",
                       "Φύλο Γυναίκα"}
        << "γυμνάζεστε μέτρια 3 - 5 φορές την εβδομάδα"
        << "Ο δείκτης σας: 22,1" << comma << "Το βάρος σας: 64 κιλά"
        << "58 – 64 – 70 κιλά";
}

void PrintingTest::resultsOnPaper() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, values);
    QFETCH(bool, woman);
    QFETCH(QStringList, data);
    QFETCH(QString, meaning);
    QFETCH(QString, index);
    QFETCH(QStringList, bounds);
    QFETCH(QString, weight);
    QFETCH(QString, idealWeights);
    QLocale::setDefault(locale);
    screens::Form3* results = assess(values, woman);
    QStringList shown;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
        shown << find<QLabel>(results, name)->text();
    QVERIFY(!shown.contains(QString()));

    const QString pdf = m_out->filePath(QStringLiteral("results.pdf"));
    saveThroughMenu(results, pdf);
    QVERIFY2(program().dialogs.informed.isEmpty(),
             qPrintable(program().dialogs.informed.join(u'\n')));
    // Nothing shows that the file was written: a screen reader is told, by its name.
    QCOMPARE(lastAnnouncement(shell().window()),
             QStringLiteral("Το αρχείο «results.pdf» αποθηκεύτηκε στο φάκελο «%1».")
                 .arg(QDir::toNativeSeparators(m_out->path())));
    // The data as read, under the heading, then the lines.
    checkResults(pdf, shown + data);
    const QString laidOut = flowed(pdfLines(pdf));
    QVERIFY2(inOrder(laidOut, {ResultsHeading, data.first(), data.last(),
                               shown.first().simplified(), shown.last().simplified()}),
             qPrintable(laidOut));
    // The activity's meaning is the data-entry screen's, whatever the spaces around dashes.
    if (!meaning.isEmpty()) {
        static const QRegularExpression dash(QStringLiteral("\\s*-\\s*"));
        const QString legend = find<QLabel>(&shell().page<screens::Form2>(), "Label12")
                                   ->text()
                                   .simplified()
                                   .replace(dash, QStringLiteral("-"));
        QVERIFY2(legend.contains(QString(meaning).replace(dash, QStringLiteral("-"))),
                 qPrintable(legend));
    }

    // The scale, as drawn: the categories lowest first, the bounds between them, the index;
    // then the line of weights with the ideal ones.
    const QString drawn = flowed(pdfDrawnLines(pdf));
    const QString scale = between(drawn, QStringLiteral("Δείκτης Μάζας Σώματος (Δ.Μ.Σ.)"),
                                  QStringLiteral("Βάρος και ιδανικό βάρος"));
    QStringList categories;
    for (const kalozon::BodyCategory category : kalozon::BodyCategories)
        categories << screens::toQString(kalozon::Label(category));
    QVERIFY2(inOrder(scale, categories + bounds), qPrintable(scale));
    QVERIFY2(scale.contains(index), qPrintable(scale));
    const QString weights =
        between(drawn, QStringLiteral("Βάρος και ιδανικό βάρος"), QStringLiteral("Η σελίδα αυτή"));
    QVERIFY2(weights.contains(weight), qPrintable(weights));
    QVERIFY2(weights.contains(QStringLiteral("Ιδανικό βάρος για σας: ") + idealWeights),
             qPrintable(weights));
}

void PrintingTest::printedFromWhatWasComputed_data() {
    QTest::addColumn<QString>("after");       // what happens after the first assessment
    QTest::addColumn<QStringList>("printed"); // on the page
    QTest::addColumn<QStringList>("absent");  // nowhere on the page
    const QString firstLine = QStringLiteral("Ο Δείκτης Μάζας του Σώματός σας είναι : 22.9");
    const QStringList firstData{"Βάρος 70 κιλά", "Ύψος 175 εκ.", "Φύλο Άνδρας"};
    // What the screen shows is not read back: the page is made of what was computed.
    QTest::newRow("the result lines written over")
        << "written over" << QStringList{firstLine} + firstData << QStringList{"ΑΛΛΟ ΚΕΙΜΕΝΟ"};
    QTest::newRow("new data asked for")
        << "new data" << QStringList{}
        << QStringList{firstLine,         "Βάρος",
                       "Τα στοιχεία σας", "Δείκτης Μάζας Σώματος (Δ.Μ.Σ.)",
                       "ΕΛΛΙΠΟΒΑΡΗΣ",     "Ιδανικό βάρος"};
    QTest::newRow("assessed again")
        << "again"
        << QStringList{"Ο Δείκτης Μάζας του Σώματός σας είναι : 22.1", "Βάρος 58 κιλά",
                       "Ύψος 162 εκ.", "Φύλο Γυναίκα", "Ιδανικό βάρος για σας: 52 – 58 – 64 κιλά"}
        << QStringList{firstLine, "Βάρος 70 κιλά", "Άνδρας"};
}

void PrintingTest::printedFromWhatWasComputed() {
    QFETCH(QString, after);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, absent);
    screens::Form3* results = assess({"70", "175", "30", "2"});
    if (after == QStringLiteral("written over")) {
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            find<QLabel>(results, name)->setText(QStringLiteral("ΑΛΛΟ ΚΕΙΜΕΝΟ"));
    } else {
        click(find(results, "Command1"));
        QVERIFY(QTest::qWaitForWindowExposed(&shell().page<screens::Form2>()));
        if (after == QStringLiteral("again"))
            results = enterData({"58", "162", "41", "4"}, true);
        else
            putOnView(shell(), screens::ScreenId::Form3);
    }
    QVERIFY(results->isVisible());
    const QString pdf = m_out->filePath(QStringLiteral("results.pdf"));
    saveThroughMenu(results, pdf);
    QVERIFY(program().dialogs.informed.isEmpty());
    checkResults(pdf, printed);
    const QString text = flowed(pdfLines(pdf)) + u' ' + flowed(pdfDrawnLines(pdf));
    for (const QString& part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part + " in: " + text));
}

void PrintingTest::scaleReadsClearly_data() {
    QTest::addColumn<QStringList>("values"); // weight, height, age, activity as typed
    QTest::addColumn<bool>("woman");
    // The ends of what may be typed, and weights on, near and far from the ideal ones.
    QTest::newRow("30 kg, 220 cm, man") << QStringList{"30", "220", "30", "2"} << false;
    QTest::newRow("300 kg, 100 cm, woman") << QStringList{"300", "100", "30", "2"} << true;
    QTest::newRow("300 kg, 220 cm, man") << QStringList{"300", "220", "30", "2"} << false;
    QTest::newRow("30 kg, 100 cm, woman") << QStringList{"30", "100", "30", "2"} << true;
    QTest::newRow("300 kg, 100 cm, man") << QStringList{"300", "100", "80", "5"} << false;
    QTest::newRow("30 kg, 220 cm, woman") << QStringList{"30", "220", "18", "1"} << true;
    QTest::newRow("the ideal weight, 220 cm, man") << QStringList{"116", "220", "30", "2"} << false;
    QTest::newRow("the least ideal weight, 150 cm, woman")
        << QStringList{"45", "150", "30", "2"} << true;
    QTest::newRow("70 kg, 175 cm, man") << QStringList{"70", "175", "30", "2"} << false;
}

void PrintingTest::scaleReadsClearly() {
    QFETCH(QStringList, values);
    QFETCH(bool, woman);
    screens::Form3* results = assess(values, woman);
    const screens::PrintedPage page = results->printedPage();
    QVERIFY(page.scale);

    // No text over another, no mark through a text, and all of it in the scale's room, as
    // laid out across the page.
    QList<QRectF> texts;
    QList<QRectF> marked; // the lines and pointers at the person's index and weight
    QRectF room;
    {
        QPdfWriter pdf(m_out->filePath(QStringLiteral("scale.pdf")));
        screens::setUpPage(page, pdf);
        const qreal pt = pdf.logicalDpiY() / 72.0;
        room = QRectF(0, 0, pdf.width(), screens::IndexScaleHeight * pt);
        using Kind = screens::ScalePiece::Kind;
        for (const screens::ScalePiece& piece :
             screens::layOutScale(*page.scale, room.width(), pt, pdf)) {
            if (piece.kind == Kind::Text)
                texts << piece.used;
            else if (piece.kind == Kind::Mark || piece.kind == Kind::Pointer)
                marked << piece.rect;
        }
    }
    QVERIFY(texts.size() > 16);
    QCOMPARE(marked.size(), 4);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF& text = texts[i];
        QVERIFY2(room.contains(text), qPrintable(QStringLiteral("text %1 out of the room").arg(i)));
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!text.intersects(texts[j]),
                     qPrintable(QStringLiteral("texts %1 and %2 meet").arg(i).arg(j)));
        for (qsizetype j = 0; j < marked.size(); ++j)
            QVERIFY2(!text.intersects(marked[j]),
                     qPrintable(QStringLiteral("mark %1 crosses text %2").arg(j).arg(i)));
    }

    // On the page saved, the weights are on a scale of round kilograms: after the ideal
    // weights, at least three numbers, rising, all multiples of 1, 2 or 5 times a power of ten.
    const QString pdf = m_out->filePath(QStringLiteral("results.pdf"));
    saveThroughMenu(results, pdf);
    QString weights = between(flowed(pdfDrawnLines(pdf)), page.scale->weightText,
                              QStringLiteral("Ιδανικό βάρος"));
    const QString ideal = page.scale->idealWeightTexts[0] + u' ' + page.scale->idealWeightTexts[1] +
                          u' ' + page.scale->idealWeightTexts[2];
    QVERIFY2(weights.trimmed().startsWith(ideal + u' '), qPrintable(weights));
    weights = weights.trimmed().mid(ideal.size());
    QList<int> marks;
    int step = 0;
    for (const QString& number : weights.split(u' ', Qt::SkipEmptyParts)) {
        bool whole = false;
        marks << number.toInt(&whole);
        QVERIFY2(whole, qPrintable(weights));
        step = std::gcd(step, marks.last());
    }
    QVERIFY2(marks.size() >= 3 && std::is_sorted(marks.begin(), marks.end()) &&
                 std::adjacent_find(marks.begin(), marks.end()) == marks.end(),
             qPrintable(weights));
    while (step % 10 == 0)
        step /= 10;
    QVERIFY2(step == 1 || step == 2 || step == 5, qPrintable(weights));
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
    QTest::addColumn<bool>("writtenOver"); // every text on the screen changed before printing
    QTest::newRow("1900 calories")
        << QStringList{} << QStringLiteral("ΜΕΝΟY 1900 ΘΕΡΜΙΔΩΝ") << false;
    QTest::newRow("1000 calories after 3500, afternoon snacks blank")
        << QStringList{QStringLiteral("ΜΕΝΟY 3500 ΘΕΡΜΙΔΩΝ")}
        << QStringLiteral("ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ") << false;
    QTest::newRow("vegetarian") << QStringList{} << QStringLiteral("ΜΕΝΟY ΓΙΑ ΧΟΡΤΟΦΑΓΟΥΣ")
                                << false;
    QTest::newRow("diabetics") << QStringList{} << QStringLiteral("ΜΕΝΟY ΓΙΑ ΔΙΑΒΗΤΙΚΟΥΣ") << false;
    // What the screen shows is not read back: the page is made of the menu on view.
    QTest::newRow("1000 calories, the screen's texts written over")
        << QStringList{} << QStringLiteral("ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ") << true;
}

void PrintingTest::weekOnPaper() {
    QFETCH(QStringList, shownBefore);
    QFETCH(QString, title);
    QFETCH(bool, writtenOver);
    for (const QString& before : shownBefore)
        showWeek(before);
    screens::Form6* week = showWeek(title);
    const QString other = QStringLiteral("ΑΛΛΟ ΚΕΙΜΕΝΟ");
    if (writtenOver)
        for (QLabel* label : week->findChildren<QLabel*>())
            label->setText(other);
    const QString pdf = m_out->filePath(QStringLiteral("week.pdf"));
    saveThroughMenu(week, pdf);
    QVERIFY(program().dialogs.informed.isEmpty());
    checkWeek(pdf, title);
    QVERIFY(!flowed(pdfLines(pdf)).contains(other));
}

void PrintingTest::inkWhateverTheDesktopColours_data() {
    QTest::addColumn<bool>("week");
    QTest::newRow("results") << false;
    QTest::newRow("week") << true;
}

void PrintingTest::inkWhateverTheDesktopColours() {
    QFETCH(bool, week);
    const QString title = QStringLiteral("ΜΕΝΟY 1900 ΘΕΡΜΙΔΩΝ");
    QWidget* screen =
        week ? static_cast<QWidget*>(showWeek(title)) : assess({"70", "175", "30", "2"});
    const QString light = m_out->filePath(QStringLiteral("light.pdf"));
    const QString dark = m_out->filePath(QStringLiteral("dark.pdf"));
    saveThroughMenu(screen, light);
    {
        const DesktopColours colours(darkScheme());
        saveThroughMenu(screen, dark);
    }
    QVERIFY(program().dialogs.informed.isEmpty());
    // The same page, all of it, and in as much ink.
    if (week) {
        checkWeek(dark, title);
    } else {
        QStringList shown;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            shown << find<QLabel>(screen, name)->text();
        checkResults(dark, shown);
    }
    QCOMPARE(flowed(pdfLines(dark)), flowed(pdfLines(light)));
    const qsizetype inkLight = inkOn(light);
    const qsizetype inkDark = inkOn(dark);
    QVERIFY(inkLight > 0);
    // A date printed a day later may differ by a few letters.
    QVERIFY2(inkDark * 100 >= inkLight * 99,
             qPrintable(QStringLiteral("%1 dark pixels on a dark desktop, %2 on a light one")
                            .arg(inkDark)
                            .arg(inkLight)));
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
    program().dialogs.printToPdf = pdf;
    QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, Qt::Key_P,
                    Qt::ControlModifier);
    QCOMPARE(program().dialogs.printDialogs, 1);
    QVERIFY(program().dialogs.informed.isEmpty());
    if (week) {
        checkWeek(pdf, title);
    } else {
        QStringList shown;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            shown << find<QLabel>(screen, name)->text();
        checkResults(pdf, shown);
    }
}

void PrintingTest::printerFailureSaidSo() {
    screens::Form3* results = assess({"70", "175", "30", "2"});
    QVERIFY(QTest::qWaitForWindowActive(results));
    // A printer that cannot take the page: a PDF file in a folder that does not exist.
    program().dialogs.printToPdf = m_out->filePath(QStringLiteral("missing/printed.pdf"));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QTest::keyClick(results, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(program().dialogs.titles, QStringList{QStringLiteral("Εκτύπωση")});
    QCOMPARE(program().dialogs.informed,
             QStringList{QStringLiteral(
                 "Η εκτύπωση δεν ήταν δυνατή. Ελέγξτε τον εκτυπωτή και δοκιμάστε ξανά.")});
    QVERIFY(QDir(m_out->path()).isEmpty());
}

void PrintingTest::cancelledDialogsWriteNothing() {
    screens::Form3* results = assess({"70", "175", "30", "2"});
    QVERIFY(QTest::qWaitForWindowActive(results));
    QTest::keyClick(results, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(program().dialogs.printDialogs, 1);
    saveThroughMenu(results, QString());
    QCOMPARE(program().dialogs.proposedPaths.size(), 1);
    QVERIFY(QDir(m_out->path()).isEmpty());
    QVERIFY(program().dialogs.informed.isEmpty());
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
    // From the keyboard the menu starts on its first entry, which a screen reader says; a
    // click opens it with none marked.
    QCOMPARE(menu->activeAction(), key ? menu->actions().first() : nullptr);

    // Esc closes the menu and nothing is asked or written.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(program().dialogs.printDialogs, 0);
    QVERIFY(program().dialogs.proposedPaths.isEmpty());
    QVERIFY(screen->isVisible());

    // The first entry prints.
    menu = rightClick(screen, over.isEmpty() ? nullptr : qPrintable(over));
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(program().dialogs.printDialogs, 1);
    QVERIFY(program().dialogs.proposedPaths.isEmpty());
}

void PrintingTest::unwritablePath_data() {
    QTest::addColumn<QString>("path");   // under the test's output folder
    QTest::addColumn<QString>("there");  // what the test makes there first
    QTest::addColumn<QString>("reason"); // after the file's name in the one message; %1 is the
                                         // output folder
    const QString noFolder =
        QStringLiteral("Ο φάκελος «%1» δεν υπάρχει. Επιλέξτε έναν φάκελο που υπάρχει.");
    const QString noLeave =
        QStringLiteral("Δεν επιτρέπεται η εγγραφή στο φάκελο «%1». Επιλέξτε άλλο φάκελο.");
    QTest::newRow("folder that does not exist") << "missing/results.pdf"
                                                << "" << noFolder.arg(QStringLiteral("%1/missing"));
    QTest::newRow("a file taken for a folder")
        << "note.txt/results.pdf"
        << "note.txt" << noFolder.arg(QStringLiteral("%1/note.txt"));
    QTest::newRow("an existing folder as the file")
        << "folder.pdf"
        << ""
        << QStringLiteral("Με αυτό το όνομα υπάρχει ήδη κάτι που δεν είναι αρχείο, όπως ένας "
                          "φάκελος. Δώστε άλλο όνομα.");
    QTest::newRow("folder without leave to write")
        << "locked/results.pdf"
        << "locked folder" << noLeave.arg(QStringLiteral("%1/locked"));
    QTest::newRow("full disk") << "disk/results.pdf"
                               << "full disk"
                               << QStringLiteral("Δεν υπάρχει αρκετός ελεύθερος χώρος στο δίσκο. "
                                                 "Ελευθερώστε χώρο ή επιλέξτε άλλο δίσκο.");
    QTest::newRow("read-only disk")
        << "disk/results.pdf"
        << "read-only disk"
        << QStringLiteral("Ο δίσκος επιτρέπει μόνο ανάγνωση. Επιλέξτε άλλο δίσκο.");
    QTest::newRow("folder that may not change")
        << "disk/fixed/results.pdf"
        << "unchangeable folder" << noLeave.arg(QStringLiteral("%1/disk/fixed"));
}

void PrintingTest::unwritablePath() {
    QFETCH(QString, path);
    QFETCH(QString, there);
    QFETCH(QString, reason);
    QDir out(m_out->path());
    QVERIFY(out.mkdir(QStringLiteral("folder.pdf")));
    if (there == QStringLiteral("note.txt"))
        write(out.filePath(there), "kept");
    if (there == QStringLiteral("locked folder")) {
        QVERIFY(out.mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(out.filePath(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }
    std::optional<SmallDisk> disk;
    if (there.contains(QStringLiteral("disk")) || there.contains(QStringLiteral("unchangeable"))) {
        QVERIFY(out.mkdir(QStringLiteral("disk")));
        disk.emplace(out.filePath(QStringLiteral("disk")),
                     there == QStringLiteral("read-only disk"));
        if (!disk->mounted())
            QSKIP("a disk of the test's own needs the right to mount one, the administrator's");
        if (there == QStringLiteral("full disk"))
            QVERIFY(disk->fill(out.filePath(QStringLiteral("disk/filler"))));
        if (there == QStringLiteral("unchangeable folder")) {
            QVERIFY(out.mkdir(QStringLiteral("disk/fixed")));
            QVERIFY(unchangeable(out.filePath(QStringLiteral("disk/fixed"))));
        }
    }
    const QStringList before = tree(out.path());
    screens::Form3* results = assess({"70", "175", "30", "2"});
    const QString shown = find<QLabel>(results, "Label1")->text();
    const QString target = out.filePath(path);
    {
        const HeedPermissions asAUser;
        saveThroughMenu(results, target);
    }

    const ScriptedDialogs& dialogs = program().dialogs;
    QCOMPARE(dialogs.titles, QStringList{QStringLiteral("Αποθήκευση ως PDF")});
    QCOMPARE(dialogs.informed,
             QStringList{QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1». %2")
                             .arg(QDir::toNativeSeparators(target),
                                  QString(reason).replace(QStringLiteral("%1"), out.path()))});
    // The dialog came back on the same folder and name, and its Cancel ended the save.
    QCOMPARE(dialogs.proposedPaths.size(), 2);
    QCOMPARE(dialogs.proposedPaths.last(), target);
    // Nothing new, not even a file written aside, and what was there as it was.
    QCOMPARE(tree(out.path()), before);
    if (there == QStringLiteral("note.txt"))
        QCOMPARE(contents(out.filePath(there)), QByteArray("kept"));
    QVERIFY(results->isVisible());
    QCOMPARE(find<QLabel>(results, "Label1")->text(), shown);
}

void PrintingTest::dialogComesBackWhereItWas_data() {
    QTest::addColumn<bool>("fullDisk"); // else a folder two levels deep that does not exist
    QTest::newRow("full disk") << true;
    QTest::newRow("folders that do not exist") << false;
}

void PrintingTest::dialogComesBackWhereItWas() {
    QFETCH(bool, fullDisk);
    const QDir out(m_out->path());
    QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
    std::optional<SmallDisk> disk;
    QString folder = out.filePath(QStringLiteral("missing/deeper"));
    if (fullDisk) {
        folder = out.filePath(QStringLiteral("disk"));
        QVERIFY(out.mkdir(QStringLiteral("disk")));
        disk.emplace(folder, false);
        if (!disk->mounted())
            QSKIP("a disk of the test's own needs the right to mount one, the administrator's");
        QVERIFY(disk->fill(out.filePath(QStringLiteral("disk/filler"))));
    }
    ScriptedDialogs& dialogs = program().dialogs;
    dialogs.realSaveDialogs = true;
    // The name typed into the first dialog; the second is taken as it opens, with Enter.
    dialogs.typedNames = {folder + QStringLiteral("/report"), QString()};
    saveThroughMenu(assess({"70", "175", "30", "2"}), QString());

    QCOMPARE(dialogs.stuckDialogs, 0);
    const QString message =
        QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1». ")
            .arg(QDir::toNativeSeparators(folder + QStringLiteral("/report.pdf")));
    const QString documents = QDir(m_home.path()).filePath(QStringLiteral("Documents"));
    if (fullDisk) {
        // On the same folder and name, which failed the same way again; then Esc.
        QCOMPARE(dialogs.dialogFolders, (QStringList{documents, folder, folder}));
        QCOMPARE(dialogs.informed.size(), 2);
        QVERIFY2(dialogs.informed.first().startsWith(message),
                 qPrintable(dialogs.informed.first()));
        QCOMPARE(dialogs.informed.last(), dialogs.informed.first());
        QCOMPARE(tree(folder), QStringList{QStringLiteral("filler")});
    } else {
        // On the same name in the nearest folder there is, where it was written.
        QCOMPARE(dialogs.dialogFolders, (QStringList{documents, out.path()}));
        QCOMPARE(dialogs.informed.size(), 1);
        QVERIFY2(dialogs.informed.first().startsWith(message),
                 qPrintable(dialogs.informed.first()));
        QCOMPARE(tree(out.path()), QStringList{QStringLiteral("report.pdf")});
        QCOMPARE(pdfInfo(out.filePath(QStringLiteral("report.pdf")), QStringLiteral("Pages")),
                 QStringLiteral("1"));
    }
}

void PrintingTest::whatIsAlreadyThere_data() {
    QTest::addColumn<QString>("typed");       // the name the save dialog returns
    QTest::addColumn<QString>("there");       // what is already at "report.pdf" before the save
    QTest::addColumn<QList<bool>>("answers"); // to the questions asked
    QTest::addColumn<bool>("asked");          // whether to replace the file
    QTest::addColumn<bool>("written");        // "report.pdf" is a new page
    QTest::addColumn<QString>("message");     // part of the one message; empty for none
    QTest::addColumn<bool>("dialogAgain");    // the save dialog came back on the name refused
    const QString tooBig = QStringLiteral("Το αρχείο ξεπερνά το μέγιστο μέγεθος αρχείου");
    const QString notAFile = QStringLiteral("δεν είναι αρχείο");
    const QString readOnly = QStringLiteral("επιτρέπει μόνο ανάγνωση");
    QTest::newRow("new name without .pdf")
        << "report"
        << "nothing" << QList<bool>{} << false << true << "" << false;
    QTest::newRow("name without .pdf over a PDF, kept")
        << "report"
        << "PDF" << QList<bool>{false} << true << false << "" << true;
    QTest::newRow("name without .pdf over a PDF, replaced")
        << "report"
        << "PDF" << QList<bool>{true} << true << true << "" << false;
    QTest::newRow("whole name over a PDF, kept")
        << "report.pdf"
        << "PDF" << QList<bool>{false} << true << false << "" << true;
    // Refused even where permissions are not enforced, as for the administrator.
    QTest::newRow("read-only file")
        << "report"
        << "read-only file" << QList<bool>{true} << false << false << readOnly << true;
    QTest::newRow("link to a device node")
        << "report"
        << "link to a device node" << QList<bool>{true} << false << false << notAFile << true;
    QTest::newRow("folder") << "report"
                            << "folder" << QList<bool>{true} << false << false << notAFile << true;
    QTest::newRow("link to a folder")
        << "report"
        << "link to a folder" << QList<bool>{true} << false << false << notAFile << true;
    QTest::newRow("name longer than the file system takes")
        << QString(300, QChar(u'α')) << "nothing" << QList<bool>{} << false << false
        << "πολύ μεγάλο" << true;
    QTest::newRow("write failing after the file opened")
        << "report"
        << "file size limit" << QList<bool>{} << false << false << tooBig << true;
}

void PrintingTest::whatIsAlreadyThere() {
    QFETCH(QString, typed);
    QFETCH(QString, there);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    QFETCH(QString, message);
    QFETCH(bool, dialogAgain);
    const QDir out(m_out->path());
    const QString target = out.filePath(QStringLiteral("report.pdf"));
    QString node;
    struct stat nodeBefore {};
    if (there == QStringLiteral("PDF") || there == QStringLiteral("read-only file"))
        write(target, OldFile);
    if (there == QStringLiteral("read-only file"))
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
    if (there == QStringLiteral("link to a device node")) {
        // A node of the test's own where it may make one, so that a save that replaced it
        // would spoil nothing else; where it may not, nobody may replace /dev/null either.
        node = out.filePath(QStringLiteral("null"));
        if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            node = QStringLiteral("/dev/null");
        QCOMPARE(stat(QFile::encodeName(node).constData(), &nodeBefore), 0);
        QVERIFY(QFile::link(node, target));
    }
    if (there == QStringLiteral("folder"))
        QVERIFY(out.mkdir(QStringLiteral("report.pdf")));
    if (there == QStringLiteral("link to a folder")) {
        QVERIFY(out.mkdir(QStringLiteral("folder")));
        QVERIFY(QFile::link(out.filePath(QStringLiteral("folder")), target));
    }
    const QStringList before = tree(out.path());

    screens::Form3* results = assess({"70", "175", "30", "2"});
    program().dialogs.answers = answers;
    {
        std::optional<FileSizeLimit> limit;
        if (there == QStringLiteral("file size limit"))
            limit.emplace(4096);
        saveThroughMenu(results, out.filePath(typed));
    }

    const ScriptedDialogs& dialogs = program().dialogs;
    QCOMPARE(dialogs.confirmed,
             asked ? QStringList{QStringLiteral(
                         "Το αρχείο «report.pdf» υπάρχει ήδη. Θέλετε να αντικατασταθεί;")}
                   : QStringList{});
    if (message.isEmpty()) {
        QVERIFY2(dialogs.informed.isEmpty(), qPrintable(dialogs.informed.join(u'\n')));
    } else {
        QCOMPARE(dialogs.informed.size(), 1);
        QVERIFY2(dialogs.informed.first().startsWith(
                     QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου")) &&
                     dialogs.informed.first().contains(message),
                 qPrintable(dialogs.informed.first()));
    }
    // Back on the name refused, so that another may be typed; cancelled here.
    QCOMPARE(dialogs.proposedPaths.size(), dialogAgain ? 2 : 1);
    if (dialogAgain && message != QStringLiteral("πολύ μεγάλο"))
        QCOMPARE(dialogs.proposedPaths.last(), target);

    if (written) {
        QCOMPARE(contents(target).left(5), QByteArray("%PDF-"));
        QCOMPARE(pdfInfo(target, QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(tree(out.path()), QStringList{"report.pdf"});
        return;
    }
    // Nothing new, not even a file written aside, and what was there as it was.
    QCOMPARE(tree(out.path()), before);
    if (there == QStringLiteral("PDF") || there == QStringLiteral("read-only file"))
        QCOMPARE(contents(target), OldFile);
    if (there == QStringLiteral("read-only file"))
        QCOMPARE(QFileInfo(target).permissions() &
                     (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    if (!node.isEmpty()) {
        QCOMPARE(QFileInfo(target).symLinkTarget(), node);
        struct stat nodeAfter {};
        QCOMPARE(stat(QFile::encodeName(node).constData(), &nodeAfter), 0);
        QVERIFY(S_ISCHR(nodeAfter.st_mode));
        QCOMPARE(nodeAfter.st_rdev, nodeBefore.st_rdev);
        QCOMPARE(nodeAfter.st_ino, nodeBefore.st_ino);
    }
    if (there.contains(QStringLiteral("folder")))
        QVERIFY(QFileInfo(target).isDir());
}

void PrintingTest::saveDialog_data() {
    QTest::addColumn<bool>("oldFile");        // "report.pdf" is in Documents before the save
    QTest::addColumn<QString>("typed");       // into the dialog's name box, then Enter
    QTest::addColumn<QList<bool>>("answers"); // to the questions asked
    QTest::addColumn<bool>("asked");          // whether to replace "report.pdf"
    QTest::addColumn<QString>("written");     // the file written in Documents; empty for none
    QTest::addColumn<QString>("message");     // part of the one message; empty for none
    QTest::newRow("new name") << false << "νέο" << QList<bool>{} << false << "νέο.pdf"
                              << "";
    QTest::newRow("name without .pdf over a PDF, kept")
        << true << "report" << QList<bool>{false} << true << ""
        << "";
    QTest::newRow("name without .pdf over a PDF, replaced")
        << true << "report" << QList<bool>{true} << true << "report.pdf"
        << "";
    QTest::newRow("name longer than the file system takes")
        << false << QString(300, QChar(u'α')) << QList<bool>{} << false << ""
        << "πολύ μεγάλο";
}

void PrintingTest::saveDialog() {
    QFETCH(bool, oldFile);
    QFETCH(QString, typed);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, asked);
    QFETCH(QString, written);
    QFETCH(QString, message);
    // Qt's settings would go under this home: nothing but the page may appear there.
    const QDir home(m_home.path());
    QVERIFY(home.mkdir(QStringLiteral("Documents")));
    const QDir documents(home.filePath(QStringLiteral("Documents")));
    if (oldFile)
        write(documents.filePath(QStringLiteral("report.pdf")), OldFile);
    QVERIFY(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"))
                .fileName()
                .startsWith(home.path() + u'/'));

    ScriptedDialogs& dialogs = program().dialogs;
    dialogs.realSaveDialogs = true;
    dialogs.typedNames = {typed};
    dialogs.answers = answers;
    screens::Form3* results = assess({"70", "175", "30", "2"});
    saveThroughMenu(results, QString());

    QCOMPARE(dialogs.stuckDialogs, 0);
    QCOMPARE(dialogs.dialogFolders.first(), documents.path());
    QCOMPARE(dialogs.confirmed,
             asked ? QStringList{QStringLiteral(
                         "Το αρχείο «report.pdf» υπάρχει ήδη. Θέλετε να αντικατασταθεί;")}
                   : QStringList{});
    if (message.isEmpty()) {
        QVERIFY2(dialogs.informed.isEmpty(), qPrintable(dialogs.informed.join(u'\n')));
    } else {
        QCOMPARE(dialogs.informed.size(), 1);
        QVERIFY2(dialogs.informed.first().contains(message), qPrintable(dialogs.informed.first()));
    }
    // A name refused brings the dialog back (closed here with Esc).
    QCOMPARE(dialogs.dialogFolders.size(), written.isEmpty() ? 2 : 1);

    QStringList expected{QStringLiteral("Documents")};
    if (oldFile)
        expected << QStringLiteral("Documents/report.pdf");
    if (!written.isEmpty() && !expected.contains(QStringLiteral("Documents/") + written))
        expected << QStringLiteral("Documents/") + written;
    expected.sort();
    QCOMPARE(tree(home.path()), expected);
    if (!written.isEmpty())
        QCOMPARE(pdfInfo(documents.filePath(written), QStringLiteral("Pages")),
                 QStringLiteral("1"));
    else if (oldFile)
        QCOMPARE(contents(documents.filePath(QStringLiteral("report.pdf"))), OldFile);
}

void PrintingTest::saveDialogOpensWhereLastLeft() {
    const QDir home(m_home.path());
    QVERIFY(home.mkpath(QStringLiteral("Documents/2026")));
    ScriptedDialogs& dialogs = program().dialogs;
    dialogs.realSaveDialogs = true;
    dialogs.typedNames = {QStringLiteral("2026/Μάρτιος")};
    screens::Form3* results = assess({"70", "175", "30", "2"});
    saveThroughMenu(results, QString());
    QVERIFY(QFileInfo(home.filePath(QStringLiteral("Documents/2026/Μάρτιος.pdf"))).isFile());
    // The next save, from another screen, opens where this one was left.
    screens::Form6* week = showWeek(QStringLiteral("ΜΕΝΟY 1900 ΘΕΡΜΙΔΩΝ"));
    saveThroughMenu(week, QString());
    QCOMPARE(dialogs.dialogFolders, (QStringList{home.filePath(QStringLiteral("Documents")),
                                                 home.filePath(QStringLiteral("Documents/2026"))}));
    QVERIFY(dialogs.informed.isEmpty());
}

void PrintingTest::proposedName_data() {
    QTest::addColumn<bool>("week");
    QTest::addColumn<QString>("documents"); // what ~/Documents is
    QTest::addColumn<QString>("home");      // HOME: the test's home, "unset" or "empty"
    QTest::addColumn<QString>("proposed");  // under the home, or without one the working folder
    QTest::newRow("results") << false << "folder"
                             << "the test's"
                             << "Documents/" + ResultsHeading + ".pdf";
    QTest::newRow("week") << true << "folder"
                          << "the test's"
                          << "Documents/ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ.pdf";
    QTest::newRow("results, no Documents folder") << false << "missing"
                                                  << "the test's" << ResultsHeading + ".pdf";
    QTest::newRow("week, Documents a file") << true << "file"
                                            << "the test's"
                                            << "ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ.pdf";
    QTest::newRow("results, HOME unset") << false << "folder"
                                         << "unset" << ResultsHeading + ".pdf";
    QTest::newRow("week, HOME empty") << true << "folder"
                                      << "empty"
                                      << "ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ.pdf";
}

void PrintingTest::proposedName() {
    QFETCH(bool, week);
    QFETCH(QString, documents);
    QFETCH(QString, home);
    QFETCH(QString, proposed);
    const QDir testHome(m_home.path());
    if (documents == QStringLiteral("folder"))
        QVERIFY(testHome.mkdir(QStringLiteral("Documents")));
    if (documents == QStringLiteral("file"))
        write(testHome.filePath(QStringLiteral("Documents")), "not a folder");
    QWidget* screen =
        week ? static_cast<QWidget*>(showWeek(QStringLiteral("ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ")))
             : assess({"70", "175", "30", "2"});
    {
        // Started from the output folder, which is neither the home nor the root folder.
        std::optional<QByteArray> variable = QFile::encodeName(m_home.path());
        if (home == QStringLiteral("unset"))
            variable.reset();
        if (home == QStringLiteral("empty"))
            variable = QByteArray();
        const Surroundings started(m_out->path(), variable);
        saveThroughMenu(screen, QString());
    }
    const QDir base(home == QStringLiteral("the test's") ? m_home.path() : m_out->path());
    QCOMPARE(program().dialogs.proposedPaths, QStringList{base.filePath(proposed)});
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"

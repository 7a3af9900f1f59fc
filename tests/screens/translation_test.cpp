// Qt's own dialogs and menus in Greek: the save dialog and its menus (the question before a
// file is replaced is the program's own, asked in Greek and tested with saving),
// the print dialog with its options and the printer's properties, the menus of text boxes,
// number boxes and scroll bars, and the message boxes' buttons, each opened for real and read
// for any text left in English.

#include "gui_test.h"
#include "screen_test_support.h"
#include "screens/kit/dialogs.h"
#include "screens/kit/translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>

using namespace testing_support;

namespace {

/// One text on the screen: the widget that showed it, its object name, and the text as a
/// person reads it.
struct Shown {
    QString where;
    QString name;
    QString text;
};

/// What a dialog or menu showed, and the windows that were awaited but never came up.
struct Reading {
    QList<Shown> shown;
    QStringList missed;
};

/// Latin words a Greek desktop shows as they are, and why.
struct LatinWord {
    const char* word;
    const char* reason;
};
const LatinWord LatinWords[] = {
    {"OK", "the button Greek desktops label OK"},
    {"PDF", "the file format"},
    {"pdf", "the name extension of PDF files"},
    {"A4", "the paper format"},
    {"Letter", "the paper format"},
    {"Qt", "the toolkit's name"},
    {"mm", "the symbol of millimetres"},
    {"in", "the symbol of inches"},
    {"pt", "the symbol of typographic points"},
    {"pc", "the symbol of picas"},
    {"DD", "the symbol of Didot points"},
    {"CC", "the symbol of ciceros"},
    {"dpi", "the unit of printers' resolution"},
    {"DPI", "the unit of printers' resolution"},
};

/// The names paper and envelope formats are sold under, which a Greek desktop lists as they
/// are, beside A4: allowed in the list of page sizes only, where "ISO B5", "JIS B5",
/// "Letter / ANSI A", "Envelope C5" and "PRC 16K" are formats, not English.
const QStringList PaperNames{
    QStringLiteral("Letter"),   QStringLiteral("Legal"),     QStringLiteral("Ledger"),
    QStringLiteral("Tabloid"),  QStringLiteral("Executive"), QStringLiteral("Folio"),
    QStringLiteral("Quarto"),   QStringLiteral("Statement"), QStringLiteral("Note"),
    QStringLiteral("Super"),    QStringLiteral("Extra"),     QStringLiteral("Plus"),
    QStringLiteral("Small"),    QStringLiteral("Big"),       QStringLiteral("ANSI"),
    QStringLiteral("JIS"),      QStringLiteral("PRC"),       QStringLiteral("K"),
    QStringLiteral("DL"),       QStringLiteral("US"),        QStringLiteral("Monarch"),
    QStringLiteral("Personal"), QStringLiteral("Chou"),      QStringLiteral("Kaku"),
    QStringLiteral("You"),
};

/// The name of a file the folder holds, which the delete question is asked about.
const QString ExistingFile = QStringLiteral("εβδομάδα.pdf");

/// Folders the dialogs name by what they are called on disk (the home folder in the sidebar,
/// the folders on the way to the one on view in "Look in"): names of the user's, not Qt's.
QStringList g_folderNames;
/// The folder the save dialog opens on.
QString g_folder;

/// `text` as a person reads it: without the marks of mnemonics and without the keys a menu
/// entry names after a tab, which are printed on the keyboard in Latin letters.
QString readable(const QString& text) {
    const QString shown = text.section(u'\t', 0, 0);
    QString read;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == u'&' && i + 1 < shown.size())
            ++i;
        read += shown[i];
    }
    return read;
}

/// Every text `root` shows on screen: titles, labels, buttons, tool tips, group boxes' titles,
/// tabs, the items of combo boxes and of the file dialog's sidebar, the columns of views and
/// the entries of menus.
QList<Shown> textsOf(QWidget* root) {
    QList<Shown> shown;
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        const QString where =
            QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        const auto add = [&](const QString& what, const QString& text) {
            if (!readable(text).trimmed().isEmpty())
                shown << Shown{where + u' ' + what, w->objectName(), readable(text)};
        };
        if (w->isWindow())
            add(QStringLiteral("title"), w->windowTitle());
        add(QStringLiteral("tool tip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(QStringLiteral("text"), button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(QStringLiteral("title"), box->title());
        if (auto* line = qobject_cast<QLineEdit*>(w))
            add(QStringLiteral("placeholder"), line->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(QStringLiteral("item"), combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(QStringLiteral("tab"), tabs->tabText(i));
                add(QStringLiteral("tab tip"), tabs->tabToolTip(i));
            }
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    add(QStringLiteral("column"),
                        header->model()->headerData(i, header->orientation()).toString());
        if (auto* list = qobject_cast<QListView*>(w);
            list && list->objectName() == QLatin1String("sidebar") && list->model())
            for (int row = 0; row < list->model()->rowCount(); ++row)
                add(QStringLiteral("place"), list->model()->index(row, 0).data().toString());
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (QAction* action : menu->actions())
                if (action->isVisible() && !action->isSeparator())
                    add(QStringLiteral("entry"), action->text());
    }
    return shown;
}

/// Why `shown` may keep the Latin word `word`; empty when it may not.
QString allowance(const Shown& shown, const QString& word) {
    for (const LatinWord& latin : LatinWords)
        if (word == QLatin1String(latin.word))
            return QString::fromLatin1(latin.reason);
    if (shown.name == QLatin1String("pageSizeCombo") &&
        (PaperNames.contains(word) ||
         QRegularExpression(QStringLiteral("^[A-E][0-9]*$")).match(word).hasMatch()))
        return QStringLiteral("a paper format");
    return {};
}

/// Why `shown` may be in Latin letters whole; empty when it may not.
QString allowanceWhole(const Shown& shown) {
    if (shown.text.startsWith(u'/'))
        return QStringLiteral("a path");
    if (g_folderNames.contains(shown.text))
        return QStringLiteral("a folder's name");
    if (shown.name == QLatin1String("printers") &&
        QPrinterInfo::availablePrinterNames().contains(shown.text))
        return QStringLiteral("a printer's name");
    return {};
}

/// The texts among `shown` with English in them, each with where it was shown.
QStringList english(const QList<Shown>& shown) {
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    QStringList found;
    for (const Shown& s : shown) {
        if (!allowanceWhole(s).isEmpty())
            continue;
        QStringList words;
        for (const QRegularExpressionMatch& m : latinWord.globalMatch(s.text))
            if (allowance(s, m.captured()).isEmpty())
                words << m.captured();
        if (!words.isEmpty())
            found << QStringLiteral("%1: \"%2\" (%3)")
                         .arg(s.where, QString(s.text).replace(u'\n', u' '), words.join(u' '));
    }
    found.removeDuplicates();
    return found;
}

/// A window awaited by `whenUp`: done once it was acted on, or once the wait gave up.
struct Awaited {
    bool done = false;
    bool missed = false;
};

/// The window a person would be looking at: the open menu, else the top modal dialog.
QWidget* windowOnTop() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

/// Runs `act` on the window of class `className` as soon as it is on top: a dialog, whose
/// exec() is still running, or a menu. Polls turn by turn of the event loop, not by the
/// clock; gives up after very many turns, closing what is on top so that nothing is left
/// waiting.
std::shared_ptr<Awaited> whenUp(const char* className, std::function<void(QWidget*)> act) {
    auto awaited = std::make_shared<Awaited>();
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [=](int turnsLeft) {
        QWidget* top = windowOnTop();
        if (top && top->inherits(className)) {
            const QPointer<QWidget> window = top;
            act(top);
            // Whatever `act` did, the window is not left open waiting for a person.
            if (auto* dialog = qobject_cast<QDialog*>(window.data()); dialog && dialog->isVisible())
                dialog->reject();
            else if (window && window->isVisible())
                window->close();
            awaited->done = true;
        } else if (turnsLeft == 0) {
            awaited->missed = awaited->done = true;
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            else if (top)
                top->close();
        } else {
            QTimer::singleShot(0, qApp, [poll, turnsLeft] { (*poll)(turnsLeft - 1); });
        }
        if (awaited->done)
            *poll = nullptr; // lets go of the function, which holds itself
    };
    QTimer::singleShot(0, qApp, [poll] { (*poll)(100000); });
    return awaited;
}

/// Turns the event loop until `awaited` is done.
void waitFor(const Awaited& awaited) {
    while (!awaited.done)
        QCoreApplication::processEvents();
}

void note(Reading& reading, const Awaited& awaited, const char* what) {
    if (awaited.missed)
        reading.missed << QString::fromLatin1(what);
}

/// Presses Esc in `w`, as a person leaves a menu or answers "no" to a question.
void escape(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Escape);
}

/// Clicks the right button at `at` in `w`, through its window as the window system does, so
/// that Qt asks `w` for its menu.
void rightClick(QWidget* w, QPoint at) {
    QWindow* window = w->window()->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, window->mapFromGlobal(w->mapToGlobal(at)));
}

/// Clicks each tab of `tabs` in turn, reading `window` on each.
void readEachTab(QTabWidget* tabs, QWidget* window, QList<Shown>& shown) {
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabEnabled(i))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        shown += textsOf(window);
    }
}

/// The program's save dialog for a PDF document, on the folder that holds `ExistingFile`,
/// with `inside` run on it while it is up; then cancelled.
Reading inSaveDialog(const std::function<void(QWidget*, Reading&)>& inside) {
    Reading reading;
    const auto dialog = whenUp("QFileDialog", [&](QWidget* window) {
        // Both views, whichever the dialog opened in.
        click(find<QToolButton>(window, "listModeButton"));
        reading.shown += textsOf(window);
        click(find<QToolButton>(window, "detailModeButton"));
        reading.shown += textsOf(window);
        inside(window, reading);
        qobject_cast<QDialog*>(window)->reject();
    });
    screens::Dialogs().saveFileName(nullptr, QStringLiteral("Αποθήκευση ως PDF"),
                                    QDir(g_folder).filePath(QStringLiteral("μενού.pdf")));
    note(reading, *dialog, "the save dialog");
    return reading;
}

Reading saveDialog() {
    return inSaveDialog([](QWidget*, Reading&) {});
}

/// Where the file list shows `ExistingFile`, once the folder's files are read (in the
/// background); nothing if they are not read within a generous while.
std::optional<QPoint> existingFileIn(QTreeView* files) {
    auto* model = qobject_cast<QFileSystemModel*>(files->model());
    const QString path = QDir(g_folder).filePath(ExistingFile);
    if (!QTest::qWaitFor([&] { return model->index(path).isValid(); }, 20000))
        return std::nullopt;
    return files->visualRect(model->index(path)).center();
}

/// The menu of a file in the file list, by a right click on it; left by Esc, or with
/// `inMenu` run on it.
Reading inFileMenu(const std::function<void(QMenu*, Reading&)>& inMenu) {
    return inSaveDialog([&](QWidget* window, Reading& reading) {
        auto* files = find<QTreeView>(window, "treeView");
        const std::optional<QPoint> file = existingFileIn(files);
        if (!file) {
            reading.missed << QStringLiteral("the file in the list");
            return;
        }
        const auto menu = whenUp("QMenu", [&](QWidget* m) {
            reading.shown += textsOf(m);
            inMenu(qobject_cast<QMenu*>(m), reading);
        });
        rightClick(files->viewport(), *file);
        waitFor(*menu);
        note(reading, *menu, "the file's menu");
    });
}

Reading saveDialogFileMenu() {
    return inFileMenu([](QMenu* menu, Reading&) { escape(menu); });
}

/// The question before a file is deleted from the file dialog: answered "no".
Reading deleteQuestion() {
    return inFileMenu([](QMenu* menu, Reading& reading) {
        const auto question = whenUp("QMessageBox", [&](QWidget* box) {
            reading.shown += textsOf(box);
            escape(box);
        });
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("qt_delete_action"))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        waitFor(*question);
        note(reading, *question, "the question before deleting");
    });
}

/// The menu of the file list's column headings, by a right click on them.
Reading saveDialogColumnMenu() {
    return inSaveDialog([](QWidget* window, Reading& reading) {
        QHeaderView* header = find<QTreeView>(window, "treeView")->header();
        const auto menu = whenUp("QMenu", [&](QWidget* m) {
            reading.shown += textsOf(m);
            escape(m);
        });
        rightClick(header->viewport(), QPoint(header->sectionSize(0) / 2, header->height() / 2));
        waitFor(*menu);
        note(reading, *menu, "the columns' menu");
    });
}

/// The program's print dialog, with `inside` run on it while it is up; then cancelled. The
/// printer is the PDF file, as on a computer without printers.
Reading inPrintDialog(const std::function<void(QWidget*, Reading&)>& inside) {
    Reading reading;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto dialog = whenUp("QPrintDialog", [&](QWidget* window) {
        inside(window, reading);
        qobject_cast<QDialog*>(window)->reject();
    });
    screens::Dialogs().print(nullptr, printer);
    note(reading, *dialog, "the print dialog");
    return reading;
}

/// The print dialog, before and after its options are shown, on each of their tabs.
Reading printDialog() {
    return inPrintDialog([](QWidget* window, Reading& reading) {
        reading.shown += textsOf(window);
        auto* buttons = window->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                click(button); // "Options >>"
        reading.shown += textsOf(window);
        readEachTab(find<QTabWidget>(window, "tabs"), window, reading.shown);
    });
}

/// The printer's properties, from the print dialog: the page, the job and the printer's own
/// options, each tab read.
Reading printerProperties() {
    return inPrintDialog([](QWidget* window, Reading& reading) {
        const auto properties = whenUp("QPrintPropertiesDialog", [&](QWidget* dialog) {
            reading.shown += textsOf(dialog);
            readEachTab(find<QTabWidget>(dialog, "tabs"), dialog, reading.shown);
            escape(dialog);
        });
        click(find<QPushButton>(window, "properties"));
        waitFor(*properties);
        note(reading, *properties, "the printer's properties");
    });
}

/// The menu of `w`, opened by a right click at `at` inside the window `window`.
Reading menuOf(QWidget* window, QWidget* w, QPoint at) {
    Reading reading;
    window->show();
    const auto menu = whenUp("QMenu", [&](QWidget* m) {
        reading.shown += textsOf(m);
        escape(m);
    });
    rightClick(w, at);
    waitFor(*menu);
    note(reading, *menu, "the menu");
    return reading;
}

Reading textBoxMenu() {
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("Μαρία"), &window);
    box->setObjectName(QStringLiteral("name"));
    return menuOf(&window, box, box->rect().center());
}

Reading numberBoxMenu() {
    QWidget window;
    auto* box = new QSpinBox(&window);
    box->setObjectName(QStringLiteral("age"));
    return menuOf(&window, box, QPoint(4, box->height() / 2));
}

Reading scrollBarMenu() {
    QWidget window;
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setObjectName(QStringLiteral("bar"));
    bar->resize(20, 200);
    return menuOf(&window, bar, bar->rect().center());
}

/// A message box with the standard buttons a program may give it; left by Esc.
Reading messageBox() {
    Reading reading;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ερώτηση"), QStringLiteral("Να συνεχίσω;"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                        QMessageBox::YesToAll | QMessageBox::NoToAll | QMessageBox::Save |
                        QMessageBox::SaveAll | QMessageBox::Open | QMessageBox::Close |
                        QMessageBox::Discard | QMessageBox::Apply | QMessageBox::Reset |
                        QMessageBox::RestoreDefaults | QMessageBox::Help | QMessageBox::Abort |
                        QMessageBox::Retry | QMessageBox::Ignore);
    const auto shown = whenUp("QMessageBox", [&](QWidget* b) {
        reading.shown += textsOf(b);
        escape(b);
    });
    box.exec();
    note(reading, *shown, "the message box");
    return reading;
}

/// The program's own question, with OK and Cancel.
Reading confirmBox() {
    Reading reading;
    const auto shown = whenUp("QMessageBox", [&](QWidget* b) {
        reading.shown += textsOf(b);
        escape(b);
    });
    screens::Dialogs().confirm(nullptr, QStringLiteral("Έξοδος"),
                               QStringLiteral("Θέλετε να τερματίσετε το πρόγραμμα;"));
    note(reading, *shown, "the question");
    return reading;
}

using Opening = Reading (*)();

} // namespace

Q_DECLARE_METATYPE(Opening)

class TranslationTest : public GuiTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    // Qt's dialogs and menus are opened on their own, with no window of the program behind.
    void init() {}
    void qtSpeaksGreek_data();
    void qtSpeaksGreek();

  private:
    QTemporaryDir m_settings;
    QTemporaryDir m_folder;
};

void TranslationTest::initTestCase() {
    GuiTest::initTestCase();
    QVERIFY(m_settings.isValid());
    QVERIFY(m_folder.isValid());
    // The file dialog remembers its view and places in Qt's settings: those of this test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    g_folder = m_folder.path();
    QFile existing(QDir(g_folder).filePath(ExistingFile));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const QString& path : {QDir::homePath(), g_folder})
        for (QDir dir(path); !dir.isRoot() && dir.exists(); dir.cdUp())
            g_folderNames << dir.dirName();

    QVERIFY(screens::installGreekTranslation());
}

void TranslationTest::qtSpeaksGreek_data() {
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QStringList>("mustShow");

    QTest::newRow("save dialog") << Opening(saveDialog)
                                 << QStringList{QStringLiteral("Αναζήτηση σε:"),
                                                QStringLiteral("Όνομα αρχείου:"),
                                                QStringLiteral("Αρχεία τύπου:"),
                                                QStringLiteral("Αποθήκευση"),
                                                QStringLiteral("Άκυρο"),
                                                QStringLiteral("Υπολογιστής"),
                                                QStringLiteral("Όνομα"),
                                                QStringLiteral("Μέγεθος"),
                                                QStringLiteral("Τύπος"),
                                                QStringLiteral("Τροποποιήθηκε"),
                                                QStringLiteral("Πίσω"),
                                                QStringLiteral("Εμπρός"),
                                                QStringLiteral("Γονικός φάκελος"),
                                                QStringLiteral("Δημιουργία νέου φακέλου"),
                                                QStringLiteral("Προβολή λίστας"),
                                                QStringLiteral("Προβολή λεπτομερειών")};
    QTest::newRow("save dialog's file menu")
        << Opening(saveDialogFileMenu)
        << QStringList{QStringLiteral("Μετονομασία"), QStringLiteral("Διαγραφή"),
                       QStringLiteral("Εμφάνιση κρυφών αρχείων"), QStringLiteral("Νέος φάκελος")};
    QTest::newRow("delete question")
        << Opening(deleteQuestion)
        << QStringList{QStringLiteral("Θέλετε σίγουρα να διαγραφεί το «%1»;").arg(ExistingFile),
                       QStringLiteral("Ναι"), QStringLiteral("Όχι")};
    QTest::newRow("save dialog's column menu")
        << Opening(saveDialogColumnMenu) << QStringList{QStringLiteral("Εμφάνιση στήλης Μέγεθος")};
    QTest::newRow("print dialog") << Opening(printDialog)
                                  << QStringList{QStringLiteral("Εκτυπωτής"),
                                                 QStringLiteral("Όνομα:"),
                                                 QStringLiteral("Εκτύπωση σε αρχείο (PDF)"),
                                                 QStringLiteral("Ιδιότητες"),
                                                 QStringLiteral("Αρχείο εξόδου:"),
                                                 QStringLiteral("Επιλογές >>"),
                                                 QStringLiteral("Επιλογές <<"),
                                                 QStringLiteral("Εκτύπωση"),
                                                 QStringLiteral("Άκυρο"),
                                                 QStringLiteral("Αντίτυπα"),
                                                 QStringLiteral("Αντίτυπα:"),
                                                 QStringLiteral("Επιλογές")};
    QTest::newRow("printer properties")
        << Opening(printerProperties)
        << QStringList{QStringLiteral("Ιδιότητες εκτυπωτή"), QStringLiteral("Σελίδα"),
                       QStringLiteral("Επιλογές εργασίας"),  QStringLiteral("Μέγεθος σελίδας:"),
                       QStringLiteral("Προσανατολισμός"),    QStringLiteral("Κατακόρυφος"),
                       QStringLiteral("Περιθώρια"),          QStringLiteral("Φάκελος C5")};
    QTest::newRow("text box menu")
        << Opening(textBoxMenu)
        << QStringList{QStringLiteral("Αναίρεση"),    QStringLiteral("Επανάληψη"),
                       QStringLiteral("Αποκοπή"),     QStringLiteral("Αντιγραφή"),
                       QStringLiteral("Επικόλληση"),  QStringLiteral("Διαγραφή"),
                       QStringLiteral("Επιλογή όλων")};
    QTest::newRow("number box menu")
        << Opening(numberBoxMenu)
        << QStringList{QStringLiteral("Επιλογή όλων"), QStringLiteral("Αύξηση"),
                       QStringLiteral("Μείωση")};
    QTest::newRow("scroll bar menu")
        << Opening(scrollBarMenu)
        << QStringList{QStringLiteral("Κύλιση εδώ"), QStringLiteral("Κύλιση επάνω")};
    QTest::newRow("message box buttons")
        << Opening(messageBox)
        << QStringList{QStringLiteral("OK"),       QStringLiteral("Άκυρο"),
                       QStringLiteral("Ναι"),      QStringLiteral("Όχι"),
                       QStringLiteral("Κλείσιμο"), QStringLiteral("Αποθήκευση"),
                       QStringLiteral("Απόρριψη"), QStringLiteral("Εφαρμογή"),
                       QStringLiteral("Βοήθεια"),  QStringLiteral("Επαναφορά προεπιλογών")};
    QTest::newRow("confirm buttons")
        << Opening(confirmBox) << QStringList{QStringLiteral("OK"), QStringLiteral("Άκυρο")};
}

void TranslationTest::qtSpeaksGreek() {
    QFETCH(Opening, open);
    QFETCH(QStringList, mustShow);

    const Reading reading = open();
    QVERIFY2(reading.missed.isEmpty(),
             qPrintable(QStringLiteral("never came up: ") + reading.missed.join(u", ")));
    QStringList texts;
    for (const Shown& s : reading.shown)
        texts << s.text;
    QStringList absent;
    for (const QString& text : mustShow)
        if (!texts.contains(text))
            absent << text;
    const QStringList inEnglish = english(reading.shown);
    QVERIFY2(inEnglish.isEmpty(),
             qPrintable(QStringLiteral("%1 texts in English:\n").arg(inEnglish.size()) +
                        inEnglish.join(u'\n')));
    QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("not shown: ") + absent.join(u", ")));
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"

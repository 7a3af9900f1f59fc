// The seven control tables, each checked once, and the mistakes a table or a screen's code can
// make with it, which stop the program with a message that says where.

#include "gui_test.h"
#include "screen_test_support.h"
#include "screens/kit/picture_sizes.h"

#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSet>

#include <cstdio>

using namespace testing_support;

namespace {

// The child process runs the mistake named in this variable instead of the tests.
constexpr char MistakeVariable[] = "KALOZON_TABLE_MISTAKE";

// What a picture resource is missing, or empty when it decodes to a picture.
QString pictureProblem(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return path + ": " + reader.errorString();
    if (image.width() < 2 || image.height() < 2)
        return path + QStringLiteral(": only %1 x %2").arg(image.width()).arg(image.height());
    return {};
}

// Runs one mistake; each stops the program, so nothing after it runs.
int makeMistake(const QByteArray& mistake) {
    ScriptedDialogs dialogs;
    screens::Shell shell(dialogs);
    if (mistake == "missing control")
        shell.page<screens::Form3>().control<QLabel>(u"Label99");
    else if (mistake == "control of another kind")
        shell.page<screens::Form3>().control<QLineEdit>(u"Label1");
    // clang-format off
    static constexpr screens::Control twice[] = {
        {.name = u"Label1", .kind = screens::Kind::Label, .caption = u"α"},
        {.name = u"Label1", .kind = screens::Kind::Label, .caption = u"β"},
    };
    static constexpr screens::Control containerLater[] = {
        {.name = u"Image1", .kind = screens::Kind::Picture, .container = u"Picture1"},
        {.name = u"Picture1", .kind = screens::Kind::PictureBox},
    };
    // clang-format on
    QWidget probe;
    probe.setWindowTitle(QStringLiteral("ΔΟΚΙΜΗ"));
    if (mistake == "name twice")
        screens::buildControls(&probe, twice);
    else if (mistake == "container declared after its control")
        screens::buildControls(&probe, containerLater);
    std::fputs("the mistake went unnoticed\n", stderr);
    return 0;
}

} // namespace

class TablesTest : public GuiTest {
    Q_OBJECT

  private slots:
    // The tables are read, and the mistakes made, without a program on the screen.
    void init() {}

    void tableIsSound_data();
    void tableIsSound();
    void mistakeStopsTheProgram_data();
    void mistakeStopsTheProgram();
};

void TablesTest::tableIsSound_data() {
    QTest::addColumn<int>("form");
    for (int form = 1; form <= 7; ++form)
        QTest::addRow("Form%d", form) << form;
}

void TablesTest::tableIsSound() {
    QFETCH(int, form);
    QSet<QString> names;
    QHash<int, QString> tabs;
    for (const screens::Control& c : tableOf(form)) {
        const QString name = screens::toQString(c.name);
        QVERIFY2(!name.isEmpty(), "a control without a name");
        QVERIFY2(!names.contains(name), qPrintable(name + " is named twice"));
        if (!c.container.empty())
            QVERIFY2(names.contains(screens::toQString(c.container)),
                     qPrintable(name + " lies in a container not declared before it"));
        names.insert(name);
        if (c.tab >= 0) {
            QVERIFY2(!tabs.contains(c.tab),
                     qPrintable(QStringLiteral("%1 and %2 share tab index %3")
                                    .arg(tabs.value(c.tab), name)
                                    .arg(c.tab)));
            tabs.insert(c.tab, name);
        }
        QCOMPARE(c.picture.empty(), c.kind != screens::Kind::Picture);
        if (c.kind != screens::Kind::Picture)
            continue;
        const QString path = screens::toQString(c.picture);
        QString problem = pictureProblem(path);
        QVERIFY2(problem.isEmpty(), qPrintable(name + ": " + problem));
        // The file for screens of twice the density: every picture has one.
        problem = pictureProblem(pictures::fileFor(path, pictures::Density::TwoX));
        QVERIFY2(problem.isEmpty(), qPrintable(name + " at twice the density: " + problem));
    }
}

void TablesTest::mistakeStopsTheProgram_data() {
    QTest::addColumn<QStringList>("message"); // what the message must name
    QTest::newRow("missing control") << QStringList{"Form3", "Label99"};
    QTest::newRow("control of another kind") << QStringList{"Form3", "Label1", "QLineEdit"};
    QTest::newRow("name twice") << QStringList{"ΔΟΚΙΜΗ", "Label1", "twice"};
    QTest::newRow("container declared after its control")
        << QStringList{"ΔΟΚΙΜΗ", "Image1", "Picture1"};
}

void TablesTest::mistakeStopsTheProgram() {
    QFETCH(QStringList, message);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(MistakeVariable, QString::fromUtf8(QTest::currentDataTag()));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
             qPrintable(errors));
    for (const QString& part : message)
        QVERIFY2(errors.contains(part), qPrintable(part + " not in: " + errors));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const QByteArray mistake = qgetenv(MistakeVariable); !mistake.isEmpty())
        return makeMistake(mistake);
    TablesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tables_test.moc"

// The words the program is started with: what it asks of the program, what it leaves to Qt,
// and the first word that neither reads, told in one line. The refusals as the real program
// makes them, with their status, are checked by tests/environment/no_display.sh.

#include "app/command_line.h"

#include <QList>
#include <QTest>

#include <vector>

// Table-driven Qt tests: each _data slot fills rows, and the slot of the same name runs once per
// row, fetching the columns by name.
class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
};

namespace {

// Reads `words` as if the program had been started with them. The program name comes first, as in
// a real argv, and each word is passed as a pointer into its QByteArray, which `words` keeps alive
// through the call.
kalozon::CommandLine read(const QList<QByteArray>& words) {
    std::vector<const char*> argv{"kalozon"};
    for (const QByteArray& word : words)
        argv.push_back(word.constData());
    return kalozon::readCommandLine(static_cast<int>(argv.size()), argv.data());
}

} // namespace

// Each row gives the words and the fields the reading must produce; `platform` stays empty and
// `display` stays false unless the words set them.
void CommandLineTest::accepted_data() {
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("display");
    using Words = QList<QByteArray>;
    QTest::newRow("nothing") << Words{} << false << false << QByteArray() << false;
    QTest::newRow("-h") << Words{"-h"} << true << false << QByteArray() << false;
    QTest::newRow("--help") << Words{"--help"} << true << false << QByteArray() << false;
    QTest::newRow("-v") << Words{"-v"} << false << true << QByteArray() << false;
    QTest::newRow("--version") << Words{"--version"} << false << true << QByteArray() << false;
    // Both flags are set whatever their order.
    QTest::newRow("help and version")
        << Words{"-v", "--help"} << true << true << QByteArray() << false;
    // One word is one option, after one dash or two: -reverse is Qt's, not -r -e -v ….
    QTest::newRow("-reverse is Qt's")
        << Words{"-reverse"} << false << false << QByteArray() << false;
    QTest::newRow("--reverse is Qt's too")
        << Words{"--reverse"} << false << false << QByteArray() << false;
    QTest::newRow("-platform takes the next word")
        << Words{"-platform", "offscreen"} << false << false << QByteArray("offscreen") << false;
    // A later -platform replaces an earlier one, and the two-dash spelling counts the same.
    QTest::newRow("the last -platform counts") << Words{"-platform", "xcb", "--platform", "wayland"}
                                               << false << false << QByteArray("wayland") << false;
    QTest::newRow("a value that looks like an option is a value")
        << Words{"-platform", "-v"} << false << false << QByteArray("-v") << false;
    QTest::newRow("-display names an X display")
        << Words{"-display", ":1"} << false << false << QByteArray() << true;
    // An empty value leaves display off without being refused.
    QTest::newRow("an empty -display names none")
        << Words{"-display", ""} << false << false << QByteArray() << false;
    QTest::newRow("-style with its value joined")
        << Words{"-style=fusion"} << false << false << QByteArray() << false;
    // fusion is taken as -style's value, so the -h after it is still read as an option.
    QTest::newRow("-style with its value after it")
        << Words{"-style", "fusion", "-h"} << true << false << QByteArray() << false;
}

// An accepted line leaves `mistake` empty; QTEST compares each field with the row's column of that
// name.
void CommandLineTest::accepted() {
    QFETCH(QList<QByteArray>, words);
    const kalozon::CommandLine line = read(words);
    QCOMPARE(line.mistake, QString());
    QTEST(line.help, "help");
    QTEST(line.version, "version");
    QTEST(line.platform, "platform");
    QTEST(line.display, "display");
}

// Each row gives the words and the one line of text that must come back in `mistake`.
void CommandLineTest::refused_data() {
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::addColumn<QString>("mistake");
    using Words = QList<QByteArray>;
    // The three messages differ only in the quoted word: a stray argument, an unknown option, and
    // an option whose value is missing.
    const auto unexpected = [](const QString& word) {
        return "ΚΑΛΟΖΩΝ: απρόσμενο όρισμα «" + word + "». Δείτε «ΚΑΛΟΖΩΝ --help».";
    };
    const auto unknown = [](const QString& word) {
        return "ΚΑΛΟΖΩΝ: άγνωστη επιλογή «" + word + "». Δείτε «ΚΑΛΟΖΩΝ --help».";
    };
    const auto noValue = [](const QString& word) {
        return "ΚΑΛΟΖΩΝ: η επιλογή «" + word + "» θέλει μια τιμή. Δείτε «ΚΑΛΟΖΩΝ --help».";
    };
    QTest::newRow("a word without a dash") << Words{"file.txt"} << unexpected("file.txt");
    QTest::newRow("a dash alone") << Words{"-"} << unexpected("-");
    QTest::newRow("two dashes alone") << Words{"--"} << unexpected("--");
    QTest::newRow("an option nobody reads") << Words{"--bogus"} << unknown("--bogus");
    // Single-dash letters are not split into -h and -v.
    QTest::newRow("letters run together are one option") << Words{"-hv"} << unknown("-hv");
    QTest::newRow("help with a value") << Words{"--help=yes"} << unknown("--help=yes");
    // -style=fusion is accepted, but -platform takes its value only as the next word.
    QTest::newRow("a joined value where Qt takes none")
        << Words{"-platform=xcb"} << unknown("-platform=xcb");
    QTest::newRow("an option without its value") << Words{"-platform"} << noValue("-platform");
    // Only the first bad word is reported; --two after it is not mentioned.
    QTest::newRow("the first mistake is told") << Words{"-h", "one", "--two"} << unexpected("one");
    // A non-ASCII argument comes back in the message as the same text.
    QTest::newRow("a Greek word") << Words{"αρχείο"} << unexpected("αρχείο");
}

void CommandLineTest::refused() {
    QFETCH(QList<QByteArray>, words);
    QTEST(read(words).mistake, "mistake");
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"

// ΚΑΛΟΖΩΝ: a small program in Greek that teaches healthy eating.

#include "app/application.h"
#include "app/command_line.h"
#include "screens/frame/shell.h"
#include "screens/kit/dialogs.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What --help prints; the manual page says the same.
constexpr const char* Help =
    "Χρήση: ΚΑΛΟΖΩΝ [επιλογές]\n"
    "\n"
    "Το ΚΑΛΟΖΩΝ διδάσκει την υγιεινή διατροφή: από το βάρος, το ύψος, την ηλικία,\n"
    "τη σωματική δραστηριότητα και το φύλο υπολογίζει τον δείκτη μάζας σώματος,\n"
    "το ιδανικό βάρος και τις ημερήσιες θερμίδες, και προτείνει εβδομαδιαία μενού.\n"
    "\n"
    "Επιλογές:\n"
    "  -h, --help     Εμφανίζει αυτή τη βοήθεια και τερματίζει.\n"
    "  -v, --version  Εμφανίζει την έκδοση του προγράμματος και τερματίζει.\n"
    "Δέχεται επίσης τις κοινές επιλογές της εργαλειοθήκης Qt (π.χ. -platform).\n";

constexpr const char* Version = "ΚΑΛΟΖΩΝ " KALOZON_VERSION "\n";

constexpr const char* NoDesktop =
    "ΚΑΛΟΖΩΝ: το πρόγραμμα χρειάζεται γραφικό περιβάλλον (επιφάνεια εργασίας) και δεν βρήκε "
    "κανένα.\n";

// Prints `text` on stdout; whether it got there is the program's status.
int print(const char* text) {
    return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Why the platforms Qt is about to try (`platforms` as in QT_QPA_PLATFORM, empty for its
// default of X11 or Wayland) have no display to reach: the variables naming one are unset.
// Empty when one of them has a display named (for X11 also by -display, `xDisplay`); a
// platform other than X11 and Wayland (headless, VNC, a framebuffer) is Qt's to judge, and
// so it is empty then too.
QString noDisplayNamed(const QByteArray& platforms, bool xDisplay) {
    QStringList unset;
    for (const QByteArray& platform :
         (platforms.isEmpty() ? QByteArrayLiteral("xcb;wayland") : platforms).split(';')) {
        const QByteArray name = platform.split(':').front();
        const char* variable = name == "xcb"                ? "DISPLAY"
                               : name.startsWith("wayland") ? "WAYLAND_DISPLAY"
                                                            : nullptr;
        if (variable == nullptr || !qEnvironmentVariableIsEmpty(variable) ||
            (name == "xcb" && xDisplay))
            return {};
        if (!unset.contains(QLatin1String(variable)))
            unset.append(QLatin1String(variable));
    }
    return unset.size() == 1
               ? QStringLiteral("Η μεταβλητή περιβάλλοντος %1 δεν έχει τιμή.").arg(unset.front())
               : QStringLiteral("Οι μεταβλητές περιβάλλοντος %1 δεν έχουν τιμή.")
                     .arg(unset.join(QStringLiteral(" και ")));
}

// While Qt opens its platform its messages are held: if no platform opens they are the
// reason, told after the one sentence; if one does, they go on to where Qt's messages go.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler passOn = nullptr;
QList<Held> held;

QMessageLogContext contextOf(const Held& message) {
    return {nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.data()};
}

// Prints `text` on stderr as whole lines (Qt's own messages may end in a line break).
void sayLine(QString text) {
    while (text.endsWith(u'\n'))
        text.chop(1);
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// The one sentence, then what Qt said while opening, then `reason`, on stderr.
void sayNoDesktop(const QString& reason) {
    std::fputs(NoDesktop, stderr);
    for (const Held& message : held)
        sayLine(qFormatLogMessage(message.type, contextOf(message), message.text));
    if (!reason.isEmpty())
        sayLine(reason);
    std::fflush(stderr);
}

// A platform that cannot open ends in Qt's fatal message, which would abort: the user gets
// the sentence and Qt's reason, and the program a failure status.
void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        sayNoDesktop(qFormatLogMessage(type, context, message));
        std::_Exit(EXIT_FAILURE);
    }
    held.append({type, QByteArray(context.category), message});
}

} // namespace

int main(int argc, char** argv) {
    const kalozon::CommandLine commandLine = kalozon::readCommandLine(argc, argv);
    // A word that nobody reads is a mistake in how the program was started, told at once.
    if (!commandLine.mistake.isEmpty()) {
        sayLine(commandLine.mistake);
        return 2;
    }
    if (commandLine.help)
        return print(Help);
    if (commandLine.version)
        return print(Version);

    const QByteArray platforms =
        commandLine.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : commandLine.platform;
    if (const QString reason = noDisplayNamed(platforms, commandLine.display); !reason.isEmpty()) {
        sayNoDesktop(reason);
        return EXIT_FAILURE;
    }

    // Qt takes its own options from the command line, as started but under the ASCII name:
    // the first part of the X window class is the name the program was started under.
    QByteArray name(kalozon::AsciiName);
    std::vector<char*> qtArgv{name.data()};
    for (int i = 1; i < argc; ++i)
        qtArgv.push_back(argv[i]);
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);

    passOn = qInstallMessageHandler(whileOpening);
    QApplication app(qtArgc, qtArgv.data());
    qInstallMessageHandler(passOn);
    // A framebuffer that cannot be opened leaves Qt up but without a screen to show anything.
    if (QGuiApplication::primaryScreen() == nullptr) {
        sayNoDesktop(QStringLiteral("Η πλατφόρμα «%1» της Qt δεν βρήκε καμία οθόνη.")
                         .arg(QGuiApplication::platformName()));
        return EXIT_FAILURE;
    }
    for (const Held& message : held)
        qt_message_output(message.type, contextOf(message), message.text);
    held.clear();
    kalozon::setUpApplication();

    screens::Dialogs dialogs;
    screens::Shell shell(dialogs);
    shell.start();
    kalozon::nameInGreek();
    return QApplication::exec();
}

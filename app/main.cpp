// ΚΑΛΟΖΩΝ: a small program in Greek that teaches healthy eating.

#include "app/application.h"
#include "screens/frame/shell.h"
#include "screens/kit/dialogs.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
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

// The options Qt 6.4 takes off the command line for itself, each after one dash or two: those
// marked `value` with the word after it, the three marked `joined` also with a value after an
// equals sign (-style=fusion). Qt takes the last eight only on X11; elsewhere they change
// nothing.
struct QtOption {
    std::string_view name;
    bool value = false;
    bool joined = false;
};
constexpr std::array QtOptions{
    QtOption{.name = "platform", .value = true},
    QtOption{.name = "platformpluginpath", .value = true},
    QtOption{.name = "platformtheme", .value = true},
    QtOption{.name = "plugin", .value = true},
    QtOption{.name = "qwindowgeometry", .value = true},
    QtOption{.name = "qwindowtitle", .value = true},
    QtOption{.name = "qwindowicon", .value = true},
    QtOption{.name = "session", .value = true},
    QtOption{.name = "style", .value = true, .joined = true},
    QtOption{.name = "stylesheet", .value = true, .joined = true},
    QtOption{.name = "qmljsdebugger", .value = true, .joined = true},
    QtOption{.name = "reverse"},
    QtOption{.name = "widgetcount"},
    QtOption{.name = "testability"},
    QtOption{.name = "qdevel"},
    QtOption{.name = "qdebug"},
    QtOption{.name = "display", .value = true},
    QtOption{.name = "name", .value = true},
    QtOption{.name = "visual", .value = true},
    QtOption{.name = "geometry", .value = true},
    QtOption{.name = "title", .value = true},
    QtOption{.name = "icon", .value = true},
    QtOption{.name = "nograb"},
    QtOption{.name = "dograb"},
};

// What the command line asks of the program itself, and the first word on it that neither
// the program nor Qt understands.
struct CommandLine {
    bool help = false;
    bool version = false;
    QByteArray platform;  // the last -platform given, which Qt prefers to QT_QPA_PLATFORM
    bool display = false; // whether -display names an X display, as DISPLAY does
    QString mistake;      // the line that says what is wrong, empty when nothing is
};

// Reads the words as Qt does (an option is one word after one dash or two: -reverse is not
// -r -e -v …), so that every word Qt will take is left to it and any other is a mistake.
CommandLine readCommandLine(int argc, char** argv) {
    CommandLine line;
    const auto mistake = [&line](const QString& sentence, const char* word) {
        line.mistake = sentence.arg(QString::fromLocal8Bit(word));
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        std::string_view name = word.starts_with("--") ? word.substr(2) : word.substr(1);
        if (!word.starts_with('-') || name.empty())
            return mistake(
                QStringLiteral("ΚΑΛΟΖΩΝ: απρόσμενο όρισμα «%1». Δείτε «ΚΑΛΟΖΩΝ --help»."), argv[i]);
        const std::size_t equals = name.find('=');
        const bool joined = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (!joined && (name == "h" || name == "help")) {
            line.help = true;
            continue;
        }
        if (!joined && (name == "v" || name == "version")) {
            line.version = true;
            continue;
        }
        const auto* option = std::ranges::find(QtOptions, name, &QtOption::name);
        if (option == QtOptions.end() || (joined && !option->joined))
            return mistake(QStringLiteral("ΚΑΛΟΖΩΝ: άγνωστη επιλογή «%1». Δείτε «ΚΑΛΟΖΩΝ --help»."),
                           argv[i]);
        if (!option->value || joined)
            continue;
        if (i + 1 == argc)
            return mistake(
                QStringLiteral("ΚΑΛΟΖΩΝ: η επιλογή «%1» θέλει μια τιμή. Δείτε «ΚΑΛΟΖΩΝ --help»."),
                argv[i]);
        const std::string_view value = argv[++i];
        if (name == "platform")
            line.platform = QByteArray(value.data(), static_cast<qsizetype>(value.size()));
        else if (name == "display")
            line.display = !value.empty();
    }
    return line;
}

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
    const CommandLine commandLine = readCommandLine(argc, argv);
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

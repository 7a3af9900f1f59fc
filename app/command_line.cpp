/*
 * Checks each word after the program's name against the program's own -h and -v and then the Qt
 * options table. Help and version only set flags. A Qt option's value word is skipped over, and is
 * recorded for -platform and -display. The first word that matches nothing ends the reading, with
 * its sentence in `mistake`.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kalozon {
namespace {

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

} // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // Returns a copy of the line read so far with `mistake` set, so each caller returns at once
    // and keeps the flags already set.
    const auto mistake = [&line](const QString& sentence, const char* word) {
        line.mistake = sentence.arg(QString::fromLocal8Bit(word));
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // One dash or two are stripped alike: -help and --help both ask for help, while ---help
        // leaves -help, which no entry matches.
        std::string_view name = word.starts_with("--") ? word.substr(2) : word.substr(1);
        if (!word.starts_with('-') || name.empty())
            return mistake(
                QStringLiteral("ΚΑΛΟΖΩΝ: απρόσμενο όρισμα «%1». Δείτε «ΚΑΛΟΖΩΝ --help»."), argv[i]);
        // The name stops at the first equals sign: -style=fusion gives joined and name style, and
        // -h=x is no help but the unknown option h.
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
        // A joined option carries its value in the same word, so the next word is read afresh.
        if (!option->value || joined)
            continue;
        if (i + 1 == argc)
            return mistake(
                QStringLiteral("ΚΑΛΟΖΩΝ: η επιλογή «%1» θέλει μια τιμή. Δείτε «ΚΑΛΟΖΩΝ --help»."),
                argv[i]);
        // The value word is consumed even when it starts with a dash, so -platform -reverse gives
        // the platform -reverse. A later -platform overwrites an earlier one, and -display
        // followed by an empty word leaves display false.
        const std::string_view value = argv[++i];
        if (name == "platform")
            line.platform = QByteArray(value.data(), static_cast<qsizetype>(value.size()));
        else if (name == "display")
            line.display = !value.empty();
    }
    return line;
}

} // namespace kalozon

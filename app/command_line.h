#pragma once

// The program's command line: what it asks of the program itself (its help, its version),
// what it tells Qt that decides where the window may open, and the first word on it that
// neither the program nor Qt understands.

#include <QByteArray>
#include <QString>

namespace kalozon {

/// What the command line asks of the program itself, and the first word on it that neither
/// the program nor Qt understands.
struct CommandLine {
    bool help = false;    ///< -h or --help
    bool version = false; ///< -v or --version
    QByteArray platform;  ///< the last -platform given, which Qt prefers to QT_QPA_PLATFORM
    bool display = false; ///< whether -display names an X display, as DISPLAY does
    QString mistake;      ///< the line that says what is wrong, empty when nothing is
};

/// Reads the words `argv[1]` … `argv[argc - 1]` as Qt does (an option is one word after one
/// dash or two: -reverse is not -r -e -v …), so that every word Qt will take is left to it and
/// any other is a mistake: the first one is told in `mistake`, and reading stops there.
CommandLine readCommandLine(int argc, const char* const* argv);

} // namespace kalozon

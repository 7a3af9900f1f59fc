#pragma once

// The program's identity and the settings every window shares, in one place for the
// program's main and the start-up benchmarks, so both start the same way. The including
// target defines KALOZON_VERSION and KALOZON_APP_ID.

#include "screens/kit/translation.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <malloc.h>

namespace kalozon {

/// The program's name where Greek letters cannot go: both parts of its X window class
/// (WM_CLASS holds Latin-1 text), which Qt takes from the name the program was started under
/// and from the application name. The Greek name stays in every caption, in the menu entry
/// and on the executable.
inline constexpr char AsciiName[] = "kalozon";

/// Names the program, its version, its desktop entry and its icon, once Qt is up. Until the
/// first window exists the application's name is AsciiName, for the X platform's window class.
inline void setUpApplication() {
    // Blocks of 128 KiB and more (decoded pictures, the frame Qt draws around a window on
    // Wayland) come straight from the system and go back to it when freed. Left to itself,
    // glibc raises that bound to the largest block ever freed and serves such blocks from its
    // heap, which keeps what was freed: two copies of the window's frame each time the
    // caption changes, and every picture a page has let go of.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication::setApplicationName(QString::fromLatin1(AsciiName));
    QApplication::setApplicationVersion(QStringLiteral(KALOZON_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KALOZON_APP_ID));
    // Only the small sizes a window shows: the icon theme has the large ones. Each is read as
    // the PNG it is, by Qt's own reader: a reader left to find the format asks every image
    // plugin first, which loads them all, and the SVG library with them, for nothing.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/assets/icons/kalozon-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    // The last screen is ended by its own button, never by closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program is Greek whatever the desktop's language: so are Qt's own dialogs.
    screens::installGreekTranslation();
}

/// Once the first window exists (its class taken): the Greek name, which screen readers
/// announce as the application's.
inline void nameInGreek() {
    QApplication::setApplicationName(QStringLiteral("ΚΑΛΟΖΩΝ"));
}

} // namespace kalozon

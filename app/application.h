#pragma once

// The program's identity and the settings every window shares, in one place for the
// program's main and the start-up benchmarks, so both start the same way. The including
// target defines KALOZON_VERSION and KALOZON_APP_ID.

#include <QApplication>
#include <QIcon>

namespace program {

/// Windows are placed where the screen they replace stood, which Wayland does not let a
/// program do: unless the environment chose a platform, run through XWayland there.
inline void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

/// Names the program, its version, its desktop entry and its icon, once Qt is up.
inline void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("ΚΑΛΟΖΩΝ"));
    QApplication::setApplicationVersion(QStringLiteral(KALOZON_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KALOZON_APP_ID));
    // Only the small sizes a window shows: the icon theme has the large ones, and each size
    // given here is decoded when the first window appears.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/assets/icons/kalozon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // The last screen is ended by its own button, never by closing the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace program

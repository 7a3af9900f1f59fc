#pragma once

// The shell holds the seven screens together, as pages of the program's one window.
//
//   A screen is created the first time it is shown or touched (its constructor builds its
//   controls from its table and wires them, once), as a hidden page of the window, and is
//   never destroyed before the end. A move puts the next page on view in place of the one
//   left, which is only hidden and keeps all it holds; the window takes the new page's
//   caption and never moves. The rest of the click or key that made a move never reaches the
//   new page (see InputGuard). Screens hand data to each other as values: a page asks the
//   host (pages/host.h) for the next page, page<FormN>(), and calls it with what it computed
//   (the results page gets the PersonalData and HealthResults, the weekly page its menu);
//   no page reads or writes another's controls. Every screen is drawn at one scale, chosen at
//   the start so that the window fits the desktop, and lowered once if the window manager's
//   frame turns out larger than the one assumed.

#include "core/number_format.h"
#include "screens/frame/guarded_dialogs.h"
#include "screens/frame/input_guard.h"
#include "screens/kit/dialogs.h"
#include "screens/kit/scale.h"
#include "screens/pages/host.h"
#include "screens/pages/page_list.h"
#include "screens/pages/screen.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>

class QWidget;

namespace screens {

/// The frame a window manager is assumed to put around a window until it has framed it: a
/// title bar and thin borders, on the generous side, in the program's pixels.
inline constexpr QMargins AssumedFrame{4, 32, 4, 4};

/// The frame assumed on a desktop of `ratio` device pixels per pixel: AssumedFrame, or more
/// where a pixel of the program is less than a device pixel, as a frame drawn in device
/// pixels then takes more of the program's pixels.
QMargins assumedFrame(qreal ratio);

/// The scale at which the window's client area (1024 × 768 at scale 1) with `frame` around
/// it fits `available`: `most` where it fits at that scale, else the largest hundredth that
/// fits, however small (a hundredth at the least).
double windowScale(QSize available, QMargins frame, double most = 1);

/// The most the program draws itself at on a desktop of `ratio` device pixels per pixel: 1,
/// or the share of GTK's scale (GDK_SCALE) that Qt's own ratio, which follows Xft.dpi and
/// QT_SCALE_FACTOR, leaves out.
double mostScale(qreal ratio);

/// The client area of size `client` placed so that it and its `frame` are centred on
/// `available`; where they are larger, the frame's top-left corner is `available`'s.
QRect centredClient(QSize client, QRect available, QMargins frame);

class Window;

class Shell : public Host, public GuardedPages {
  public:
    /// The shell reaches message boxes and the program's end through `dialogs`; the screens
    /// are drawn at the scale that fits the primary screen's available area.
    explicit Shell(Dialogs& dialogs);
    /// The same, with the screens drawn at `scale` whatever the desktop.
    Shell(Dialogs& dialogs, double scale);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// Puts the start screen on view and shows the window, centred on the desktop's
    /// available area with the frame assumed.
    void start();

    /// The window manager has framed the window with `frame`, in the program's pixels. Every
    /// screen is drawn anew at the largest scale at which the window and that frame fit the
    /// desktop's available area, when that differs from the scale assumed at the start (a
    /// scale given to the shell is only lowered), and the window is placed inside the area.
    void framed(QMargins frame);
    /// Whether the window manager's frame has been taken into account.
    bool frameKnown() const { return m_frameKnown; }

    /// The scale at which every screen's rectangles and fonts are drawn.
    Scale scale() const override { return m_scale; }

    /// The program's one window, whose pages the screens are.
    QWidget& window() const override;

    /// The screen `id`, touched: created, hidden, if it does not exist yet.
    Screen& page(ScreenId id) override;
    using Host::page;
    /// The page that `widget` lies on, or null for a widget outside the window's pages.
    const Screen* pageOf(const QWidget* widget) const override;
    /// The page on view; null before the start and once the program ends.
    Screen* pageOnView() const override { return m_onView; }

    /// Puts `to` on view in place of `from`, with the window's caption and the focus `to`
    /// had when it was left (its first control the first time). Asked by a page not on
    /// view, it does nothing.
    void move(Screen& from, Screen& to) override;

    /// The exit question, asked only while `asking` is on view; on OK `asking` is replaced
    /// by the credits screen.
    void exitConfirmation(Screen& asking) override;

    /// Ends the program at once: the window vanishes and nothing more is asked.
    void end() override;
    bool ending() const { return m_ending; }

    /// Message boxes, file and print dialogs and the program's end, all through the guard.
    Dialogs& dialogs() const override;

    /// The decimal and group separators of the user's regional settings.
    kalozon::NumberFormat numberFormat() const override;

  private:
    friend class Window;
    /// The frame's close control: what the page on view does for it.
    void closeRequested();
    /// The window's caption becomes `caption`.
    void showCaption(const QString& caption);

    /// Draws the window and every screen created at `scale`.
    void drawAt(Scale scale);

    Scale m_scale;
    bool m_fitsDesktop = false; // the scale was chosen for the desktop, not given
    bool m_frameKnown = false;
    bool m_ending = false;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<InputGuard> m_guard;
    std::unique_ptr<GuardedDialogs> m_dialogs; ///< every dialog, through the guard
    std::array<std::unique_ptr<Screen>, ScreenCount> m_screens;
    Screen* m_onView = nullptr;
};

} // namespace screens

#pragma once

// All that a page may ask of the window it lies in: the other pages, a move, the exit
// question, the end, the dialogs, and the scale and number format the pages share.

#include "core/number_format.h"
#include "screens/kit/scale.h"
#include "screens/pages/screen_id.h"

class QWidget;

namespace screens {

class Dialogs;
class Screen;

class Host {
  public:
    /// The page `id`, created hidden the first time it is asked for.
    virtual Screen& page(ScreenId id) = 0;
    template <class F> F& page() { return static_cast<F&>(page(F::Id)); }

    /// Puts `to` on view in place of `from`, with the window's caption and the focus `to`
    /// had when it was left, then tells `to` where it came from. Asked by a page not on
    /// view, it does nothing.
    virtual void move(Screen& from, Screen& to) = 0;
    /// The exit question, asked only while `asking` is on view; on OK `asking` is replaced
    /// by the credits.
    virtual void exitConfirmation(Screen& asking) = 0;
    /// Ends the program at once: the window vanishes and nothing more is asked.
    virtual void end() = 0;

    /// Message boxes, file and print dialogs, all guarded against stray input.
    virtual Dialogs& dialogs() const = 0;
    /// The decimal and group separators of the user's regional settings.
    virtual kalozon::NumberFormat numberFormat() const = 0;
    /// The scale at which every page's rectangles and fonts are drawn.
    virtual Scale scale() const = 0;
    /// The window the pages are children of.
    virtual QWidget& window() const = 0;

  protected:
    ~Host() = default;
};

} // namespace screens

#pragma once

// The one guard between the user's input and the screens.
//
// A page that is not on view does nothing: the guard drops every input event addressed to
// one of its controls, and the shell's move ignores a request from it. Besides, the guard drops
//   - input to every page while a dialog is open or its answer is not yet acted on
//     (guarded_dialogs.h tells it when);
//   - every key held down from before a page came on view or a dialog opened or was answered
//     (held_keys.h), on the pages and in the dialog, until it is pressed afresh. A repeat that
//     is let through goes on marked as one;
//   - after a move or a dialog's answer, the rest of the gesture that made it
//     (gesture_filter.h).
// Mouse presses are judged as they reach a window, before Qt gives any control the focus.

#include "screens/frame/gesture_filter.h"
#include "screens/frame/guarded_dialogs.h"
#include "screens/frame/held_keys.h"

#include <QEvent>
#include <QObject>

class QKeyEvent;
class QWidget;
class QWindow;

namespace screens {

/// What the guard needs to know of the window whose pages it guards.
class GuardedPages {
  public:
    /// The page that `widget` lies on, or null for a widget outside the window's pages.
    virtual const QWidget* pageOf(const QWidget* widget) const = 0;
    /// The page on view; null before the start and once the program ends.
    virtual const QWidget* pageOnView() const = 0;
    /// The window whose pages they are.
    virtual QWidget& window() const = 0;

  protected:
    ~GuardedPages() = default;
};

class InputGuard : public QObject, public DialogWatcher {
  public:
    /// Watches every input event of the application.
    explicit InputGuard(const GuardedPages& pages);
    ~InputGuard() override;

    /// A page has just replaced another on view.
    void moved();
    /// Every page is being hidden for good.
    void ending();

    void dialogOpening() override;
    void dialogAnswered() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// What the input reaches has changed, and the last press made the change.
    void gestureEnded();
    /// Sends the receiver a copy of the key marked as an auto-repeat; true.
    bool passMarked(QObject* receiver, const QKeyEvent& key);
    bool windowMouse(const QWindow* window, QEvent& event);

    const GuardedPages& m_pages;
    HeldKeys m_heldKeys;
    GestureFilter m_gestures;
    int m_asking = 0; ///< dialogs open, nested
};

} // namespace screens

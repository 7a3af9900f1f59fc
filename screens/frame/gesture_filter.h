#pragma once

// After a move or a dialog's answer, the rest of the gesture that made it never reaches the
// page: the further presses of a double or triple click (same button, near the first press,
// each within the double-click interval of the one before) with their releases, and the same
// key pressed again within the double-click interval. A deliberate press after that (another
// button or key, elsewhere, or later) acts at once.

#include <QPoint>
#include <QtGlobal>

class QKeyEvent;
class QMouseEvent;

namespace screens {

class GestureFilter {
  public:
    /// The last press made a move or answered a dialog: the rest of its gesture is dropped.
    void ended();
    /// No gesture goes on any more.
    void stop();
    /// A mouse press as it reaches its window, `onPage` when over a page: true when it goes on
    /// the gesture and is dropped (its release with it); otherwise it is noted as the last.
    bool dropPress(const QMouseEvent& mouse, bool onPage);
    /// A fresh key press, `onPage` when addressed to a page: true when it goes on the gesture
    /// and is dropped; otherwise it is noted as the last.
    bool dropPress(const QKeyEvent& key, bool onPage);
    /// True for the release of a dropped mouse press, which goes with it.
    bool swallowRelease(const QMouseEvent& mouse);

  private:
    struct Press {
        enum Kind { None, Mouse, Key } kind = None;
        int code = 0; ///< the mouse button or the key
        QPoint global;
        quint64 time = 0;
    };
    bool restOfGesture(const QMouseEvent& mouse) const;
    bool restOfGesture(const QKeyEvent& key) const;
    bool soonAfterTrigger(quint64 time) const;

    Press m_lastPress;
    Press m_trigger;        ///< the press that made the last move or answered a dialog
    bool m_gesture = false; ///< the trigger's gesture may still be going on
    int m_swallowButton = 0;
};

} // namespace screens

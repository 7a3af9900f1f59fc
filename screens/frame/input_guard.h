#pragma once

// The one guard between the user's input and the screens. It is also the dialogs seam the
// screens are given, so every dialog (the exit question, message boxes, the print and save
// dialogs, failure messages) is guarded alike.
//
// A page that is not on view does nothing: the guard drops every input event addressed to
// one of its controls, and the shell's move ignores a request from it. Besides, the guard drops
//   - input to every page while a dialog is open or its answer is not yet acted on;
//   - every key that was down when a page came on view, a dialog opened or a dialog's answer
//     was acted on: its auto-repeats and its release, on the pages and in the dialog, until it
//     is pressed afresh. The X server repeats a held key as a release and a press stamped
//     with the same time, one straight after the other, which Qt marks as a repeat only when
//     it reads them together: such a pair of a keyboard's key is a repeat whatever the mark
//     says. A person cannot press a key again in the millisecond it was let go, so a press at
//     any other time is a fresh one. A repeat of this kind that is let through goes on
//     marked as one;
//   - after a move or a dialog's answer, the rest of the gesture that made it: the further
//     presses of a double or triple click (same button, near the first press, each within the
//     double-click interval of the one before), and the same key pressed again within the
//     double-click interval, with its repeats and its release.
// A deliberate press after that (another button or key, elsewhere, or later) acts at once.
// Mouse presses are judged as they reach a window, before Qt gives any control the focus.

#include "screens/kit/dialogs.h"

#include <QEvent>
#include <QObject>
#include <QPoint>

#include <vector>

class QKeyEvent;
class QMouseEvent;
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

class InputGuard : public QObject, public Dialogs {
  public:
    /// Watches every input event of the application; dialogs are opened through `dialogs`.
    InputGuard(const GuardedPages& pages, Dialogs& dialogs);
    ~InputGuard() override;

    /// A page has just replaced another on view.
    void moved();
    /// Every page is being hidden for good.
    void ending();

    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& title,
                         const QString& proposedPath) override;
    bool print(QWidget* parent, QPrinter& printer) override;
    void endProgram() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Press {
        enum Kind { None, Mouse, Key } kind = None;
        int code = 0; ///< the mouse button or the key
        QPoint global;
        quint64 time = 0;
    };
    /// A key event as it came, and what the guard made of it.
    struct KeySeen {
        quintptr event = 0; ///< where it lies: the same event seen again lies there too
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint32 scanCode = 0;
        quint64 time = 0;
        bool marked = false; ///< Qt marked it as an auto-repeat
        bool repeat = false; ///< it is one, marked or not
        bool sameEvent(const KeySeen& other) const {
            return event == other.event && type == other.type && key == other.key &&
                   scanCode == other.scanCode && time == other.time && marked == other.marked;
        }
    };
    /// A key's last fresh press.
    struct KeyPressed {
        int key = 0;
        quint32 scanCode = 0;
        quint64 view = 0;     ///< the view it came in
        bool dropped = false; ///< as the rest of a gesture
        /// The same key on the keyboard: by its scan code where the platform gives one, as
        /// a modifier pressed meanwhile changes what the key means.
        bool sameKey(int otherKey, quint32 otherScanCode) const {
            return scanCode != 0 && otherScanCode != 0 ? scanCode == otherScanCode
                                                       : key == otherKey;
        }
    };
    class Asking;

    /// What the input reaches has changed: a page came on view, a dialog opened or its answer
    /// was acted on. A key down now belongs to what came before.
    void newView();
    /// The last press becomes the one whose gesture is dropped from now on.
    void gestureEnded();
    /// Notes a key event the first time it comes; true when it is an auto-repeat.
    bool noteKey(const QKeyEvent& key);
    /// The key's last fresh press was dropped or came before the view changed (or before the
    /// program saw any): its repeats and its release go with it.
    bool pressLapsed(const QKeyEvent& key) const;
    KeyPressed* pressOf(const QKeyEvent& key);
    /// Sends the receiver a copy of the key marked as an auto-repeat; true.
    bool passMarked(QObject* receiver, const QKeyEvent& key);
    bool windowMouse(const QWindow* window, QEvent& event);
    bool dropPress(const QMouseEvent& mouse, bool onPage);
    bool swallowRelease(const QMouseEvent& mouse);
    bool restOfGesture(const QMouseEvent& mouse) const;
    bool restOfGesture(const QKeyEvent& key) const;
    bool soonAfterTrigger(quint64 time) const;

    const GuardedPages& m_pages;
    Dialogs& m_dialogs;
    Press m_lastPress;
    Press m_trigger;        ///< the press that made the last move or answered a dialog
    bool m_gesture = false; ///< the trigger's gesture may still be going on
    int m_swallowButton = 0;
    int m_asking = 0;   ///< dialogs open, nested
    quint64 m_view = 1; ///< counts the changes of what the input reaches
    /// The last key event. It is seen again on its way from its window to the focused control
    /// and up through its parents, with nothing in between: no control of the program hands a
    /// key on once it has opened a box with it.
    KeySeen m_lastKey;
    std::vector<KeyPressed> m_pressed; ///< one for each key ever pressed
};

} // namespace screens

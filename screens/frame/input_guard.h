#pragma once

// The one guard between the user's input and the screens. It is also the dialogs seam the
// screens are given, so every dialog (the exit question, message boxes, the print and save
// dialogs, failure messages) is guarded alike.
//
// A page that is not on view does nothing: the guard drops every input event addressed to
// one of its controls, and the shell's move ignores a request from it. Besides, the guard drops
//   - input to every page while a dialog is open or its answer is not yet acted on;
//   - after a move or a dialog's answer, the rest of the gesture that made it: the further
//     presses of a double or triple click (same button, near the first press, each within the
//     double-click interval of the one before) and every auto-repeat of the key that made it,
//     until that key is released, or the same key again within the double-click interval.
// A deliberate press after that (another button or key, elsewhere, or later) acts at once.
// Mouse presses are judged as they reach a window, before Qt gives any control the focus.

#include "screens/kit/dialogs.h"

#include <QObject>
#include <QPoint>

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
        bool down = true; ///< a key not yet released
    };
    class Asking;

    /// The last press becomes the one whose gesture is dropped from now on.
    void gestureEnded();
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
    int m_heldKey = 0; ///< the trigger's key, while its auto-repeats are dropped
    int m_asking = 0;  ///< dialogs open, nested
};

} // namespace screens

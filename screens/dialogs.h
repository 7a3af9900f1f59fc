#pragma once

// The seam through which the screens reach message boxes and the program's end, so that
// tests can answer the boxes and watch the end without a person at the keyboard.

#include <QString>

class QWidget;

namespace screens {

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    /// A modal box titled `title` with `text`, no icon and one OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& text);
    /// A modal box with OK (the default) and Cancel; true for OK. Esc and closing the box
    /// answer Cancel.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text);
    /// Ends the program at once.
    virtual void endProgram();
};

} // namespace screens

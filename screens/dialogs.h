#pragma once

// The seam through which the screens reach message boxes, the file and print dialogs and the
// program's end, so that tests can answer them and watch the end without a person at the
// keyboard.

#include <QString>

class QPrinter;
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
    /// The file the user chose in a modal save dialog for PDF documents, opened on
    /// `proposedPath`; empty when the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& title,
                                 const QString& proposedPath);
    /// The platform's modal print dialog for `printer`, which the user may set up there;
    /// true when the user chose to print.
    virtual bool print(QWidget* parent, QPrinter& printer);
    /// Ends the program at once.
    virtual void endProgram();
};

} // namespace screens

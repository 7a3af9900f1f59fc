#pragma once

// The seam through which the screens reach message boxes, the file and print dialogs and the
// program's end, so that tests can answer them and watch the end without a person at the
// keyboard.

#include <QString>

#include <memory>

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
    /// `proposedPath`, or on its name in the folder the last save dialog was left in, either
    /// folder, when it is gone, giving way to the nearest one above it that exists; empty when
    /// the user cancelled. The dialog adds ".pdf" to a name typed without it, leaves the
    /// question whether to replace a file to the caller and keeps nothing in the user's
    /// settings.
    virtual QString saveFileName(QWidget* parent, const QString& title,
                                 const QString& proposedPath);
    /// The platform's modal print dialog for `printer`, which the user may set up there;
    /// true when the user chose to print.
    virtual bool print(QWidget* parent, QPrinter& printer);
    /// Ends the program at once.
    virtual void endProgram();

  private:
    struct SaveDialogIcons;
    std::shared_ptr<SaveDialogIcons> m_icons; ///< what the save dialog draws, made once a run
    QString m_lastFolder; ///< where the last save dialog was left; remembered for this run only
};

/// True when a part of `path` is longer than its file system takes, counted in the bytes the
/// name is stored as.
bool nameTooLong(const QString& path);

} // namespace screens

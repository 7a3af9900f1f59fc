#pragma once

// Every dialog the screens open (the exit question, message boxes, the print and save
// dialogs, failure messages) goes through one seam, so that every one is guarded alike: input
// to the pages is dropped while it is open and until its answer has been acted on.

#include "screens/kit/dialogs.h"

namespace screens {

/// Who is told when a dialog opens and when its answer has been acted on.
class DialogWatcher {
  public:
    /// A dialog is about to open.
    virtual void dialogOpening() = 0;
    /// A dialog has been answered and its answer acted on.
    virtual void dialogAnswered() = 0;

  protected:
    ~DialogWatcher() = default;
};

/// The dialogs of `dialogs`, each opened between the watcher's two calls.
class GuardedDialogs : public Dialogs {
  public:
    GuardedDialogs(Dialogs& dialogs, DialogWatcher& watcher);

    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    QString saveFileName(QWidget* parent, const QString& title,
                         const QString& proposedPath) override;
    bool print(QWidget* parent, QPrinter& printer) override;
    void endProgram() override;

  private:
    class Asking;

    Dialogs& m_dialogs;
    DialogWatcher& m_watcher;
};

} // namespace screens

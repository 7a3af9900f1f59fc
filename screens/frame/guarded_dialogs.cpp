/*
 * Wraps another Dialogs. Each dialog call holds an Asking on the stack, which calls the watcher's
 * dialogOpening before the wrapped dialog opens and dialogAnswered when the call leaves, even by
 * an exception. endProgram opens no dialog, so it passes straight through without an Asking.
 */
#include "screens/frame/guarded_dialogs.h"

#include <QString>

namespace screens {

// A dialog open through the seam, from its opening until its answer has been acted on.
class GuardedDialogs::Asking {
  public:
    explicit Asking(DialogWatcher& watcher) : m_watcher(watcher) { m_watcher.dialogOpening(); }
    ~Asking() { m_watcher.dialogAnswered(); }
    // A copy would call dialogAnswered twice for one opening, leaving InputGuard's m_asking count
    // unbalanced.
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

  private:
    DialogWatcher& m_watcher;
};

GuardedDialogs::GuardedDialogs(Dialogs& dialogs, DialogWatcher& watcher)
    : m_dialogs(dialogs), m_watcher(watcher) {}

void GuardedDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    Asking asking(m_watcher);
    m_dialogs.inform(parent, title, text);
}

bool GuardedDialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    Asking asking(m_watcher);
    return m_dialogs.confirm(parent, title, text);
}

QString GuardedDialogs::saveFileName(QWidget* parent, const QString& title,
                                     const QString& proposedPath) {
    Asking asking(m_watcher);
    return m_dialogs.saveFileName(parent, title, proposedPath);
}

bool GuardedDialogs::print(QWidget* parent, QPrinter& printer) {
    Asking asking(m_watcher);
    return m_dialogs.print(parent, printer);
}

void GuardedDialogs::endProgram() {
    m_dialogs.endProgram();
}

} // namespace screens

#pragma once

// A page's paper: Ctrl+P prints it, and a context menu offers to print it or to save it as
// a PDF file. The page describes what it shows as a PrintedPage; the dialogs are reached
// through the Dialogs seam.

#include "screens/printing/printed_page.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace screens {

class Dialogs;

/// Gives a screen its paper: Ctrl+P prints, and a right-click anywhere on it, the Menu key
/// or Shift+F10 open a menu offering to print or to save as PDF. Actions and a menu only:
/// the screen's controls stay as they are.
class PagePrinter : public QObject {
    Q_OBJECT
  public:
    PagePrinter(QWidget& screen, Dialogs& dialogs, std::function<PrintedPage()> content);

    /// The print dialog, then the page on the printer the user chose (Ctrl+P).
    void print();
    /// The page saved as a PDF file where the user chooses (see savePdf).
    void saveAsPdf();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Opens the menu at `globalPosition`; opened from the keyboard, on its first entry.
    void openMenu(const QPoint& globalPosition, bool fromKeyboard);

    QWidget& m_screen;
    Dialogs& m_dialogs;
    std::function<PrintedPage()> m_content;
    QAction* m_print = nullptr;
    QAction* m_save = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace screens

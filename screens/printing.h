#pragma once

// A screen's content on paper. The screen describes what it shows as a PrintedPage; the
// PagePrinter attached to it offers printing and saving as PDF through Ctrl+P and a context
// menu, asks the user through the Dialogs seam, and draws the page as a document (the
// program's name, the heading, lines or a table, the date and a caution), never as a
// picture of the screen.

#include <QDate>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QPagedPaintDevice;
class QPoint;
class QWidget;

namespace screens {

class Dialogs;

/// What one screen puts on paper: a heading over either lines of text or a table.
struct PrintedPage {
    QString heading;            ///< the screen's heading; also the proposed file name
    QStringList lines;          ///< paragraphs under the heading, in order
    QStringList columnHeadings; ///< the table's headings across; no table when empty
    QStringList rowHeadings;    ///< the table's headings down
    QList<QStringList> cells;   ///< cells[column][row]; an empty text leaves its cell blank
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

/// Sets `device` to A4 in the page's orientation with the printed margins.
void setUpPage(const PrintedPage& page, QPagedPaintDevice& device);

/// Draws `page`, dated `date`, on the one page of `device`, scaled down to fit if it must be;
/// false when the device cannot be painted on (its file cannot be written).
bool paintPage(const PrintedPage& page, QPagedPaintDevice& device, QDate date);

/// The date as printed: the Greek long form, weekday first.
QString printedDate(QDate date);

/// The file name proposed for `heading`: the heading, without the characters that file
/// systems refuse, and ".pdf", in the user's Documents folder.
QString proposedPdfPath(const QString& heading);

/// Gives a screen its paper: Ctrl+P prints, and a right-click anywhere on it, the Menu key
/// or Shift+F10 open a menu offering to print or to save as PDF. Actions and a menu only:
/// the screen's controls stay as they are.
class PagePrinter : public QObject {
    Q_OBJECT
  public:
    PagePrinter(QWidget& screen, Dialogs& dialogs, std::function<PrintedPage()> content);

    /// The print dialog, then the page on the printer the user chose (Ctrl+P).
    void print();
    /// The save dialog, then the page as a PDF file at the chosen path.
    void saveAsPdf();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void openMenu(const QPoint& globalPosition);
    void failed(const QString& text);

    QWidget& m_screen;
    Dialogs& m_dialogs;
    std::function<PrintedPage()> m_content;
    QAction* m_print = nullptr;
    QAction* m_save = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace screens

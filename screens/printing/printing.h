#pragma once

// A screen's content on paper. The screen describes what it shows as a PrintedPage; the
// PagePrinter attached to it offers printing and saving as PDF through Ctrl+P and a context
// menu, asks the user through the Dialogs seam, and draws the page as a document (the
// program's name, the heading, the date, then values, lines and a scale or a table, and a
// caution), never as a picture of the screen.

#include <QDate>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPagedPaintDevice;
class QPoint;
class QWidget;

namespace screens {

class Dialogs;

/// One of the values a page lists under its heading: what it is and how it reads.
struct PrintedFact {
    QString label;
    QString value;
};

/// A body-mass-index scale as drawn on paper: the categories side by side, lowest first, each
/// as wide as the others, with the person's index marked on them; under it, a line of weights
/// with the range of ideal weights on it and the person's weight marked.
struct IndexScale {
    QStringList categories; ///< the categories' labels, lowest first
    QList<double> bounds;   ///< where each category after the first begins
    QStringList boundTexts; ///< the bounds as printed under the scale
    double lowest = 0;      ///< the left end of the first category
    double highest = 0;     ///< the right end of the last category
    double index = 0;       ///< the person's index, marked where it falls (at an end when beyond)
    QString indexText;      ///< what the index's mark says
    QString weightsHeading; ///< over the line of weights
    double weight = 0;      ///< the person's weight
    QString weightText;     ///< what the weight's mark says
    std::array<double, 3> idealWeights{};      ///< the least, the ideal and the most ideal weight
    std::array<QString, 3> idealWeightTexts{}; ///< the same, as printed at their ticks
    QString idealText;                         ///< what is said of them under the line
};

/// What one screen puts on paper: a heading over lines of text (with values listed and a
/// scale drawn around them when given) or a table.
struct PrintedPage {
    QString heading;          ///< the screen's heading; also the proposed file name
    QString factsHeading;     ///< over the listed values
    QList<PrintedFact> facts; ///< values listed under the heading, one a row; none when empty
    QString linesHeading;     ///< over the lines; none when empty
    QStringList lines;        ///< paragraphs under the heading, in order
    QString scaleHeading;     ///< over the scale
    std::optional<IndexScale> scale; ///< drawn under the lines
    QStringList columnHeadings;      ///< the table's headings across; no table when empty
    QStringList rowHeadings;         ///< the table's headings down
    QList<QStringList> cells;        ///< cells[column][row]; an empty text leaves its cell blank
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
/// systems refuse, and ".pdf", in the user's Documents folder, or in the home folder when
/// there is no Documents folder.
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
    /// The save dialog, then the page as a PDF file at the chosen path. A file already there
    /// is replaced only when the user says so; anything else there (a folder, a device, a
    /// read-only file) is left as it is and the user is told.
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

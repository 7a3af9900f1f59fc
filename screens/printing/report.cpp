#include "screens/printing/report.h"

#include "screens/printing/paper.h"
#include "screens/printing/scale_drawing.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace screens {
namespace {

constexpr qreal MarginMillimetres = 15;
// Lengths inside the document are in pixels at 96 dots per inch, scaled to the device.
constexpr qreal FooterGap = 12;
constexpr qreal SmallestScale = 0.2;
// The index scale's lengths are in points, scaled to the device with the rest of the body.
constexpr qreal ScaleGap = 6;

const QString Caution =
    QStringLiteral("Η σελίδα αυτή δεν αποτελεί ιατρικό βοήθημα και πριν κάνετε οποιαδήποτε "
                   "αλλαγή στη διατροφή σας παρακαλούμε να συμβουλευτείτε πρώτα το γιατρό σας.");

QTextCharFormat textFormat(qreal points, bool bold = false, bool italic = false) {
    QTextCharFormat f;
    f.setFont(paperFont(points, bold, italic), QTextCharFormat::FontPropertiesSpecifiedOnly);
    return f;
}

void addParagraph(QTextCursor& at, const QString& text, const QTextCharFormat& format,
                  Qt::Alignment align, qreal spaceAbove, bool first = false) {
    QTextBlockFormat block;
    block.setAlignment(align);
    block.setTopMargin(spaceAbove);
    if (first)
        at.setBlockFormat(block);
    else
        at.insertBlock(block);
    at.setBlockCharFormat(format);
    at.insertText(text, format);
}

void addTable(QTextCursor& at, const PrintedPage& page) {
    const int columns = static_cast<int>(page.columnHeadings.size()) + 1;
    const int rows = static_cast<int>(page.rowHeadings.size()) + 1;
    QTextTableFormat table;
    table.setBorderCollapse(true);
    table.setBorder(1);
    table.setBorderBrush(Ink);
    table.setCellPadding(6);
    table.setCellSpacing(0);
    table.setTopMargin(18);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The meal headings need less room than a day's dishes.
    const qreal headingShare = 14;
    QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, headingShare)};
    for (int c = 1; c < columns; ++c)
        widths << QTextLength(QTextLength::PercentageLength, (100 - headingShare) / (columns - 1));
    table.setColumnWidthConstraints(widths);
    table.setHeaderRowCount(1);
    QTextTable* grid = at.insertTable(rows, columns, table);

    const QColor headingBack(0xE8, 0xE8, 0xE8);
    const auto write = [&](int row, int column, const QString& text, bool heading) {
        QTextTableCell cell = grid->cellAt(row, column);
        QTextTableCellFormat look = cell.format().toTableCellFormat();
        if (heading)
            look.setBackground(headingBack);
        cell.setFormat(look);
        QTextCursor in = cell.firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        in.setBlockFormat(block);
        const QTextCharFormat f = heading ? textFormat(11, true) : textFormat(11);
        in.setBlockCharFormat(f);
        in.insertText(text, f);
    };
    write(0, 0, QString(), true);
    for (int c = 1; c < columns; ++c)
        write(0, c, page.columnHeadings[c - 1], true);
    for (int r = 1; r < rows; ++r) {
        write(r, 0, page.rowHeadings[r - 1], true);
        for (int c = 1; c < columns; ++c) {
            const QStringList& column = page.cells.value(c - 1);
            write(r, c, column.value(r - 1), false);
        }
    }
    at.movePosition(QTextCursor::End);
}

void addSectionHeading(QTextCursor& at, const QString& text) {
    addParagraph(at, text, textFormat(13, true), Qt::AlignLeft, 26);
}

/// The values as a list of two columns, what each is on the left and its value on the right.
void addFacts(QTextCursor& at, const QList<PrintedFact>& facts) {
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setBorder(0);
    table.setCellPadding(2);
    table.setCellSpacing(0);
    table.setTopMargin(6);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 22),
                                     QTextLength(QTextLength::PercentageLength, 78)});
    QTextTable* grid = at.insertTable(static_cast<int>(facts.size()), 2, table);
    for (int row = 0; row < grid->rows(); ++row) {
        const PrintedFact& fact = facts[row];
        for (int column = 0; column < 2; ++column) {
            QTextCursor in = grid->cellAt(row, column).firstCursorPosition();
            const QTextCharFormat f = textFormat(12, column == 1);
            in.setBlockCharFormat(f);
            in.insertText(column == 0 ? fact.label : fact.value, f);
        }
    }
    at.movePosition(QTextCursor::End);
}

/// The page's body: the program's name, the heading, the date, then the values, the lines and
/// the scale's heading, or the table. The scale itself is drawn under the body.
void buildBody(QTextDocument& doc, const PrintedPage& page, QDate date) {
    QTextCursor at(&doc);
    addParagraph(at, QStringLiteral("ΚΑΛΟΖΩΝ"), textFormat(22, true), Qt::AlignHCenter, 0, true);
    addParagraph(at, page.heading, textFormat(16, true), Qt::AlignHCenter, 8);
    addParagraph(at, printedDate(date), textFormat(10), Qt::AlignHCenter, 6);
    if (!page.facts.isEmpty()) {
        addSectionHeading(at, page.factsHeading);
        addFacts(at, page.facts);
    }
    if (!page.linesHeading.isEmpty())
        addSectionHeading(at, page.linesHeading);
    // Under a section heading the lines sit closer, as a paragraph of the section.
    const bool sectioned = !page.linesHeading.isEmpty();
    for (qsizetype i = 0; i < page.lines.size(); ++i)
        addParagraph(at, page.lines[i], textFormat(sectioned ? 12 : 14), Qt::AlignLeft,
                     sectioned ? (i == 0 ? 8 : 5) : (i == 0 ? 40 : 18));
    if (page.scale)
        addSectionHeading(at, page.scaleHeading);
    if (!page.columnHeadings.isEmpty())
        addTable(at, page);
}

void prepare(QTextDocument& doc, QPagedPaintDevice& device) {
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(paperFont(10));
}

/// Draws `doc` in ink on white: left to itself, a document takes the colour of its text from
/// the desktop's scheme, which may be white on dark.
void drawOnPaper(const QTextDocument& doc, QPainter& painter) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = paperPalette();
    doc.documentLayout()->draw(&painter, context);
}

/// The largest scale, at most 1, at which `doc` laid out across `area`, with `below` more
/// under it, is no taller than it.
/// The narrower the text, the taller it grows, so a smaller scale also lays the text out
/// wider and the two are searched together.
qreal fitScale(QTextDocument& doc, const QSizeF& area, qreal below) {
    const auto fits = [&](qreal scale) {
        doc.setTextWidth(area.width() / scale);
        return (doc.size().height() + below) * scale <= area.height();
    };
    if (fits(1))
        return 1;
    qreal low = SmallestScale;
    qreal high = 1;
    for (int step = 0; step < 16; ++step) {
        const qreal mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    fits(low);
    return low;
}

} // namespace

void setUpPage(const PrintedPage& page, QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), page.orientation,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
}

bool paintPage(const PrintedPage& page, QPagedPaintDevice& device, QDate date) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF area(device.width(), device.height());
    const qreal devicePixel = device.logicalDpiY() / 96.0;

    // The caution sits at the foot of the page, at its own size whatever the body needs.
    QTextDocument footer;
    prepare(footer, device);
    {
        QTextCursor at(&footer);
        addParagraph(at, Caution, textFormat(9, false, true), Qt::AlignHCenter, 0, true);
    }
    footer.setTextWidth(area.width());
    const qreal footerTop = area.height() - footer.size().height();

    QTextDocument body;
    prepare(body, device);
    buildBody(body, page, date);
    const qreal pt = device.logicalDpiY() / 72.0;
    const qreal below = page.scale ? (ScaleGap + IndexScaleHeight) * pt : 0;
    const qreal scale = fitScale(body, {area.width(), footerTop - FooterGap * devicePixel}, below);

    painter.save();
    painter.scale(scale, scale);
    drawOnPaper(body, painter);
    if (page.scale) {
        painter.translate(0, body.size().height() + ScaleGap * pt);
        drawScale(painter, *page.scale, body.textWidth(), pt);
    }
    painter.restore();

    painter.setPen(QPen(Ink, devicePixel));
    const qreal ruleY = footerTop - FooterGap * devicePixel / 2;
    painter.drawLine(QPointF(0, ruleY), QPointF(area.width(), ruleY));
    painter.translate(0, footerTop);
    drawOnPaper(footer, painter);
    return painter.end();
}

QString printedDate(QDate date) {
    return QLocale(QLocale::Greek, QLocale::Greece).toString(date, QLocale::LongFormat);
}

} // namespace screens

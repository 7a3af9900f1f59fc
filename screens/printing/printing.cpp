#include "screens/printing/printing.h"

#include "core/personal_data.h"
#include "screens/kit/controls.h"
#include "screens/kit/dialogs.h"
#include "screens/kit/typeface.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace screens {
namespace {

const QString Typeface = QStringLiteral("Liberation Sans");
constexpr qreal MarginMillimetres = 15;
// Lengths inside the document are in pixels at 96 dots per inch, scaled to the device.
constexpr qreal FooterGap = 12;
constexpr qreal SmallestScale = 0.2;
// The index scale's lengths are in points, scaled to the device with the rest of the body.
constexpr qreal ScaleGap = 6;
constexpr qreal ScaleHeight = 208;

const QString Caution =
    QStringLiteral("Η σελίδα αυτή δεν αποτελεί ιατρικό βοήθημα και πριν κάνετε οποιαδήποτε "
                   "αλλαγή στη διατροφή σας παρακαλούμε να συμβουλευτείτε πρώτα το γιατρό σας.");

QTextCharFormat textFormat(qreal points, bool bold = false, bool italic = false) {
    registerTypeface(italic);
    QTextCharFormat f;
    f.setFontFamilies({Typeface});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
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
    table.setBorderBrush(Qt::black);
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

QFont scaleFont(qreal points, bool bold = false) {
    registerTypeface(false);
    QFont font(Typeface);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/// `text` in `font` on one line, centred on `centre` but kept within 0 to `width`, its top
/// at `top`.
void drawCentredText(QPainter& painter, const QString& text, const QFont& font, qreal centre,
                     qreal top, qreal width) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal wide = metrics.horizontalAdvance(text);
    const qreal left = std::clamp(centre - wide / 2, qreal(0), std::max(qreal(0), width - wide));
    painter.drawText(QRectF(left, top, wide, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

/// A pointer of `size` with its tip at `tip`, pointing down, or up when `size` is negative.
void drawPointer(QPainter& painter, QPointF tip, qreal size) {
    const QPointF corners[] = {QPointF(tip.x() - size * 0.55, tip.y() - size),
                               QPointF(tip.x() + size * 0.55, tip.y() - size), tip};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(corners, 3);
    painter.restore();
}

/// A mark across from `top` to `bottom` at `x`: black, edged in white so that it shows on
/// every shade.
void drawMark(QPainter& painter, qreal x, qreal top, qreal bottom, qreal pt) {
    painter.save();
    painter.setPen(QPen(Qt::white, 4.5 * pt, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.setPen(QPen(Qt::black, 2 * pt, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.restore();
}

// The bands differ in lightness as well as in hue and are parted by lines, so that a grey
// print tells them apart too; black text reads on the darkest.
const std::array<QColor, 6> BandFills{QColor(0xBE, 0xD7, 0xF0), QColor(0xE1, 0xF5, 0xDC),
                                      QColor(0xF0, 0xD0, 0x8C), QColor(0xEB, 0xAA, 0x6E),
                                      QColor(0xDC, 0x82, 0x64), QColor(0xBE, 0x5F, 0x5A)};

/// The categories' bar, `width` wide, with the index marked; its height in points is
/// IndexBarHeight. Every band is as wide as the others, however wide its range, so that every
/// label can be read; within a band the index runs evenly.
constexpr qreal IndexBarHeight = 86;
void drawIndexBar(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    const qsizetype bands = scale.categories.size();
    const qreal band = width / qreal(bands);
    QList<double> edges{scale.lowest};
    edges << scale.bounds << scale.highest;
    qsizetype at = 0;
    while (at < bands - 1 && scale.index >= edges[at + 1])
        ++at;
    const double along =
        std::clamp((scale.index - edges[at]) / (edges[at + 1] - edges[at]), 0.0, 1.0);
    // Inside the bar's frame even at its ends.
    const qreal mark = std::clamp((qreal(at) + along) * band, 2.5 * pt, width - 2.5 * pt);

    const qreal top = 24 * pt;
    const qreal bottom = top + 38 * pt;
    for (qsizetype i = 0; i < bands; ++i)
        painter.fillRect(QRectF(qreal(i) * band, top, band, bottom - top),
                         BandFills[std::size_t(i) % BandFills.size()]);
    drawMark(painter, mark, top, bottom, pt);
    // The labels over the mark, each on a patch of its band's shade, so that neither hides
    // the other's meaning.
    painter.setPen(Qt::black);
    painter.setFont(scaleFont(9.5, true));
    for (qsizetype i = 0; i < bands; ++i) {
        const QRectF inner = QRectF(qreal(i) * band, top, band, bottom - top)
                                 .adjusted(3 * pt, 2 * pt, -3 * pt, -2 * pt);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRectF used = painter.boundingRect(inner, flags, scale.categories[i]);
        painter.fillRect(used.adjusted(-1.5 * pt, -0.5 * pt, 1.5 * pt, 0.5 * pt),
                         BandFills[std::size_t(i) % BandFills.size()]);
        painter.drawText(inner, flags, scale.categories[i]);
    }
    painter.setPen(QPen(Qt::black, 0.75 * pt));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, top, width, bottom - top));
    const QFont small = scaleFont(9);
    for (qsizetype i = 0; i < bands - 1; ++i) {
        const qreal x = qreal(i + 1) * band;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom + 4 * pt));
        drawCentredText(painter, scale.boundTexts[i], small, x, bottom + 11 * pt, width);
    }
    drawPointer(painter, QPointF(mark, top), 9 * pt);
    drawPointer(painter, QPointF(mark, bottom), -7 * pt);
    drawCentredText(painter, scale.indexText, scaleFont(10.5, true), mark, 0, width);
}

/// The line of weights, `width` wide, its heading on top: the ideal range on it, its three
/// weights at their ticks, and the person's weight marked. It runs from the least to the most
/// of all four, with room to spare, so that the range stands out however far the weight is.
void drawWeightLine(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    const auto& [least, ideal, most] = scale.idealWeights;
    const double low = std::min(scale.weight, least);
    const double high = std::max(scale.weight, most);
    const double spare = std::max(1.0, (high - low) * 0.12);
    const auto xOf = [&](double weight) {
        return qreal((weight - (low - spare)) / (high - low + 2 * spare)) * width;
    };

    // The heading as the body's section headings look.
    painter.setPen(Qt::black);
    painter.setFont(scaleFont(13, true));
    painter.drawText(QRectF(0, 0, width, 20 * pt), Qt::AlignLeft | Qt::AlignTop,
                     scale.weightsHeading);

    const qreal axis = 58 * pt;
    const qreal rangeTop = axis - 8 * pt;
    const qreal rangeBottom = axis + 8 * pt;
    painter.setPen(QPen(Qt::black, 1 * pt));
    painter.drawLine(QPointF(0, axis), QPointF(width, axis));
    const QRectF range(QPointF(xOf(least), rangeTop), QPointF(xOf(most), rangeBottom));
    painter.fillRect(range, BandFills[1]);
    painter.setPen(QPen(Qt::black, 0.75 * pt));
    painter.drawRect(range);
    const qreal idealX = xOf(ideal);
    painter.setPen(QPen(Qt::black, 1 * pt));
    painter.drawLine(QPointF(idealX, rangeTop), QPointF(idealX, rangeBottom));

    // The ticks' weights under the line; the ideal one over it when the three would touch.
    const QFont tickFont = scaleFont(9.5);
    const QFont idealFont = scaleFont(9.5, true);
    const QFontMetricsF metrics(idealFont, painter.device());
    const qreal room = std::min(idealX - range.left(), range.right() - idealX);
    qreal widest = 0;
    for (const QString& text : scale.idealWeightTexts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const bool crowded = room < widest + 3 * pt;
    drawCentredText(painter, scale.idealWeightTexts[0], tickFont, range.left(),
                    rangeBottom + 2 * pt, width);
    drawCentredText(painter, scale.idealWeightTexts[2], tickFont, range.right(),
                    rangeBottom + 2 * pt, width);
    drawCentredText(painter, scale.idealWeightTexts[1], idealFont, idealX,
                    crowded ? rangeTop - metrics.height() - 1 * pt : rangeBottom + 2 * pt, width);

    // Crowded ticks come only of a weight far from the range, so its mark never meets the
    // ideal weight put over the line.
    const qreal mark = xOf(scale.weight);
    drawMark(painter, mark, rangeTop, rangeBottom, pt);
    drawPointer(painter, QPointF(mark, rangeTop), 9 * pt);
    const QFont markFont = scaleFont(10.5, true);
    drawCentredText(painter, scale.weightText, markFont, mark,
                    rangeTop - 9 * pt - QFontMetricsF(markFont, painter.device()).height(), width);
    drawCentredText(painter, scale.idealText, scaleFont(10), (range.left() + range.right()) / 2,
                    rangeBottom + 18 * pt, width);
}

/// The index scale, `width` wide, its top at the painter's origin: the categories' bar over
/// the line of weights.
void drawScale(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    const qsizetype bands = scale.categories.size();
    if (bands == 0 || scale.bounds.size() != bands - 1 || scale.boundTexts.size() != bands - 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawIndexBar(painter, scale, width, pt);
    painter.translate(0, (IndexBarHeight + 20) * pt);
    drawWeightLine(painter, scale, width, pt);
    painter.restore();
}

void prepare(QTextDocument& doc, QPagedPaintDevice& device) {
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    QFont font(Typeface);
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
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
    const qreal below = page.scale ? (ScaleGap + ScaleHeight) * pt : 0;
    const qreal scale = fitScale(body, {area.width(), footerTop - FooterGap * devicePixel}, below);

    painter.save();
    painter.scale(scale, scale);
    body.drawContents(&painter);
    if (page.scale) {
        painter.translate(0, body.size().height() + ScaleGap * pt);
        drawScale(painter, *page.scale, body.textWidth(), pt);
    }
    painter.restore();

    painter.setPen(QPen(Qt::black, devicePixel));
    const qreal ruleY = footerTop - FooterGap * devicePixel / 2;
    painter.drawLine(QPointF(0, ruleY), QPointF(area.width(), ruleY));
    painter.translate(0, footerTop);
    footer.drawContents(&painter);
    return painter.end();
}

QString printedDate(QDate date) {
    return QLocale(QLocale::Greek, QLocale::Greece).toString(date, QLocale::LongFormat);
}

QString proposedPdfPath(const QString& heading) {
    QString name = heading;
    for (QChar& c : name)
        if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'-';
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("ΚΑΛΟΖΩΝ");
    // The file dialog would open a folder that does not exist on the program's working
    // folder, which the user never chose.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

PagePrinter::PagePrinter(QWidget& screen, Dialogs& dialogs, std::function<PrintedPage()> content)
    : QObject(&screen), m_screen(screen), m_dialogs(dialogs), m_content(std::move(content)) {
    m_print = new QAction(QStringLiteral("Εκτύπωση…"), this);
    m_print->setObjectName(QStringLiteral("PrintAction"));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &PagePrinter::print);

    m_save = new QAction(QStringLiteral("Αποθήκευση ως PDF…"), this);
    m_save->setObjectName(QStringLiteral("SavePdfAction"));
    connect(m_save, &QAction::triggered, this, &PagePrinter::saveAsPdf);

    // The keyboard's ways to the menu: the Menu key and Shift+F10.
    auto* menuKeys = new QAction(this);
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKeys, &QAction::triggered, this, [this] {
        QWidget* focus = m_screen.focusWidget();
        QWidget* over = focus ? focus : &m_screen;
        openMenu(over->mapToGlobal(over->rect().center()));
    });

    m_screen.addAction(m_print);
    m_screen.addAction(menuKeys);
    // A right-click on a control that has no menu of its own reaches the screen.
    m_screen.installEventFilter(this);
}

bool PagePrinter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_screen && event->type() == QEvent::ContextMenu) {
        openMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PagePrinter::openMenu(const QPoint& globalPosition) {
    if (!m_menu) {
        m_menu = new QMenu(&m_screen);
        m_menu->setObjectName(QStringLiteral("PrintMenu"));
        m_menu->addAction(m_print);
        m_menu->addAction(m_save);
    }
    // Some platforms turn the Menu key into a context-menu event as well: one menu is enough.
    if (!m_menu->isVisible())
        m_menu->popup(globalPosition);
}

void PagePrinter::print() {
    const PrintedPage page = m_content();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(page.heading);
    printer.setCreator(QStringLiteral("ΚΑΛΟΖΩΝ"));
    setUpPage(page, printer);
    if (!m_dialogs.print(&m_screen, printer))
        return;
    if (!paintPage(page, printer, QDate::currentDate()))
        failed(QStringLiteral("Η εκτύπωση δεν ήταν δυνατή. Ελέγξτε τον εκτυπωτή και "
                              "δοκιμάστε ξανά."));
}

void PagePrinter::saveAsPdf() {
    const PrintedPage page = m_content();
    const QString title = QStringLiteral("Αποθήκευση ως PDF");
    const QString cannot = QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1». %2");
    // Until the user names a file that may be written, or cancels: every name refused before
    // anything is written brings the dialog back, on that name.
    QString proposed = proposedPdfPath(page.heading);
    QString path;
    for (;;) {
        path = m_dialogs.saveFileName(&m_screen, title, proposed);
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        const QFileInfo target(path);
        proposed = path;
        if (nameTooLong(path)) {
            failed(QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου: το όνομά του είναι "
                                  "πολύ μεγάλο. Δώστε ένα συντομότερο όνομα."));
            proposed = target.dir().filePath(QFileInfo(proposedPdfPath(page.heading)).fileName());
            continue;
        }
        if (!target.exists())
            break;
        // A folder, a device or a link to one: the file written aside would be moved into its
        // place, and a device node would be replaced by a plain file.
        if (!target.isFile()) {
            failed(cannot.arg(QDir::toNativeSeparators(path),
                              QStringLiteral("Με αυτό το όνομα υπάρχει ήδη κάτι που δεν είναι "
                                             "αρχείο, όπως ένας φάκελος. Δώστε άλλο όνομα.")));
            continue;
        }
        // Made read-only on purpose, so not replaced even where permissions are not enforced.
        const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!target.isWritable() || !(target.permissions() & writable)) {
            failed(cannot.arg(QDir::toNativeSeparators(path),
                              QStringLiteral("Το αρχείο που υπάρχει ήδη με αυτό το όνομα "
                                             "επιτρέπει μόνο ανάγνωση. Δώστε άλλο όνομα.")));
            continue;
        }
        if (m_dialogs.confirm(
                &m_screen, title,
                QStringLiteral("Το αρχείο «%1» υπάρχει ήδη. Θέλετε να αντικατασταθεί;")
                    .arg(target.fileName())))
            break;
    }

    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setTitle(page.heading);
        pdf.setCreator(QStringLiteral("ΚΑΛΟΖΩΝ"));
        setUpPage(page, pdf);
        if (!paintPage(page, pdf, QDate::currentDate()))
            pdfBytes.buffer().clear();
    }
    // Written aside and moved into place only when whole, so a failure leaves no file and
    // never spoils one that was there.
    QSaveFile file(path);
    const bool written = !pdfBytes.buffer().isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(pdfBytes.buffer()) == pdfBytes.buffer().size() && file.commit();
    if (!written)
        failed(cannot.arg(QDir::toNativeSeparators(path),
                          QStringLiteral("Ελέγξτε ότι ο φάκελος υπάρχει και ότι επιτρέπεται η "
                                         "εγγραφή σε αυτόν.")));
}

void PagePrinter::failed(const QString& text) {
    m_dialogs.inform(&m_screen, toQString(kalozon::messages::ErrorTitle), text);
}

} // namespace screens

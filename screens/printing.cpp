/*
 * Turns a PrintedPage into one A4 page on a printer or a PDF. paintPage lays out a caution as a
 * footer at its own size at the foot of the page, builds the body as a rich-text document (program
 * name, heading, date, lines and an optional grid), shrinks the body with fitScale until it fits
 * above the footer, then paints body, rule and footer. setUpPage must run on the device first,
 * since paintPage takes its area from the device. PagePrinter puts print and save-as-PDF actions
 * on a screen, behind a menu opened by right-click, the Menu key or Shift+F10; each action asks
 * its content callback for the page afresh.
 */
#include "screens/printing.h"

#include "core/personal_data.h"
#include "screens/controls.h"
#include "screens/dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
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

#include <utility>

namespace screens {
namespace {

const QString Typeface = QStringLiteral("Liberation Sans");
// Applied on all four sides by setUpPage; the device's width and height in paintPage are then the
// area inside them.
constexpr qreal MarginMillimetres = 15;
// Lengths inside the document are in pixels at 96 dots per inch, scaled to the device.
constexpr qreal FooterGap = 12;
// The lower bound of fitScale's search: the body is never drawn smaller than a fifth of its size.
constexpr qreal SmallestScale = 0.2;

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
    // The first paragraph takes the block the empty document already holds; inserting one would
    // leave an empty block above everything.
    if (first)
        at.setBlockFormat(block);
    else
        at.insertBlock(block);
    // Setting the block's char format too gives the block the same height as its text.
    at.setBlockCharFormat(format);
    at.insertText(text, format);
}

void addTable(QTextCursor& at, const PrintedPage& page) {
    // One extra column for the meal headings and one extra row for the day headings.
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
    // Marks the first row as the header row of the table.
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
    // The top-left cell is an empty heading, shaded like the others.
    write(0, 0, QString(), true);
    for (int c = 1; c < columns; ++c)
        write(0, c, page.columnHeadings[c - 1], true);
    for (int r = 1; r < rows; ++r) {
        write(r, 0, page.rowHeadings[r - 1], true);
        for (int c = 1; c < columns; ++c) {
            // Cells are held by column, then row; value() gives an empty list or string for a
            // missing entry, so short data leaves blank cells.
            const QStringList& column = page.cells.value(c - 1);
            write(r, c, column.value(r - 1), false);
        }
    }
    // Leaves the cursor after the table, at the document's end.
    at.movePosition(QTextCursor::End);
}

/// The page's body: the program's name, the heading, the date, then the lines or the table.
void buildBody(QTextDocument& doc, const PrintedPage& page, QDate date) {
    QTextCursor at(&doc);
    addParagraph(at, QStringLiteral("ΚΑΛΟΖΩΝ"), textFormat(22, true), Qt::AlignHCenter, 0, true);
    addParagraph(at, page.heading, textFormat(16, true), Qt::AlignHCenter, 8);
    addParagraph(at, printedDate(date), textFormat(10), Qt::AlignHCenter, 6);
    for (qsizetype i = 0; i < page.lines.size(); ++i)
        addParagraph(at, page.lines[i], textFormat(14), Qt::AlignLeft, i == 0 ? 40 : 18);
    if (!page.columnHeadings.isEmpty())
        addTable(at, page);
}

void prepare(QTextDocument& doc, QPagedPaintDevice& device) {
    // Lays out in the device's resolution, so measured sizes match what is painted.
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    QFont font(Typeface);
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
}

/// The largest scale, at most 1, at which `doc` laid out across `area` is no taller than it.
/// The narrower the text, the taller it grows, so a smaller scale also lays the text out
/// wider and the two are searched together.
qreal fitScale(QTextDocument& doc, const QSizeF& area) {
    // At a scale of 0.5 the text is laid out twice as wide, and its height counts half.
    const auto fits = [&](qreal scale) {
        doc.setTextWidth(area.width() / scale);
        return doc.size().height() * scale <= area.height();
    };
    // A body that fits at full size is drawn unscaled.
    if (fits(1))
        return 1;
    qreal low = SmallestScale;
    qreal high = 1;
    // Sixteen halvings of the 0.8 range leave an interval of about 0.8 / 65536.
    for (int step = 0; step < 16; ++step) {
        const qreal mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    // The last probe may have been a failed mid, leaving the document laid out at its width;
    // laying out again at low makes the drawn width match the returned scale.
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
    // Document pixels are at 96 dpi, so a device at 600 dpi has 6.25 device pixels to each.
    const qreal devicePixel = device.logicalDpiY() / 96.0;

    // The caution sits at the foot of the page, at its own size whatever the body needs.
    QTextDocument footer;
    prepare(footer, device);
    {
        QTextCursor at(&footer);
        addParagraph(at, Caution, textFormat(9, false, true), Qt::AlignHCenter, 0, true);
    }
    footer.setTextWidth(area.width());
    // The footer is laid out across the full width first, so its height fixes where the body must
    // end.
    const qreal footerTop = area.height() - footer.size().height();

    QTextDocument body;
    prepare(body, device);
    buildBody(body, page, date);
    // The body may reach down to FooterGap document pixels above the footer.
    const qreal scale = fitScale(body, {area.width(), footerTop - FooterGap * devicePixel});

    // Saving and restoring keeps the body's scale off the rule and the footer.
    painter.save();
    painter.scale(scale, scale);
    body.drawContents(&painter);
    painter.restore();

    painter.setPen(QPen(Qt::black, devicePixel));
    // The rule lies halfway down the gap between body and footer.
    const qreal ruleY = footerTop - FooterGap * devicePixel / 2;
    painter.drawLine(QPointF(0, ruleY), QPointF(area.width(), ruleY));
    painter.translate(0, footerTop);
    footer.drawContents(&painter);
    // end() reports whether painting succeeded, which callers turn into an error message.
    return painter.end();
}

QString printedDate(QDate date) {
    // Always the Greek long date, whatever the system locale.
    return QLocale(QLocale::Greek, QLocale::Greece).toString(date, QLocale::LongFormat);
}

QString proposedPdfPath(const QString& heading) {
    QString name = heading;
    // Characters not allowed in Windows file names, and control characters, become hyphens.
    for (QChar& c : name)
        if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'-';
    name = name.simplified();
    // A heading empty or all whitespace after cleaning falls back to the program's name.
    if (name.isEmpty())
        name = QStringLiteral("ΚΑΛΟΖΩΝ");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(name + QStringLiteral(".pdf"));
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
    // Added to the screen below, these shortcuts work while the screen's window is active.
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKeys, &QAction::triggered, this, [this] {
        QWidget* focus = m_screen.focusWidget();
        QWidget* over = focus ? focus : &m_screen;
        // The menu opens over the centre of the focused control, or of the page when nothing has
        // the focus.
        openMenu(over->mapToGlobal(over->rect().center()));
    });

    m_screen.addAction(m_print);
    m_screen.addAction(menuKeys);
    // A right-click on a control that has no menu of its own reaches the screen.
    m_screen.installEventFilter(this);
}

bool PagePrinter::eventFilter(QObject* watched, QEvent* event) {
    // The event is accepted and consumed, so the screen handles it no further.
    if (watched == &m_screen && event->type() == QEvent::ContextMenu) {
        openMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PagePrinter::openMenu(const QPoint& globalPosition) {
    // Made once, as a child of the screen, and reused afterwards.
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
    // The page is taken before the dialog so the document name carries its heading.
    const PrintedPage page = m_content();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(page.heading);
    printer.setCreator(QStringLiteral("ΚΑΛΟΖΩΝ"));
    setUpPage(page, printer);
    // A cancelled dialog returns quietly, with no message.
    if (!m_dialogs.print(&m_screen, printer))
        return;
    if (!paintPage(page, printer, QDate::currentDate()))
        failed(QStringLiteral("Η εκτύπωση δεν ήταν δυνατή. Ελέγξτε τον εκτυπωτή και "
                              "δοκιμάστε ξανά."));
}

void PagePrinter::saveAsPdf() {
    const PrintedPage page = m_content();
    QString path = m_dialogs.saveFileName(&m_screen, QStringLiteral("Αποθήκευση ως PDF"),
                                          proposedPdfPath(page.heading));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // "week" becomes "week.pdf"; a name with any suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    // The PDF is built in memory first, so nothing touches the disk until it is complete.
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        // The writer's scope ends before the buffer is read, which finishes the PDF into it.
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
    // Each step runs only if the one before succeeded; without commit() QSaveFile discards what it
    // wrote.
    const bool written = !pdfBytes.buffer().isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(pdfBytes.buffer()) == pdfBytes.buffer().size() && file.commit();
    if (!written)
        failed(QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1». Ελέγξτε ότι ο "
                              "φάκελος υπάρχει και ότι επιτρέπεται η εγγραφή σε αυτόν.")
                   .arg(QDir::toNativeSeparators(path)));
}

void PagePrinter::failed(const QString& text) {
    // Every failure is shown in a message box with the program's error title.
    m_dialogs.inform(&m_screen, toQString(kalozon::messages::ErrorTitle), text);
}

} // namespace screens

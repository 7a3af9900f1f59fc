#include "screens/kit/label_grid.h"

#include "screens/kit/widgets.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace screens {

namespace {

/// Drops what screen readers were told of `cells` before they became a grid's: with a screen
/// reader listening, Qt presents each label as it is created, before it joins the grid, and
/// what it made then would be kept for good.
void forgetPlainInterfaces(const std::vector<QLabel*>& cells) {
    for (QLabel* cell : cells)
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(cell);
            known && !known->tableCellInterface())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

/// Tells screen readers that the grid's current cell has changed while the grid has the
/// focus: they say the cell.
void tellCurrentCell(LabelGrid* grid) {
    if (!grid->hasFocus())
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild(grid->currentRow() * grid->columnCount() + grid->currentColumn());
    QAccessible::updateAccessibility(&focus);
}

} // namespace

namespace {

/// The focus mark around the current cell: drawn over the cell, never in the mouse's way.
class CellMark : public QWidget {
  public:
    explicit CellMark(QWidget* grid) : QWidget(grid) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    /// Lies over `cell` and takes its colours into account.
    void cover(const QLabel* cell) {
        m_colour = focusMarkColour(palette(), {cell->palette().color(cell->backgroundRole()),
                                               cell->palette().color(cell->foregroundRole())});
        setGeometry(cell->geometry());
        raise();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Inside the cell's own border, which stays in sight.
        drawFocusMark(painter, rect().adjusted(1, 1, -1, -1), m_colour);
    }

  private:
    QColor m_colour;
};

} // namespace

LabelGrid::LabelGrid(QWidget* page, std::span<QLabel* const> cells,
                     std::span<QLabel* const> rowHeads, std::span<QLabel* const> columnHeads,
                     const QString& emptyWord)
    : QWidget(page), m_cells(cells.begin(), cells.end()),
      m_rowHeads(rowHeads.begin(), rowHeads.end()),
      m_columnHeads(columnHeads.begin(), columnHeads.end()), m_emptyWord(emptyWord) {
    Q_ASSERT(m_cells.size() == m_rowHeads.size() * m_columnHeads.size());
    setFocusPolicy(Qt::TabFocus);
    // Covering the page at its origin, the cells keep the very rectangles the page gives them.
    setGeometry(page->rect());
    page->installEventFilter(this);
    for (QLabel* label : m_cells) {
        label->setParent(this);
        label->installEventFilter(this);
        label->show();
    }
    // Over the page's other controls, as the cells were, but never in the mouse's way: the
    // mouse reaches what lies under the grid as if it were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    raise();
    m_mark = new CellMark(this);
    forgetPlainInterfaces(m_cells);
}

QLabel* LabelGrid::cell(int row, int column) const {
    return m_cells[static_cast<std::size_t>(row * columnCount() + column)];
}

int LabelGrid::indexOf(const QLabel* label) const {
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i] == label)
            return static_cast<int>(i);
    return -1;
}

void LabelGrid::setCurrent(int row, int column) {
    row = std::clamp(row, 0, rowCount() - 1);
    column = std::clamp(column, 0, columnCount() - 1);
    if (row == m_row && column == m_column)
        return;
    m_row = row;
    m_column = column;
    showCurrent();
    if (hasFocus())
        tellCurrentCell(this);
}

QString LabelGrid::spokenCell(int row, int column) const {
    const QString text = cell(row, column)->text();
    return columnHead(column)->text() + QStringLiteral(", ") + rowHead(row)->text() +
           QStringLiteral(": ") + (text.isEmpty() ? m_emptyWord : text);
}

bool LabelGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
             watched == cell(m_row, m_column) && m_mark->isVisible())
        static_cast<CellMark*>(m_mark)->cover(cell(m_row, m_column));
    return QWidget::eventFilter(watched, event);
}

void LabelGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    showCurrent();
    // Qt tells screen readers of the grid's own focus after this event; the cell comes after
    // it, or a reader would end on the grid and never say the cell.
    QMetaObject::invokeMethod(
        this, [this] { tellCurrentCell(this); }, Qt::QueuedConnection);
}

void LabelGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_mark->hide();
}

void LabelGrid::keyPressEvent(QKeyEvent* event) {
    int row = m_row;
    int column = m_column;
    switch (event->key()) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrent(row, column);
}

void LabelGrid::showCurrent() {
    if (!hasFocus())
        return;
    auto* mark = static_cast<CellMark*>(m_mark);
    mark->cover(cell(m_row, m_column));
    mark->show();
}

} // namespace screens

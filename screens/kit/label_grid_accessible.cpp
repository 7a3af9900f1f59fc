#include "screens/kit/label_grid_accessible.h"

#include "screens/kit/label_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWindow>

namespace screens {
namespace {

LabelGrid* gridOf(const QObject* object) {
    return object && object->parent() ? qobject_cast<LabelGrid*>(object->parent()) : nullptr;
}

/// The answer to a cell asked out of range: a cell of no row and no column in the grid. Qt
/// 6.4's AT-SPI bridge reads through the cell a table gives for any row and column a client
/// names (Table.GetRowExtentAt, …), so a null there would end the program.
class NoCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    explicit NoCell(QWidget* grid) : m_grid(grid) {}

    bool isValid() const override { return m_grid; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 0; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowExtent() const override { return 0; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override { return -1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<QWidget> m_grid;
};

/// The grid as a table: its cells are its children, row by row, and each row and column has
/// its heading label. While the grid has the focus, its current cell is the one selected.
/// Every row and column asked has an answer, in range or not.
class GridInterface : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    // The cell of no row is the accessibility cache's, as every interface a reader was told of.
    explicit GridInterface(LabelGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table),
          m_nowhere(QAccessible::registerAccessibleInterface(new NoCell(grid))) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return grid()->rowCount() * grid()->columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / grid()->columnCount(), index % grid()->columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? grid()->indexOf(qobject_cast<const QLabel*>(child->object())) : -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (!inRange(row, rowCount()) || !inRange(column, columnCount()))
            return QAccessible::accessibleInterface(m_nowhere);
        return QAccessible::queryAccessibleInterface(grid()->cell(row, column));
    }
    int selectedCellCount() const override { return grid()->hasFocus() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (!grid()->hasFocus())
            return {};
        return {cellAt(grid()->currentRow(), grid()->currentColumn())};
    }
    QString columnDescription(int column) const override {
        return inRange(column, columnCount()) ? grid()->columnHead(column)->text() : QString();
    }
    QString rowDescription(int row) const override {
        return inRange(row, rowCount()) ? grid()->rowHead(row)->text() : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The current cell is the one selection; whole rows and columns are never chosen.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    LabelGrid* grid() const { return static_cast<LabelGrid*>(widget()); }
    static bool inRange(int at, int count) { return at >= 0 && at < count; }

    QAccessible::Id m_nowhere;
};

/// A cell of the grid, named by both its headings and its text; it has the focus, and is
/// selected, while the grid has the focus and the cell is current. It is presented as an item
/// rather than a table cell: a reader that moves onto a table cell in a new row says every
/// cell of that row (Orca's default for a desktop program's tables), where the person asked
/// for the one cell, whose name already says its day and meal.
class CellInterface : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit CellInterface(QLabel* cell) : QAccessibleWidget(cell, QAccessible::ListItem) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && grid())
            return grid()->spokenCell(rowIndex(), columnIndex());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = isSelected();
        s.selectable = true;
        s.selected = isSelected();
        return s;
    }

    bool isSelected() const override {
        return grid() && grid()->hasFocus() && grid()->currentRow() == rowIndex() &&
               grid()->currentColumn() == columnIndex();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (!grid())
            return {};
        return {QAccessible::queryAccessibleInterface(grid()->columnHead(columnIndex()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (!grid())
            return {};
        return {QAccessible::queryAccessibleInterface(grid()->rowHead(rowIndex()))};
    }
    int columnIndex() const override { return grid() ? index() % grid()->columnCount() : -1; }
    int rowIndex() const override { return grid() ? index() / grid()->columnCount() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(grid());
    }

  private:
    LabelGrid* grid() const { return gridOf(widget()); }
    int index() const { return grid()->indexOf(static_cast<QLabel*>(widget())); }
};

QAccessibleInterface* gridInterface(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<LabelGrid*>(object))
        return new GridInterface(grid);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && gridOf(label) && gridOf(label)->indexOf(label) >= 0)
        return new CellInterface(label);
    return nullptr;
}

} // namespace

void installLabelGridAccessible() {
    // Factories installed last are asked first, so this one comes before Qt's and the kit's.
    static const bool installed = [] {
        QAccessible::installFactory(&gridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace screens

#pragma once

// What screen readers are told of a drop-down list's open list: a list of one column whose
// entries are its items, the current one focused while the list has the focus. Every
// question about a row or a column has an answer, in range or not: behind Qt 6.4's own
// table of an item view, a cell asked out of range is a null that its AT-SPI bridge reads
// through.

#include <QAccessibleWidget>
#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>

namespace screens {

class AccessibleEntry;

class AccessibleList : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit AccessibleList(QListView* view);
    ~AccessibleList() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    /// One child an entry, in the model's order.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // One column, a row an entry; a cell out of range is a cell of no row and no column.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    /// Forgets the entries told so far: rows may have come or gone.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

  private:
    QListView* view() const;
    /// The entry at `row`, or an invalid index out of range.
    QModelIndex entry(int row) const;
    void forgetEntries() const;

    mutable QHash<int, QAccessible::Id> m_entries; // the rows' items told so far
    QAccessible::Id m_nowhere;                     // the answer out of range, the cache's
};

/// An entry of the open list, or (of an invalid index) the cell of no row and no column.
class AccessibleEntry : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    AccessibleEntry(QListView* view, const QModelIndex& index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    int columnExtent() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowExtent() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override;
    QAccessibleInterface* table() const override { return parent(); }

  private:
    bool holdsEntry() const;

    QPointer<QListView> m_view;
    QPersistentModelIndex m_index;
};

} // namespace screens

/*
 * Answers screen readers' questions about a drop-down's open list as a table of one column.
 * AccessibleList maps each row of the view's model, under its root index, to an AccessibleEntry,
 * which is made on first request and registered with QAccessible; only its id is kept in
 * m_entries. A kept entry is reused while it still reports the same row, and otherwise is deleted
 * and made anew. Each entry holds a QPointer to the view and a persistent index, so it turns
 * invalid when either is gone. Any cell asked out of range gets m_nowhere, one entry of an invalid
 * index.
 */
#include "screens/kit/accessible_list.h"

#include <QItemSelectionModel>
#include <QListView>

namespace screens {

// m_nowhere is registered once here so that cellAt never returns null; with its invalid index it
// reports row and column -1 and extents of 0.
AccessibleList::AccessibleList(QListView* view)
    : QAccessibleWidget(view, QAccessible::List),
      m_nowhere(
          QAccessible::registerAccessibleInterface(new AccessibleEntry(view, QModelIndex()))) {}

// Every entry told so far is deleted from Qt's registry along with the list.
AccessibleList::~AccessibleList() {
    forgetEntries();
}

QListView* AccessibleList::view() const {
    return static_cast<QListView*>(widget());
}

// The row must lie in [0, rowCount) under the view's root index, and the column is the view's
// modelColumn, not 0: with 5 items, row 5 or -1 gives an invalid index.
QModelIndex AccessibleList::entry(int row) const {
    const QAbstractItemModel* model = view()->model();
    if (!model || row < 0 || row >= model->rowCount(view()->rootIndex()))
        return QModelIndex();
    return model->index(row, view()->modelColumn(), view()->rootIndex());
}

void* AccessibleList::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleList::childCount() const {
    return rowCount();
}

// The index is persistent, so an entry made for row 2 follows its item when a row is inserted
// above and then reports row 3; the rowIndex check drops it from slot 2, and a new entry is made
// for the item now in row 2.
QAccessibleInterface* AccessibleList::child(int index) const {
    const QModelIndex row = entry(index);
    if (!row.isValid())
        return nullptr;
    // An entry told before keeps its identity while it stays in its row.
    if (const auto told = m_entries.constFind(index); told != m_entries.cend()) {
        // Qt may already have deleted the interface, so a null is handled like a stale entry.
        QAccessibleInterface* known = QAccessible::accessibleInterface(*told);
        if (known && known->isValid() && known->tableCellInterface()->rowIndex() == index)
            return known;
        QAccessible::deleteAccessibleInterface(*told);
        m_entries.erase(told);
    }
    auto* item = new AccessibleEntry(view(), row);
    m_entries.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

// An entry whose item has gone is no child either, and gets -1.
int AccessibleList::indexOfChild(const QAccessibleInterface* child) const {
    // The view's own widgets (its viewport, its scroll bars) have the list for their parent
    // too, but are none of its entries.
    const auto* entry = dynamic_cast<const AccessibleEntry*>(child);
    if (!entry || entry->parent() != this)
        return -1;
    return entry->isValid() ? entry->rowIndex() : -1;
}

// x and y are screen coordinates, mapped into the viewport for indexAt; a point on no item gives
// row -1, so the answer is null.
QAccessibleInterface* AccessibleList::childAt(int x, int y) const {
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    return child(view()->indexAt(point).row());
}

// Only the current row is the focus child, and only while the view itself holds the focus.
QAccessibleInterface* AccessibleList::focusChild() const {
    if (!view()->hasFocus())
        return nullptr;
    return child(view()->currentIndex().row());
}

// Never null: a column other than 0 or a row out of range gives m_nowhere.
QAccessibleInterface* AccessibleList::cellAt(int row, int column) const {
    if (column != 0)
        return QAccessible::accessibleInterface(m_nowhere);
    QAccessibleInterface* item = child(row);
    return item ? item : QAccessible::accessibleInterface(m_nowhere);
}

int AccessibleList::selectedCellCount() const {
    return selectedRowCount();
}

QList<QAccessibleInterface*> AccessibleList::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        cells.append(child(row));
    return cells;
}

QString AccessibleList::columnDescription(int column) const {
    Q_UNUSED(column);
    return QString();
}

QString AccessibleList::rowDescription(int row) const {
    Q_UNUSED(row);
    return QString();
}

int AccessibleList::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

int AccessibleList::columnCount() const {
    return view()->model() ? 1 : 0;
}

int AccessibleList::rowCount() const {
    const QAbstractItemModel* model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

// Scans every row, so selectedRowCount, selectedCells and isColumnSelected each cost one pass over
// the model.
QList<int> AccessibleList::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            rows.append(row);
    return rows;
}

// The one column counts as selected only when every row is; an empty list never selects it.
bool AccessibleList::isColumnSelected(int column) const {
    return column == 0 && rowCount() > 0 && selectedRowCount() == rowCount();
}

bool AccessibleList::isRowSelected(int row) const {
    const QModelIndex index = entry(row);
    return index.isValid() && view()->selectionModel() &&
           view()->selectionModel()->isSelected(index);
}

// Refuses when the view allows no selection; unselectRow makes no such check.
bool AccessibleList::selectRow(int row) {
    const QModelIndex index = entry(row);
    if (!index.isValid() || !view()->selectionModel() ||
        view()->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    // The list holds one choice at a time.
    view()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

bool AccessibleList::selectColumn(int column) {
    Q_UNUSED(column);
    return false;
}

bool AccessibleList::unselectRow(int row) {
    const QModelIndex index = entry(row);
    if (!index.isValid() || !view()->selectionModel())
        return false;
    view()->selectionModel()->select(index, QItemSelectionModel::Deselect);
    return true;
}

bool AccessibleList::unselectColumn(int column) {
    Q_UNUSED(column);
    return false;
}

// Kept ids may point at rows that have moved, so all are dropped and child() makes them again when
// asked.
void AccessibleList::modelChange(QAccessibleTableModelChangeEvent* event) {
    Q_UNUSED(event);
    forgetEntries();
}

// Const because child() fills the cache from const methods; m_entries is mutable for that.
void AccessibleList::forgetEntries() const {
    for (QAccessible::Id id : std::as_const(m_entries))
        QAccessible::deleteAccessibleInterface(id);
    m_entries.clear();
}

AccessibleEntry::AccessibleEntry(QListView* view, const QModelIndex& index)
    : m_view(view), m_index(index) {}

bool AccessibleEntry::holdsEntry() const {
    return m_view && m_index.isValid();
}

bool AccessibleEntry::isValid() const {
    return holdsEntry();
}

QWindow* AccessibleEntry::window() const {
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleEntry::parent() const {
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

// The name is the item's AccessibleTextRole, or its DisplayRole where that role is empty.
QString AccessibleEntry::text(QAccessible::Text kind) const {
    if (!holdsEntry())
        return QString();
    switch (kind) {
    case QAccessible::Name:
        return m_index.data(Qt::AccessibleTextRole).toString().isEmpty()
                   ? m_index.data(Qt::DisplayRole).toString()
                   : m_index.data(Qt::AccessibleTextRole).toString();
    case QAccessible::Description:
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return QString();
    }
}

// visualRect is in viewport coordinates; shifting it by the viewport's screen origin gives the
// screen rectangle screen readers expect.
QRect AccessibleEntry::rect() const {
    if (!holdsEntry())
        return QRect();
    const QRect shown = m_view->visualRect(m_index);
    return shown.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
}

// An item scrolled out of the viewport, or in a hidden view, is marked invisible and offscreen;
// focused and active need both the view's focus and the item being current.
QAccessible::State AccessibleEntry::state() const {
    QAccessible::State state;
    if (!holdsEntry()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = m_view->hasFocus() && m_view->currentIndex() == m_index;
    state.active = state.focused;
    if (!m_view->isVisible() || !m_view->viewport()->rect().intersects(m_view->visualRect(m_index)))
        state.invisible = state.offscreen = true;
    return state;
}

// Only the table-cell interface is offered; any other type gives null.
void* AccessibleEntry::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool AccessibleEntry::isSelected() const {
    return holdsEntry() && m_view->selectionModel() &&
           m_view->selectionModel()->isSelected(m_index);
}

int AccessibleEntry::columnExtent() const {
    return holdsEntry() ? 1 : 0;
}

int AccessibleEntry::columnIndex() const {
    return holdsEntry() ? 0 : -1;
}

int AccessibleEntry::rowExtent() const {
    return holdsEntry() ? 1 : 0;
}

int AccessibleEntry::rowIndex() const {
    return holdsEntry() ? m_index.row() : -1;
}

} // namespace screens

#include "screens/kit/choice_list.h"

#include "screens/kit/spoken.h"
#include "screens/kit/widgets.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace screens {

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    // Picks in the open list are seen here before the list acts on them.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    lineEdit()->installEventFilter(this);
    // The box would make an entry whose text the field holds current when editing ends
    // (Enter, or the focus leaving): only a pick may move the current entry.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &ChoiceList::takeChoice);
}

void ChoiceList::fill(const QStringList& entries, const QString& prompt) {
    clear();
    addItems(entries);
    // A screen reader says where in the list an entry stands, which the entry does not show.
    for (int i = 0; i < count(); ++i)
        setItemData(
            i, QStringLiteral("%1, %2 από %3").arg(spokenForm(entries[i])).arg(i + 1).arg(count()),
            Qt::AccessibleTextRole);
    // Adding to an empty box makes its first entry current.
    showPrompt(prompt);
}

void ChoiceList::showPrompt(const QString& prompt) {
    setCurrentIndex(-1);
    // The open list keeps the row of the last pick selected, and screen readers report it.
    view()->selectionModel()->clear();
    setEditText(prompt);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    m_picked = -1;
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // On the closed box either arrow opens the list, as Alt+Down does, to be browsed
        // before anything is chosen.
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceList::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    if (!hasFocus())
        return;
    // The field covers all but the box's outermost two pixels, which the mark takes; it lies
    // between the field and the screen around the box. The arrow's button beside its end is
    // the desktop's, drawn to go with its field.
    QPainter painter(this);
    drawFocusMark(
        painter, rect(),
        focusMarkColour(palette(), {palette().color(QPalette::Base), groundAround(*this)}));
}

void ChoiceList::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void ChoiceList::showPopup() {
    m_picked = -1;
    QComboBox::showPopup();
}

bool ChoiceList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        if (event->type() == QEvent::KeyPress)
            m_picked = -1; // whatever the field does with a key is no choice
    } else if (event->type() == QEvent::FocusIn && watched == view() &&
               !view()->currentIndex().isValid()) {
        // Taking the focus would make the first row current, drawn as focused and read out
        // by screen readers as if it were the person's: with no entry current, none is.
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease && watched == view()->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view()->indexAt(mouse->position().toPoint());
        m_picked = index.isValid() ? index.row() : -1;
    } else if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
               watched == view()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Only a highlighted row is the person's.
        const QModelIndex current = view()->currentIndex();
        const bool highlighted = current.isValid() && view()->selectionModel()->isSelected(current);
        if (enter && !highlighted) {
            // Enter with no entry highlighted closes the list and chooses nothing.
            m_picked = -1;
            if (view()->isVisible())
                hidePopup();
            event->accept();
            return true;
        }
        // The open list takes Enter when the key is offered as a shortcut, before its key
        // press; a key press that reaches the list after it closed picks nothing.
        m_picked = enter && view()->isVisible() ? current.row() : -1;
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceList::takeChoice(int index) {
    const bool picked = index >= 0 && index == m_picked;
    m_picked = -1;
    if (picked)
        emit chosen(index);
}

} // namespace screens

#include "screens/widgets.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace screens {

Picture::Picture(const QString& resource, bool border, QWidget* parent)
    : QWidget(parent), m_image(resource), m_border(border) {
    setAttribute(Qt::WA_OpaquePaintEvent, !m_image.isNull());
}

void Picture::paintEvent(QPaintEvent*) {
    // Scaled to device pixels, so a high-density screen gets a sharp picture.
    const qreal ratio = devicePixelRatioF();
    const QSize inner = m_border ? size() - QSize(2, 2) : size();
    const QSize device = (QSizeF(inner) * ratio).toSize();
    if (!m_image.isNull() && m_scaled.size() != device) {
        m_scaled = QPixmap::fromImage(
            m_image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    const int offset = m_border ? 1 : 0;
    painter.drawPixmap(offset, offset, m_scaled);
    if (m_border) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    // Picks in the open list are seen here before the list acts on them.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &ChoiceList::takeChoice);
}

void ChoiceList::fill(const QStringList& entries, const QString& prompt) {
    clear();
    addItems(entries);
    // Adding to an empty box selects its first entry: undo that and show the prompt.
    setCurrentIndex(-1);
    setEditText(prompt);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    m_picked = -1;
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        !(event->modifiers() & Qt::AltModifier)) {
        // Up/Down on the closed box step to the neighbouring entry, which is a choice.
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        const int next = currentIndex() < 0 ? (step > 0 ? 0 : -1) : currentIndex() + step;
        if (next >= 0 && next < count()) {
            setCurrentIndex(next);
            emit chosen(currentText());
        }
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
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
    } else if (event->type() == QEvent::MouseButtonRelease && watched == view()->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view()->indexAt(mouse->position().toPoint());
        m_picked = index.isValid() ? index.row() : -1;
    } else if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
               watched == view()) {
        // The open list takes Enter when the key is offered as a shortcut, before its key
        // press; a key press that reaches the list after it closed picks nothing.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool accept = (key == Qt::Key_Return || key == Qt::Key_Enter) && view()->isVisible();
        m_picked = accept && view()->currentIndex().isValid() ? view()->currentIndex().row() : -1;
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceList::takeChoice(int index) {
    const bool picked = index >= 0 && index == m_picked;
    m_picked = -1;
    if (picked)
        emit chosen(itemText(index));
}

} // namespace screens

#include "screens/kit/widgets.h"

#include "screens/kit/colours.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace screens {

QColor focusMarkColour(const QPalette& palette, std::initializer_list<QColor> behind) {
    // Marks are painted far more often than the colours change: each set of colours is
    // worked out once.
    static QHash<QList<QRgb>, QRgb> known;
    const QColor highlight = palette.color(QPalette::Highlight);
    QList<QRgb> key{highlight.rgba()};
    for (const QColor& colour : behind)
        key.append(colour.rgba());
    if (const auto found = known.constFind(key); found != known.constEnd())
        return QColor::fromRgba(*found);
    const QColor colour = shadeStandingOut(highlight, behind, MarkContrast);
    known.insert(key, colour.rgba());
    return colour;
}

QColor groundAround(const QWidget& control) {
    const QWidget* around = control.parentWidget();
    return (around ? around : &control)->palette().color(QPalette::Window);
}

void drawFocusMark(QPainter& painter, const QRect& outer, const QColor& colour) {
    // Four filled strips rather than a stroked outline, so the band lands on whole pixels
    // at every scale.
    const int w = FocusMarkWidth;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
    painter.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), colour);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w),
                     colour);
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
    // Inside the style's outline and its bevel, on the button's own face, clear of the caption;
    // so near the edge that it is seen against the screen around the button too.
    if (hasFocus())
        drawFocusMark(
            painter, rect().adjusted(2, 2, -2, -2),
            focusMarkColour(palette(), {palette().color(QPalette::Button), groundAround(*this)}));
}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // Qt tells screen readers where the caret stands the first time it moves, which would be
    // as the box first takes the focus, before Qt tells them of the focus; a reader that
    // hears of a box's caret first takes the box for one it has presented already, and says
    // nothing of it. Told now, while nobody listens, the caret's place is not told again then.
    setCursorPosition(cursorPosition());
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // Just inside the frame's line, on the field, left of where the text begins, and beside
    // the screen around the box.
    QPainter painter(this);
    drawFocusMark(
        painter, rect().adjusted(1, 1, -1, -1),
        focusMarkColour(palette(), {palette().color(QPalette::Base), groundAround(*this)}));
}

} // namespace screens

/*
 * Paints a push button whose caption wraps: the style draws the bare button, then the caption is
 * drawn over it, word-wrapped and centred.
 */
#include "screens/widgets.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace screens {

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Emptied so the style does not also draw its own one-line caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

} // namespace screens

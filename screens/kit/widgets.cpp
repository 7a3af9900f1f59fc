#include "screens/kit/widgets.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace screens {
namespace {

/// The share of light a colour gives the eye, from 0 (black) to 1 (white).
double luminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The colour focusMarkColour() gives for `highlight` against `behind`, worked out afresh.
QColor markColourFor(const QColor& highlight, std::initializer_list<QColor> behind) {
    constexpr double Enough = 3;
    const auto weakest = [&behind](const QColor& c) {
        double least = 21;
        for (const QColor& b : behind)
            least = std::min(least, contrast(c, b));
        return least;
    };
    if (weakest(highlight) >= Enough)
        return highlight;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    highlight.getHslF(&hue, &saturation, &lightness, &alpha);
    // Step away from the highlight's own lightness, both ways at once, and take the nearest
    // shade that stands out; should none, the one that stands out most.
    QColor best = highlight;
    double bestContrast = weakest(highlight);
    for (int step = 1; step <= 100; ++step)
        for (const int way : {-1, 1}) {
            const float shade = lightness + static_cast<float>(way * step) / 100;
            if (shade < 0 || shade > 1)
                continue;
            const QColor candidate = QColor::fromHslF(hue, saturation, shade);
            const double c = weakest(candidate);
            if (c >= Enough)
                return candidate;
            if (c > bestContrast) {
                best = candidate;
                bestContrast = c;
            }
        }
    return best;
}

} // namespace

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
    const QColor colour = markColourFor(highlight, behind);
    known.insert(key, colour.rgba());
    return colour;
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
    // Inside the style's outline and its bevel, on the button's own face, clear of the caption.
    if (hasFocus())
        drawFocusMark(painter, rect().adjusted(2, 2, -2, -2),
                      focusMarkColour(palette(), {palette().color(QPalette::Button)}));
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
    // Just inside the frame's line, on the field, left of where the text begins.
    QPainter painter(this);
    drawFocusMark(painter, rect().adjusted(1, 1, -1, -1),
                  focusMarkColour(palette(), {palette().color(QPalette::Base)}));
}

} // namespace screens

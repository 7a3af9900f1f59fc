#include "screens/printing/scale_drawing.h"

#include "screens/printing/paper.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace screens {
namespace {

/// `text` in `font` on one line, centred on `centre` but kept within 0 to `width`, its top
/// at `top`.
void drawCentredText(QPainter& painter, const QString& text, const QFont& font, qreal centre,
                     qreal top, qreal width) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal wide = metrics.horizontalAdvance(text);
    const qreal left = std::clamp(centre - wide / 2, qreal(0), std::max(qreal(0), width - wide));
    painter.drawText(QRectF(left, top, wide, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

/// A pointer of `size` with its tip at `tip`, pointing down, or up when `size` is negative.
void drawPointer(QPainter& painter, QPointF tip, qreal size) {
    const QPointF corners[] = {QPointF(tip.x() - size * 0.55, tip.y() - size),
                               QPointF(tip.x() + size * 0.55, tip.y() - size), tip};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawPolygon(corners, 3);
    painter.restore();
}

/// A mark across from `top` to `bottom` at `x`: black, edged in white so that it shows on
/// every shade.
void drawMark(QPainter& painter, qreal x, qreal top, qreal bottom, qreal pt) {
    painter.save();
    painter.setPen(QPen(Paper, 4.5 * pt, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.setPen(QPen(Ink, 2 * pt, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.restore();
}

// The bands differ in lightness as well as in hue and are parted by lines, so that a grey
// print tells them apart too; black text reads on the darkest.
const std::array<QColor, 6> BandFills{QColor(0xBE, 0xD7, 0xF0), QColor(0xE1, 0xF5, 0xDC),
                                      QColor(0xF0, 0xD0, 0x8C), QColor(0xEB, 0xAA, 0x6E),
                                      QColor(0xDC, 0x82, 0x64), QColor(0xBE, 0x5F, 0x5A)};

/// The categories' bar, `width` wide, with the index marked; its height in points is
/// IndexBarHeight. Every band is as wide as the others, however wide its range, so that every
/// label can be read; within a band the index runs evenly.
constexpr qreal IndexBarHeight = 86;
void drawIndexBar(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    const qsizetype bands = scale.categories.size();
    const qreal band = width / qreal(bands);
    QList<double> edges{scale.lowest};
    edges << scale.bounds << scale.highest;
    qsizetype at = 0;
    while (at < bands - 1 && scale.index >= edges[at + 1])
        ++at;
    const double along =
        std::clamp((scale.index - edges[at]) / (edges[at + 1] - edges[at]), 0.0, 1.0);
    // Inside the bar's frame even at its ends.
    const qreal mark = std::clamp((qreal(at) + along) * band, 2.5 * pt, width - 2.5 * pt);

    const qreal top = 24 * pt;
    const qreal bottom = top + 38 * pt;
    for (qsizetype i = 0; i < bands; ++i)
        painter.fillRect(QRectF(qreal(i) * band, top, band, bottom - top),
                         BandFills[std::size_t(i) % BandFills.size()]);
    drawMark(painter, mark, top, bottom, pt);
    // The labels over the mark, each on a patch of its band's shade, so that neither hides
    // the other's meaning.
    painter.setPen(Ink);
    painter.setFont(paperFont(9.5, true));
    for (qsizetype i = 0; i < bands; ++i) {
        const QRectF inner = QRectF(qreal(i) * band, top, band, bottom - top)
                                 .adjusted(3 * pt, 2 * pt, -3 * pt, -2 * pt);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRectF used = painter.boundingRect(inner, flags, scale.categories[i]);
        painter.fillRect(used.adjusted(-1.5 * pt, -0.5 * pt, 1.5 * pt, 0.5 * pt),
                         BandFills[std::size_t(i) % BandFills.size()]);
        painter.drawText(inner, flags, scale.categories[i]);
    }
    painter.setPen(QPen(Ink, 0.75 * pt));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, top, width, bottom - top));
    const QFont small = paperFont(9);
    for (qsizetype i = 0; i < bands - 1; ++i) {
        const qreal x = qreal(i + 1) * band;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom + 4 * pt));
        drawCentredText(painter, scale.boundTexts[i], small, x, bottom + 11 * pt, width);
    }
    drawPointer(painter, QPointF(mark, top), 9 * pt);
    drawPointer(painter, QPointF(mark, bottom), -7 * pt);
    drawCentredText(painter, scale.indexText, paperFont(10.5, true), mark, 0, width);
}

/// The line of weights, `width` wide, its heading on top: the ideal range on it, its three
/// weights at their ticks, and the person's weight marked. It runs from the least to the most
/// of all four, with room to spare, so that the range stands out however far the weight is.
void drawWeightLine(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    const auto& [least, ideal, most] = scale.idealWeights;
    const double low = std::min(scale.weight, least);
    const double high = std::max(scale.weight, most);
    const double spare = std::max(1.0, (high - low) * 0.12);
    const auto xOf = [&](double weight) {
        return qreal((weight - (low - spare)) / (high - low + 2 * spare)) * width;
    };

    // The heading as the body's section headings look.
    painter.setPen(Ink);
    painter.setFont(paperFont(13, true));
    painter.drawText(QRectF(0, 0, width, 20 * pt), Qt::AlignLeft | Qt::AlignTop,
                     scale.weightsHeading);

    const qreal axis = 58 * pt;
    const qreal rangeTop = axis - 8 * pt;
    const qreal rangeBottom = axis + 8 * pt;
    painter.setPen(QPen(Ink, 1 * pt));
    painter.drawLine(QPointF(0, axis), QPointF(width, axis));
    const QRectF range(QPointF(xOf(least), rangeTop), QPointF(xOf(most), rangeBottom));
    painter.fillRect(range, BandFills[1]);
    painter.setPen(QPen(Ink, 0.75 * pt));
    painter.drawRect(range);
    const qreal idealX = xOf(ideal);
    painter.setPen(QPen(Ink, 1 * pt));
    painter.drawLine(QPointF(idealX, rangeTop), QPointF(idealX, rangeBottom));

    // The ticks' weights under the line; the ideal one over it when the three would touch.
    const QFont tickFont = paperFont(9.5);
    const QFont idealFont = paperFont(9.5, true);
    const QFontMetricsF metrics(idealFont, painter.device());
    const qreal room = std::min(idealX - range.left(), range.right() - idealX);
    qreal widest = 0;
    for (const QString& text : scale.idealWeightTexts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const bool crowded = room < widest + 3 * pt;
    drawCentredText(painter, scale.idealWeightTexts[0], tickFont, range.left(),
                    rangeBottom + 2 * pt, width);
    drawCentredText(painter, scale.idealWeightTexts[2], tickFont, range.right(),
                    rangeBottom + 2 * pt, width);
    drawCentredText(painter, scale.idealWeightTexts[1], idealFont, idealX,
                    crowded ? rangeTop - metrics.height() - 1 * pt : rangeBottom + 2 * pt, width);

    // Crowded ticks come only of a weight far from the range, so its mark never meets the
    // ideal weight put over the line.
    const qreal mark = xOf(scale.weight);
    drawMark(painter, mark, rangeTop, rangeBottom, pt);
    drawPointer(painter, QPointF(mark, rangeTop), 9 * pt);
    const QFont markFont = paperFont(10.5, true);
    drawCentredText(painter, scale.weightText, markFont, mark,
                    rangeTop - 9 * pt - QFontMetricsF(markFont, painter.device()).height(), width);
    drawCentredText(painter, scale.idealText, paperFont(10), (range.left() + range.right()) / 2,
                    rangeBottom + 18 * pt, width);
}

} // namespace

void drawScale(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    const qsizetype bands = scale.categories.size();
    if (bands == 0 || scale.bounds.size() != bands - 1 || scale.boundTexts.size() != bands - 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawIndexBar(painter, scale, width, pt);
    painter.translate(0, (IndexBarHeight + 20) * pt);
    drawWeightLine(painter, scale, width, pt);
    painter.restore();
}

} // namespace screens

/*
 * Draws four pieces of tableware with QPainter from polygons, paths and gradients, each placed and
 * scaled to fit the rectangle it is given. Every function saves the painter state on entry and
 * restores it on exit, turning on antialiasing in between, so the caller's pen, brush and
 * transform come back unchanged. Proportions are fractions of the rectangle's width and height,
 * and the outline pens have a floor of 0.6 to 0.8 so they stay visible at small sizes. Only the
 * yoghurt bowl uses random numbers, and only when both `tzatziki` and a generator are given.
 */
#include "tableware.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

void drawWaterGlass(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The glass tapers from full width at the top to width minus twice the inset at the bottom; a
    // 13-wide glass has an inset of 1.82, so it is 9.36 wide at the bottom.
    const qreal inset = r.width() * 0.14;
    const QPolygonF glass{r.topLeft(), r.topRight(), QPointF(r.right() - inset, r.bottom()),
                          QPointF(r.left() + inset, r.bottom())};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 244, 250));
    p.drawPolygon(glass);
    const qreal level = r.top() + r.height() * 0.28;
    // The side's inward slope at the water line, so the water's top corners meet the walls: 28% of
    // the inset, about 0.51 for a 13-wide glass.
    const qreal levelInset = inset * (level - r.top()) / r.height();
    // A horizontal gradient, so its y coordinates do not matter.
    QLinearGradient water(r.left(), 0, r.right(), 0);
    water.setColorAt(0, QColor(120, 185, 230));
    water.setColorAt(0.5, QColor(170, 215, 245));
    water.setColorAt(1, QColor(105, 170, 220));
    p.setBrush(water);
    p.drawPolygon(
        QPolygonF{QPointF(r.left() + levelInset, level), QPointF(r.right() - levelInset, level),
                  QPointF(r.right() - inset, r.bottom()), QPointF(r.left() + inset, r.bottom())});
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRect(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.12, r.width() * 0.1,
                      r.height() * 0.7));
    // The outline is drawn last and without a brush, so it lies over the water and the highlight.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 100, 125), std::max(0.8, r.width() * 0.07)));
    p.drawPolygon(glass);
    p.restore();
}

void drawWineBottle(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal neck = w * 0.36;
    QPainterPath bottle;
    // The neck is 36% of the width and centred; the outline runs clockwise from the neck's top
    // left.
    bottle.moveTo(r.center().x() - neck / 2, r.top());
    bottle.lineTo(r.center().x() + neck / 2, r.top());
    bottle.lineTo(r.center().x() + neck / 2, r.top() + r.height() * 0.3);
    // The shoulder curves from the neck at 30% of the height out to the full width at 50%.
    bottle.cubicTo(r.center().x() + neck / 2, r.top() + r.height() * 0.4, r.right(),
                   r.top() + r.height() * 0.38, r.right(), r.top() + r.height() * 0.5);
    bottle.lineTo(r.right(), r.bottom() - w * 0.08);
    // Quadratic curves with the corner as control point round the bottom corners, with a radius of
    // 8% of the width.
    bottle.quadTo(r.right(), r.bottom(), r.right() - w * 0.08, r.bottom());
    bottle.lineTo(r.left() + w * 0.08, r.bottom());
    bottle.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - w * 0.08);
    bottle.lineTo(r.left(), r.top() + r.height() * 0.5);
    bottle.cubicTo(r.left(), r.top() + r.height() * 0.38, r.center().x() - neck / 2,
                   r.top() + r.height() * 0.4, r.center().x() - neck / 2,
                   r.top() + r.height() * 0.3);
    bottle.closeSubpath();
    QLinearGradient glass(r.left(), 0, r.right(), 0);
    glass.setColorAt(0, QColor(22, 60, 34));
    glass.setColorAt(0.3, QColor(60, 120, 70));
    glass.setColorAt(1, QColor(14, 40, 22));
    p.setPen(QPen(QColor(20, 30, 20), std::max(0.7, w * 0.05)));
    p.setBrush(glass);
    p.drawPath(bottle);
    p.setPen(Qt::NoPen);
    // The capsule covers the top 12% of the neck. It is drawn after the outlined body with no pen,
    // so it has no border.
    p.setBrush(QColor(120, 20, 40));
    p.drawRect(QRectF(r.center().x() - neck / 2, r.top(), neck, r.height() * 0.12));
    p.setBrush(QColor(245, 235, 205));
    // The label spans 60–84% of the height, inset 8% on each side. A red band 60% wide and 20%
    // tall sits at its centre.
    const QRectF label(r.left() + w * 0.08, r.top() + r.height() * 0.6, w * 0.84,
                       r.height() * 0.24);
    p.drawRect(label);
    p.setBrush(QColor(150, 30, 45));
    p.drawRect(QRectF(label.left() + label.width() * 0.2, label.center().y() - label.height() * 0.1,
                      label.width() * 0.6, label.height() * 0.2));
    p.restore();
}

void drawOilCruet(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal cx = r.center().x();
    QPainterPath body;
    // The body starts at 18% of the height. The cork, drawn afterwards over the top 20%, covers
    // that edge.
    body.moveTo(cx - w * 0.14, r.top() + r.height() * 0.18);
    body.lineTo(cx + w * 0.14, r.top() + r.height() * 0.18);
    body.lineTo(cx + w * 0.14, r.top() + r.height() * 0.4);
    // Control points at ±0.5 and ±0.52 of the width swell the body, which ends ±0.3 of the width
    // at the bottom.
    body.cubicTo(cx + w * 0.5, r.top() + r.height() * 0.5, cx + w * 0.52, r.bottom(), cx + w * 0.3,
                 r.bottom());
    body.lineTo(cx - w * 0.3, r.bottom());
    body.cubicTo(cx - w * 0.52, r.bottom(), cx - w * 0.5, r.top() + r.height() * 0.5, cx - w * 0.14,
                 r.top() + r.height() * 0.4);
    body.closeSubpath();
    QLinearGradient oil(r.left(), 0, r.right(), 0);
    oil.setColorAt(0, QColor(170, 150, 20));
    oil.setColorAt(0.35, QColor(235, 215, 70));
    oil.setColorAt(1, QColor(150, 130, 15));
    p.setPen(QPen(QColor(90, 80, 20), std::max(0.7, w * 0.05)));
    p.setBrush(oil);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 95, 50));
    p.drawRoundedRect(QRectF(cx - w * 0.12, r.top(), w * 0.24, r.height() * 0.2), w * 0.05,
                      w * 0.05);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(cx - w * 0.3, r.top() + r.height() * 0.55, w * 0.1, r.height() * 0.3));
    p.restore();
}

void drawYoghurtBowl(QPainter& p, const QRectF& r, bool tzatziki, std::mt19937* random) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal h = r.height();
    // The rim ellipse is the top half of `r`. The outside starts at the rim's middle, so drawing
    // the rim after it hides the join.
    const QRectF rim(r.left(), r.top(), w, h * 0.5);
    // The outside of the bowl: the lower half of an ellipse below the rim and a foot.
    QPainterPath outside;
    outside.moveTo(rim.left(), rim.center().y());
    outside.cubicTo(rim.left() + w * 0.02, r.bottom() - h * 0.05, rim.left() + w * 0.25, r.bottom(),
                    rim.center().x(), r.bottom());
    outside.cubicTo(rim.right() - w * 0.25, r.bottom(), rim.right() - w * 0.02,
                    r.bottom() - h * 0.05, rim.right(), rim.center().y());
    outside.closeSubpath();
    QLinearGradient china(r.left(), 0, r.right(), 0);
    china.setColorAt(0, QColor(200, 205, 212));
    china.setColorAt(0.35, QColor(252, 252, 252));
    china.setColorAt(1, QColor(170, 176, 186));
    const qreal line = std::max(0.6, w * 0.012);
    p.setPen(QPen(QColor(110, 115, 125), line));
    p.setBrush(china);
    p.drawPath(outside);
    p.setBrush(QColor(238, 240, 243));
    p.drawEllipse(rim);
    // The yoghurt: a creamy surface just below the rim.
    const QRectF top = rim.adjusted(w * 0.06, h * 0.045, -w * 0.06, -h * 0.02);
    QRadialGradient cream(top.center() - QPointF(w * 0.08, h * 0.05), w * 0.5);
    cream.setColorAt(0, QColor(255, 255, 250));
    cream.setColorAt(1, QColor(232, 230, 215));
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawEllipse(top);
    // A thick heap in the middle, swirled by the spoon.
    const QRectF mound =
        top.adjusted(w * 0.16, h * 0.03, -w * 0.16, -h * 0.07).translated(0, -h * 0.04);
    QRadialGradient heap(mound.center() - QPointF(w * 0.1, h * 0.06), w * 0.42);
    heap.setColorAt(0, QColor(255, 255, 253));
    heap.setColorAt(1, QColor(226, 224, 208));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 196, 175, 120));
    p.drawEllipse(mound.translated(w * 0.01, h * 0.05));
    p.setBrush(heap);
    p.drawEllipse(mound);
    p.setPen(QPen(QColor(205, 202, 185), std::max(0.6, w * 0.012)));
    p.setBrush(Qt::NoBrush);
    // The arc angles are in sixteenths of a degree: this swirl starts at 20° and spans 250°.
    p.drawArc(mound.adjusted(w * 0.06, h * 0.03, -w * 0.06, -h * 0.03), 20 * 16, 250 * 16);
    p.drawArc(mound.adjusted(w * 0.17, h * 0.07, -w * 0.17, -h * 0.07), 200 * 16, 230 * 16);
    // Without a generator nothing below is drawn, even with `tzatziki` set.
    if (tzatziki && random) {
        std::uniform_real_distribution<double> unit(0, 1);
        p.save();
        QPainterPath clip;
        // Clipping to the yoghurt keeps flecks near the edge off the rim. The inner save/restore
        // drops the clip before the oil and olive are drawn.
        clip.addEllipse(top);
        p.setClipPath(clip);
        for (int i = 0; i < 110; ++i) {
            const double a = unit(*random) * 2 * std::numbers::pi;
            // The square root spreads points evenly over the ellipse's area rather than bunching
            // them at the centre. The 0.95 keeps their centres inside the edge.
            const double d = std::sqrt(unit(*random)) * 0.95;
            const QPointF at(top.center().x() + std::cos(a) * d * top.width() / 2,
                             top.center().y() + std::sin(a) * d * top.height() / 2);
            // Of the 110 flecks, 37 are dill and 73 are cucumber. Each cucumber shred takes a
            // third random number for its colour, so 293 values are drawn in all, and a caller
            // sharing the generator sees that many consumed.
            if (i % 3 == 0) {
                // a sprig of dill
                p.setPen(QPen(QColor(50, 100, 35), w * 0.01, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(at,
                           at + QPointF(w * 0.035 * std::cos(a * 3), h * 0.03 * std::sin(a * 5)));
            } else {
                // a grated cucumber shred
                p.setPen(Qt::NoPen);
                p.setBrush(unit(*random) < 0.5 ? QColor(95, 150, 60) : QColor(160, 200, 110));
                p.drawEllipse(at, w * 0.02, h * 0.013);
            }
        }
        p.restore();
        // a drop of olive oil and a black olive
        p.setPen(Qt::NoPen);
        // The oil gradient fades to fully transparent at 0.09 of the width, just inside the drop's
        // 0.1 radius, so the drop has no hard edge.
        QRadialGradient oil(top.center() + QPointF(w * 0.12, h * 0.02), w * 0.09);
        oil.setColorAt(0, QColor(240, 215, 90, 220));
        oil.setColorAt(1, QColor(220, 190, 60, 0));
        p.setBrush(oil);
        p.drawEllipse(top.center() + QPointF(w * 0.12, h * 0.02), w * 0.1, h * 0.05);
        QRadialGradient olive(top.center() + QPointF(-w * 0.04, -h * 0.03), w * 0.08);
        olive.setColorAt(0, QColor(110, 70, 95));
        olive.setColorAt(1, QColor(35, 20, 30));
        p.setBrush(olive);
        p.drawEllipse(top.center() + QPointF(-w * 0.02, 0), w * 0.07, h * 0.06);
        p.setBrush(QColor(255, 255, 255, 160));
        // A small white gloss on the olive's upper left.
        p.drawEllipse(top.center() + QPointF(-w * 0.045, -h * 0.02), w * 0.018, h * 0.012);
    }
    p.restore();
}

} // namespace assetgen

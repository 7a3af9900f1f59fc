// The chart of body types: two rows of seven silhouettes, from underweight to obese.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

/// A smooth closed outline through `points` (a Catmull-Rom curve).
QPainterPath smoothOutline(const std::vector<QPointF>& points) {
    QPainterPath path;
    const std::size_t n = points.size();
    path.moveTo(points[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF p0 = points[(i + n - 1) % n];
        const QPointF p1 = points[i];
        const QPointF p2 = points[(i + 1) % n];
        const QPointF p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    path.closeSubpath();
    return path;
}

/// The right half of a shape mirrored onto the left, as one closed outline; `right` runs
/// from the top of the axis down to its bottom.
QPainterPath mirroredOutline(const std::vector<QPointF>& right) {
    std::vector<QPointF> all(right);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (it->x() > 0.01)
            all.emplace_back(-it->x(), it->y());
    return smoothOutline(all);
}

/// A limb from `from` to `to`, `startWidth` wide at the start and `endWidth` at the end,
/// bending outwards by `bend` at the middle.
QPainterPath limb(QPointF from, QPointF to, qreal startWidth, qreal endWidth, qreal bend) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    const QPointF middle = (from + to) / 2 + across * bend;
    const qreal midWidth = (startWidth + endWidth) / 2;
    return smoothOutline({from + across * startWidth / 2, middle + across * midWidth / 2,
                          to + across * endWidth / 2, to + along / length * endWidth * 0.4,
                          to - across * endWidth / 2, middle - across * midWidth / 2,
                          from - across * startWidth / 2,
                          from - along / length * startWidth * 0.3});
}

/// One silhouette, `height` tall, standing on the origin; `fat` runs from 0 (underweight)
/// to 1 (obese). All sizes are fractions of the height.
QPainterPath figure(bool woman, qreal fat, qreal height) {
    const qreal H = height;
    const auto Y = [&](qreal f) { return (f - 1) * H; };
    const auto grow = [&](qreal thin, qreal more) { return (thin + more * fat) * H; };
    QPainterPath body;
    // Pieces are merged one by one, so their outlines' directions never matter.
    const auto add = [&](const QPainterPath& piece) { body = body.united(piece); };
    const auto ellipse = [](QPointF centre, qreal rx, qreal ry) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        return path;
    };
    const qreal headR = woman ? grow(0.062, 0.006) : grow(0.066, 0.006);
    add(ellipse(QPointF(0, Y(0) + headR), headR * 0.88, headR));
    const qreal neck = woman ? grow(0.021, 0.013) : grow(0.026, 0.016);
    const qreal shoulder = woman ? grow(0.08, 0.048) : grow(0.097, 0.048);
    const qreal chest = woman ? grow(0.074, 0.068) : grow(0.084, 0.068);
    const qreal waist = woman ? grow(0.048, 0.108) : grow(0.058, 0.107);
    const qreal hips = woman ? grow(0.08, 0.095) : grow(0.066, 0.079);
    const qreal arm = woman ? grow(0.018, 0.013) : grow(0.021, 0.014); // half its thickness
    if (woman) {
        // Hair falling to the shoulders, and an A-line dress down to the knees.
        add(smoothOutline({{0, Y(-0.006)},
                           {headR * 1.02, Y(0.04)},
                           {headR * 1.1, Y(0.13)},
                           {headR * 0.95, Y(0.2)},
                           {-headR * 0.95, Y(0.2)},
                           {-headR * 1.1, Y(0.13)},
                           {-headR * 1.02, Y(0.04)}}));
        const qreal hem = hips * 1.08 + 0.02 * H;
        add(mirroredOutline({{0, Y(0.12)},
                             {neck, Y(0.12)},
                             {neck, Y(0.16)},
                             {shoulder, Y(0.195)},
                             {chest, Y(0.265)},
                             {waist, Y(0.36)},
                             {hips, Y(0.47)},
                             {hem, Y(0.7)},
                             {hem * 0.5, Y(0.712)},
                             {0, Y(0.712)}}));
    } else {
        add(mirroredOutline({{0, Y(0.12)},
                             {neck, Y(0.12)},
                             {neck, Y(0.16)},
                             {shoulder, Y(0.2)},
                             {chest, Y(0.27)},
                             {waist, Y(0.39)},
                             {hips, Y(0.5)},
                             {hips * 0.6, Y(0.55)},
                             {0, Y(0.56)}}));
    }
    const qreal thigh = woman ? grow(0.034, 0.05) : grow(0.038, 0.052);
    const qreal ankle = grow(0.021, 0.008);
    const qreal gap = (1 - fat) * 0.014 * H; // between a hanging arm and the body
    for (const qreal side : {-1.0, 1.0}) {
        // A leg, and a foot pointing a little outwards.
        const QPointF hip(side * (hips - thigh * 0.55), Y(0.5));
        const QPointF foot(side * grow(0.036, 0.03), Y(0.965));
        add(limb(hip, foot, thigh * 1.9, ankle * 2, 0));
        add(ellipse(QPointF(foot.x() + side * 0.012 * H, Y(0.985)), 0.03 * H, 0.015 * H));
        // An arm hanging clear of the chest, waist and hips.
        const qreal wrist = arm * 0.75;
        const QPointF from(side * (shoulder - arm * 0.6), Y(0.205));
        const QPointF elbow(side * (std::max(chest, waist * 0.95) + arm + gap), Y(0.36));
        const QPointF hand(side * (std::max(waist, hips) + wrist + gap), Y(0.52));
        add(limb(from, elbow, arm * 2, arm * 1.8, 0));
        add(limb(elbow, hand, arm * 1.8, wrist * 2, 0));
        add(ellipse(hand + QPointF(0, 0.018 * H), wrist * 1.1, wrist * 1.4));
    }
    return body;
}

/// Two rows of seven silhouettes, from underweight to obese: women above, men below.
QImage bodyTypes(QSize pixels) {
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Laid out in units of a 418 × 335 sheet, stretched onto the canvas.
    p.scale(pixels.width() / 418.0, pixels.height() / 335.0);
    const QColor ink(45, 45, 50);
    // In capitals, as the screen names the body types: small accented letters blur at the
    // size the picture is shown.
    const std::array<QString, 2> captions{
        QStringLiteral("ΓΥΝΑΙΚΕΣ: ΑΠΟ ΕΛΛΙΠΟΒΑΡΕΙΣ ΕΩΣ ΠΑΧΥΣΑΡΚΕΣ"),
        QStringLiteral("ΑΝΔΡΕΣ: ΑΠΟ ΕΛΛΙΠΟΒΑΡΕΙΣ ΕΩΣ ΠΑΧΥΣΑΡΚΟΙ")};
    for (int row = 0; row < 2; ++row) {
        const qreal top = row * 168.0;
        drawText(p, QRectF(8, top + 3, 400, 18), captions[static_cast<std::size_t>(row)],
                 textFont(14, true), ink, Qt::AlignLeft | Qt::AlignVCenter);
        // Heavier figures take more room: share the width out by each one's own breadth.
        std::array<QPainterPath, 7> figures;
        qreal breadth = 0;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            figures[i] = figure(row == 0, static_cast<qreal>(i) / 6, 136);
            breadth += figures[i].boundingRect().width();
        }
        const qreal margin = 8;
        const qreal space = (418 - 2 * margin - breadth) / 6;
        qreal x = margin;
        for (const QPainterPath& shape : figures) {
            const QRectF box = shape.boundingRect();
            p.fillPath(shape.translated(x - box.left(), top + 163), ink);
            x += box.width() + space;
        }
    }
    p.end();
    return image;
}

} // namespace

void drawBodyTypes(Output& out) {
    // The toolkit reads GIF but cannot write it: the build turns the PNGs into the GIFs.
    out.drawAtEachDensity(QStringLiteral("body_types.gif"), bodyTypes, Output::Format::Png);
}

} // namespace assetgen

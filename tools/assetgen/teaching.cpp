// The teaching pictures: the seven pieces of the Mediterranean-diet pyramid, the two
// pictures of the weekly menu and the chart of body types.

#include "assetgen.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace assetgen {
namespace {

// ---------------------------------------------------------------------------------------
// Small shared drawing helpers

/// Draws `text` in `box` with the given alignment; stops the generator when it does not
/// fit, so a label never gets cut without anyone noticing.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor color,
              int flags = Qt::AlignCenter) {
    p.setFont(font);
    p.setPen(color);
    const QRectF needed = p.boundingRect(box, flags, text);
    if (needed.width() > box.width() + 0.5 || needed.height() > box.height() + 0.5) {
        QTextStream(stderr) << "text does not fit: " << text << "\n";
        std::exit(1);
    }
    p.drawText(box, flags, text);
}

/// A colour from hue, saturation and value, each 0…1.
QColor hsv(double hue, double saturation, double value) {
    return QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(saturation),
                            static_cast<float>(value));
}

/// Draws `glyph` mirrored left to right.
void drawEmojiMirrored(QPainter& p, const QString& glyph, const QRectF& box) {
    p.save();
    p.translate(box.center());
    p.scale(-1, 1);
    p.translate(-box.center());
    drawEmoji(p, glyph, box);
    p.restore();
}

/// A row of emoji of height `size`, centred on `centre`, `gap` apart.
void drawEmojiRow(QPainter& p, const QStringList& glyphs, QPointF centre, qreal size, qreal gap) {
    const qreal width = static_cast<qreal>(glyphs.size()) * (size + gap) - gap;
    qreal x = centre.x() - width / 2;
    for (const QString& glyph : glyphs) {
        drawEmoji(p, glyph, QRectF(x, centre.y() - size / 2, size, size));
        x += size + gap;
    }
}

/// A tumbler of water: clear glass, light blue water and a highlight.
void drawWaterGlass(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = r.width() * 0.14;
    const QPolygonF glass{r.topLeft(), r.topRight(), QPointF(r.right() - inset, r.bottom()),
                          QPointF(r.left() + inset, r.bottom())};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 244, 250));
    p.drawPolygon(glass);
    const qreal level = r.top() + r.height() * 0.28;
    const qreal levelInset = inset * (level - r.top()) / r.height();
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
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 100, 125), std::max(0.8, r.width() * 0.07)));
    p.drawPolygon(glass);
    p.restore();
}

/// A dark green wine bottle with a cream label.
void drawWineBottle(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal neck = w * 0.36;
    QPainterPath bottle;
    bottle.moveTo(r.center().x() - neck / 2, r.top());
    bottle.lineTo(r.center().x() + neck / 2, r.top());
    bottle.lineTo(r.center().x() + neck / 2, r.top() + r.height() * 0.3);
    bottle.cubicTo(r.center().x() + neck / 2, r.top() + r.height() * 0.4, r.right(),
                   r.top() + r.height() * 0.38, r.right(), r.top() + r.height() * 0.5);
    bottle.lineTo(r.right(), r.bottom() - w * 0.08);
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
    p.setBrush(QColor(120, 20, 40));
    p.drawRect(QRectF(r.center().x() - neck / 2, r.top(), neck, r.height() * 0.12));
    p.setBrush(QColor(245, 235, 205));
    const QRectF label(r.left() + w * 0.08, r.top() + r.height() * 0.6, w * 0.84,
                       r.height() * 0.24);
    p.drawRect(label);
    p.setBrush(QColor(150, 30, 45));
    p.drawRect(QRectF(label.left() + label.width() * 0.2, label.center().y() - label.height() * 0.1,
                      label.width() * 0.6, label.height() * 0.2));
    p.restore();
}

/// A glass cruet of golden olive oil.
void drawOilCruet(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal cx = r.center().x();
    QPainterPath body;
    body.moveTo(cx - w * 0.14, r.top() + r.height() * 0.18);
    body.lineTo(cx + w * 0.14, r.top() + r.height() * 0.18);
    body.lineTo(cx + w * 0.14, r.top() + r.height() * 0.4);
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

/// A white bowl of strained yoghurt seen from a little above; with `tzatziki` the yoghurt
/// is flecked with cucumber and dill and topped with an olive and a drop of oil.
void drawYoghurtBowl(QPainter& p, const QRectF& r, bool tzatziki, std::mt19937* random = nullptr) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal h = r.height();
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
    p.drawArc(mound.adjusted(w * 0.06, h * 0.03, -w * 0.06, -h * 0.03), 20 * 16, 250 * 16);
    p.drawArc(mound.adjusted(w * 0.17, h * 0.07, -w * 0.17, -h * 0.07), 200 * 16, 230 * 16);
    if (tzatziki && random) {
        std::uniform_real_distribution<double> unit(0, 1);
        p.save();
        QPainterPath clip;
        clip.addEllipse(top);
        p.setClipPath(clip);
        for (int i = 0; i < 110; ++i) {
            const double a = unit(*random) * 2 * std::numbers::pi;
            const double d = std::sqrt(unit(*random)) * 0.95;
            const QPointF at(top.center().x() + std::cos(a) * d * top.width() / 2,
                             top.center().y() + std::sin(a) * d * top.height() / 2);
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
        p.drawEllipse(top.center() + QPointF(-w * 0.045, -h * 0.02), w * 0.018, h * 0.012);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------
// The Mediterranean-diet pyramid
//
// The seven pieces are shown stacked, each 475 px wide and of its own height,
// so the pyramid is laid out once in those on-screen pixels. Every piece paints the whole
// pyramid through a transform that maps its own window of the stack onto its canvas: the
// slanted sides line up from piece to piece, the pieces agree wherever they overlap, and
// the pictures look undistorted at any size of the same shape.

constexpr qreal kShownWidth = 475;

struct PyramidPiece {
    const char* name;
    qreal shownTop;    // on-screen top within the stack
    qreal shownHeight; // on-screen height
};

constexpr std::array<PyramidPiece, 7> kPieces{{
    {"pyramid_heading.jpg", 0, 57},
    {"pyramid_level6.jpg", 54, 73},
    {"pyramid_level5.jpg", 126, 103},
    {"pyramid_level4.jpg", 224, 53},
    {"pyramid_level3.jpg", 276, 73},
    {"pyramid_level2.jpg", 348, 73},
    {"pyramid_level1.jpg", 420, 73},
}};

/// The one triangle every band is cut from, in on-screen pixels of the stack.
struct Triangle {
    QPointF apex{kShownWidth / 2, 57};
    qreal base = 489.5;   // the bottom edge, just below the visible part of the stack
    qreal halfBase = 232; // half the width at `base`

    qreal halfWidth(qreal y) const { return (y - apex.y()) * halfBase / (base - apex.y()); }
    qreal left(qreal y) const { return apex.x() - halfWidth(y); }
    qreal right(qreal y) const { return apex.x() + halfWidth(y); }
    /// The point at `y` a fraction `f` of the half width away from the axis (-1 = left side).
    QPointF at(qreal f, qreal y) const { return {apex.x() + f * halfWidth(y), y}; }
    /// The part of the band between `top` and `bottom` that lies between the lines from
    /// the apex through fractions `f0` and `f1` of the width.
    QPolygonF band(qreal top, qreal bottom, qreal f0 = -1, qreal f1 = 1) const {
        return QPolygonF{at(f0, top), at(f1, top), at(f1, bottom), at(f0, bottom)};
    }
};

// Where one band ends and the next begins: in the middle of the overlap of two pieces.
constexpr qreal kApexBottom = 126.5;
constexpr qreal kWeeklyBottom = 226.5;
constexpr qreal kDairyBottom = 276.5;
constexpr qreal kPlantsBottom = 348.5;
constexpr qreal kGrainsBottom = 420.5;

const QColor kOutline(60, 50, 45);
const QColor kInk(35, 30, 28);

/// Fills a band (or a section of one) with a soft vertical gradient and outlines it.
void fillBand(QPainter& p, const QPolygonF& shape, QColor colour) {
    const QRectF box = shape.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, colour.lighter(112));
    fill.setColorAt(1, colour.darker(104));
    p.setPen(QPen(kOutline, 1.1));
    p.setBrush(fill);
    p.drawPolygon(shape);
}

QFont bandFont(qreal px = 11.5) {
    QFont font = textFont(px, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    return font;
}

/// A word of frequency beside the pyramid, with a thin bracket running parallel to the
/// right side from `top` to `bottom`.
void drawFrequency(QPainter& p, const Triangle& t, qreal top, qreal bottom, qreal textY,
                   const QString& word, QColor colour) {
    const qreal offset = 7;
    const QPointF a(t.right(top + 3) + offset, top + 3);
    const QPointF b(t.right(bottom - 3) + offset, bottom - 3);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.drawLine(a, a + QPointF(5, 0));
    p.drawLine(b, b + QPointF(5, 0));
    const qreal x = t.right(textY) + offset + 9;
    drawText(p, QRectF(x, textY - 9, kShownWidth - x - 2, 18), word, bandFont(12.5), colour,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void drawHeading(QPainter& p) {
    drawText(p, QRectF(0, 3, kShownWidth, 24), QStringLiteral("ΠΥΡΑΜΙΔΑ ΤΗΣ"), textFont(20, true),
             Qt::black);
    drawText(p, QRectF(0, 27, kShownWidth, 24), QStringLiteral("ΜΕΣΟΓΕΙΑΚΗΣ ΔΙΑΤΡΟΦΗΣ"),
             textFont(20, true), Qt::black);
}

/// The apex: meat, eaten monthly, and the note on water beside it.
void drawApex(QPainter& p, const Triangle& t) {
    fillBand(p, QPolygonF{t.apex, t.at(1, kApexBottom), t.at(-1, kApexBottom)},
             QColor(226, 92, 84));
    drawEmoji(p, QStringLiteral("🥩"), QRectF(t.apex.x() - 13, 84, 26, 20));
    drawText(p, QRectF(t.apex.x() - 30, 106, 60, 16), QStringLiteral("Κρέας"), bandFont(11.5),
             Qt::white);
    // Six glasses of water a day, on the left.
    const QFont note = textFont(11.5, true);
    drawText(p, QRectF(6, 62, 170, 15), QStringLiteral("6 ποτήρια νερό"), note,
             QColor(40, 90, 140));
    drawText(p, QRectF(6, 76, 170, 15), QStringLiteral("την ημέρα"), note, QColor(40, 90, 140));
    for (int i = 0; i < 6; ++i)
        drawWaterGlass(p, QRectF(37 + i * 19, 96, 13, 20));
    drawFrequency(p, t, 57, kApexBottom, 98, QStringLiteral("ΜΗΝΙΑΙΑ"), QColor(170, 50, 45));
}

/// Four bands of foods eaten a few times a week, with wine and water on the left.
void drawWeekly(QPainter& p, const Triangle& t) {
    struct Row {
        QString label;
        QString leftGlyph;
        QString rightGlyph;
        QColor colour;
    };
    const std::array<Row, 4> rows{{
        {QStringLiteral("Γλυκά"), QStringLiteral("🍰"), QStringLiteral("🍫"), QColor(244, 160, 170)},
        {QStringLiteral("Αυγά"), QStringLiteral("🥚"), QStringLiteral("🥚"),
         QColor(247, 180, 150)},
        {QStringLiteral("Πουλερικά"), QStringLiteral("🍗"), QStringLiteral("🍗"),
         QColor(248, 192, 125)},
        {QStringLiteral("Ψάρια"), QStringLiteral("🐟"), QStringLiteral("🐟"), QColor(245, 168, 110)},
    }};
    const qreal step = (kWeeklyBottom - kApexBottom) / 4;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qreal top = kApexBottom + step * static_cast<qreal>(i);
        const qreal mid = top + step / 2;
        fillBand(p, t.band(top, top + step), rows[i].colour);
        const QFont font = bandFont();
        const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(rows[i].label) + 4;
        drawText(p, QRectF(t.apex.x() - labelWidth / 2, mid - 8, labelWidth, 16), rows[i].label,
                 font, kInk);
        const qreal size = step - 7;
        const qreal spread = labelWidth / 2 + 3 + size / 2;
        drawEmoji(p, rows[i].leftGlyph,
                  QRectF(t.apex.x() - spread - size / 2, mid - size / 2 + 1, size, size));
        if (rows[i].leftGlyph == rows[i].rightGlyph)
            drawEmojiMirrored(
                p, rows[i].rightGlyph,
                QRectF(t.apex.x() + spread - size / 2, mid - size / 2 + 1, size, size));
        else
            drawEmoji(p, rows[i].rightGlyph,
                      QRectF(t.apex.x() + spread - size / 2, mid - size / 2 + 1, size, size));
    }
    // Wine and water, on the left.
    drawWineBottle(p, QRectF(44, 140, 18, 62));
    drawEmoji(p, QStringLiteral("🍷"), QRectF(66, 162, 30, 40));
    drawWaterGlass(p, QRectF(100, 180, 14, 22));
    drawWaterGlass(p, QRectF(117, 180, 14, 22));
    drawFrequency(p, t, kApexBottom, kWeeklyBottom, 176, QStringLiteral("ΕΒΔΟΜΑΔΙΑΙΑ"),
                  QColor(195, 95, 40));
}

/// Cheese and yoghurt, and olive oil: every day; wine in moderation on the left.
void drawDairyAndOil(QPainter& p, const Triangle& t) {
    const qreal mid = (kWeeklyBottom + kDairyBottom) / 2;
    fillBand(p, t.band(kWeeklyBottom, mid), QColor(242, 228, 150));
    fillBand(p, t.band(mid, kDairyBottom), QColor(218, 218, 130));
    const QFont font = bandFont();
    const QString dairy = QStringLiteral("Τυρί και γιαούρτι");
    const qreal dairyWidth = QFontMetricsF(font).horizontalAdvance(dairy) + 4;
    const qreal y1 = (kWeeklyBottom + mid) / 2;
    drawText(p, QRectF(t.apex.x() - dairyWidth / 2, y1 - 8, dairyWidth, 16), dairy, font, kInk);
    drawEmoji(p, QStringLiteral("🧀"), QRectF(t.apex.x() - dairyWidth / 2 - 24, y1 - 9, 20, 18));
    drawYoghurtBowl(p, QRectF(t.apex.x() + dairyWidth / 2 + 4, y1 - 8, 22, 17), false);
    const QString oil = QStringLiteral("Ελαιόλαδο");
    const qreal oilWidth = QFontMetricsF(font).horizontalAdvance(oil) + 4;
    const qreal y2 = (mid + kDairyBottom) / 2;
    drawText(p, QRectF(t.apex.x() - oilWidth / 2, y2 - 8, oilWidth, 16), oil, font, kInk);
    drawEmoji(p, QStringLiteral("🫒"), QRectF(t.apex.x() - oilWidth / 2 - 24, y2 - 9, 20, 18));
    drawOilCruet(p, QRectF(t.apex.x() + oilWidth / 2 + 6, y2 - 10, 15, 21));
    // Wine with meals, in moderation.
    drawEmoji(p, QStringLiteral("🍷"), QRectF(14, 236, 20, 30));
    drawText(p, QRectF(36, 236, 100, 15), QStringLiteral("Κρασί"), textFont(11.5, true),
             QColor(130, 30, 50), Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(36, 250, 100, 15), QStringLiteral("με μέτρο"), textFont(11.5, true),
             QColor(130, 30, 50), Qt::AlignLeft | Qt::AlignVCenter);
    drawFrequency(p, t, kWeeklyBottom, kGrainsBottom, 251, QStringLiteral("ΚΑΘΗΜΕΡΙΝΑ"),
                  QColor(85, 120, 40));
}

/// Fruit, pulses and nuts, and vegetables: three sections of one band.
void drawPlants(QPainter& p, const Triangle& t) {
    constexpr qreal divide = 0.35;
    const qreal top = kDairyBottom;
    const qreal bottom = kPlantsBottom;
    fillBand(p, t.band(top, bottom, -1, -divide), QColor(196, 226, 160));
    fillBand(p, t.band(top, bottom, -divide, divide), QColor(176, 212, 138));
    fillBand(p, t.band(top, bottom, divide, 1), QColor(160, 204, 120));
    const QFont font = bandFont();
    const qreal labelY = top + 5;
    const qreal rowY = top + 46;
    // Each section's content is centred on its own middle line from the apex.
    const auto leftX = [&](qreal y) { return t.at(-(1 + divide) / 2, y).x(); };
    const auto rightX = [&](qreal y) { return t.at((1 + divide) / 2, y).x(); };
    drawText(p, QRectF(leftX(labelY + 8) - 40, labelY, 80, 15), QStringLiteral("Φρούτα"), font,
             kInk);
    drawEmojiRow(p, {QStringLiteral("🍎"), QStringLiteral("🍇"), QStringLiteral("🍊")},
                 QPointF(leftX(rowY), rowY), 22, 3);
    drawText(p, QRectF(t.apex.x() - 50, labelY, 100, 28),
             QStringLiteral("Όσπρια και\nξηροί καρποί"), font, kInk);
    drawEmojiRow(p, {QStringLiteral("🫘"), QStringLiteral("🥜"), QStringLiteral("🌰")},
                 QPointF(t.apex.x(), rowY + 5), 21, 4);
    drawText(p, QRectF(rightX(labelY + 8) - 40, labelY, 80, 15), QStringLiteral("Λαχανικά"), font,
             kInk);
    drawEmojiRow(p,
                 {QStringLiteral("🥦"), QStringLiteral("🥕"), QStringLiteral("🍅"),
                  QStringLiteral("🥬")},
                 QPointF(rightX(rowY), rowY), 19, 1);
}

/// Bread, pasta, rice, couscous, whole-grain cereals and potatoes.
void drawGrains(QPainter& p, const Triangle& t) {
    const qreal top = kPlantsBottom;
    fillBand(p, t.band(top, kGrainsBottom), QColor(243, 210, 130));
    const QFont font = bandFont(12);
    drawText(p, QRectF(t.apex.x() - 150, top + 5, 300, 15),
             QStringLiteral("Ψωμί, ζυμαρικά, ρύζι, κουσκούς,"), font, kInk);
    drawText(p, QRectF(t.apex.x() - 150, top + 19, 300, 15),
             QStringLiteral("δημητριακά ολικής άλεσης, πατάτες"), font, kInk);
    drawEmojiRow(p,
                 {QStringLiteral("🍞"), QStringLiteral("🥖"), QStringLiteral("🍝"),
                  QStringLiteral("🍚"), QStringLiteral("🌾"), QStringLiteral("🥔")},
                 QPointF(t.apex.x(), top + 51), 27, 8);
}

/// The base: daily physical exercise.
void drawExercise(QPainter& p, const Triangle& t) {
    fillBand(p, t.band(kGrainsBottom, t.base), QColor(176, 206, 232));
    drawText(p, QRectF(t.apex.x() - 120, kGrainsBottom + 22, 240, 18),
             QStringLiteral("Καθημερινή σωματική άσκηση"), bandFont(13), kInk);
    drawEmoji(p, QStringLiteral("🏃"), QRectF(t.apex.x() - 170, kGrainsBottom + 8, 44, 46));
    drawEmoji(p, QStringLiteral("🚴"), QRectF(t.apex.x() + 124, kGrainsBottom + 8, 50, 46));
}

/// The whole pyramid, in on-screen pixels of the stack.
void drawPyramid(QPainter& p) {
    const Triangle t;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawHeading(p);
    drawApex(p, t);
    drawWeekly(p, t);
    drawDairyAndOil(p, t);
    drawPlants(p, t);
    drawGrains(p, t);
    drawExercise(p, t);
}

QImage pyramidPiece(const PyramidPiece& piece, QSize pixels) {
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter p(&image);
    p.scale(pixels.width() / kShownWidth, pixels.height() / piece.shownHeight);
    p.translate(0, -piece.shownTop);
    drawPyramid(p);
    p.end();
    return image;
}

void drawPyramidPieces(const QDir& out) {
    for (const PyramidPiece& piece : kPieces) {
        const QString name = QString::fromLatin1(piece.name);
        saveJpeg(pyramidPiece(piece, atOnce({kShownWidth, piece.shownHeight})), out, name);
        saveJpeg(pyramidPiece(piece, atTwice({kShownWidth, piece.shownHeight})), out,
                 twiceName(name));
    }
}

// ---------------------------------------------------------------------------------------
// The weekly menu's pictures
//
// Both are shown in small boxes, so each is laid out in a logical space of its box's
// proportions and stretched onto its canvas: round things come out round on screen.

/// A soft shadow of `picture`: its shape in black, blurred by shrinking and enlarging.
QImage softShadow(const QImage& picture) {
    const int margin = 24;
    QImage mask(picture.width() + 2 * margin, picture.height() + 2 * margin,
                QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.drawImage(margin, margin, picture);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(mask.rect(), Qt::black);
    }
    return mask
        .scaled(mask.width() / 8, mask.height() / 8, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .scaled(mask.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Draws `glyph` into `box` rotated by `degrees`, with a soft shadow below and to the right.
void drawEmojiWithShadow(QPainter& p, const QString& glyph, const QRectF& box, qreal degrees,
                         QPointF shadowOffset, qreal shadowOpacity) {
    const QImage picture = emoji(glyph);
    QSizeF size = picture.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    const qreal scale = size.width() / picture.width();
    const QImage shadow = softShadow(picture);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(box.center() + shadowOffset);
    p.rotate(degrees);
    p.setOpacity(shadowOpacity);
    p.drawImage(QRectF(-shadow.width() * scale / 2, -shadow.height() * scale / 2,
                       shadow.width() * scale, shadow.height() * scale),
                shadow);
    p.restore();
    drawEmoji(p, glyph, box, degrees);
}

/// Wooden planks seen from above, filling `r`.
void drawWoodenTable(QPainter& p, const QRectF& r, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const qreal plank = r.height() / 5;
    for (int i = 0; i < 5; ++i) {
        const QRectF board(r.left(), r.top() + plank * i, r.width(), plank);
        QLinearGradient wood(0, board.top(), 0, board.bottom());
        const QColor base = hsv(0.07 + 0.015 * unit(random), 0.62, 0.55 + 0.1 * unit(random));
        wood.setColorAt(0, base.lighter(115));
        wood.setColorAt(1, base.darker(115));
        p.fillRect(board, wood);
        p.setPen(QPen(QColor(60, 30, 10, 60), 2));
        for (int g = 0; g < 14; ++g) {
            const qreal y = board.top() + board.height() * unit(random);
            QPainterPath grain;
            grain.moveTo(r.left(), y);
            const qreal wobble = board.height() * 0.06;
            grain.cubicTo(r.left() + r.width() * 0.3, y - wobble * unit(random),
                          r.left() + r.width() * 0.6, y + wobble * unit(random), r.right(), y);
            p.drawPath(grain);
        }
        p.setPen(QPen(QColor(40, 20, 5, 150), 4));
        p.drawLine(board.bottomLeft(), board.bottomRight());
    }
}

/// A generous heap of fresh fruit and vegetables on a wooden table.
QImage produce(QSize pixels) {
    const QSizeF logical(1200.0 * 131 / 129, 1200);
    QImage image = canvas(pixels.width(), pixels.height(), QColor(120, 70, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / logical.width(), image.height() / logical.height());
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0, 1);
    drawWoodenTable(p, QRectF(QPointF(0, 0), logical), random);

    struct Kind {
        QString glyph;
        qreal size; // relative size
        qreal turn; // largest rotation, degrees
        int weight; // how often it turns up
    };
    const std::array<Kind, 12> kinds{{
        {QStringLiteral("🫑"), 1.0, 35, 5},
        {QStringLiteral("🌽"), 1.25, 70, 2},
        {QStringLiteral("🍇"), 1.1, 30, 4},
        {QStringLiteral("🍎"), 0.9, 25, 6},
        {QStringLiteral("🍅"), 0.85, 30, 5},
        {QStringLiteral("🍓"), 0.6, 40, 5},
        {QStringLiteral("🫐"), 0.6, 40, 4},
        {QStringLiteral("🥬"), 1.2, 30, 3},
        {QStringLiteral("🥦"), 1.05, 30, 3},
        {QStringLiteral("🍊"), 0.85, 30, 3},
        {QStringLiteral("🥕"), 1.05, 60, 3},
        {QStringLiteral("🍋"), 0.8, 40, 2},
    }};
    int totalWeight = 0;
    for (const Kind& kind : kinds)
        totalWeight += kind.weight;
    const auto pick = [&]() -> const Kind& {
        int n = static_cast<int>(unit(random) * totalWeight);
        for (const Kind& kind : kinds) {
            if (n < kind.weight)
                return kind;
            n -= kind.weight;
        }
        return kinds.back();
    };

    // A jittered grid, drawn from the back row to the front so nearer items overlap.
    struct Item {
        const Kind* kind;
        QPointF centre;
        qreal size;
        qreal degrees;
    };
    std::vector<Item> items;
    const qreal stepX = 185;
    const qreal stepY = 145;
    for (int row = 0; row * stepY < logical.height() + 140; ++row) {
        const qreal shift = (row % 2) * stepX / 2;
        for (int col = -1; col * stepX < logical.width() + 120; ++col) {
            const Kind& kind = pick();
            const QPointF centre(col * stepX + shift + (unit(random) - 0.5) * 70,
                                 row * stepY - 40 + (unit(random) - 0.5) * 60);
            items.push_back({&kind, centre, 250 * kind.size * (0.9 + 0.25 * unit(random)),
                             (unit(random) * 2 - 1) * kind.turn});
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.centre.y() < b.centre.y(); });
    for (const Item& item : items) {
        const QRectF box(item.centre.x() - item.size / 2, item.centre.y() - item.size / 2,
                         item.size, item.size);
        drawEmojiWithShadow(p, item.kind->glyph, box, item.degrees, QPointF(10, 16), 0.45);
    }
    // Warm light from the upper left and a gentle vignette.
    QRadialGradient light(logical.width() * 0.3, logical.height() * 0.25, logical.width() * 0.95);
    light.setColorAt(0, QColor(255, 240, 200, 40));
    light.setColorAt(0.55, QColor(255, 240, 200, 0));
    light.setColorAt(1, QColor(40, 20, 0, 120));
    p.fillRect(QRectF(QPointF(0, 0), logical), light);
    p.end();
    return image;
}

void drawProduce(const QDir& out) {
    // Shown in a control of 131 × 129 pixels, inside a border of one pixel.
    const QSizeF shown(129, 127);
    saveJpeg(produce(atOnce(shown)), out, QStringLiteral("menu_produce.jpg"));
    saveJpeg(produce(atTwice(shown)), out, QStringLiteral("menu_produce@2x.jpg"));
}

/// A white plate seen from a little above.
void drawPlate(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(r.center() + QPointF(6, 14), r.width() * 0.55);
    shadow.setColorAt(0.75, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(r.adjusted(-6, 0, 16, 22));
    QLinearGradient china(r.left(), r.top(), r.right(), r.bottom());
    china.setColorAt(0, QColor(255, 255, 255));
    china.setColorAt(1, QColor(200, 205, 212));
    p.setBrush(china);
    p.setPen(QPen(QColor(150, 155, 165), 1.2));
    p.drawEllipse(r);
    const QRectF well =
        r.adjusted(r.width() * 0.13, r.height() * 0.13, -r.width() * 0.13, -r.height() * 0.13);
    QLinearGradient inner(well.left(), well.top(), well.right(), well.bottom());
    inner.setColorAt(0, QColor(222, 226, 232));
    inner.setColorAt(1, QColor(250, 250, 252));
    p.setBrush(inner);
    p.setPen(QPen(QColor(205, 210, 218), 1));
    p.drawEllipse(well);
    p.restore();
}

/// An irregular polygon of `corners` corners around `centre`, radii between `small` and
/// `large` (as fractions of `radius`).
QPolygonF lump(QPointF centre, QSizeF radius, int corners, qreal small, qreal large, qreal turn,
               std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    QPolygonF shape;
    for (int i = 0; i < corners; ++i) {
        const qreal a = turn + 2 * std::numbers::pi * i / corners;
        const qreal k = small + (large - small) * unit(random);
        shape << centre +
                     QPointF(std::cos(a) * radius.width() * k, std::sin(a) * radius.height() * k);
    }
    return shape;
}

/// A point at a random place inside the ellipse `r`, no further out than `reach` (0…1),
/// and how far out it is.
std::pair<QPointF, qreal> insideEllipse(const QRectF& r, qreal reach, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double a = unit(random) * 2 * std::numbers::pi;
    const double d = std::sqrt(unit(random)) * reach;
    return {QPointF(r.center().x() + std::cos(a) * d * r.width() / 2,
                    r.center().y() + std::sin(a) * d * r.height() / 2),
            d};
}

/// A barley rusk topped with grated tomato, crumbled white cheese, olives and oregano;
/// `top` is the rusk's upper face, `thickness` how tall its side shows.
void drawRusk(QPainter& p, const QRectF& top, qreal thickness, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    p.save();
    p.setPen(Qt::NoPen);
    // A soft shadow on the plate.
    QRadialGradient shade(top.center() + QPointF(8, thickness + 6), top.width() * 0.55);
    shade.setColorAt(0.7, QColor(60, 40, 30, 90));
    shade.setColorAt(1, QColor(60, 40, 30, 0));
    p.setBrush(shade);
    p.drawEllipse(top.translated(8, thickness + 4).adjusted(-14, -10, 14, 10));
    // The side of the rusk: a rough, crusty band.
    const QPolygonF face = lump(top.center(), top.size() / 2, 48, 0.975, 1.015, 0, random);
    QPainterPath faceShape;
    faceShape.addPolygon(face);
    faceShape.closeSubpath();
    QPainterPath side = faceShape;
    for (qreal down = 2; down < thickness + 1; down += 2)
        side = side.united(faceShape.translated(0, std::min(down, thickness)));
    QLinearGradient crust(top.left(), 0, top.right(), 0);
    crust.setColorAt(0, QColor(105, 58, 25));
    crust.setColorAt(0.35, QColor(170, 105, 50));
    crust.setColorAt(1, QColor(85, 45, 20));
    p.setBrush(crust);
    p.drawPath(side);
    p.save();
    p.setClipPath(side);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(top.left() + unit(random) * top.width(),
                         top.center().y() + unit(random) * (thickness + top.height() / 2));
        p.setBrush(unit(random) < 0.55 ? QColor(70, 35, 12, 170) : QColor(210, 150, 85, 150));
        p.drawEllipse(at, 1.2 + 2.2 * unit(random), 0.8 + 1.4 * unit(random));
    }
    p.restore();
    // The upper face: toasted, porous crumb.
    QRadialGradient crumb(top.center() - QPointF(top.width() * 0.15, top.height() * 0.2),
                          top.width() * 0.6);
    crumb.setColorAt(0, QColor(222, 168, 98));
    crumb.setColorAt(1, QColor(170, 108, 50));
    p.setBrush(crumb);
    p.drawPath(faceShape);
    for (int i = 0; i < 220; ++i) {
        const QPointF at = insideEllipse(top, 0.97, random).first;
        p.setBrush(unit(random) < 0.65 ? QColor(110, 60, 25, 190) : QColor(240, 200, 135, 170));
        p.drawEllipse(at, 0.9 + 1.8 * unit(random), 0.7 + 1.1 * unit(random));
    }
    // Grated tomato, heaped a little in the middle, leaving a rim of rusk.
    const QRectF heap = top.adjusted(top.width() * 0.08, top.height() * 0.07, -top.width() * 0.08,
                                     -top.height() * 0.12);
    QPainterPath juice;
    juice.addPolygon(lump(heap.center(), heap.size() / 2, 30, 0.86, 1.04, 0, random));
    juice.closeSubpath();
    QRadialGradient red(heap.center() - QPointF(heap.width() * 0.2, heap.height() * 0.3),
                        heap.width() * 0.7);
    red.setColorAt(0, QColor(225, 60, 40));
    red.setColorAt(1, QColor(150, 25, 20));
    p.setBrush(red);
    p.drawPath(juice);
    std::vector<std::pair<QPointF, qreal>> pieces;
    for (int i = 0; i < 110; ++i)
        pieces.push_back(insideEllipse(heap, 0.92, random));
    // Far pieces first; pieces near the middle sit higher on the heap.
    std::sort(pieces.begin(), pieces.end(),
              [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
    for (const auto& [at0, d] : pieces) {
        const QPointF at = at0 - QPointF(0, (1 - d) * 10);
        const qreal size = 5 + 4.5 * unit(random);
        const qreal turn = unit(random) * 6;
        const QPolygonF cube = lump(at, QSizeF(size, size * 0.8), 5, 0.75, 1.1, turn, random);
        p.setBrush(QColor(110, 15, 15));
        p.drawPolygon(cube.translated(1.2, 2.2));
        p.setBrush(hsv(0.005 + 0.02 * unit(random), 0.82, 0.72 + 0.25 * unit(random)));
        p.drawPolygon(cube);
        p.setBrush(QColor(255, 225, 215, 170));
        p.drawEllipse(at - QPointF(size * 0.3, size * 0.3), size * 0.25, size * 0.13);
    }
    // Crumbled white cheese, piled in the middle.
    const QRectF pile = heap.adjusted(heap.width() * 0.2, heap.height() * 0.12, -heap.width() * 0.2,
                                      -heap.height() * 0.12);
    std::vector<std::pair<QPointF, qreal>> crumbs;
    for (int i = 0; i < 55; ++i)
        crumbs.push_back(insideEllipse(pile, 1.0, random));
    std::sort(crumbs.begin(), crumbs.end(),
              [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
    for (const auto& [at0, d] : crumbs) {
        const QPointF at = at0 - QPointF(0, 10 + (1 - d) * 16);
        const qreal size = 7 + 7 * unit(random);
        const QPolygonF piece =
            lump(at, QSizeF(size, size * 0.72), 6, 0.65, 1.1, unit(random) * 6, random);
        p.setBrush(QColor(150, 140, 125, 200));
        p.drawPolygon(piece.translated(1.5, 2.5));
        QLinearGradient white(at.x(), at.y() - size * 0.7, at.x(), at.y() + size * 0.7);
        white.setColorAt(0, QColor(255, 255, 253));
        white.setColorAt(1, QColor(222, 222, 210));
        p.setBrush(white);
        p.drawPolygon(piece);
    }
    // Oregano on the cheese.
    for (int i = 0; i < 70; ++i) {
        const QPointF at = insideEllipse(pile, 1.1, random).first - QPointF(0, 18);
        p.setBrush(unit(random) < 0.7 ? QColor(75, 100, 35) : QColor(120, 125, 50));
        p.drawEllipse(at, 1.3, 0.9);
    }
    // Three Kalamata olives on top.
    const std::array<QPointF, 3> olives{{{-0.55, 0.05}, {0.5, -0.2}, {0.12, 0.55}}};
    for (const QPointF& o : olives) {
        const QPointF at(heap.center().x() + o.x() * heap.width() / 2,
                         heap.center().y() + o.y() * heap.height() / 2 - 8);
        p.save();
        p.translate(at);
        p.rotate(-35 + 70 * unit(random));
        p.setBrush(QColor(40, 10, 10, 110));
        p.drawEllipse(QPointF(2, 3.5), 13, 9);
        QRadialGradient skin(QPointF(-4, -3), 15);
        skin.setColorAt(0, QColor(125, 75, 100));
        skin.setColorAt(1, QColor(40, 18, 35));
        p.setBrush(skin);
        p.drawEllipse(QPointF(0, 0), 13, 9);
        p.setBrush(QColor(255, 255, 255, 180));
        p.drawEllipse(QPointF(-5, -3.5), 3.5, 1.9);
        p.restore();
    }
    // A drizzle of olive oil catching the light.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = insideEllipse(heap, 0.8, random).first;
        QRadialGradient oil(at, 11);
        oil.setColorAt(0, QColor(255, 235, 140, 140));
        oil.setColorAt(1, QColor(255, 220, 100, 0));
        p.setBrush(oil);
        p.drawEllipse(at, 11, 6);
    }
    p.restore();
}

/// A blue-and-white checked tablecloth seen in perspective, filling the picture.
void drawTablecloth(QPainter& p, const QSizeF& size) {
    p.save();
    const QRectF flat(0, 0, 1000, 1000);
    QTransform perspective;
    QTransform::quadToQuad(
        QPolygonF{flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()},
        QPolygonF{QPointF(size.width() * 0.1, 0), QPointF(size.width() * 0.9, 0),
                  QPointF(size.width() * 1.5, size.height()),
                  QPointF(-size.width() * 0.5, size.height())},
        perspective);
    p.setTransform(perspective, true);
    p.fillRect(flat.adjusted(-400, -100, 400, 100), QColor(250, 250, 247));
    const qreal check = 62.5;
    for (int i = -8; i < 24; ++i) {
        p.fillRect(QRectF(i * check * 2, -100, check, 1200), QColor(40, 90, 170, 120));
        p.fillRect(QRectF(-400, i * check * 2, 1800, check), QColor(40, 90, 170, 120));
    }
    p.restore();
    // A little more light in the middle.
    QRadialGradient light(size.width() * 0.45, size.height() * 0.45, size.width() * 0.9);
    light.setColorAt(0, QColor(255, 250, 235, 30));
    light.setColorAt(1, QColor(0, 0, 30, 80));
    p.fillRect(QRectF(QPointF(0, 0), size), light);
}

/// A Greek meal: a rusk with tomato and cheese, tzatziki and a salad on a checked cloth.
QImage meal(QSize pixels) {
    const QSizeF logical(450.0 * 131 / 143, 450);
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / logical.width(), image.height() / logical.height());
    std::mt19937 random(31);
    drawTablecloth(p, logical);
    // Salad at the back on the left, tzatziki at the back on the right.
    drawEmojiWithShadow(p, QStringLiteral("🥗"), QRectF(8, 28, 200, 170), 0, QPointF(6, 10), 0.4);
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient bowlShadow(QPointF(322, 186), 90);
    bowlShadow.setColorAt(0.6, QColor(0, 0, 0, 70));
    bowlShadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(bowlShadow);
    p.drawEllipse(QPointF(322, 182), 95, 34);
    p.restore();
    drawYoghurtBowl(p, QRectF(238, 78, 160, 112), true, &random);
    // The rusk on its plate in front.
    drawPlate(p, QRectF(36, 206, 340, 214));
    drawRusk(p, QRectF(88, 232, 236, 128), 34, random);
    p.end();
    return image;
}

void drawMeal(const QDir& out) {
    // Shown in a control of 131 × 143 pixels, inside a border of one pixel.
    const QSizeF shown(129, 141);
    saveJpeg(meal(atOnce(shown)), out, QStringLiteral("menu_meal.jpg"));
    saveJpeg(meal(atTwice(shown)), out, QStringLiteral("menu_meal@2x.jpg"));
}

// ---------------------------------------------------------------------------------------
// The body-type chart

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
    const std::array<QString, 2> captions{QStringLiteral("Women: from underweight to obese"),
                                          QStringLiteral("Men: from underweight to obese")};
    for (int row = 0; row < 2; ++row) {
        const qreal top = row * 168.0;
        drawText(p, QRectF(8, top + 3, 400, 18), captions[static_cast<std::size_t>(row)],
                 textFont(13, true), ink, Qt::AlignLeft | Qt::AlignVCenter);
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

void drawBodyTypes(const QDir& out) {
    // Shown in a control of 265 × 257 pixels.
    const QSizeF shown(265, 257);
    savePng(bodyTypes(atOnce(shown)), out, QStringLiteral("body_types.png"));
    savePng(bodyTypes(atTwice(shown)), out, QStringLiteral("body_types@2x.png"));
}

} // namespace

void drawTeachingPictures(const QDir& out) {
    drawPyramidPieces(out);
    drawProduce(out);
    drawMeal(out);
    drawBodyTypes(out);
}

} // namespace assetgen

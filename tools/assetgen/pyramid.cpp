// The pyramid of the Mediterranean diet, in seven pieces.
//
// The suggested-menus screen shows the pieces stacked, each 475 px wide and of its own height,
// so the pyramid is laid out once in those on-screen pixels. Every piece paints the whole
// pyramid through a transform that maps its own window of the stack onto its canvas: the
// slanted sides line up from piece to piece, the pieces agree wherever they overlap, and
// the pictures look undistorted at any size of the same shape.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"
#include "tableware.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QStringList>

#include <array>

namespace assetgen {
namespace {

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

constexpr qreal kShownWidth = 475;

// Each piece's window of the stack, which the bands below are laid out for (where two pieces
// overlap, a band ends in the middle of the overlap). Each file is drawn at the size its
// control shows it; a control resized without a new layout here would show its piece
// stretched.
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

} // namespace

void drawPyramid(Output& out) {
    for (const PyramidPiece& piece : kPieces)
        out.drawAtEachDensity(QString::fromLatin1(piece.name),
                              [&](QSize pixels) { return pyramidPiece(piece, pixels); });
}

} // namespace assetgen

// The man on the column scale of the data entry screen.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"
#include "person.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {
namespace {

// The scene is composed in the pixels of the control it was drawn for, 217 × 304, and
// stretched onto each file.
const QSizeF Sheet(217, 304);
// Where the headpiece of the height rod rests on the man's hair.
const qreal hairTop = 42;

// Wall gradient fills 0 to 272, the floor fills the remaining 32 units below, and the 6-unit strip
// at 266 is painted over the wall's foot as a skirting board.
void drawClinic(QPainter& painter) {
    QLinearGradient wall(0, 0, 0, 270);
    wall.setColorAt(0, QColor(0xe9, 0xf5, 0xf7));
    wall.setColorAt(1, QColor(0xd3, 0xe8, 0xec));
    painter.fillRect(QRectF(0, 0, Sheet.width(), 272), wall);
    QLinearGradient floor(0, 272, 0, Sheet.height());
    floor.setColorAt(0, QColor(0xc6, 0xd3, 0xd8));
    floor.setColorAt(1, QColor(0xe3, 0xea, 0xec));
    painter.fillRect(QRectF(0, 272, Sheet.width(), Sheet.height() - 272), floor);
    painter.fillRect(QRectF(0, 266, Sheet.width(), 6), QColor(0xa9, 0xc3, 0xca));
    // A poster on the wall.
    painter.setPen(QPen(QColor(0x9f, 0xb8, 0xc0), 1.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(QRectF(170, 58, 38, 52), 3, 3);
    drawEmoji(painter, QStringLiteral("🍏"), QRectF(178, 63, 22, 22));
    painter.setPen(QPen(QColor(0xa8, 0xc4, 0xcc), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The first two lines end at 202 and the last, at y 104, ends at 192, so the poster reads as
    // text with a short final line.
    for (const qreal y : {92.0, 98.0, 104.0})
        painter.drawLine(QPointF(176, y), QPointF(y < 100 ? 202 : 192, y));
    // A plant in the corner.
    drawEmoji(painter, QStringLiteral("🪴"), QRectF(168, 214, 44, 60));
}

// Drawn back to front: floor shadow, platform, column, height rod, headpiece, then the balance
// head, which covers the column and rod around y 126 to 146.
void drawColumnScale(QPainter& painter) {
    const QColor steel(0xb9, 0xc3, 0xca);
    const QColor steelDark(0x7d, 0x8a, 0x94);
    painter.setPen(Qt::NoPen);
    // Platform, with its shadow on the floor.
    QRadialGradient shade(QPointF(119, 292), 95);
    shade.setColorAt(0, QColor(0x40, 0x55, 0x60, 90));
    shade.setColorAt(1, QColor(0x40, 0x55, 0x60, 0));
    painter.setBrush(shade);
    // `scale(1, 0.09)` squashes the 95-radius circle to about 8.6 units high so it lies flat on
    // the floor; `restore()` keeps the squash off the platform drawn next.
    painter.save();
    painter.translate(119, 292);
    painter.scale(1, 0.09);
    painter.drawEllipse(QPointF(0, 0), 95, 95);
    painter.restore();
    QLinearGradient side(0, 276, 0, 290);
    side.setColorAt(0, steel);
    side.setColorAt(1, steelDark);
    painter.setBrush(side);
    painter.drawRoundedRect(QRectF(36, 274, 166, 16), 5, 5);
    painter.setBrush(QColor(0x3c, 0x44, 0x4c));
    // The dark rubber mat, 268 to 278, sits on the steel side, 274 to 290; the man's trainers end
    // at 271, on the mat.
    painter.drawRoundedRect(QRectF(42, 268, 154, 10), 4, 4);
    // Column.
    QLinearGradient metal(30, 0, 44, 0);
    metal.setColorAt(0, steelDark);
    metal.setColorAt(0.45, QColor(0xee, 0xf2, 0xf4));
    metal.setColorAt(1, steelDark);
    painter.setBrush(metal);
    painter.drawRect(QRectF(31, 138, 12, 136));
    painter.drawRoundedRect(QRectF(26, 262, 22, 12), 3, 3);
    // Height rod with its scale marks, and the headpiece resting on the head.
    painter.drawRect(QRectF(34, 22, 6, 118));
    painter.setPen(QPen(QColor(0x45, 0x50, 0x58), 0.8));
    // Marks every 4 units from 26 to 134; `y % 20 == 6` picks 26, 46, 66, 86, 106 and 126, every
    // fifth mark, for the longer tick to 38.5.
    for (int y = 26; y < 138; y += 4)
        painter.drawLine(QPointF(34, y), QPointF(y % 20 == 6 ? 38.5 : 36.5, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5a, 0x66, 0x70));
    // The slider block spans hairTop - 8 to hairTop + 4 on the rod; the arm's lower edge is
    // exactly hairTop, 42, where the hair begins.
    painter.drawRoundedRect(QRectF(31, hairTop - 8, 12, 12), 2, 2);
    painter.setBrush(metal);
    // The arm reaches x 136, past the man's middle at 118, so it lies across the whole head.
    painter.drawRoundedRect(QRectF(40, hairTop - 5, 96, 5), 2.5, 2.5);
    // Balance head with its beam and the two sliding weights.
    QLinearGradient box(0, 124, 0, 146);
    box.setColorAt(0, QColor(0xf2, 0xf4, 0xf5));
    box.setColorAt(1, steel);
    painter.setBrush(box);
    painter.drawRoundedRect(QRectF(24, 126, 26, 20), 4, 4);
    painter.setBrush(steelDark);
    painter.drawRoundedRect(QRectF(6, 130, 66, 4), 2, 2);
    painter.drawRoundedRect(QRectF(6, 139, 66, 4), 2, 2);
    painter.setBrush(QColor(0x30, 0x38, 0x40));
    painter.drawRect(QRectF(12, 128, 5, 8));
    painter.drawRect(QRectF(58, 137, 4, 8));
    painter.setPen(QPen(steelDark, 2));
    painter.setBrush(Qt::NoBrush);
    // An unfilled ring at the beams' right end, x 76, just past their 72 end.
    painter.drawEllipse(QPointF(76, 136), 4, 6);
}

// The man's body is drawn about his own middle, in the frame's pixels.
void drawArms(QPainter& painter, QColor skin) {
    // `side` of -1 or 1 mirrors every x, so one path draws both arms; `strokePath` uses `arm`
    // directly, and the `NoPen` set afterwards only keeps the hand ellipse outline-free.
    const QPen arm(skin, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath a;
        a.moveTo(side * 41, 127);
        a.quadTo(side * 43, 150, side * 42, 180);
        painter.strokePath(a, arm);
        painter.setPen(Qt::NoPen);
        painter.setBrush(skin.darker(105));
        painter.drawEllipse(QPointF(side * 42, 187), 6, 7.5);
    }
}

// Each leg narrows from 15 units wide at 196 to 11 at 256; the sock, 248 to 260, is overlapped by
// the shoe starting at 257, centred at x 16, slightly outside the leg's 13.5 middle.
void drawLegs(QPainter& painter, QColor skin) {
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath leg;
        leg.moveTo(side * 6, 196);
        leg.lineTo(side * 21, 196);
        leg.lineTo(side * 19, 256);
        leg.lineTo(side * 8, 256);
        leg.closeSubpath();
        painter.fillPath(leg, skin);
        // Socks and trainers with laces.
        const qreal middle = side * 13.5;
        painter.fillRect(QRectF(middle - 6, 248, 12, 12), QColor(250, 250, 250));
        const QRectF shoe(side * 16 - 12, 257, 24, 14);
        QPainterPath upper;
        upper.addRoundedRect(shoe, 6, 6);
        painter.fillPath(upper, QColor(0xff, 0x6b, 0x35));
        painter.fillRect(QRectF(shoe.left(), 267, shoe.width(), 4), QColor(255, 255, 255));
        painter.setPen(QPen(QColor(255, 255, 255), 1.4));
        for (const qreal x : {-4.0, 0.0, 4.0})
            painter.drawLine(QPointF(side * 16 + x, 259), QPointF(side * 16 + x, 262));
    }
}

// The notch up to (0, 188) splits the shorts into two legs; their top, at 160, is later covered by
// the shirt down to 168.
void drawShorts(QPainter& painter) {
    QPainterPath shorts;
    shorts.moveTo(-28, 160);
    shorts.lineTo(28, 160);
    shorts.lineTo(32, 206);
    shorts.lineTo(3, 208);
    shorts.lineTo(0, 188);
    shorts.lineTo(-3, 208);
    shorts.lineTo(-32, 206);
    shorts.closeSubpath();
    painter.fillPath(shorts, QColor(0x1f, 0x2b, 0x5c));
    painter.setPen(QPen(QColor(255, 255, 255), 2.2));
    for (const qreal side : {-1.0, 1.0})
        painter.drawLine(QPointF(side * 29, 164), QPointF(side * 31.5, 204));
}

// A sports t-shirt with short sleeves and a white band across the chest.
void drawSportsShirt(QPainter& painter, QColor colour) {
    // The outline is symmetric about x 0; the `quadTo` through (0, 108) cuts the neckline, and the
    // same curve is stroked darker as the collar.
    QPainterPath shirt;
    shirt.moveTo(-13, 97);
    shirt.cubicTo(-22, 98, -31, 100, -36, 105);
    shirt.lineTo(-47, 128);
    shirt.lineTo(-35, 134);
    shirt.lineTo(-29, 120);
    shirt.lineTo(-29, 168);
    shirt.lineTo(29, 168);
    shirt.lineTo(29, 120);
    shirt.lineTo(35, 134);
    shirt.lineTo(47, 128);
    shirt.lineTo(36, 105);
    shirt.cubicTo(31, 100, 22, 98, 13, 97);
    shirt.quadTo(0, 108, -13, 97);
    shirt.closeSubpath();
    QLinearGradient cloth(0, 96, 0, 168);
    cloth.setColorAt(0, colour.lighter(112));
    cloth.setColorAt(1, colour.darker(112));
    painter.fillPath(shirt, cloth);
    QPainterPath collar;
    collar.moveTo(-13, 97);
    collar.quadTo(0, 108, 13, 97);
    painter.strokePath(collar, QPen(colour.darker(130), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.setPen(QPen(QColor(255, 255, 255), 3));
    // The chest band lies at 140, below the sleeve ends at 134.
    painter.drawLine(QPointF(-29, 140), QPointF(29, 140));
}

// Arms, legs and shorts come first so the shirt covers the shoulders and waistband; the neck is
// drawn before the shirt, whose collar overlaps it.
void drawSportsMan(QPainter& painter) {
    const Person man{QColor(0xe8, 0xb4, 0x8a), QColor(0x3b, 0x27, 0x1a), HairStyle::Short,
                     QColor(0x1e, 0x88, 0xe5), Clothes::TShirt};
    painter.save();
    painter.translate(118, 0);
    drawArms(painter, man.skin);
    drawLegs(painter, man.skin);
    drawShorts(painter);
    painter.fillRect(QRectF(-7, 80, 14, 22), man.skin.darker(108)); // the neck
    drawSportsShirt(painter, man.top);
    // The head, with the top of the hair just under the headpiece.
    const qreal headScale = 0.32;
    // Translating by 42 + 78 × 0.32 = 66.96 before scaling by 0.32 puts the head's y = -78 exactly
    // at hairTop.
    painter.translate(0, hairTop + 78 * headScale);
    painter.scale(headScale, headScale);
    drawHead(painter, man);
    painter.restore();
}

// Width and height are scaled separately, so the 217 × 304 sheet fills any requested size; e.g.
// 434 × 608 gives a factor of 2 on both axes.
QImage manOnScale(QSize pixels) {
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / Sheet.width(), pixels.height() / Sheet.height());
    drawClinic(painter);
    drawColumnScale(painter);
    drawSportsMan(painter);
    painter.end();
    return image;
}

} // namespace

void drawManOnScale(Output& out) {
    // `manOnScale` is called once for each pixel size that Output asks for under this name.
    out.drawAtEachDensity(QStringLiteral("man_on_scale.jpg"), manOnScale);
}

} // namespace assetgen

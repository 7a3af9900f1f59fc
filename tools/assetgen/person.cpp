/*
 * Draws one person as a bust with QPainter, in head units centred on the face, from a Person's
 * colours, hair style, clothes and the child, older, glasses and shoulders settings. drawBust
 * fixes the layering, back to front: hair that hangs behind, the neck, the clothes, long locks
 * over the shoulders, then drawHead. drawHead paints ears, face, cheeks, eyes, nose, age lines,
 * smile, glasses, front hair and bow in that order, so each later shape covers the earlier ones.
 * Each hair style gives up to three paths (back, locks, front); an empty path is skipped when
 * filled. Many helpers set the painter's pen and brush and leave them set, so each step sets its
 * own.
 */
#include "person.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace assetgen {
namespace {

// Flips x about the vertical axis through the origin. Shapes are built as a left half and
// mirrored, so they must be drawn about x = 0 to meet in the middle.
QPainterPath mirrored(const QPainterPath& path) {
    return QTransform::fromScale(-1, 1).map(path);
}

// Shade for ear hollows, the nose, creases and the neck shadow.
QColor skinShade(const Person& who) {
    return who.skin.darker(118);
}
// Older brows are darkened less (135 against 150), so they stay closer to the grey hair colour.
QColor browColour(const Person& who) {
    return who.older ? who.hair.darker(135) : who.hair.darker(150);
}

// Four cubics run from the widest point at y = -6 over the crown at -64 and down to the chin. An
// adult spans x from -50 to 50 and y from -64 to 62. A child is wider (52) with a higher chin
// (58).
QPainterPath facePath(const Person& who) {
    QPainterPath p;
    const qreal w = who.child ? 52 : 50;
    const qreal chin = who.child ? 58 : 62;
    p.moveTo(-w, -6);
    p.cubicTo(-w, -46, -28, -64, 0, -64);
    p.cubicTo(28, -64, w, -46, w, -6);
    p.cubicTo(w, 30, 30, chin, 0, chin);
    p.cubicTo(-30, chin, -w, 30, -w, -6);
    return p;
}

// Hair that hangs behind the head and neck; drawn before the body.
QPainterPath backHairPath(const Person& who) {
    QPainterPath p;
    switch (who.style) {
    case HairStyle::LongFringe:
    case HairStyle::LongSwept: {
        // The hair falls to y = length and flares to x = ±80 at its ends, well below the face and
        // into the clothes.
        const qreal length = who.child ? 128 : 150;
        p.moveTo(-64, -16);
        p.cubicTo(-70, -74, -32, -90, 0, -88);
        p.cubicTo(32, -90, 70, -74, 64, -16);
        p.cubicTo(64, 40, 72, length - 40, 80, length);
        p.cubicTo(40, length + 12, -40, length + 12, -80, length);
        p.cubicTo(-72, length - 40, -64, 40, -64, -16);
        break;
    }
    case HairStyle::CurlyBob: {
        // A round mass of curls reaching the jaw.
        const QPointF centre(0, -14);
        p.addEllipse(centre, 70, 66);
        // Thirteen curls at angles from 210° down to -30°, 20° apart. For i = 0, a = 210° gives
        // the centre (-55.4, 16), low on the left. For i = 6, a = 90° gives (0, -74), the crown.
        // The sine is negated because y grows downward. Each curl is united into one outline, so a
        // single gradient covers the whole mass.
        for (int i = 0; i <= 12; ++i) {
            // Round curls from below the left ear, over the top, to below the right ear.
            const qreal a = (210 - i * 240.0 / 12) * M_PI / 180.0;
            const QPointF c = centre + QPointF(std::cos(a) * 64, -std::sin(a) * 60);
            QPainterPath curl;
            curl.addEllipse(c, 24, 24);
            p = p.united(curl);
        }
        break;
    }
    case HairStyle::Receding: {
        // What is left lies round the back of the head, showing above the ears.
        p.moveTo(-42, -48);
        p.cubicTo(-68, -40, -66, 0, -54, 24);
        p.lineTo(54, 24);
        p.cubicTo(66, 0, 68, -40, 42, -48);
        p.closeSubpath();
        break;
    }
    // Short and Spiky have no hair behind the head. The empty path makes fillHair return at once.
    default:
        break;
    }
    return p;
}

// Long locks that fall over the shoulders in front; drawn after the body, before the face.
QPainterPath frontLocksPath(const Person& who) {
    QPainterPath left;
    // Only the two long styles have locks. Other styles get an empty path, which fillHair skips.
    if (who.style != HairStyle::LongFringe && who.style != HairStyle::LongSwept)
        return left;
    const qreal end = who.child ? 138 : 168;
    left.moveTo(-40, -40);
    left.cubicTo(-70, -10, -64, end - 90, -84, end - 14);
    left.quadTo(-70, end + 6, -46, end);
    left.cubicTo(-40, end - 50, -30, 60, -24, 36);
    left.closeSubpath();
    // The left lock joined to its mirror gives both locks as one path.
    return left.united(mirrored(left));
}

// Hair over the top of the head and the forehead; drawn last.
QPainterPath frontHairPath(const Person& who) {
    QPainterPath p;
    // Each enumerator has a case and there is no default. For any other value the path stays empty
    // and nothing is drawn.
    switch (who.style) {
    case HairStyle::Short:
        // The outer edge arcs from ear to ear over the crown. The path then comes back right to
        // left along an uneven hairline, so only a cap of hair covers the face.
        p.moveTo(-53, -2);
        p.cubicTo(-60, -50, -32, -80, 0, -78);
        p.cubicTo(34, -80, 60, -52, 53, -2);
        p.lineTo(48, -4);
        p.cubicTo(48, -22, 44, -34, 36, -40);
        p.cubicTo(20, -32, -2, -36, -14, -50);
        p.cubicTo(-24, -38, -38, -36, -46, -30);
        p.cubicTo(-48, -20, -48, -10, -48, -4);
        p.closeSubpath();
        break;
    case HairStyle::Spiky: {
        p.moveTo(-53, 0);
        p.cubicTo(-62, -40, -52, -66, -40, -74);
        const QPointF tufts[] = {{-30, -90}, {-14, -80}, {2, -94}, {16, -82},
                                 {32, -92},  {40, -76},  {56, -70}};
        // Each tuft is a quadratic ending at its tip. Its control point is the midpoint of the
        // previous tip and this one, pushed 6 down. From (-40, -74) to (-30, -90), the control
        // point is (-35, -76). `from` carries each tip to the next step so the curves chain.
        QPointF from(-40, -74);
        for (const QPointF& tip : tufts) {
            p.quadTo((from + tip) / 2 + QPointF(0, 6), tip);
            from = tip;
        }
        p.cubicTo(62, -50, 58, -20, 53, 0);
        p.lineTo(48, -2);
        const QPointF fringe[] = {{44, -30},  {34, -26},  {26, -40},  {14, -28}, {2, -42},
                                  {-10, -30}, {-22, -44}, {-32, -32}, {-46, -34}};
        // The fringe returns right to left as a zigzag of straight spikes across the forehead.
        for (const QPointF& tip : fringe)
            p.lineTo(tip);
        p.cubicTo(-48, -20, -48, -10, -48, -2);
        p.closeSubpath();
        break;
    }
    case HairStyle::Receding: {
        // Short sideburns in front of the ears.
        QPainterPath side;
        // Each sideburn is a thin sliver from y = 4 up to -36, inside the face edge at x ≈ -50.
        side.moveTo(-51, 4);
        side.cubicTo(-53, -12, -52, -26, -46, -36);
        side.cubicTo(-46, -24, -46, -10, -45, 6);
        side.closeSubpath();
        p = side.united(mirrored(side));
        break;
    }
    case HairStyle::LongFringe:
        p.moveTo(-58, 14);
        p.cubicTo(-64, -50, -34, -84, 0, -82);
        p.cubicTo(34, -84, 64, -50, 58, 14);
        // Four quadratics dip to y = -20 between points at -26 and -28, making a scalloped
        // straight fringe.
        p.cubicTo(52, -4, 50, -16, 46, -26);
        p.quadTo(35, -20, 24, -28);
        p.quadTo(12, -20, 0, -28);
        p.quadTo(-12, -20, -24, -28);
        p.quadTo(-35, -20, -46, -26);
        p.cubicTo(-50, -16, -52, -4, -58, 14);
        p.closeSubpath();
        break;
    case HairStyle::LongSwept:
        p.moveTo(-58, 14);
        p.cubicTo(-64, -50, -34, -84, 0, -82);
        p.cubicTo(36, -84, 64, -50, 58, 14);
        // The hairline rises to a parting at (-14, -62), left of centre, so the hair sweeps off
        // the forehead.
        p.cubicTo(54, -8, 50, -26, 40, -38);
        p.cubicTo(20, -30, -2, -44, -14, -62);
        p.cubicTo(-24, -44, -40, -32, -48, -20);
        p.cubicTo(-52, -8, -54, 2, -58, 14);
        p.closeSubpath();
        break;
    case HairStyle::CurlyBob: {
        p.moveTo(-62, 20);
        p.cubicTo(-70, -50, -36, -84, 0, -82);
        p.cubicTo(36, -84, 70, -50, 62, 20);
        p.cubicTo(56, 0, 52, -20, 44, -32);
        // A wave of curls along the hairline.
        p.quadTo(36, -22, 26, -34);
        p.quadTo(16, -30, 8, -42);
        p.quadTo(-4, -34, -16, -44);
        p.quadTo(-28, -32, -38, -38);
        p.quadTo(-42, -26, -48, -26);
        p.cubicTo(-52, -10, -56, 4, -62, 20);
        p.closeSubpath();
        break;
    }
    }
    return p;
}

void fillHair(QPainter& painter, const QPainterPath& path, QColor hair) {
    if (path.isEmpty())
        return;
    const QRectF r = path.boundingRect();
    // The gradient spans the path's own bounding box, so each hair shape is lighter at its top and
    // darker at its bottom, whatever its size.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, hair.lighter(112));
    g.setColorAt(1, hair.darker(112));
    painter.fillPath(path, g);
}

// Where the eyes sit: a child's lower in a rounder face.
QPointF eyeAt(const Person& who, qreal side) {
    // side is -1 for the left eye and 1 for the right. A child's eyes sit at (±21, 8), an adult's
    // at (±20, 2). The cheeks, nose and creases are placed from these.
    return who.child ? QPointF(side * 21, 8) : QPointF(side * 20, 2);
}

void drawCheeks(QPainter& painter, const Person& who) {
    for (const qreal side : {-1.0, 1.0}) {
        // The cheek centre is at x = ±31, 22 below the eye: y = 24 for an adult, 30 for a child.
        // The blush fades to transparent at radius 14, the same as the ellipse, so it shows no
        // edge.
        const QPointF c(side * 31, eyeAt(who, side).y() + 22);
        QRadialGradient blush(c, 14);
        blush.setColorAt(0, QColor(255, 110, 110, who.older ? 70 : 95));
        blush.setColorAt(1, QColor(255, 110, 110, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(blush);
        painter.drawEllipse(c, 14, 14);
    }
}

void drawEyes(QPainter& painter, const Person& who) {
    const qreal rx = who.child ? 6 : 5;
    // older wins over child: an older person's eyes are 5 × 5, rounder and smaller than an adult's
    // 5 × 6.5.
    const qreal ry = who.older ? 5 : (who.child ? 7.5 : 6.5);
    const QPen brow(browColour(who), who.older ? 4.5 : 5.5, Qt::SolidLine, Qt::RoundCap);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = eyeAt(who, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2b, 0x1d, 0x16));
        painter.drawEllipse(eye, rx, ry);
        painter.setBrush(Qt::white);
        // The catchlight sits up and to the right on both eyes, so both seem lit from one side.
        // Its radius is 0.36 of the eye's width.
        painter.drawEllipse(eye + QPointF(1.8, -2.2), rx * 0.36, rx * 0.36);
        QPainterPath b;
        // The brow runs from the outer end, 14 above the eye, to the inner end, 16 above. It
        // arches through a control point 21 above the eye.
        b.moveTo(eye + QPointF(side * 9, -14));
        b.quadTo(eye + QPointF(0, -21), eye + QPointF(-side * 9, -16));
        painter.strokePath(b, brow);
    }
}

void drawNose(QPainter& painter, const Person& who) {
    // Both eyes share one height, so the right eye's y places the nose.
    const qreal y = eyeAt(who, 1).y();
    QPainterPath nose;
    nose.moveTo(-3, y + 12);
    nose.quadTo(-7, y + 21, 0, y + 22);
    nose.quadTo(4, y + 22, 5, y + 20);
    painter.strokePath(nose, QPen(skinShade(who), 2.6, Qt::SolidLine, Qt::RoundCap));
}

// Lines from nose to mouth, at the corners of the eyes and, on a bald head, across the
// forehead.
void drawAgeLines(QPainter& painter, const Person& who) {
    const QPen crease(skinShade(who), 2.2, Qt::SolidLine, Qt::RoundCap);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = eyeAt(who, side);
        QPainterPath fold;
        // The fold runs from beside the nose at eye height + 22, bulges out to x = ±27 and ends at
        // ±24, 44 below the eye.
        fold.moveTo(side * 16, eye.y() + 22);
        fold.quadTo(side * 27, eye.y() + 32, side * 24, eye.y() + 44);
        painter.strokePath(fold, crease);
        // Two crow's-feet per eye fan outward from x = 10 to 16 beyond the eye centre. Their ends
        // spread from ±1.2 to ±4.2 vertically.
        for (const qreal dy : {-3.0, 3.0}) {
            QPainterPath crow;
            crow.moveTo(eye + QPointF(side * 10, dy * 0.4));
            crow.lineTo(eye + QPointF(side * 16, dy * 1.4));
            painter.strokePath(crow, crease);
        }
    }
    // Forehead wrinkles only on a receding hairline. Every other style covers that part of the
    // forehead.
    if (who.style != HairStyle::Receding)
        return;
    for (const qreal y : {-34.0, -42.0}) {
        QPainterPath wrinkle;
        wrinkle.moveTo(-16, y);
        wrinkle.quadTo(0, y - 4, 16, y);
        painter.strokePath(wrinkle, crease);
    }
}

// A wide, open smile showing the upper teeth.
void drawSmile(QPainter& painter, const Person& who) {
    const qreal y = who.child ? 36 : 34;
    const qreal half = who.child ? 14 : 17;
    QPainterPath mouth;
    mouth.moveTo(-half, y);
    mouth.cubicTo(-half / 2, y + 4, half / 2, y + 4, half, y);
    // The upper lip is nearly straight (control points 4 down). The lower edge sags through
    // control points 19 down, giving an open mouth.
    mouth.cubicTo(half * 0.75, y + 19, -half * 0.75, y + 19, -half, y);
    // save and restore keep the clip to the teeth and tongue. The outline is stroked after restore
    // so the clip does not cut off the outer half of the pen.
    painter.save();
    painter.fillPath(mouth, QColor(0x7a, 0x23, 0x2c));
    painter.setClipPath(mouth);
    // A white band from y - 2, 7.5 tall. Clipped to the mouth, it shows as the upper teeth.
    painter.fillRect(QRectF(-half, y - 2, half * 2, 7.5), QColor(255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe5, 0x6b, 0x73));
    painter.drawEllipse(QPointF(0, y + 17), half * 0.6, 6);
    painter.restore();
    painter.strokePath(mouth, QPen(who.skin.darker(135), 2.2, Qt::SolidLine, Qt::RoundCap));
}

// Each lens is 30 × 22, centred on (±20, 2), where eyeAt puts an adult's eyes. The arms run out to
// x = ±50, over the ears at ±49.
void drawGlasses(QPainter& painter) {
    painter.setPen(QPen(QColor(0x4a, 0x34, 0x28), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 255, 45));
    for (const qreal side : {-1.0, 1.0}) {
        painter.drawRoundedRect(QRectF(side * 20 - 15, -9, 30, 22), 9, 9);
        painter.drawLine(QPointF(side * 35, -2), QPointF(side * 50, -4));
    }
    // The bridge between the inner rims at x = ±5.
    painter.drawLine(QPointF(-5, -1), QPointF(5, -1));
}

// A small bow in the hair, for the girl.
void drawBow(QPainter& painter, QPointF at) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x5c, 0x8a));
    QPainterPath wing;
    wing.moveTo(0, 0);
    // One wing is drawn to the left of its own origin. Translating it and its mirror to `at` gives
    // a wing on each side of the knot.
    wing.cubicTo(-6, -14, -20, -12, -18, 0);
    wing.cubicTo(-20, 12, -6, 14, 0, 0);
    painter.drawPath(wing.translated(at));
    painter.drawPath(mirrored(wing).translated(at));
    painter.setBrush(QColor(0xe0, 0x3a, 0x6a));
    painter.drawEllipse(at, 5, 5);
}

void drawHair(QPainter& painter, const Person& who) {
    const QPainterPath hair = frontHairPath(who);
    fillHair(painter, hair, who.hair);
    // A receding style's front hair is only the sideburns, so it gets no shine.
    if (who.style == HairStyle::Receding)
        return;
    // A soft shine across the crown.
    QPainterPath shine;
    shine.moveTo(-34, -62);
    shine.quadTo(-14, -76, 8, -74);
    painter.save();
    // The shine is clipped to the front hair, so it shows only where hair covers the crown.
    painter.setClipPath(hair);
    painter.strokePath(shine,
                       QPen(withAlpha(who.hair.lighter(150), 120), 5, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

// Cloth is lit from above: lighter on the shoulders, darker lower down.
void fillCloth(QPainter& painter, const QPainterPath& path, QColor colour) {
    // The gradient uses fixed body heights, not each shape's bounds. Every garment part, including
    // both cardigan fronts, is then lit alike and matches at the seams.
    QLinearGradient g(0, 90, 0, 260);
    g.setColorAt(0, colour.lighter(110));
    g.setColorAt(1, colour.darker(118));
    painter.fillPath(path, g);
}

// The left flap of a collar; the right one is its mirror image.
void drawCollar(QPainter& painter, const QPainterPath& left, QColor fill, QColor edge) {
    for (const QPainterPath& flap : {left, mirrored(left)}) {
        painter.fillPath(flap, fill);
        painter.strokePath(flap, QPen(edge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void drawTShirt(QPainter& painter, const Person& who) {
    // A neckline 30 each way with a dip of 30 has its lowest point at y = 109.
    fillCloth(painter, torsoPath(who, 30, 30), who.top);
    QPainterPath neckline;
    neckline.moveTo(-30, 94);
    neckline.quadTo(0, 124, 30, 94);
    painter.strokePath(neckline, QPen(who.top.darker(122), 7, Qt::SolidLine, Qt::RoundCap));
}

void drawHoodie(QPainter& painter, const Person& who) {
    fillCloth(painter, torsoPath(who, 30, 30), who.top);
    // The hood lies round the neck as a thick collar.
    QPainterPath hood;
    // The hood's outer edge bulges down to about y = 137, and its inner edge follows the neckline.
    hood.moveTo(-62, 98);
    hood.cubicTo(-52, 150, 52, 150, 62, 98);
    hood.lineTo(34, 92);
    hood.quadTo(0, 130, -34, 92);
    hood.closeSubpath();
    painter.fillPath(hood, who.top.darker(112));
    painter.strokePath(hood, QPen(who.top.darker(135), 2.5));
    // Drawstrings.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath cord;
        cord.moveTo(side * 14, 122);
        cord.quadTo(side * 18, 150, side * 15, 178);
        // Each cord is stroked first and its metal tip drawn over the lower end at y = 176–187.
        painter.strokePath(cord, QPen(QColor(250, 250, 250), 4, Qt::SolidLine, Qt::RoundCap));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 220, 220));
        painter.drawRoundedRect(QRectF(side * 15 - 3, 176, 6, 11), 2, 2);
    }
}

void drawShirt(QPainter& painter, const Person& who) {
    // A narrow neckline (24) with a deep dip (44) opens the shirt at the throat. The collar flaps
    // cover its edges.
    fillCloth(painter, torsoPath(who, 24, 44), who.top);
    QPainterPath left;
    left.moveTo(-26, 88);
    left.lineTo(-2, 136);
    left.lineTo(-40, 122);
    left.lineTo(-44, 98);
    left.closeSubpath();
    drawCollar(painter, left, who.top.lighter(115), who.top.darker(130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(who.top.lighter(140));
    // Three buttons on the centre line, below the collar's point at y = 136.
    for (const qreal y : {160.0, 200.0, 240.0})
        painter.drawEllipse(QPointF(0, y), 3.5, 3.5);
}

// A round-necked jumper with a shirt collar showing over it.
void drawSweater(QPainter& painter, const Person& who) {
    fillCloth(painter, torsoPath(who, 32, 34), who.top);
    QPainterPath neckline;
    neckline.moveTo(-32, 94);
    neckline.quadTo(0, 128, 32, 94);
    painter.strokePath(neckline, QPen(who.top.darker(122), 9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath left;
    left.moveTo(-22, 92);
    left.lineTo(-2, 124);
    left.lineTo(-32, 118);
    left.lineTo(-38, 96);
    left.closeSubpath();
    drawCollar(painter, left, QColor(0xf4, 0xf1, 0xe8), QColor(0xb8, 0xb0, 0xa0));
}

// A blouse with a string of pearls under an open cardigan.
void drawCardigan(QPainter& painter, const Person& who) {
    // The blouse fills the whole torso first. The cardigan fronts then cover it, leaving a gap in
    // the middle. Their shoulder curve repeats torsoPath's, scaled by s, so the fronts line up
    // with the body's outline.
    fillCloth(painter, torsoPath(who, 28, 26), QColor(0xfb, 0xf4, 0xe6));
    const qreal s = who.shoulders;
    QPainterPath left;
    left.moveTo(-132 * s, 420);
    left.lineTo(-128 * s, 168);
    left.cubicTo(-126 * s, 120, -96 * s, 102, -52 * s, 96);
    // The front edge starts at x = -36 near the neck and narrows to x = -10 at the bottom. The
    // visible blouse widens upward.
    left.lineTo(-36, 95);
    left.cubicTo(-34, 150, -16, 220, -10, 420);
    left.closeSubpath();
    for (const QPainterPath& half : {left, mirrored(left)}) {
        fillCloth(painter, half, who.top);
        painter.strokePath(half, QPen(who.top.darker(125), 2.5));
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i <= 10; ++i) {
        const qreal t = i / 10.0;
        // Eleven pearls follow the parabola y = 100 + 88t(1 − t) for x from -24 to 24. At t = 0.5
        // this gives (0, 122), the lowest point of the string.
        const QPointF pearl(-24 + 48 * t, 100 + 88 * t * (1 - t));
        painter.setBrush(QColor(0xff, 0xfc, 0xf5));
        painter.drawEllipse(pearl, 4, 4);
        painter.setBrush(QColor(0xe0, 0xd8, 0xc8));
        painter.drawEllipse(pearl + QPointF(1, 1.2), 1.5, 1.5);
    }
}

void drawClothes(QPainter& painter, const Person& who) {
    // There is no default, so any other Clothes value draws no clothes.
    switch (who.clothes) {
    case Clothes::TShirt:
        drawTShirt(painter, who);
        break;
    case Clothes::Hoodie:
        drawHoodie(painter, who);
        break;
    case Clothes::Shirt:
        drawShirt(painter, who);
        break;
    case Clothes::Sweater:
        drawSweater(painter, who);
        break;
    case Clothes::Cardigan:
        drawCardigan(painter, who);
        break;
    }
}

void drawNeck(QPainter& painter, const Person& who) {
    const qreal half = who.child ? 15 : 17;
    QPainterPath neck;
    // The neck runs from y = 30, inside the face, to 120, below every neckline. The head and
    // clothes then hide both ends.
    neck.addRoundedRect(QRectF(-half, 30, half * 2, 90), 6, 6);
    painter.fillPath(neck, who.skin.darker(104));
    painter.save();
    painter.setClipPath(neck);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinShade(who));
    // A shadow under the chin, clipped so it stays within the neck.
    painter.drawEllipse(QPointF(0, 52), 30, 14);
    painter.restore();
}

} // namespace

// The shoulders scale with `shoulders`, but the neckline width does not. With s = 0.8, the body is
// ±102.4 wide at y = 168. The neck stays ±neckHalf. The quadratic's control point is at 94 + dip,
// so the lowest point of the neckline is 94 + dip / 2. The body runs on to y = 420.
QPainterPath torsoPath(const Person& who, qreal neckHalf, qreal dip) {
    const qreal s = who.shoulders;
    QPainterPath p;
    p.moveTo(-132 * s, 420);
    p.lineTo(-128 * s, 168);
    p.cubicTo(-126 * s, 120, -96 * s, 102, -52 * s, 96);
    p.lineTo(-neckHalf, 94);
    p.quadTo(0, 94 + dip, neckHalf, 94);
    p.lineTo(52 * s, 96);
    p.cubicTo(96 * s, 102, 126 * s, 120, 128 * s, 168);
    p.lineTo(132 * s, 420);
    p.closeSubpath();
    return p;
}

void drawHead(QPainter& painter, const Person& who) {
    painter.setPen(Qt::NoPen);
    // The ears are drawn before the face so its fill covers their inner halves. Only about 8 of
    // each ear shows beyond an adult face's half width of 50.
    for (const qreal side : {-1.0, 1.0}) {
        painter.setBrush(who.skin);
        painter.drawEllipse(QPointF(side * 49, 6), 9, 13);
        painter.setBrush(skinShade(who));
        painter.drawEllipse(QPointF(side * 50, 6), 4, 7);
    }
    // The light is centred up and to the left of the face's middle.
    QRadialGradient light(QPointF(-12, -20), 95);
    light.setColorAt(0, who.skin.lighter(106));
    light.setColorAt(1, who.skin.darker(104));
    painter.fillPath(facePath(who), light);
    drawCheeks(painter, who);
    drawEyes(painter, who);
    drawNose(painter, who);
    if (who.older)
        drawAgeLines(painter, who);
    drawSmile(painter, who);
    if (who.glasses)
        drawGlasses(painter);
    // The front hair comes after the glasses and eyes, so a fringe lies over them.
    drawHair(painter, who);
    if (who.child)
        drawBow(painter, QPointF(-42, -58));
}

void drawBust(QPainter& painter, const Person& who) {
    // The back hair is darkened a little more than the front hair, so it reads as being in shadow.
    fillHair(painter, backHairPath(who), who.hair.darker(108));
    drawNeck(painter, who);
    drawClothes(painter, who);
    fillHair(painter, frontLocksPath(who), who.hair);
    drawHead(painter, who);
}

} // namespace assetgen

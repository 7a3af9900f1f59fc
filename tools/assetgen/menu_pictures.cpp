// The weekly menu's pictures: fresh produce on a wooden table, and a Greek meal.
//
// Both are shown in small boxes, so each is laid out in a logical space of its box's
// proportions and stretched onto its canvas: round things come out round on screen.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"
#include "tableware.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace assetgen {
namespace {

/// A colour from hue, saturation and value, each 0…1.
QColor hsv(double hue, double saturation, double value) {
    return QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(saturation),
                            static_cast<float>(value));
}

/// Draws `glyph` into `box` rotated by `degrees`, with a soft shadow below and to the right.
void drawEmojiWithShadow(QPainter& p, const QString& glyph, const QRectF& box, qreal degrees,
                         QPointF shadowOffset, qreal shadowOpacity) {
    const QImage picture = emoji(glyph);
    QSizeF size = picture.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    // The shadow is softened over eight of the emoji's own pixels, whatever the size drawn.
    const qreal toDevice = p.transform().m11();
    const qreal blur = 8 * size.width() / picture.width() * toDevice;
    const QPointF offset = p.transform().map(shadowOffset) - p.transform().map(QPointF(0, 0));
    p.save();
    p.translate(box.center());
    p.rotate(degrees);
    drawSoftShadow(p, picture,
                   QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                   offset, blur, QColor::fromRgbF(0, 0, 0, static_cast<float>(shadowOpacity)));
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
    // The proportions of its control, 131 × 129 pixels with the border.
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
    // The proportions of its control, 131 × 143 pixels with the border.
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

} // namespace

void drawMenuPictures(Output& out) {
    out.drawAtEachDensity(QStringLiteral("menu_produce.jpg"), produce);
    out.drawAtEachDensity(QStringLiteral("menu_meal.jpg"), meal);
}

} // namespace assetgen

// The start collage: photo tiles of people and food on a green ground, under the title words.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace assetgen {
namespace {

// A number in [-range, range] from the fixed-seed generator. The engine's raw output is the
// same everywhere, unlike the standard distributions.
qreal jitter(std::mt19937& rng, qreal range) {
    return (static_cast<qreal>(rng()) / 4294967295.0 * 2 - 1) * range;
}

// A word as a path centred on the origin, for outlined titles.
QPainterPath wordPath(const QString& word, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF r = path.boundingRect();
    return path.translated(-r.center());
}

// A bold capital word with a light outline and a soft shadow, so it reads over any picture.
void drawTitleWord(QPainter& painter, const QString& word, QPointF centre, qreal pixelSize,
                   qreal degrees, QColor top, QColor bottom, QColor outline, qreal zoom) {
    const QPainterPath path = wordPath(word, textFont(pixelSize, true));
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    const qreal edge = pixelSize * 0.075;
    QPainterPathStroker stroker;
    stroker.setWidth(edge * 2);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath rim = stroker.createStroke(path).united(path);
    drawSoftShadow(painter, rim, QPointF(pixelSize * 0.03, pixelSize * 0.05) * zoom,
                   pixelSize * 0.06 * zoom, QColor(0, 40, 20, 150));
    painter.fillPath(rim, outline);
    const QRectF r = path.boundingRect();
    QLinearGradient fill(0, r.top(), 0, r.bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillPath(path, fill);
    painter.restore();
}

// One photo of the collage: where it lies, how it is turned, the colour of its paper and the
// emoji on it, separated by spaces.
struct Tile {
    QPointF centre;
    qreal degrees;
    QRgb paper;
    const char* glyphs;
};

// Lays `count` emoji out in rows inside `area`; a short last row is centred.
std::vector<QRectF> emojiCells(const QRectF& area, int count) {
    const int columns = count <= 1 ? 1 : count <= 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const qreal cw = area.width() / columns;
    const qreal ch = area.height() / rows;
    std::vector<QRectF> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const qreal left = area.left() + (area.width() - inRow * cw) / 2;
        cells.emplace_back(left + (i % columns) * cw, area.top() + row * ch, cw, ch);
    }
    return cells;
}

void drawTile(QPainter& painter, const Tile& tile, std::mt19937& rng, qreal zoom) {
    const QSizeF size(236, 214);
    const QStringList glyphs = QString::fromUtf8(tile.glyphs).split(u' ');
    painter.save();
    painter.translate(tile.centre);
    painter.rotate(tile.degrees);
    const QRectF frame(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    QPainterPath framePath;
    framePath.addRoundedRect(frame, 16, 16);
    drawSoftShadow(painter, framePath, QPointF(5, 9) * zoom, 12 * zoom, QColor(0, 50, 20, 120));
    painter.fillPath(framePath, QColor(255, 255, 255));

    const QRectF photo = frame.adjusted(10, 10, -10, -10);
    QPainterPath photoPath;
    photoPath.addRoundedRect(photo, 10, 10);
    QRadialGradient paper(photo.center() - QPointF(photo.width() * 0.2, photo.height() * 0.3),
                          photo.width());
    paper.setColorAt(0, QColor(tile.paper).lighter(112));
    paper.setColorAt(1, QColor(tile.paper).darker(108));
    painter.fillPath(photoPath, paper);
    painter.setClipPath(photoPath);
    const auto cells = emojiCells(photo.adjusted(8, 8, -8, -8), static_cast<int>(glyphs.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRectF cell = cells[i];
        const qreal side = std::min(cell.width(), cell.height()) * 0.94;
        const QPointF c =
            cell.center() + QPointF(jitter(rng, side * 0.05), jitter(rng, side * 0.05));
        drawEmoji(painter, glyphs[static_cast<qsizetype>(i)],
                  QRectF(c.x() - side / 2, c.y() - side / 2, side, side), jitter(rng, 9));
    }
    painter.restore();
}

void drawCollageGround(QPainter& painter, QSizeF size, std::mt19937& rng) {
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor(0xb6, 0xf0, 0x5a));
    ground.setColorAt(0.5, QColor(0x5c, 0xd6, 0x4a));
    ground.setColorAt(1, QColor(0x1f, 0xb0, 0x4c));
    painter.fillRect(QRectF(QPointF(0, 0), size), ground);
    // Soft light spots, as if sunlight fell through leaves.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(size.width() * (0.5 + jitter(rng, 0.5)),
                        size.height() * (0.5 + jitter(rng, 0.5)));
        const qreal r = 40 + 60 * (0.5 + jitter(rng, 0.5));
        QRadialGradient spot(c, r);
        spot.setColorAt(0, QColor(255, 255, 230, 70));
        spot.setColorAt(1, QColor(255, 255, 230, 0));
        painter.setBrush(spot);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(c, r, r);
    }
}

// One emoji `size` pixels wide, cut out with a white rim as a sticker.
QImage stickerImage(const QString& glyph, qreal size) {
    const int rim = static_cast<int>(std::lround(size * 0.06));
    const int side = static_cast<int>(std::lround(size)) + 2 * rim + 2;
    QImage art(side, side, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        drawEmoji(p, glyph, QRectF(rim + 1, rim + 1, size, size));
    }
    const QImage white = silhouette(art, Qt::white);
    QImage sticker(side, side, QImage::Format_ARGB32_Premultiplied);
    sticker.fill(Qt::transparent);
    QPainter p(&sticker);
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * 2 * M_PI / 24;
        p.drawImage(QPointF(std::cos(a) * rim, std::sin(a) * rim), white);
    }
    p.drawImage(0, 0, art);
    return sticker;
}

// A single emoji as a sticker, lifted off the ground by a soft shadow.
void drawSticker(QPainter& painter, const QString& glyph, QPointF centre, qreal size, qreal degrees,
                 qreal zoom) {
    const QImage sticker = stickerImage(glyph, size * zoom);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    painter.rotate(degrees);
    // The sticker is in the file's pixels, the painter in the collage's own units.
    const QRectF place(QPointF(-sticker.width() / 2.0, -sticker.height() / 2.0) / zoom,
                       QSizeF(sticker.size()) / zoom);
    // Softened over the same twelve pixels of the file at either density.
    drawSoftShadow(painter, sticker, place, QPointF(size * 0.03, size * 0.06) * zoom, 12,
                   QColor(0, 50, 20, 120));
    painter.drawImage(place, sticker);
    painter.restore();
}

// The collage is laid out in units of a 1024 × 768 sheet and stretched onto `pixels`, the
// shape shown on screen.
QImage startCollage(QSize pixels) {
    const QSizeF sheet(1024, 768);
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal sx = pixels.width() / sheet.width();
    const qreal sy = pixels.height() / sheet.height();
    painter.scale(sx, sy);
    // Shadows and stickers are drawn in pixels of the file.
    const qreal zoom = std::sqrt(sx * sy);
    std::mt19937 rng(20240601u);
    drawCollageGround(painter, sheet, rng);

    // Two rows of photos, with a band between them for the title.
    const Tile tiles[] = {
        {{134, 120}, -6, 0xffe0e6, "👶🏻 🍼 👶🏽 👶🏼"},
        {{386, 114}, 4, 0xfff3c4, "🍎 🍊 🍇 🍓 🍌 🍐"},
        {{640, 124}, -3, 0xd6ecff, "🧒🏽 👧🏼 👦🏾 👧🏻"},
        {{892, 118}, 6, 0xffe3c8, "🍔 🍟 🍕 🌭"},
        {{132, 648}, -3, 0xffe2ee, "🥐 🧁 🍰 🍩 🥖 🍪"},
        {{386, 654}, 6, 0xfbf1dc, "👵🏻 👴🏽 👴🏻 👵🏼"},
        {{640, 646}, -5, 0xdcf5d8, "🥗 🥕 🥦 🍅 🥒 🫑"},
        {{892, 652}, 4, 0xece0ff, "👩🏻 👨🏽 🧑🏼 👨🏿"},
    };
    for (const Tile& t : tiles)
        drawTile(painter, t, rng, zoom);
    drawSticker(painter, QStringLiteral("🥗"), {72, 392}, 118, -12, zoom);
    drawSticker(painter, QStringLiteral("🍕"), {954, 388}, 118, 14, zoom);
    drawSticker(painter, QStringLiteral("🍉"), {548, 262}, 84, 10, zoom);
    drawSticker(painter, QStringLiteral("🧀"), {560, 520}, 84, -8, zoom);

    const QColor dark(0x00, 0x30, 0x20);
    const QColor darkTop(0x0b, 0x4d, 0x33);
    const QColor blue(0x0d, 0x47, 0xa1);
    const QColor blueTop(0x1e, 0x88, 0xe5);
    const QColor rim(255, 255, 250);
    drawTitleWord(painter, QStringLiteral("ΚΑΛΟ"), {262, 262}, 112, -7, blueTop, blue, rim, zoom);
    drawTitleWord(painter, QStringLiteral("ΥΓΕΙΑ"), {806, 262}, 74, 4, darkTop, dark, rim, zoom);
    drawTitleWord(painter, QStringLiteral("ΔΙΑΤΡΟΦΗ"), {276, 518}, 68, -3, darkTop, dark, rim,
                  zoom);
    drawTitleWord(painter, QStringLiteral("ΖΩΝ"), {800, 518}, 112, 6, blueTop, blue, rim, zoom);
    drawTitleWord(painter, QStringLiteral("ΚΑΛΟΖΩΝ"), {512, 390}, 156, -2, darkTop, dark, rim,
                  zoom);
    painter.end();
    return image;
}

} // namespace

void drawStartCollage(Output& out) {
    // Both files match the picture inside the control's border exactly (the second at twice
    // the size): a JPEG decoded at its own size is several times faster than one scaled on
    // the way.
    out.drawAtEachDensity(QStringLiteral("start_collage.jpg"), startCollage);
}

} // namespace assetgen

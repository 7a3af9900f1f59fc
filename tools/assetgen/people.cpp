// The pictures of people and the program's face: the start collage, the man on the column
// scale, the six portraits of the assessment screens and the icon.

#include "assetgen.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace assetgen {

namespace {

// ---------------------------------------------------------------------------------------------
// Small drawing helpers

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A number in [-range, range] from the fixed-seed generator. The engine's raw output is the
// same everywhere, unlike the standard distributions.
qreal jitter(std::mt19937& rng, qreal range) {
    return (static_cast<qreal>(rng()) / 4294967295.0 * 2 - 1) * range;
}

QPainterPath mirrored(const QPainterPath& path) {
    return QTransform::fromScale(-1, 1).map(path);
}

// Three passes of a box blur of `radius` pixels over a premultiplied image, in both directions.
void boxBlur(QImage& image, int radius) {
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line;
    auto blurLine = [&](QRgb* first, int count, int stride) {
        line.assign(static_cast<size_t>(count) * 4, 0);
        for (int i = 0; i < count; ++i) {
            const QRgb c = first[i * stride];
            line[static_cast<size_t>(i) * 4 + 0] = qAlpha(c);
            line[static_cast<size_t>(i) * 4 + 1] = qRed(c);
            line[static_cast<size_t>(i) * 4 + 2] = qGreen(c);
            line[static_cast<size_t>(i) * 4 + 3] = qBlue(c);
        }
        const int span = 2 * radius + 1;
        for (int i = 0; i < count; ++i) {
            int sum[4] = {0, 0, 0, 0};
            for (int k = i - radius; k <= i + radius; ++k) {
                if (k < 0 || k >= count)
                    continue;
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += line[static_cast<size_t>(k) * 4 + static_cast<size_t>(ch)];
            }
            first[i * stride] = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(reinterpret_cast<QRgb*>(image.scanLine(y)), w, 1);
        for (int x = 0; x < w; ++x)
            blurLine(reinterpret_cast<QRgb*>(image.bits()) + x, h,
                     static_cast<int>(image.bytesPerLine() / 4));
    }
}

// A blurred copy of `shape` (in the painter's coordinates) shifted by `offset` device pixels:
// the soft shadow under photo tiles, words and people.
void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    QColor colour) {
    const QPainterPath device = painter.transform().map(shape).translated(offset);
    const QRectF bounds = device.boundingRect().adjusted(-3 * blur, -3 * blur, 3 * blur, 3 * blur);
    const qreal shrink = std::max<qreal>(1, blur / 3);
    QImage small(static_cast<int>(std::ceil(bounds.width() / shrink)),
                 static_cast<int>(std::ceil(bounds.height() / shrink)),
                 QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter p(&small);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1 / shrink, 1 / shrink);
        p.translate(-bounds.topLeft());
        p.fillPath(device, colour);
    }
    boxBlur(small, 1);
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(bounds.topLeft(), QSizeF(small.size()) * shrink), small);
    painter.restore();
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

// ---------------------------------------------------------------------------------------------
// The start collage: photo tiles of people and food on a green ground, under the title words.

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

// `image` with every visible pixel painted `colour`.
QImage silhouette(const QImage& image, QColor colour) {
    QImage flat = image;
    QPainter p(&flat);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(flat.rect(), colour);
    return flat;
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
    // The shadow is the sticker's outline shrunk four times, blurred and grown again.
    const int margin = 4;
    const qreal step = 4;
    const QSizeF shrunk = QSizeF(sticker.size()) / step;
    QImage soft(static_cast<int>(std::ceil(shrunk.width())) + 2 * margin,
                static_cast<int>(std::ceil(shrunk.height())) + 2 * margin,
                QImage::Format_ARGB32_Premultiplied);
    soft.fill(Qt::transparent);
    {
        QPainter p(&soft);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(margin, margin), shrunk),
                    silhouette(sticker, QColor(0, 50, 20, 120)));
    }
    boxBlur(soft, 1);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);
    painter.rotate(degrees);
    // The images are in the file's pixels, the painter in the collage's own units.
    const QPointF corner = QPointF(-sticker.width() / 2.0, -sticker.height() / 2.0) / zoom;
    const QPointF lift(size * 0.03, size * 0.06);
    painter.drawImage(QRectF(corner + lift - QPointF(margin, margin) * step / zoom,
                             QSizeF(soft.size()) * step / zoom),
                      soft);
    painter.drawImage(QRectF(corner, QSizeF(sticker.size()) / zoom), sticker);
    painter.restore();
}

// The start screen shows the collage in a control of 585 × 456 pixels, inside a border of
// one pixel. Both files match the picture inside the border exactly (the second at twice the
// size): a JPEG decoded at its own size is several times faster than one scaled on the way.
const QSizeF shownCollage(583, 454);

// The collage is laid out in units of a 1024 × 768 sheet and stretched onto `pixels`, the
// shape shown on screen.
QImage startCollage(QSize pixels) {
    const QSizeF design(1024, 768);
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal sx = pixels.width() / design.width();
    const qreal sy = pixels.height() / design.height();
    painter.scale(sx, sy);
    // Shadows and stickers are drawn in pixels of the file.
    const qreal zoom = std::sqrt(sx * sy);
    std::mt19937 rng(20240601u);
    drawCollageGround(painter, design, rng);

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

void drawStartCollage(const QDir& out) {
    saveJpeg(startCollage(atOnce(shownCollage)), out, QStringLiteral("start_collage.jpg"));
    saveJpeg(startCollage(atTwice(shownCollage)), out, QStringLiteral("start_collage@2x.jpg"));
}

// ---------------------------------------------------------------------------------------------
// People, drawn from shapes. A head is drawn in its own units: the face is 100 wide and 124
// tall, centred on the origin; the shoulders of a bust reach about 125 to each side.

enum class HairStyle { Short, Spiky, Receding, LongFringe, LongSwept, CurlyBob };
enum class Clothes { TShirt, Hoodie, Shirt, Sweater, Cardigan };

struct Person {
    QColor skin;
    QColor hair;
    HairStyle style;
    QColor top;
    Clothes clothes;
    bool child = false;
    bool older = false;
    bool glasses = false;
    qreal shoulders = 1; // width of the shoulders relative to an adult's
};

QColor skinShade(const Person& who) {
    return who.skin.darker(118);
}
QColor browColour(const Person& who) {
    return who.older ? who.hair.darker(135) : who.hair.darker(150);
}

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
    default:
        break;
    }
    return p;
}

// Long locks that fall over the shoulders in front; drawn after the body, before the face.
QPainterPath frontLocksPath(const Person& who) {
    QPainterPath left;
    if (who.style != HairStyle::LongFringe && who.style != HairStyle::LongSwept)
        return left;
    const qreal end = who.child ? 138 : 168;
    left.moveTo(-40, -40);
    left.cubicTo(-70, -10, -64, end - 90, -84, end - 14);
    left.quadTo(-70, end + 6, -46, end);
    left.cubicTo(-40, end - 50, -30, 60, -24, 36);
    left.closeSubpath();
    return left.united(mirrored(left));
}

// Hair over the top of the head and the forehead; drawn last.
QPainterPath frontHairPath(const Person& who) {
    QPainterPath p;
    switch (who.style) {
    case HairStyle::Short:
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
        QPointF from(-40, -74);
        for (const QPointF& tip : tufts) {
            p.quadTo((from + tip) / 2 + QPointF(0, 6), tip);
            from = tip;
        }
        p.cubicTo(62, -50, 58, -20, 53, 0);
        p.lineTo(48, -2);
        const QPointF fringe[] = {{44, -30},  {34, -26},  {26, -40},  {14, -28}, {2, -42},
                                  {-10, -30}, {-22, -44}, {-32, -32}, {-46, -34}};
        for (const QPointF& tip : fringe)
            p.lineTo(tip);
        p.cubicTo(-48, -20, -48, -10, -48, -2);
        p.closeSubpath();
        break;
    }
    case HairStyle::Receding: {
        // Short sideburns in front of the ears.
        QPainterPath side;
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
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, hair.lighter(112));
    g.setColorAt(1, hair.darker(112));
    painter.fillPath(path, g);
}

// Where the eyes sit: a child's lower in a rounder face.
QPointF eyeAt(const Person& who, qreal side) {
    return who.child ? QPointF(side * 21, 8) : QPointF(side * 20, 2);
}

void drawCheeks(QPainter& painter, const Person& who) {
    for (const qreal side : {-1.0, 1.0}) {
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
    const qreal ry = who.older ? 5 : (who.child ? 7.5 : 6.5);
    const QPen brow(browColour(who), who.older ? 4.5 : 5.5, Qt::SolidLine, Qt::RoundCap);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = eyeAt(who, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2b, 0x1d, 0x16));
        painter.drawEllipse(eye, rx, ry);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye + QPointF(1.8, -2.2), rx * 0.36, rx * 0.36);
        QPainterPath b;
        b.moveTo(eye + QPointF(side * 9, -14));
        b.quadTo(eye + QPointF(0, -21), eye + QPointF(-side * 9, -16));
        painter.strokePath(b, brow);
    }
}

void drawNose(QPainter& painter, const Person& who) {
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
        fold.moveTo(side * 16, eye.y() + 22);
        fold.quadTo(side * 27, eye.y() + 32, side * 24, eye.y() + 44);
        painter.strokePath(fold, crease);
        for (const qreal dy : {-3.0, 3.0}) {
            QPainterPath crow;
            crow.moveTo(eye + QPointF(side * 10, dy * 0.4));
            crow.lineTo(eye + QPointF(side * 16, dy * 1.4));
            painter.strokePath(crow, crease);
        }
    }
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
    mouth.cubicTo(half * 0.75, y + 19, -half * 0.75, y + 19, -half, y);
    painter.save();
    painter.fillPath(mouth, QColor(0x7a, 0x23, 0x2c));
    painter.setClipPath(mouth);
    painter.fillRect(QRectF(-half, y - 2, half * 2, 7.5), QColor(255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe5, 0x6b, 0x73));
    painter.drawEllipse(QPointF(0, y + 17), half * 0.6, 6);
    painter.restore();
    painter.strokePath(mouth, QPen(who.skin.darker(135), 2.2, Qt::SolidLine, Qt::RoundCap));
}

void drawGlasses(QPainter& painter) {
    painter.setPen(QPen(QColor(0x4a, 0x34, 0x28), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 255, 45));
    for (const qreal side : {-1.0, 1.0}) {
        painter.drawRoundedRect(QRectF(side * 20 - 15, -9, 30, 22), 9, 9);
        painter.drawLine(QPointF(side * 35, -2), QPointF(side * 50, -4));
    }
    painter.drawLine(QPointF(-5, -1), QPointF(5, -1));
}

// A small bow in the hair, for the girl.
void drawBow(QPainter& painter, QPointF at) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x5c, 0x8a));
    QPainterPath wing;
    wing.moveTo(0, 0);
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
    if (who.style == HairStyle::Receding)
        return;
    // A soft shine across the crown.
    QPainterPath shine;
    shine.moveTo(-34, -62);
    shine.quadTo(-14, -76, 8, -74);
    painter.save();
    painter.setClipPath(hair);
    painter.strokePath(shine,
                       QPen(withAlpha(who.hair.lighter(150), 120), 5, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

void drawHead(QPainter& painter, const Person& who) {
    painter.setPen(Qt::NoPen);
    for (const qreal side : {-1.0, 1.0}) {
        painter.setBrush(who.skin);
        painter.drawEllipse(QPointF(side * 49, 6), 9, 13);
        painter.setBrush(skinShade(who));
        painter.drawEllipse(QPointF(side * 50, 6), 4, 7);
    }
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
    drawHair(painter, who);
    if (who.child)
        drawBow(painter, QPointF(-42, -58));
}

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

// Cloth is lit from above: lighter on the shoulders, darker lower down.
void fillCloth(QPainter& painter, const QPainterPath& path, QColor colour) {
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
        painter.strokePath(cord, QPen(QColor(250, 250, 250), 4, Qt::SolidLine, Qt::RoundCap));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 220, 220));
        painter.drawRoundedRect(QRectF(side * 15 - 3, 176, 6, 11), 2, 2);
    }
}

void drawShirt(QPainter& painter, const Person& who) {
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
    fillCloth(painter, torsoPath(who, 28, 26), QColor(0xfb, 0xf4, 0xe6));
    const qreal s = who.shoulders;
    QPainterPath left;
    left.moveTo(-132 * s, 420);
    left.lineTo(-128 * s, 168);
    left.cubicTo(-126 * s, 120, -96 * s, 102, -52 * s, 96);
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
        const QPointF pearl(-24 + 48 * t, 100 + 88 * t * (1 - t));
        painter.setBrush(QColor(0xff, 0xfc, 0xf5));
        painter.drawEllipse(pearl, 4, 4);
        painter.setBrush(QColor(0xe0, 0xd8, 0xc8));
        painter.drawEllipse(pearl + QPointF(1, 1.2), 1.5, 1.5);
    }
}

void drawClothes(QPainter& painter, const Person& who) {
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
    neck.addRoundedRect(QRectF(-half, 30, half * 2, 90), 6, 6);
    painter.fillPath(neck, who.skin.darker(104));
    painter.save();
    painter.setClipPath(neck);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinShade(who));
    painter.drawEllipse(QPointF(0, 52), 30, 14);
    painter.restore();
}

// The whole bust: hair behind, neck, clothes, locks, head.
void drawBust(QPainter& painter, const Person& who) {
    fillHair(painter, backHairPath(who), who.hair.darker(108));
    drawNeck(painter, who);
    drawClothes(painter, who);
    fillHair(painter, frontLocksPath(who), who.hair);
    drawHead(painter, who);
}

// ---------------------------------------------------------------------------------------------
// The portraits. The assessment screens show every one stretched to the same small frame, so
// each is composed in that frame and stretched to its own pixel size here: on screen the people
// then keep their proportions. Should the screens ever keep each picture's own proportions,
// turn composeInShownFrame off and the people are drawn undistorted in every file.

const QSizeF shownPortrait(161, 145);
constexpr bool composeInShownFrame = true;

QImage portrait(QSize pixels, const Person& who, QColor light, QColor deep) {
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF composed = composeInShownFrame
                                ? shownPortrait
                                : QSizeF(shownPortrait.height() * pixels.width() / pixels.height(),
                                         shownPortrait.height());
    painter.scale(pixels.width() / composed.width(), pixels.height() / composed.height());
    const QRectF frame(QPointF(0, 0), composed);
    QRadialGradient studio(QPointF(frame.width() * 0.5, frame.height() * 0.38),
                           frame.width() * 0.75);
    studio.setColorAt(0, light);
    studio.setColorAt(1, deep);
    painter.fillRect(frame, studio);

    painter.translate(frame.width() / 2, frame.height() * 0.40);
    const qreal unit = frame.height() / 290;
    painter.scale(unit, unit);
    // A soft shadow of the shoulders on the backdrop, as under studio lights.
    const qreal toPixels = unit * pixels.height() / composed.height();
    drawSoftShadow(painter, torsoPath(who, 30, 0), QPointF(5, 3) * toPixels * 3, 8 * toPixels * 3,
                   withAlpha(deep.darker(150), 80));
    drawBust(painter, who);
    painter.end();
    return image;
}

// Saves the portrait at the size of its control, `shown`, and, for screens of twice the
// density, at twice that size.
void drawPortrait(const QDir& out, const QString& name, QSizeF shown, const Person& who,
                  QColor light, QColor deep) {
    saveJpeg(portrait(atOnce(shown), who, light, deep), out, name);
    saveJpeg(portrait(atTwice(shown), who, light, deep), out, twiceName(name));
}

void drawPortraits(const QDir& out) {
    const QColor fair(0xf6, 0xd3, 0xb3);
    const QColor light(0xf1, 0xc2, 0x9a);
    const QColor olive(0xd9, 0xa0, 0x6e);
    const QColor brown(0xb0, 0x73, 0x4a);

    Person olderMan{olive, QColor(0xd8, 0xd8, 0xd4), HairStyle::Receding, QColor(0x3f, 0x6e, 0x9e),
                    Clothes::Sweater};
    olderMan.older = true;
    olderMan.glasses = true;
    drawPortrait(out, QStringLiteral("portrait_older_man.jpg"), shownPortrait, olderMan,
                 QColor(0xe8, 0xf1, 0xf8), QColor(0x9d, 0xb9, 0xd2));

    Person girl{fair, QColor(0x8a, 0x55, 0x2e), HairStyle::LongFringe, QColor(0xff, 0xb7, 0x2b),
                Clothes::TShirt};
    girl.child = true;
    girl.shoulders = 0.8;
    drawPortrait(out, QStringLiteral("portrait_young_girl.jpg"), shownPortrait, girl,
                 QColor(0xff, 0xf0, 0xf4), QColor(0xf2, 0xa9, 0xc0));

    Person youngMan{brown, QColor(0x2e, 0x20, 0x18), HairStyle::Short, QColor(0x2e, 0x9c, 0x8f),
                    Clothes::Shirt};
    drawPortrait(out, QStringLiteral("portrait_young_man.jpg"), shownPortrait, youngMan,
                 QColor(0xf6, 0xf2, 0xe4), QColor(0xcf, 0xc2, 0x9a));

    Person youngWoman{light, QColor(0xe0, 0xb0, 0x5a), HairStyle::LongSwept,
                      QColor(0x6a, 0x5a, 0xcd), Clothes::TShirt};
    youngWoman.shoulders = 0.9;
    drawPortrait(out, QStringLiteral("portrait_young_woman.jpg"), QSizeF(161, 153), youngWoman,
                 QColor(0xe8, 0xfb, 0xf4), QColor(0x8f, 0xd3, 0xbf));

    Person teen{light, QColor(0x4a, 0x30, 0x1e), HairStyle::Spiky, QColor(0xd9, 0x22, 0x2a),
                Clothes::Hoodie};
    teen.shoulders = 0.92;
    drawPortrait(out, QStringLiteral("portrait_teen_boy.jpg"), shownPortrait, teen,
                 QColor(0xee, 0xf4, 0xfb), QColor(0xa8, 0xbe, 0xd8));

    Person olderWoman{fair, QColor(0xc8, 0x4a, 0x22), HairStyle::CurlyBob, QColor(0x2f, 0x8f, 0x5a),
                      Clothes::Cardigan};
    olderWoman.older = true;
    olderWoman.shoulders = 0.9;
    drawPortrait(out, QStringLiteral("portrait_older_woman.jpg"), shownPortrait, olderWoman,
                 QColor(0xff, 0xf6, 0xe6), QColor(0xe9, 0xc6, 0x92));
}

// ---------------------------------------------------------------------------------------------
// The man on the column scale, composed in the frame it is shown in.

const QSizeF shownScale(217, 304);
// Where the headpiece of the height rod rests on the man's hair.
const qreal hairTop = 42;

void drawClinic(QPainter& painter) {
    QLinearGradient wall(0, 0, 0, 270);
    wall.setColorAt(0, QColor(0xe9, 0xf5, 0xf7));
    wall.setColorAt(1, QColor(0xd3, 0xe8, 0xec));
    painter.fillRect(QRectF(0, 0, shownScale.width(), 272), wall);
    QLinearGradient floor(0, 272, 0, shownScale.height());
    floor.setColorAt(0, QColor(0xc6, 0xd3, 0xd8));
    floor.setColorAt(1, QColor(0xe3, 0xea, 0xec));
    painter.fillRect(QRectF(0, 272, shownScale.width(), shownScale.height() - 272), floor);
    painter.fillRect(QRectF(0, 266, shownScale.width(), 6), QColor(0xa9, 0xc3, 0xca));
    // A poster on the wall.
    painter.setPen(QPen(QColor(0x9f, 0xb8, 0xc0), 1.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(QRectF(170, 58, 38, 52), 3, 3);
    drawEmoji(painter, QStringLiteral("🍏"), QRectF(178, 63, 22, 22));
    painter.setPen(QPen(QColor(0xa8, 0xc4, 0xcc), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {92.0, 98.0, 104.0})
        painter.drawLine(QPointF(176, y), QPointF(y < 100 ? 202 : 192, y));
    // A plant in the corner.
    drawEmoji(painter, QStringLiteral("🪴"), QRectF(168, 214, 44, 60));
}

void drawColumnScale(QPainter& painter) {
    const QColor steel(0xb9, 0xc3, 0xca);
    const QColor steelDark(0x7d, 0x8a, 0x94);
    painter.setPen(Qt::NoPen);
    // Platform, with its shadow on the floor.
    QRadialGradient shade(QPointF(119, 292), 95);
    shade.setColorAt(0, QColor(0x40, 0x55, 0x60, 90));
    shade.setColorAt(1, QColor(0x40, 0x55, 0x60, 0));
    painter.setBrush(shade);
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
    for (int y = 26; y < 138; y += 4)
        painter.drawLine(QPointF(34, y), QPointF(y % 20 == 6 ? 38.5 : 36.5, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5a, 0x66, 0x70));
    painter.drawRoundedRect(QRectF(31, hairTop - 8, 12, 12), 2, 2);
    painter.setBrush(metal);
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
    painter.drawEllipse(QPointF(76, 136), 4, 6);
}

// The man's body is drawn about his own middle, in the frame's pixels.
void drawArms(QPainter& painter, QColor skin) {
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
    painter.drawLine(QPointF(-29, 140), QPointF(29, 140));
}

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
    painter.translate(0, hairTop + 78 * headScale);
    painter.scale(headScale, headScale);
    drawHead(painter, man);
    painter.restore();
}

QImage manOnScale(QSize pixels) {
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / shownScale.width(), pixels.height() / shownScale.height());
    drawClinic(painter);
    drawColumnScale(painter);
    drawSportsMan(painter);
    painter.end();
    return image;
}

void drawManOnScale(const QDir& out) {
    saveJpeg(manOnScale(atOnce(shownScale)), out, QStringLiteral("man_on_scale.jpg"));
    saveJpeg(manOnScale(atTwice(shownScale)), out, QStringLiteral("man_on_scale@2x.jpg"));
}

// ---------------------------------------------------------------------------------------------
// The icon: a red apple with a leaf on a green rounded square.

QPainterPath applePath() {
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(30, -75, 85, -62, 85, -2);
    p.cubicTo(85, 50, 48, 86, 20, 80);
    p.cubicTo(8, 76, -8, 76, -20, 80);
    p.cubicTo(-48, 86, -85, 50, -85, -2);
    p.cubicTo(-85, -62, -30, -75, 0, -50);
    p.closeSubpath();
    return p;
}

QPainterPath stemPath() {
    QPainterPath stem;
    stem.moveTo(0, -46);
    stem.quadTo(2, -70, 10, -88);
    return stem;
}

QPainterPath leafPath() {
    QPainterPath leaf;
    leaf.moveTo(8, -66);
    leaf.cubicTo(18, -100, 52, -108, 70, -98);
    leaf.cubicTo(58, -70, 32, -58, 8, -66);
    leaf.closeSubpath();
    return leaf;
}

QPainterPath veinPath() {
    QPainterPath vein;
    vein.moveTo(14, -68);
    vein.quadTo(40, -78, 62, -96);
    return vein;
}

// The icon at `size` pixels square. The large sizes carry the whole drawing: shadows, the
// apple's white rim, its shine and the leaf's vein. Below 48 pixels the shadows and the vein
// would only blur the outline, and at 22 and under the apple grows, loses its rim and the
// tile reaches the edges, so that a few pixels still read as a red apple on green.
QImage iconImage(int size) {
    QImage image = canvas(size, size, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 256.0;
    const bool full = size >= 48;
    const bool tiny = size <= 22;
    // Lines thinner than a pixel would turn into grey smudges: none is drawn thinner.
    const auto line = [s](qreal units) { return std::max(units, 1 / s); };
    painter.scale(s, s);

    QPainterPath tile;
    if (full) {
        tile.addRoundedRect(QRectF(10, 10, 236, 236), 54, 54);
        drawSoftShadow(painter, tile, QPointF(0, 3) * s, 4 * s, QColor(0, 40, 10, 110));
    } else {
        const qreal margin = tiny ? 0 : 1 / s;
        tile.addRoundedRect(QRectF(margin, margin, 256 - 2 * margin, 256 - 2 * margin), 54, 54);
    }
    QLinearGradient green(0, 10, 0, 246);
    green.setColorAt(0, QColor(0x7e, 0xdc, 0x6a));
    green.setColorAt(1, QColor(0x1b, 0x8e, 0x3e));
    painter.fillPath(tile, green);

    painter.translate(128, tiny ? 146 : 142);
    if (tiny)
        painter.scale(1.2, 1.2);
    const QPainterPath apple = applePath();
    if (full)
        drawSoftShadow(painter, apple, QPointF(0, 5) * s, 6 * s, QColor(0, 50, 10, 110));
    QRadialGradient red(QPointF(-30, -30), 130);
    red.setColorAt(0, QColor(0xff, 0x6b, 0x5a));
    red.setColorAt(0.6, QColor(0xe5, 0x24, 0x2a));
    red.setColorAt(1, QColor(0xa8, 0x12, 0x1c));
    painter.fillPath(apple, red);
    if (!tiny)
        painter.strokePath(apple, QPen(QColor(255, 255, 255), line(6)));
    if (size >= 24) {
        // Shine.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.save();
        painter.rotate(-30);
        painter.drawEllipse(QPointF(-30, -26), 9, 20);
        painter.restore();
    }
    // Stem and leaf.
    painter.strokePath(stemPath(),
                       QPen(QColor(0x6d, 0x3f, 0x22), line(9), Qt::SolidLine, Qt::RoundCap));
    const QPainterPath leaf = leafPath();
    // Without its white rim a light leaf would vanish into the green tile: the small
    // sizes darken it.
    QLinearGradient leafFill(8, -66, 70, -98);
    leafFill.setColorAt(0, full ? QColor(0x2e, 0x9e, 0x3a) : QColor(0x0f, 0x5c, 0x1e));
    leafFill.setColorAt(1, full ? QColor(0xb5, 0xf0, 0x6c) : QColor(0x2e, 0x8e, 0x30));
    painter.fillPath(leaf, leafFill);
    if (full)
        painter.strokePath(leaf, QPen(QColor(255, 255, 255), line(4)));
    if (full) {
        painter.strokePath(veinPath(),
                           QPen(QColor(0x1f, 0x7a, 0x2e), 2.5, Qt::SolidLine, Qt::RoundCap));
    }
    painter.end();
    return image;
}

// `path` as the data of an SVG path; `closed` closes its outline.
QString svgPathData(const QPainterPath& path, bool closed) {
    QStringList d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = QStringLiteral("%1 %2").arg(e.x, 0, 'g', 6).arg(e.y, 0, 'g', 6);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d << u'M' + point;
            break;
        case QPainterPath::LineToElement:
            d << u'L' + point;
            break;
        case QPainterPath::CurveToElement:
            d << u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            d << point;
            break;
        }
    }
    if (closed)
        d << QStringLiteral("Z");
    return d.join(u' ');
}

// The icon as a scalable drawing, for desktops that prefer one: the large icon's design from
// the same outlines, without the shadows.
QString iconSvg() {
    return QString::fromUtf8(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="tile" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="246">
      <stop offset="0" stop-color="#7edc6a"/>
      <stop offset="1" stop-color="#1b8e3e"/>
    </linearGradient>
    <radialGradient id="apple" gradientUnits="userSpaceOnUse" cx="-30" cy="-30" r="130">
      <stop offset="0" stop-color="#ff6b5a"/>
      <stop offset="0.6" stop-color="#e5242a"/>
      <stop offset="1" stop-color="#a8121c"/>
    </radialGradient>
    <linearGradient id="leaf" gradientUnits="userSpaceOnUse" x1="8" y1="-66" x2="70" y2="-98">
      <stop offset="0" stop-color="#2e9e3a"/>
      <stop offset="1" stop-color="#b5f06c"/>
    </linearGradient>
  </defs>
  <rect x="10" y="10" width="236" height="236" rx="54" ry="54" fill="url(#tile)"/>
  <g transform="translate(128 142)">
    <path d="%1" fill="url(#apple)" stroke="#ffffff" stroke-width="6"/>
    <ellipse cx="-30" cy="-26" rx="9" ry="20" transform="rotate(-30)" fill="#ffffff" fill-opacity="0.588"/>
    <path d="%2" fill="none" stroke="#6d3f22" stroke-width="9" stroke-linecap="round"/>
    <path d="%3" fill="url(#leaf)" stroke="#ffffff" stroke-width="4"/>
    <path d="%4" fill="none" stroke="#1f7a2e" stroke-width="2.5" stroke-linecap="round"/>
  </g>
</svg>
)svg")
        .arg(svgPathData(applePath(), true), svgPathData(stemPath(), false),
             svgPathData(leafPath(), true), svgPathData(veinPath(), false));
}

// The icon at the sizes a desktop's icon theme asks for; the windows carry the small ones.
void drawIcons(const QDir& out) {
    if (!out.mkpath(QStringLiteral("icons"))) {
        QTextStream(stderr) << "cannot create " << out.filePath(QStringLiteral("icons")) << "\n";
        std::exit(1);
    }
    const QDir icons(out.filePath(QStringLiteral("icons")));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        savePng(iconImage(size), icons, QStringLiteral("kalozon-%1.png").arg(size));
    QFile svg(icons.filePath(QStringLiteral("kalozon.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(iconSvg().toUtf8()) < 0 || !svg.flush()) {
        QTextStream(stderr) << "cannot write " << svg.fileName() << "\n";
        std::exit(1);
    }
}

} // namespace

void drawPeoplePictures(const QDir& out) {
    drawStartCollage(out);
    drawManOnScale(out);
    drawPortraits(out);
    drawIcons(out);
}

} // namespace assetgen

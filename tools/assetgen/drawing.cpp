/*
 * Drawing helpers for the generator: canvases, fonts, text that must fit its box, cached emoji,
 * flat-coloured silhouettes and soft shadows. Both shadow overloads move their shape or image into
 * device pixels through the painter's transform plus an offset. `drawBlurredCopy` then paints it
 * into a reduced transparent image, blurs it with `boxBlur`, and draws it back enlarged with the
 * painter's transform reset. Text that overflows its box and an emoji that draws nothing end the
 * process with status 1.
 */
#include "drawing.h"

#include <QHash>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace assetgen {

QImage canvas(int width, int height, QColor background) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QFont textFont(qreal pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor color,
              int flags) {
    p.setFont(font);
    p.setPen(color);
    // The bounding rect for the same flags is the room the text needs; the half-pixel allowance
    // absorbs rounding, so 400.3 fits a 400-wide box and 400.6 does not.
    const QRectF needed = p.boundingRect(box, flags, text);
    if (needed.width() > box.width() + 0.5 || needed.height() > box.height() + 0.5) {
        QTextStream(stderr) << "text does not fit: " << text << "\n";
        std::exit(1);
    }
    p.drawText(box, flags, text);
}

QImage emoji(const QString& glyph) {
    static QHash<QString, QImage> cache;
    if (const auto it = cache.constFind(glyph); it != cache.constEnd())
        return *it;
    // Noto Color Emoji holds bitmaps of 109 pixels; drawing at that size avoids any
    // scaling inside the font engine, and the caller scales the result smoothly.
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font);
        p.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, glyph);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) {
        QTextStream(stderr) << "no glyph drawn for emoji " << glyph << "\n";
        std::exit(1);
    }
    image = image.copy(left, top, right - left + 1, bottom - top + 1);
    cache.insert(glyph, image);
    return image;
}

void drawEmoji(QPainter& painter, const QString& glyph, const QRectF& box, qreal degrees) {
    const QImage picture = emoji(glyph);
    QSizeF size = picture.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.rotate(degrees);
    painter.drawImage(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                      picture);
    painter.restore();
}

QImage silhouette(const QImage& image, QColor colour) {
    QImage flat = image;
    QPainter p(&flat);
    // SourceIn keeps each pixel's own alpha and replaces its colour, so the shape keeps its soft
    // edges in one colour; painting detaches `flat` from the caller's image.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(flat.rect(), colour);
    return flat;
}

namespace {

// Three passes of a box blur of `radius` pixels over a premultiplied image, in both directions.
void boxBlur(QImage& image, int radius) {
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line;
    // Each row or column is first copied into `line`, so values written back earlier in the line
    // never feed later sums.
    auto blurLine = [&](QRgb* first, int count, int stride) {
        line.assign(static_cast<size_t>(count) * 4, 0);
        for (int i = 0; i < count; ++i) {
            const QRgb c = first[i * stride];
            line[static_cast<size_t>(i) * 4 + 0] = qAlpha(c);
            line[static_cast<size_t>(i) * 4 + 1] = qRed(c);
            line[static_cast<size_t>(i) * 4 + 2] = qGreen(c);
            line[static_cast<size_t>(i) * 4 + 3] = qBlue(c);
        }
        // Edge pixels are still divided by the full span, so they fall towards transparent; the
        // padding drawBlurredCopy adds keeps the shape clear of the edges.
        const int span = 2 * radius + 1;
        for (int i = 0; i < count; ++i) {
            int sum[4] = {0, 0, 0, 0};
            for (int k = i - radius; k <= i + radius; ++k) {
                if (k < 0 || k >= count)
                    continue;
                for (int ch = 0; ch < 4; ++ch)
                    sum[ch] += line[static_cast<size_t>(k) * 4 + static_cast<size_t>(ch)];
            }
            // `sum[0]` holds alpha, moved to qRgba's last argument; averaging every channel alike
            // keeps the premultiplied colour no greater than its alpha.
            first[i * stride] = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
        }
    };
    // Three passes of a box approximate a Gaussian, each pass spreading the blur by `radius`
    // pixels.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(reinterpret_cast<QRgb*>(image.scanLine(y)), w, 1);
        // Columns step by `bytesPerLine / 4` pixels, because a scan line may be longer than the
        // image's width.
        for (int x = 0; x < w; ++x)
            blurLine(reinterpret_cast<QRgb*>(image.bits()) + x, h,
                     static_cast<int>(image.bytesPerLine() / 4));
    }
}

// Whatever `paint` draws in device pixels inside `device`, drawn small, blurred and drawn back
// at full size. The small copy has a pixel for every third of the blur, so even a wide shadow
// blurs cheaply, and enlarging it smoothly softens it further.
void drawBlurredCopy(QPainter& painter, const QRectF& device, qreal blur,
                     const std::function<void(QPainter&)>& paint) {
    // The padding of three blurs on each side holds the spread shadow; with a blur of 6 the bounds
    // grow by 18 pixels all round.
    const QRectF bounds = device.adjusted(-3 * blur, -3 * blur, 3 * blur, 3 * blur);
    // At least 1, so blurs under 3 are drawn at full size. With a blur of 12, the shrink is 4;
    // three passes of radius 1 spread 3 small pixels, which is 12 device pixels.
    const qreal shrink = std::max<qreal>(1, blur / 3);
    // Rounding up makes the small image cover all of `bounds`.
    QImage small(static_cast<int>(std::ceil(bounds.width() / shrink)),
                 static_cast<int>(std::ceil(bounds.height() / shrink)),
                 QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter p(&small);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling before translating maps a device point p to (p − bounds' top left) / shrink.
        p.scale(1 / shrink, 1 / shrink);
        p.translate(-bounds.topLeft());
        paint(p);
    }
    boxBlur(small, 1);
    painter.save();
    // `bounds` is already in device pixels. The enlarged image may reach a little past `bounds`
    // because its size was rounded up.
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(bounds.topLeft(), QSizeF(small.size()) * shrink), small);
    painter.restore();
}

} // namespace

void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    QColor colour) {
    // The offset is added after mapping, so it is in device pixels and the painter's scale or
    // rotation does not change it.
    const QPainterPath device = painter.transform().map(shape).translated(offset);
    drawBlurredCopy(painter, device.boundingRect(), blur,
                    [&](QPainter& p) { p.fillPath(device, colour); });
}

void drawSoftShadow(QPainter& painter, const QImage& image, const QRectF& target, QPointF offset,
                    qreal blur, QColor colour) {
    // In Qt's order the painter's transform applies first and the offset translation after it, in
    // device pixels. `mapRect` gives the upright box around a rotated target.
    const QTransform device =
        painter.transform() * QTransform::fromTranslate(offset.x(), offset.y());
    drawBlurredCopy(painter, device.mapRect(target), blur, [&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Combining with the small painter's scale and translation puts the image where the device
        // box says; the silhouette keeps the image's alpha in the shadow colour.
        p.setTransform(device, true);
        p.drawImage(target, silhouette(image, colour));
    });
}

} // namespace assetgen

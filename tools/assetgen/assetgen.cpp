#include "assetgen.h"

#include <QFont>
#include <QHash>
#include <QTextStream>

#include <cstdlib>

namespace assetgen {

// Helpers shared by the picture families: pixel sizes at one and two densities, the @2x file name,
// blank canvases, saving as JPEG or PNG, a text font, and emoji drawn from a colour emoji font.
// `emoji` renders a glyph once, crops it to its visible pixels and caches it, and `drawEmoji`
// scales that picture into a box and rotates it about the box's centre. A failed save or an emoji
// that draws nothing ends the process with status 1, so no caller ever receives either.
QSize atOnce(QSizeF shown) {
    // `toSize` rounds each side to the nearest integer: 40.6 × 20.2 becomes 41 × 20.
    return shown.toSize();
}

QSize atTwice(QSizeF shown) {
    // Doubling happens before rounding: 40.6 × 20.2 becomes 81.2 × 40.4, then 81 × 40, not twice
    // 41 × 20.
    return (shown * 2).toSize();
}

QString twiceName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QImage canvas(int width, int height, QColor background) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

static void save(const QImage& image, const QDir& out, const QString& name, const char* format,
                 int quality) {
    const QString path = out.filePath(name);
    // A quality of -1 leaves the format's own default.
    if (!image.save(path, format, quality)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        std::exit(1);
    }
}

void saveJpeg(const QImage& image, const QDir& out, const QString& name) {
    // JPEG holds no alpha, so the image is flattened to opaque RGB32 first.
    save(image.convertToFormat(QImage::Format_RGB32), out, name, "JPEG", 92);
}

void savePng(const QImage& image, const QDir& out, const QString& name) {
    save(image, out, name, "PNG", -1);
}

QImage emoji(const QString& glyph) {
    // Lives for the whole process and is keyed by the glyph text, so each emoji is rendered once.
    static QHash<QString, QImage> cache;
    if (const auto it = cache.constFind(glyph); it != cache.constEnd())
        return *it;
    // Noto Color Emoji holds bitmaps of 109 pixels; drawing at that size avoids any
    // scaling inside the font engine, and the caller scales the result smoothly.
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    // The 200-pixel square leaves room around a 109-pixel glyph, which the crop below trims off.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font);
        p.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, glyph);
    }
    // Starting left and top at the far edges and right and bottom at -1 lets the first visible
    // pixel set all four; alpha above 8 ignores the faint antialiased fringe.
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
    // For example, visible pixels in columns 40 to 150 give a width of 111.
    image = image.copy(left, top, right - left + 1, bottom - top + 1);
    cache.insert(glyph, image);
    return image;
}

void drawEmoji(QPainter& painter, const QString& glyph, const QRectF& box, qreal degrees) {
    const QImage picture = emoji(glyph);
    QSizeF size = picture.size();
    // A 120 × 100 picture in a 60 × 60 box becomes 60 × 50.
    size.scale(box.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating before rotating turns the picture about the box's centre, where it is drawn
    // centred.
    painter.translate(box.center());
    painter.rotate(degrees);
    painter.drawImage(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                      picture);
    painter.restore();
}

QFont textFont(qreal pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace assetgen

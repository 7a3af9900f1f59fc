#pragma once

// The drawing helpers more than one family of pictures uses. Every picture is drawn from
// shapes, gradients, text in Liberation Sans and glyphs of the Noto Color Emoji font, so the
// output is the same on every run.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace assetgen {

/// A canvas of `width` × `height` filled with `background`, ready for a QPainter.
QImage canvas(int width, int height, QColor background);

QColor withAlpha(QColor colour, int alpha);

/// Liberation Sans at `pixelSize`, bold and/or italic.
QFont textFont(qreal pixelSize, bool bold = false, bool italic = false);

/// Draws `text` in `box` with the given alignment; stops the generator when it does not
/// fit, so a label never gets cut without anyone noticing.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor color,
              int flags = Qt::AlignCenter);

/// The emoji `glyph` (one emoji, possibly several code points) drawn from Noto Color
/// Emoji at its native size and cropped to its visible pixels.
QImage emoji(const QString& glyph);
/// Draws `glyph` smoothly scaled to fit `box`, centred, keeping its proportions,
/// rotated by `degrees` about the box's centre.
void drawEmoji(QPainter& painter, const QString& glyph, const QRectF& box, qreal degrees = 0);

/// `image` with every visible pixel painted `colour`.
QImage silhouette(const QImage& image, QColor colour);

/// Draws the soft shadow of `shape` (in the painter's coordinates) `offset` device pixels
/// away, in `colour`, its edge softened over about `blur` device pixels: under photo tiles,
/// words, people, stickers and food.
void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    QColor colour);
/// The same for the visible pixels of `image` drawn into `target`.
void drawSoftShadow(QPainter& painter, const QImage& image, const QRectF& target, QPointF offset,
                    qreal blur, QColor colour);

} // namespace assetgen

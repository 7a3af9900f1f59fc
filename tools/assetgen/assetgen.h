#pragma once

// The picture generator's shared drawing helpers. Every picture is drawn from shapes,
// gradients, text in Liberation Sans and glyphs of the Noto Color Emoji font, so the
// output is the same on every run.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace assetgen {

// Every picture shown in a control is drawn twice, anew each time: NAME.EXT at exactly the
// size it is shown at (the control's pixels, inside its border if it has one), so that it is
// decoded at its own size, and NAME@2x.EXT at twice that size for screens of twice the density.

/// Draws the start collage, the man on the scale, the six portraits, and the icon at every
/// size into `out`/icons.
void drawPeoplePictures(const QDir& out);
/// Draws the pyramid levels, the two pictures of the weekly menu and the body-type chart
/// (the chart as body_types.png and body_types@2x.png, which the build turns into GIFs).
void drawTeachingPictures(const QDir& out);

/// The pixel size of a picture's first file, drawn for a control `shown` pixels big.
QSize atOnce(QSizeF shown);
/// The pixel size of a picture's second file, drawn for a control `shown` pixels big on a
/// screen of twice the density.
QSize atTwice(QSizeF shown);
/// The name of that second file: `NAME@2x.EXT` for `NAME.EXT`.
QString twiceName(const QString& name);

/// A canvas of `width` × `height` filled with `background`, ready for a QPainter.
QImage canvas(int width, int height, QColor background);

/// Saves `image` as a JPEG of quality 92; exits the generator with a message on failure.
void saveJpeg(const QImage& image, const QDir& out, const QString& name);
/// Saves `image` as a PNG; exits the generator with a message on failure.
void savePng(const QImage& image, const QDir& out, const QString& name);

/// The emoji `glyph` (one emoji, possibly several code points) drawn from Noto Color
/// Emoji at its native size and cropped to its visible pixels.
QImage emoji(const QString& glyph);
/// Draws `glyph` smoothly scaled to fit `box`, centred, keeping its proportions,
/// rotated by `degrees` about the box's centre.
void drawEmoji(QPainter& painter, const QString& glyph, const QRectF& box, qreal degrees = 0);

/// Liberation Sans at `pixelSize`, bold and/or italic.
QFont textFont(qreal pixelSize, bool bold = false, bool italic = false);

} // namespace assetgen

#pragma once

// The body-mass-index scale on paper: the categories' bar with the person's index marked
// over it, then the line of weights, on a scale of round kilograms, with the range of ideal
// weights on it and the person's weight marked. No text is drawn over another, and no mark
// runs through a text.

#include "screens/printing/printed_page.h"

#include <QList>
#include <QRectF>

class QPainter;

namespace screens {

/// The height of the drawn scale, in points.
inline constexpr qreal IndexScaleHeight = 208;

/// Where a drawn scale put its texts and its marks (the lines and pointers at the person's
/// index and weight), in the painter's coordinates.
struct ScaleDrawing {
    QList<QRectF> texts;
    QList<QRectF> marks;
};

/// Draws `scale` `width` wide, `pt` device pixels to the point, its top at the painter's
/// origin and IndexScaleHeight points tall; nothing when its bounds do not match its
/// categories. Returns where it put its texts and marks.
ScaleDrawing drawScale(QPainter& painter, const IndexScale& scale, qreal width, qreal pt);

} // namespace screens

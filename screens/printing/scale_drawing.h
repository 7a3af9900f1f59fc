#pragma once

// The body-mass-index scale on paper: the categories' bar with the person's index marked
// on it, then the line of weights with the range of ideal weights on it and the person's
// weight marked.

#include "screens/printing/printed_page.h"

class QPainter;

namespace screens {

/// The height of the drawn scale, in points.
inline constexpr qreal IndexScaleHeight = 208;

/// Draws `scale` `width` wide, `pt` device pixels to the point, its top at the painter's
/// origin and IndexScaleHeight points tall; nothing when its bounds do not match its
/// categories.
void drawScale(QPainter& painter, const IndexScale& scale, qreal width, qreal pt);

} // namespace screens

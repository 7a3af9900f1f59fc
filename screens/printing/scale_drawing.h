#pragma once

// The body-mass-index scale drawn on paper, as scale_layout.h lays it out.

#include "screens/printing/printed_page.h"
#include "screens/printing/scale_layout.h"

#include <QList>

class QPainter;

namespace screens {

/// Draws `pieces` with `painter`, in their order.
void paintScale(QPainter& painter, const QList<ScalePiece>& pieces);

/// Draws `scale` `width` wide, `pt` device pixels to the point, its top at the painter's
/// origin and IndexScaleHeight points tall; nothing when its bounds do not match its
/// categories.
void drawScale(QPainter& painter, const IndexScale& scale, qreal width, qreal pt);

} // namespace screens

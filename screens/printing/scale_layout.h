#pragma once

// Where the body-mass-index scale puts each thing on paper: the categories' bar with the
// person's index marked over it, then the line of weights, on a scale of round kilograms,
// with the range of ideal weights on it and the person's weight marked. No text lies over
// another, and no mark runs through a text. Laid out here, drawn by scale_drawing.h.

#include "screens/printing/printed_page.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPaintDevice;

namespace screens {

/// The height of the scale, in points.
inline constexpr qreal IndexScaleHeight = 208;

/// One thing the scale puts on paper, in the coordinates it is drawn in; which fields count
/// depends on its kind.
struct ScalePiece {
    enum class Kind {
        Fill,    ///< `rect` filled with `colour`
        Line,    ///< `line` in ink, `pen` wide
        Frame,   ///< the edges of `rect` in ink, `pen` wide
        Text,    ///< `text` in `font`, laid out in `rect` by `flags`; it lies in `used`
        Mark,    ///< `line` in ink, `pen` wide, edged in white: `rect` is all it covers
        Pointer, ///< `corners` filled with ink: `rect` is all it covers
    };
    Kind kind = Kind::Fill;
    QRectF rect;
    QLineF line;
    qreal pen = 0;
    QColor colour;
    QString text;
    QFont font;
    int flags = 0;
    QRectF used;
    QPolygonF corners;
};

/// The pieces of `scale`, in the order they are drawn, laid out `width` wide with `pt`
/// device pixels to the point and texts measured as `device` draws them; its top at 0 and
/// IndexScaleHeight points tall. None when its bounds do not match its categories.
QList<ScalePiece> layOutScale(const IndexScale& scale, qreal width, qreal pt,
                              const QPaintDevice& device);

} // namespace screens

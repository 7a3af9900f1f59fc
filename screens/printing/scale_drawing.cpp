/*
 * Paints the pieces that layOutScale produces, each according to its kind, in list order so that
 * later pieces lie over earlier ones. drawScale lays the scale out against the painter's own
 * device before painting, so texts are measured the way they are drawn.
 */
#include "screens/printing/scale_drawing.h"

#include "screens/printing/paper.h"

#include <QPainter>
#include <QPen>

namespace screens {

// The painter's state is saved once around the whole list, so the pens, brushes, fonts and
// antialiasing set per piece do not reach the caller.
void paintScale(QPainter& painter, const QList<ScalePiece>& pieces) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ScalePiece& piece : pieces) {
        switch (piece.kind) {
        case ScalePiece::Kind::Fill:
            painter.fillRect(piece.rect, piece.colour);
            break;
        case ScalePiece::Kind::Line:
            painter.setPen(QPen(Ink, piece.pen));
            painter.drawLine(piece.line);
            break;
        case ScalePiece::Kind::Frame:
            painter.setPen(QPen(Ink, piece.pen));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(piece.rect);
            break;
        case ScalePiece::Kind::Text:
            painter.setPen(Ink);
            painter.setFont(piece.font);
            painter.drawText(piece.rect, piece.flags, piece.text);
            break;
        case ScalePiece::Kind::Mark:
            // Ink over a wider white line, so that it shows on every shade.
            painter.save();
            // The white underline is as wide as the mark's rect, 4.5 points from Sheet::mark,
            // under a 2-point ink line; flat caps keep both to the line's exact ends.
            painter.setPen(QPen(Paper, piece.rect.width(), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(piece.line);
            painter.setPen(QPen(Ink, piece.pen, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(piece.line);
            painter.restore();
            break;
        case ScalePiece::Kind::Pointer:
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ink);
            // With no pen, the filled triangle covers only its corners' area, which is the rect
            // recorded for it.
            painter.drawPolygon(piece.corners);
            painter.restore();
            break;
        }
    }
    painter.restore();
}

void drawScale(QPainter& painter, const IndexScale& scale, qreal width, qreal pt) {
    // When the bounds do not match the categories, layOutScale returns an empty list, so nothing
    // is drawn.
    paintScale(painter, layOutScale(scale, width, pt, *painter.device()));
}

} // namespace screens

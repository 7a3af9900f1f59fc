#pragma once

// People, drawn from shapes, for the portraits and the man on the scale. A head is drawn in
// its own units: the face is 100 wide and 124 tall, centred on the origin; the shoulders of a
// bust reach about 125 to each side.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace assetgen {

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

/// The outline of the body from the shoulders down, with a neckline `neckHalf` wide each way
/// that dips by `dip`.
QPainterPath torsoPath(const Person& who, qreal neckHalf, qreal dip);

/// The face, ears and hair in front.
void drawHead(QPainter& painter, const Person& who);

/// The whole bust: hair behind, neck, clothes, locks, head.
void drawBust(QPainter& painter, const Person& who);

} // namespace assetgen

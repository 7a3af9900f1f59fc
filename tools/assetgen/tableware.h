#pragma once

// Things on the table that both the pyramid and the weekly menu show, drawn from shapes.

#include <QPainter>
#include <QRectF>

#include <random>

namespace assetgen {

/// A tumbler of water: clear glass, light blue water and a highlight.
void drawWaterGlass(QPainter& p, const QRectF& r);

/// A dark green wine bottle with a cream label.
void drawWineBottle(QPainter& p, const QRectF& r);

/// A glass cruet of golden olive oil.
void drawOilCruet(QPainter& p, const QRectF& r);

/// A white bowl of strained yoghurt seen from a little above; with `tzatziki` the yoghurt
/// is flecked with cucumber and dill, drawn from `random`, and topped with an olive and a
/// drop of oil.
void drawYoghurtBowl(QPainter& p, const QRectF& r, bool tzatziki, std::mt19937* random = nullptr);

} // namespace assetgen

#pragma once

// The one rule that turns the control tables' twips and points into pixels.

#include <QRect>

namespace screens {

/// Twips to pixels at 96 dots per inch, to the nearest pixel.
constexpr int pixels(int twips) {
    return (twips + 7) / 15;
}

/// A rectangle in twips, measured from its container's top-left corner.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

/// The factor by which the screens are drawn, and how lengths and fonts round at it. At 1
/// every length is its table's pixel exactly. Scaled down, each pixel of the table goes to
/// its nearest pixel and a rectangle spans from where its first pixel goes to where its last
/// goes, so neighbours that share a line of pixels at scale 1 (the cells of a grid, whose
/// borders coincide) still share one line, and no control loses more than a pixel of its
/// share; a font takes the whole pixel below, so a text that fits its rectangle at scale 1
/// still fits it.
class Scale {
  public:
    constexpr explicit Scale(double factor = 1) : m_factor(factor) {}

    constexpr double factor() const { return m_factor; }

    /// `twips` in pixels: pixels(twips) at 1, else the nearest pixel to twips × factor / 15.
    int pixels(int twips) const;
    /// `twips` in pixels: from the pixel its first pixel at scale 1 goes to, to the pixel its
    /// last goes to.
    QRect rect(const Rect& twips) const;
    /// The pixel size of a font of `points`: points × 96 / 72 to the nearest pixel at 1,
    /// else times the factor and to the pixel below, but at least one pixel.
    int fontPixels(double points) const;

  private:
    double m_factor;
};

} // namespace screens

#include "screens/kit/scale.h"

#include <algorithm>
#include <cmath>

namespace screens {

int Scale::pixels(int twips) const {
    if (m_factor == 1)
        return screens::pixels(twips);
    return static_cast<int>(std::lround(twips * m_factor / 15));
}

QRect Scale::rect(const Rect& twips) const {
    const int left = pixels(twips.left), top = pixels(twips.top);
    if (m_factor == 1)
        return {left, top, pixels(twips.width), pixels(twips.height)};
    // The last pixel at scale 1 begins one pixel (15 twips) before the far edge. Mapping it,
    // rather than the far edge, keeps a line two neighbours share a single line: mapped
    // edges part it into two lines, side by side, at some scales and not at others.
    return {QPoint(left, top),
            QPoint(pixels(twips.left + twips.width - 15), pixels(twips.top + twips.height - 15))};
}

int Scale::fontPixels(double points) const {
    const double atScale1 = points * 96 / 72;
    if (m_factor == 1)
        return static_cast<int>(std::round(atScale1));
    // A font has at least one pixel, however small the window is drawn.
    return std::max(1, static_cast<int>(std::floor(atScale1 * m_factor)));
}

} // namespace screens

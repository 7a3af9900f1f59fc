#include "screens/kit/colours.h"

#include <algorithm>
#include <cmath>

namespace screens {

double luminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor shadeStandingOut(const QColor& colour, std::initializer_list<QColor> behind, double enough) {
    const auto weakest = [&behind](const QColor& c) {
        double least = 21;
        for (const QColor& b : behind)
            least = std::min(least, contrast(c, b));
        return least;
    };
    if (weakest(colour) >= enough)
        return colour;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    // Step away from the colour's own lightness, both ways at once, and take the nearest
    // shade that stands out; should none, the one that stands out most. The steps are fine
    // enough to find the narrow band of shades between a dark and a light ground.
    constexpr int Steps = 1000;
    QColor best = colour;
    double bestContrast = weakest(colour);
    for (int step = 1; step <= Steps; ++step)
        for (const int way : {-1, 1}) {
            const float shade = lightness + static_cast<float>(way * step) / Steps;
            if (shade < 0 || shade > 1)
                continue;
            // Judged as it is painted, eight bits a channel.
            const QColor candidate =
                QColor::fromRgb(QColor::fromHslF(hue, saturation, shade).rgb());
            const double c = weakest(candidate);
            if (c >= enough)
                return candidate;
            if (c > bestContrast) {
                best = candidate;
                bestContrast = c;
            }
        }
    return best;
}

QColor blackOrWhite(const QColor& ground) {
    const QColor black(Qt::black), white(Qt::white);
    return contrast(black, ground) >= contrast(white, ground) ? black : white;
}

} // namespace screens

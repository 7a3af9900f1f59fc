#pragma once

// The user's regional number format, handed in by the screens so that the
// assessment itself never reads the process locale.

namespace kalozon {

struct NumberFormat {
    char16_t Decimal = u'.'; ///< decimal separator, e.g. ',' on a Greek desktop
    char16_t Group = u',';   ///< group (thousands) separator, e.g. '.' on a Greek desktop
};

inline constexpr NumberFormat PointFormat{u'.', u','};
inline constexpr NumberFormat GreekFormat{u',', u'.'};

} // namespace kalozon

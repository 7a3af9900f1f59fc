#pragma once

#include "core/number_format.h"

namespace kalozon {

/// The separators of an Arabic desktop (ar_EG): U+066B decimal, U+066C group.
inline constexpr NumberFormat ArabicFormat{u'\u066B', u'\u066C'};

} // namespace kalozon

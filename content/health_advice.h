#pragma once

// The advice shown for each body category, looked up by the category's exact label.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kalozon {

struct HealthAdvice {
    std::u16string_view CategoryLabel; ///< key, heading and list entry
    std::u16string_view RiskText;      ///< the risk and what to do
    std::u16string_view DetailText;    ///< the consequences, or the state of health
};

inline constexpr std::size_t AdviceCount = 6;

/// The six entries from the lightest category to the heaviest.
std::span<const HealthAdvice, AdviceCount> HealthAdviceCatalogue();

/// The entry whose label equals `label` character for character, or nullptr.
const HealthAdvice* FindAdvice(std::u16string_view label);

} // namespace kalozon

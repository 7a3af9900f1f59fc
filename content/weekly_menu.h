#pragma once

// A weekly menu: seven days of five meals under a title.

#include <array>
#include <cstddef>
#include <string_view>

namespace kalozon {

enum class Meal { Breakfast, MorningSnack, Lunch, AfternoonSnack, Dinner };

inline constexpr std::size_t DayCount = 7;
inline constexpr std::size_t MealCount = 5;
/// The longest cell text, in UTF-16 code units.
inline constexpr std::size_t MaxCellLength = 67;

struct WeeklyMenu {
    std::u16string_view Title;
    /// Cells[day][meal]; an empty view is a blank cell.
    std::array<std::array<std::u16string_view, MealCount>, DayCount> Cells;
};

} // namespace kalozon

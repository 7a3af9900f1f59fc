#pragma once

// The eleven suggested weekly menus: constant data, looked up by exact title.

#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <string_view>

namespace kalozon {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
enum class Meal { Breakfast, MorningSnack, Lunch, AfternoonSnack, Dinner };

inline constexpr std::size_t DayCount = 7;
inline constexpr std::size_t MealCount = 5;
inline constexpr std::size_t MenuCount = 11;
/// The longest cell text, in UTF-16 code units.
inline constexpr std::size_t MaxCellLength = 67;

struct WeeklyMenu {
    std::u16string_view Title;
    /// Cells[day][meal]; an empty view is a blank cell.
    std::array<std::array<std::u16string_view, MealCount>, DayCount> Cells;

    constexpr std::u16string_view Cell(Weekday day, Meal meal) const {
        return Cells[static_cast<std::size_t>(day)][static_cast<std::size_t>(meal)];
    }
};

/// The addresses of the eleven menus in list order.
std::span<const WeeklyMenu* const, MenuCount> MenuAddresses();

/// The eleven menus in list order, read in place through their addresses.
inline auto MenuCatalogue() {
    return MenuAddresses() |
           std::views::transform([](const WeeklyMenu* menu) -> const WeeklyMenu& { return *menu; });
}

/// The eleven titles in list order; the fifth character of each is the Latin "Y".
std::array<std::u16string_view, MenuCount> Titles();

/// The menu whose title equals `title` code unit for code unit, or nullptr.
const WeeklyMenu* FindMenu(std::u16string_view title);

} // namespace kalozon

#pragma once

// The eleven suggested weekly menus: constant data, looked up by exact title.

#include <array>
#include <cstddef>
#include <iterator>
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

/// The eleven menus in list order, read in place through their addresses. (A hand-made
/// view rather than std::views::transform, which clang 14 cannot compile with libstdc++ 12.)
class MenuList {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = WeeklyMenu;
        using difference_type = std::ptrdiff_t;
        using pointer = const WeeklyMenu*;
        using reference = const WeeklyMenu&;

        constexpr Iterator() = default;
        constexpr explicit Iterator(const WeeklyMenu* const* at) : m_at(at) {}
        constexpr const WeeklyMenu& operator*() const { return **m_at; }
        constexpr const WeeklyMenu* operator->() const { return *m_at; }
        constexpr Iterator& operator++() {
            ++m_at;
            return *this;
        }
        constexpr Iterator operator++(int) {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        constexpr bool operator==(const Iterator&) const = default;

      private:
        const WeeklyMenu* const* m_at = nullptr;
    };

    constexpr explicit MenuList(std::span<const WeeklyMenu* const, MenuCount> menus)
        : m_menus(menus) {}
    constexpr Iterator begin() const { return Iterator(m_menus.data()); }
    constexpr Iterator end() const { return Iterator(m_menus.data() + MenuCount); }
    static constexpr std::size_t size() { return MenuCount; }
    constexpr const WeeklyMenu& operator[](std::size_t i) const { return *m_menus[i]; }

  private:
    std::span<const WeeklyMenu* const, MenuCount> m_menus;
};

inline MenuList MenuCatalogue() {
    return MenuList(MenuAddresses());
}

/// The eleven titles in list order; the fifth character of each is the Latin "Y".
std::array<std::u16string_view, MenuCount> Titles();

/// The menu whose title equals `title` code unit for code unit, or nullptr.
const WeeklyMenu* FindMenu(std::u16string_view title);

} // namespace kalozon

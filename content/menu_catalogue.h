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

    /// The text of the cell of `day` and `meal`, empty when the cell is blank.
    constexpr std::u16string_view Cell(Weekday day, Meal meal) const {
        return Cells[static_cast<std::size_t>(day)][static_cast<std::size_t>(meal)];
    }
};

/// The eleven menus in list order, read in place through a table of their addresses. (A
/// hand-made view rather than std::views::transform, which clang 14 cannot compile with
/// libstdc++ 12.)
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
        /// The menu at this place in the list.
        constexpr const WeeklyMenu& operator*() const { return **m_at; }
        /// The address of the menu at this place in the list.
        constexpr const WeeklyMenu* operator->() const { return *m_at; }
        /// This iterator, moved on to the next menu.
        constexpr Iterator& operator++() {
            ++m_at;
            return *this;
        }
        /// A copy of this iterator from before it moved on to the next menu.
        constexpr Iterator operator++(int) {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        /// True when both stand at the same place of the same list.
        constexpr bool operator==(const Iterator&) const = default;

      private:
        const WeeklyMenu* const* m_at = nullptr;
    };

    /// The first menu's place.
    constexpr Iterator begin() const { return Iterator(m_menus.data()); }
    /// The place after the last menu.
    constexpr Iterator end() const { return Iterator(m_menus.data() + MenuCount); }
    /// The number of menus, eleven.
    static constexpr std::size_t size() { return MenuCount; }
    /// The menu at place `i` of the list, counted from 0.
    constexpr const WeeklyMenu& operator[](std::size_t i) const { return *m_menus[i]; }

  private:
    friend MenuList MenuCatalogue();
    constexpr explicit MenuList(std::span<const WeeklyMenu* const, MenuCount> menus)
        : m_menus(menus) {}

    std::span<const WeeklyMenu* const, MenuCount> m_menus;
};

/// The eleven menus in list order; the fifth character of each title is the Latin "Y".
MenuList MenuCatalogue();

/// The menu whose title equals `title` code unit for code unit, or nullptr.
const WeeklyMenu* FindMenu(std::u16string_view title);

} // namespace kalozon

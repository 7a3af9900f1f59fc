#pragma once

// The eleven suggested weekly menus: constant data, looked up by exact title.

#include "content/weekly_menu.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kalozon {

inline constexpr std::size_t MenuCount = 11;

/// The eleven menus in list order; the fifth character of each title is the Latin "Y".
const std::array<WeeklyMenu, MenuCount>& MenuCatalogue();

/// The menu whose title equals `title` code unit for code unit, or nullptr.
const WeeklyMenu* FindMenu(std::u16string_view title);

} // namespace kalozon

#pragma once

// The program's seven screens, listed once. The shell creates a screen from its row here, and
// the tests, the benchmarks and the tools walk the screens through this table. A new screen
// needs its own files, one ScreenId, one row and its line in the build.

#include "screens/controls.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace screens {

class Screen;
class Shell;

enum class ScreenId { Form1, Form2, Form3, Form4, Form5, Form6, Form7 };

inline constexpr std::size_t ScreenCount = 7;

/// The position of `id` in the screen table.
constexpr std::size_t indexOf(ScreenId id) {
    return static_cast<std::size_t>(id);
}

/// One row of the screen table.
struct ScreenEntry {
    ScreenId id;
    std::u16string_view name;  ///< the screen's name, "Form1" … "Form7"
    Screen* (*create)(Shell&); ///< builds the screen; its load step runs then
    ControlTable (*table)();   ///< the screen's control table
};

/// Every screen, in ScreenId order.
const std::array<ScreenEntry, ScreenCount>& screenTable();

/// The row of `id`.
inline const ScreenEntry& entryOf(ScreenId id) {
    return screenTable()[indexOf(id)];
}

} // namespace screens

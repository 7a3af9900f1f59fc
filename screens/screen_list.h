#pragma once

// The program's seven screens, listed once. The shell creates a screen from its row here, and
// the tests, the benchmarks and the tools walk the screens through this table. A new screen
// needs its own files, one ScreenId, one row and its line in the build.

#include "screens/controls.h"

#include <array>
#include <cstddef>
#include <span>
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

/// A way on from a screen: the control that takes it and the screen it leads to. An exit
/// button leads to the credits once the exit question is answered OK.
struct Way {
    std::u16string_view control;
    ScreenId to;
};

/// One row of the screen table.
struct ScreenEntry {
    ScreenId id;
    std::u16string_view name;  ///< the screen's name, "Form1" … "Form7"
    Screen* (*create)(Shell&); ///< builds the screen; its load step runs then
    ControlTable (*table)();   ///< the screen's control table
    std::span<const Way> ways; ///< every move the screen's controls make
    bool exits;                ///< has an exit button; the frame's close asks the exit question
};

/// Every screen, in ScreenId order.
const std::array<ScreenEntry, ScreenCount>& screenTable();

/// The row of `id`.
inline const ScreenEntry& entryOf(ScreenId id) {
    return screenTable()[indexOf(id)];
}

} // namespace screens

#pragma once

// The program's seven pages, listed once: the one place that knows every page. The frame
// creates a page from its row here, and the tests, the benchmarks and the tools walk the pages
// through this table. A new page needs its own files, one ScreenId, one row and its line in
// the build.

#include "screens/kit/controls.h"
#include "screens/kit/picture_sizes.h"
#include "screens/pages/screen_id.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace screens {

class Host;
class Screen;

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
    Screen* (*create)(Host&);  ///< builds the screen; its load step runs then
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

/// The page `Form<number>`, number from 1 to 7; any other number stops the program with a
/// message.
ScreenId screenNumbered(int number);

} // namespace screens

namespace pictures {

/// The pictures that the program's pages show.
ShownPictures picturesShown();

} // namespace pictures

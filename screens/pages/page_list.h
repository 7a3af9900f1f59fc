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
#include <string_view>

namespace screens {

class Host;
class Screen;

/// One row of the screen table.
struct ScreenEntry {
    ScreenId id;
    std::u16string_view name; ///< the screen's name, "Form1" … "Form7"
    Screen* (*create)(Host&); ///< builds the screen, once
    ControlTable (*table)();  ///< the screen's control table
};

/// Every screen, in ScreenId order.
const std::array<ScreenEntry, ScreenCount>& screenTable();

/// The row of `id`.
inline const ScreenEntry& entryOf(ScreenId id) {
    return screenTable()[indexOf(id)];
}

} // namespace screens

namespace pictures {

/// The pictures that the program's pages show.
ShownPictures picturesShown();

} // namespace pictures

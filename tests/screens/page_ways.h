#pragma once

// Every move the pages' controls make, as a table the tests walk: which control of which page
// leads to which page, and which pages ask the exit question when the frame is closed. Each
// page makes its moves by its own connects, next to the handler that runs them; this table
// states them a second time, on purpose, so that a test can hold the program to it.

#include "screens/pages/screen_id.h"

#include <array>
#include <span>
#include <string_view>

namespace testing_support {

using screens::ScreenId;

/// A way on from a page: the control that takes it and the page it leads to. An exit button
/// leads to the credits once the exit question is answered OK.
struct WayOn {
    std::u16string_view control;
    ScreenId to;
};

/// The ways on from one page.
struct PageWays {
    std::span<const WayOn> ways; ///< every move the page's controls make
    bool exits;                  ///< has an exit button; the frame's close asks the exit question
};

namespace ways {
inline constexpr WayOn Form1[] = {{u"Command1", ScreenId::Form2}, {u"Command2", ScreenId::Form7}};
inline constexpr WayOn Form2[] = {{u"Command1", ScreenId::Form3}, {u"Command4", ScreenId::Form7}};
inline constexpr WayOn Form3[] = {{u"Command1", ScreenId::Form2},
                                  {u"Command2", ScreenId::Form7},
                                  {u"Command3", ScreenId::Form4},
                                  {u"Command4", ScreenId::Form5}};
inline constexpr WayOn Form4[] = {
    {u"Combo1", ScreenId::Form6}, {u"Command2", ScreenId::Form3}, {u"Command3", ScreenId::Form7}};
inline constexpr WayOn Form5[] = {{u"Command2", ScreenId::Form3}, {u"Command3", ScreenId::Form7}};
inline constexpr WayOn Form6[] = {{u"Command2", ScreenId::Form4}, {u"Command3", ScreenId::Form7}};
} // namespace ways

/// Every page's ways, in ScreenId order. The credits have no way on: their end button ends
/// the program.
inline constexpr std::array<PageWays, screens::ScreenCount> PageWayTable{{
    {ways::Form1, true},
    {ways::Form2, true},
    {ways::Form3, true},
    {ways::Form4, true},
    {ways::Form5, true},
    {ways::Form6, true},
    {{}, false},
}};

/// The ways on from the page `id`.
constexpr const PageWays& waysOf(ScreenId id) {
    return PageWayTable[screens::indexOf(id)];
}

} // namespace testing_support

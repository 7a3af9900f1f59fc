#pragma once

// What each level of physical activity means, in the words of the data-entry screen's legend.

#include <array>
#include <string_view>

namespace kalozon {

/// Levels 1 to 5, lowest first: what a person at that level does.
inline constexpr std::array<std::u16string_view, 5> ActivityMeanings{
    u"γυμνάζεστε ελάχιστα ή καθόλου",
    u"γυμνάζεστε ελαφριά 1-3 φορές την εβδομάδα",
    u"γυμνάζεστε μέτρια 3 - 5 φορές την εβδομάδα",
    u"γυμνάζεστε σκληρά 6 - 7 φορές την εβδομάδα",
    u"είστε αθλητής/ρια ή υπερβολικά δραστήριος/α",
};

} // namespace kalozon

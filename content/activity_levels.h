#pragma once

// The levels of physical activity in the words of the data-entry page's legend, which shows
// beside the activity box: the legend's pieces are the one place these words are written.

#include <array>
#include <cstddef>
#include <string_view>

namespace kalozon {

/// One piece of the legend: the run of blanks before it in the label's caption, then its text.
/// The runs of blanks were meant to start each piece on a line of its own by word wrapping.
struct LegendLine {
    std::size_t Blanks;
    std::u16string_view Text;
};

/// The legend's heading, then levels 1 to 5, lowest first.
inline constexpr std::array<LegendLine, 6> ActivityLegend{{
    {25, u"ΤΙΜΕΣ ΔΡΑΣΤΗΡΙΟΤΗΤΑΣ"},
    {34, u"1 : αν γυμνάζεστε ελάχιστα ή καθόλου,"},
    {34, u"2 : αν γυμνάζεστε ελαφριά 1-3 φορές την εβδομάδα,"},
    {8, u"3 :  αν γυμνάζεστε μέτρια 3 - 5 φορές την εβδομάδα"},
    {9, u"4 :  αν γυμνάζεστε σκληρά 6 - 7 φορές την εβδομάδα"},
    {7, u"5 :  αν είστε αθλητής/ρια ή υπερβολικά δραστήριος/α "},
}};

namespace detail {
// What a level's piece of the legend says the person does: the words after its "αν ", without
// the comma or blank that ends the piece.
constexpr std::u16string_view meaningOf(std::u16string_view piece) {
    constexpr std::u16string_view If = u"αν ";
    piece.remove_prefix(piece.find(If) + If.size());
    while (piece.back() == u',' || piece.back() == u' ')
        piece.remove_suffix(1);
    return piece;
}

constexpr std::array<std::u16string_view, 5> meanings() {
    std::array<std::u16string_view, 5> all{};
    for (std::size_t level = 0; level < all.size(); ++level)
        all[level] = meaningOf(ActivityLegend[level + 1].Text);
    return all;
}
} // namespace detail

/// Levels 1 to 5, lowest first: what a person at that level does.
inline constexpr std::array<std::u16string_view, 5> ActivityMeanings = detail::meanings();

} // namespace kalozon

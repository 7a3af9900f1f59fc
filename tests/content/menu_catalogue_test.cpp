/*
 * Checks the weekly menu catalogue: its titles and their order, and exact lookup by title through
 * FindMenu. It also checks that every cell is filled and within MaxCellLength, that no two days of
 * a menu match, and that odd spellings are kept as written.
 */
#include "content/menu_catalogue.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace kalozon {
namespace {

using testcases::PrintTo;

TEST(MenuCatalogue, TitlesInListOrder) {
    const auto& menus = MenuCatalogue();
    EXPECT_EQ(menus[0].Title, u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ");
    EXPECT_EQ(menus[6].Title, u"ΜΕΝΟY ΓΙΑ ΔΙΑΒΗΤΙΚΟΥΣ");
    // The last title is read through size() - 1, so a menu added after it changes what this line
    // expects.
    EXPECT_EQ(menus[menus.size() - 1].Title, u"ΜΕΝΟY ΓΙΑ ΓΑΣΤΡΙΤΙΔΑ");
    for (const WeeklyMenu& menu : menus)
        EXPECT_EQ(menu.Title[4], u'Y') << "the fifth character is the Latin Y";
}

TEST(MenuCatalogue, EveryTitleFindsItsOwnMenu) {
    for (const WeeklyMenu& menu : MenuCatalogue())
        EXPECT_EQ(FindMenu(menu.Title), &menu);
}

TEST(MenuCatalogue, LookupIsExact) {
    for (const std::u16string_view text :
         {u"ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ" /* Greek upsilon */, u" ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ",
          u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ ", u"μενοy 1000 θερμιδων", u"ΕΠΙΛΕΞΤΕ ΜΕΝΟΥ", u"", u"ΜΕΝΟY 1000"})
        EXPECT_EQ(FindMenu(text), nullptr);
}

TEST(MenuCatalogue, CellsAreFilledAndShort) {
    for (const WeeklyMenu& menu : MenuCatalogue()) {
        // Only the 1000-calorie menu leaves cells empty: its afternoon snack, every day. Every
        // other cell must hold text.
        const bool thousand = menu.Title == u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ";
        for (const auto& day : menu.Cells) {
            for (std::size_t meal = 0; meal < MealCount; ++meal) {
                const bool blank =
                    thousand && meal == static_cast<std::size_t>(Meal::AfternoonSnack);
                EXPECT_EQ(day[meal].empty(), blank);
                EXPECT_LE(day[meal].size(), MaxCellLength);
            }
        }
    }
}

TEST(MenuCatalogue, NoDayIsACopyOfAnother) {
    // Days are compared pairwise within one menu only; two menus may still share a day.
    for (const WeeklyMenu& menu : MenuCatalogue())
        for (std::size_t a = 0; a < DayCount; ++a)
            for (std::size_t b = a + 1; b < DayCount; ++b)
                EXPECT_NE(menu.Cells[a], menu.Cells[b]);
}

// The menus are shown as they are written, spellings a tidy-up would change included: the
// Wednesday and Friday grapefruit of the 1000-calorie menu are spelt two ways, and the
// vegetarian Wednesday dinner has no blank after its first comma.
TEST(MenuCatalogue, SpellingsAsWritten) {
    const auto& menus = MenuCatalogue();
    const auto cell = [&menus](std::size_t menu, std::size_t day, Meal meal) {
        return menus[menu].Cells[day][static_cast<std::size_t>(meal)];
    };
    EXPECT_EQ(cell(0, 2, Meal::MorningSnack), u"Γκρεϊπ φρουτ");
    EXPECT_EQ(cell(0, 4, Meal::MorningSnack), u"Γκρέιπ φρουτ");
    EXPECT_EQ(cell(9, 2, Meal::Dinner), u"Σαλάτα με αυγό,ελιές, μαύρο ψωμί");
}

} // namespace
} // namespace kalozon

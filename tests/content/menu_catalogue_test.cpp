#include "content/menu_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace kalozon {
namespace {

TEST(MenuCatalogue, TitlesInListOrder) {
    const auto titles = Titles();
    EXPECT_EQ(titles.front(), u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ");
    EXPECT_EQ(titles[6], u"ΜΕΝΟY ΓΙΑ ΔΙΑΒΗΤΙΚΟΥΣ");
    EXPECT_EQ(titles.back(), u"ΜΕΝΟY ΓΙΑ ΓΑΣΤΡΙΤΙΔΑ");
    for (const auto title : titles)
        EXPECT_EQ(title[4], u'Y') << "the fifth character is the Latin Y";
}

TEST(MenuCatalogue, EveryTitleFindsItsOwnMenu) {
    for (const auto title : Titles()) {
        const WeeklyMenu* menu = FindMenu(title);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Title, title);
    }
}

TEST(MenuCatalogue, LookupIsExact) {
    for (const std::u16string_view text :
         {u"ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ" /* Greek upsilon */, u" ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ",
          u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ ", u"μενοy 1000 θερμιδων", u"ΕΠΙΛΕΞΤΕ ΜΕΝΟΥ", u"", u"ΜΕΝΟY 1000"})
        EXPECT_EQ(FindMenu(text), nullptr);
}

TEST(MenuCatalogue, CellsAreFilledAndShort) {
    for (const WeeklyMenu& menu : MenuCatalogue()) {
        const bool thousand = menu.Title == u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ";
        std::set<std::u16string_view> cellsOfTheWeek;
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
    for (const WeeklyMenu& menu : MenuCatalogue())
        for (std::size_t a = 0; a < DayCount; ++a)
            for (std::size_t b = a + 1; b < DayCount; ++b)
                EXPECT_NE(menu.Cells[a], menu.Cells[b]);
}

TEST(MenuCatalogue, CellsKeepTheirExactSpelling) {
    const WeeklyMenu& thousand = *FindMenu(u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ");
    EXPECT_EQ(thousand.Cell(Weekday::Wednesday, Meal::MorningSnack), u"Γκρεϊπ φρουτ");
    EXPECT_EQ(thousand.Cell(Weekday::Friday, Meal::MorningSnack), u"Γκρέιπ φρουτ");
    const WeeklyMenu& vegetarian = *FindMenu(u"ΜΕΝΟY ΓΙΑ ΧΟΡΤΟΦΑΓΟΥΣ");
    EXPECT_EQ(vegetarian.Cell(Weekday::Wednesday, Meal::Dinner),
              u"Σαλάτα με αυγό,ελιές, μαύρο ψωμί");
    EXPECT_EQ(vegetarian.Cell(Weekday::Sunday, Meal::Dinner), u"Φασολάδα, σαλάτα");
}

} // namespace
} // namespace kalozon

#include "content/menu_catalogue.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace kalozon {
namespace {

using testcases::PrintTo;

TEST(MenuCatalogue, TitlesInListOrder) {
    const auto& menus = MenuCatalogue();
    EXPECT_EQ(menus[0].Title, u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ");
    EXPECT_EQ(menus[6].Title, u"ΜΕΝΟY ΓΙΑ ΔΙΑΒΗΤΙΚΟΥΣ");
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
    for (const WeeklyMenu& menu : MenuCatalogue())
        for (std::size_t a = 0; a < DayCount; ++a)
            for (std::size_t b = a + 1; b < DayCount; ++b)
                EXPECT_NE(menu.Cells[a], menu.Cells[b]);
}

// The three menus whose whole text is quoted, every cell written out here on its own, so that a
// change to any one cell shows. The spellings are theirs: the Wednesday and Friday grapefruit
// of the 1000-calorie menu are spelt two ways, and the vegetarian Wednesday dinner has no blank
// after its first comma.
struct QuotedMenu {
    const char* name;
    std::size_t position; // in the list, counted from 0
    std::u16string_view title;
    std::array<std::array<std::u16string_view, MealCount>, DayCount> cells;
};

const QuotedMenu QuotedMenus[] = {
    {"ThousandCalories",
     0,
     u"ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ",
     {{
         {u"Πλήρες Γάλα", u"Πορτοκάλι", u"Καρότα, τυρί, μαύρο ψωμί", u"",
          u"Μαρούλι, φακές, μαύρο ψωμί"},
         {u"Μανταρίνια", u"Πλήρες γιαούρτι", u"Μανιτάρια, μοσχάρι, μαύρο ψωμί", u"",
          u"Κουνουπίδι με λάδι, ρύζι"},
         {u"Πλήρες γιαούρτι", u"Γκρεϊπ φρουτ", u"Αγγινάρες, μαύρο ψωμί", u"",
          u"Λάχανο, αυγό, μαύρο ψωμί"},
         {u"Πορτοκάλι", u"Μήλο", u"Φασολάκια, κοτόπουλο, μαύρο ψωμί", u"",
          u"Μαρούλι, λάδι, μαύρο ψωμί"},
         {u"Πλήρες γιαούρτι", u"Γκρέιπ φρουτ", u"Ραδίκια, φέτα, μαύρο ψωμί", u"",
          u"Παντζάρια, ζυμαρικά"},
         {u"Αχλάδι", u"Μήλο", u"Ψάρι", u"", u"Λάχανο, αυγό, μαύρο ψωμί"},
         {u"Πλήρες Γάλα", u"Πορτοκάλι", u"Αρακάς, μαύρο ψωμί", u"", u"Καρότα, τυρί, μαύρο ψωμί"},
     }}},
    {"ForDiabetics",
     6,
     u"ΜΕΝΟY ΓΙΑ ΔΙΑΒΗΤΙΚΟΥΣ",
     {{
         {u"Χυμός λεμονιού, Φρούτα εποχής", u"Γιαούρτι",
          u"Ωμά λαχανικά, μυζήθρα, κρεμμύδια στον ατμό", u"Φρούτα",
          u"Ωμά λαχανικά, αυγό, μαύρο ψωμί"},
         {u"Φρούτα εποχής", u"Καφές με νιφάδες κριθαριού",
          u"Ωμά λαχανικά, ανθότυρο, πατάτες στον ατμό", u"Φρούτα εποχής",
          u"Σαλάτα με καρύδια, μαύρο ψωμί"},
         {u"Χυμός λεμονιού, Φρούτα εποχής", u"Γιαούρτι", u"Ωμά λαχανικά, ρύζι με μανιτάρια",
          u"Γιαούρτι", u"Ωμά λαχανικά, κολοκυθάκια, αχλάδι"},
         {u"Χυμός λεμονιού, Φρούτα εποχής", u"Τσάι με νιφάδες δημητριακών",
          u"Σαλάτα με μανιτάρια και τυρί", u"Γιαούρτι", u"Ωμά λαχανικά, ομελέτα με σπανάκι"},
         {u"Χυμός λεμονιού, Φρούτα εποχής", u"Γιαούρτι", u"Ωμά λαχανικά, τάρτα με κρεμμύδια",
          u"Φρούτα", u"Ωμά λαχανικά, με αμύγδαλα, μαύρο ψωμί"},
         {u"Χυμός λεμονιού, Φρούτα εποχής", u"Καφές με νιφάδες κριθαριού", u"Ωμά λαχανικά, φέτα",
          u"Γιαούρτι", u"Ωμά λαχανικά, αυγό, μαύρο ψωμί"},
         {u"Χυμός λεμονιού, Φρούτα εποχής", u"Γιαούρτι", u"Ωμά λαχανικά, μαύρο ψωμί με μαγιονέζα",
          u"Φρούτα", u"Ωμά λαχανικά, τυριά"},
     }}},
    {"ForVegetarians",
     9,
     u"ΜΕΝΟY ΓΙΑ ΧΟΡΤΟΦΑΓΟΥΣ",
     {{
         {u"Καφές από κριθάρι, φρουτοσαλάτα", u"Μαύρο ψωμί με μέλι",
          u"Σαλάτα με μήλα, τυρί, ψωμί, σπανάκι", u"Γιαούρτι με βερίκοκα",
          u"Αγγουροσαλάτα, πατατοκεφτέδες"},
         {u"Τσάι, μαύρο ψωμί με μαρμελάδα", u"Χυμός φράουλας", u"Ντομάτες φούρνου, ρύζι, τυρί",
          u"Γάλα", u"Αρακάς, φασολάκια, μαύρο ψωμί"},
         {u"Πεπόνι", u"Γάλα", u"Χορτόσουπα, μαύρο ψωμί", u"Τσάι με παξιμάδια",
          u"Σαλάτα με αυγό,ελιές, μαύρο ψωμί"},
         {u"Γιαούρτι με δημητριακά", u"Φρούτο εποχής", u"Ραδίκια με τυρί, μαύρο ψωμί",
          u"Μαύρο ψωμί με μέλι", u"Λαχανικά, λαζάνια, ρεβίθια"},
         {u"Γάλα, παξιμάδια με σταφίδες", u"Χυμός Γκρέιπ φρουτ",
          u"Σπανάκι, μακαρόνια με σάλτσα, μαύρο ψωμί", u"Χυμός ανανά",
          u"Αγγουροσαλάτα, τζατζίκι, μηλόπιτα"},
         {u"Μαύρο ψωμί με βούτυρο και καρύδια", u"Φράουλες με κρέμα γάλακτος",
          u"Σαλάτα, μαύρο ψωμί", u"Παγωτό φρούτου", u"Αυγά με ντομάτες, μαύρο ψωμί, μήλα"},
         {u"Μήλα, αμύγδαλα", u"Γιαούρτι", u"Σαλάτα ραπανάκια, ρύζι, μαύρο ψωμί",
          u"Φρέσκος ντοματοχυμός", u"Φασολάδα, σαλάτα"},
     }}},
};

class QuotedMenuTest : public testing::TestWithParam<QuotedMenu> {};

TEST_P(QuotedMenuTest, EveryCellAsWritten) {
    const QuotedMenu& expected = GetParam();
    const WeeklyMenu& menu = MenuCatalogue()[expected.position];
    EXPECT_EQ(menu.Title, expected.title);
    EXPECT_EQ(FindMenu(expected.title), &menu);
    for (std::size_t day = 0; day < DayCount; ++day)
        for (std::size_t meal = 0; meal < MealCount; ++meal)
            EXPECT_EQ(menu.Cells[day][meal], expected.cells[day][meal])
                << "day " << day + 1 << ", meal " << meal + 1;
}

INSTANTIATE_TEST_SUITE_P(Quoted, QuotedMenuTest, testing::ValuesIn(QuotedMenus), CaseName);

} // namespace
} // namespace kalozon

/*
 * Checks the health advice catalogue. It must hold one entry per body category, in category order,
 * and each entry must be found by FindAdvice from its category's exact Label, with null for any
 * other text. Both texts of every entry must end with a full stop, and two groups of categories
 * must share a text that no category outside the group shows.
 */
#include "content/health_advice.h"

#include "core/health_results.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kalozon {
namespace {

using testcases::PrintTo;

TEST(HealthAdvice, OneEntryPerCategoryInOrder) {
    const auto catalogue = HealthAdviceCatalogue();
    // FindAdvice returning this very entry means no earlier entry carries the same label.
    for (std::size_t i = 0; i < AdviceCount; ++i) {
        EXPECT_EQ(catalogue[i].CategoryLabel, Label(BodyCategories[i]));
        EXPECT_EQ(FindAdvice(catalogue[i].CategoryLabel), &catalogue[i]);
    }
}

// What the health page shows for a body type is never cut short: both of its texts end
// where their last sentence ends.
TEST(HealthAdvice, EveryTextEndsWithItsLastSentence) {
    for (const HealthAdvice& advice : HealthAdviceCatalogue())
        for (std::u16string_view text : {advice.RiskText, advice.DetailText}) {
            // Trailing spaces are trimmed first, so a text of spaces only fails the ASSERT rather
            // than the full-stop check.
            while (!text.empty() && text.back() == u' ')
                text.remove_suffix(1);
            ASSERT_FALSE(text.empty()) << testing::PrintToString(advice.CategoryLabel);
            EXPECT_EQ(text.back(), u'.') << testing::PrintToString(advice.CategoryLabel);
        }
}

// Categories that are shown the same text: every one of a group shows it, code unit for code
// unit, and no category outside the group does.
enum class Part { Risk, Detail };

struct SharedCase {
    const char* name;
    Part part;
    std::vector<BodyCategory> categories;
};

class SharedTextTest : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedTextTest, SameTextForTheGroupOnly) {
    const SharedCase& c = GetParam();
    // Every category must have an entry before `shown` dereferences the lookup; the ASSERT ends
    // the test otherwise.
    for (const BodyCategory category : BodyCategories)
        ASSERT_NE(FindAdvice(Label(category)), nullptr)
            << "no advice is filed under " << testing::PrintToString(Label(category));
    const auto shown = [&c](BodyCategory category) {
        const HealthAdvice* advice = FindAdvice(Label(category));
        return c.part == Part::Risk ? advice->RiskText : advice->DetailText;
    };
    // The group's first category supplies the text the others are compared with.
    const std::u16string_view text = shown(c.categories.front());
    for (const BodyCategory category : BodyCategories) {
        const bool inGroup =
            std::find(c.categories.begin(), c.categories.end(), category) != c.categories.end();
        // For the Risk group, for example, Overweight and MildlyObese must match, and every other
        // category must differ.
        if (inGroup)
            EXPECT_EQ(shown(category), text) << testing::PrintToString(Label(category));
        else
            EXPECT_NE(shown(category), text) << testing::PrintToString(Label(category));
    }
}

using enum BodyCategory;

INSTANTIATE_TEST_SUITE_P(Groups, SharedTextTest,
                         testing::Values(SharedCase{"OverweightRiskIsAlsoTheMildlyObeses",
                                                    Part::Risk,
                                                    {Overweight, MildlyObese}},
                                         SharedCase{"ObesityConsequencesForTheThreeObeseCategories",
                                                    Part::Detail,
                                                    {MildlyObese, Obese, SeverelyObese}}),
                         CaseName);

// The label resolves to index 4, the fifth entry of the catalogue.
TEST(HealthAdvice, ObeseIsItsOwnEntry) {
    const HealthAdvice* obese = FindAdvice(u"ΠΑΧΥΣΑΡΚΟΣ");
    ASSERT_NE(obese, nullptr);
    EXPECT_EQ(obese, &HealthAdviceCatalogue()[4]);
}

TEST(HealthAdvice, LookupIsExact) {
    // There is no case or accent folding, no trimming and no prefix match: lower case, title case,
    // a blank at either end, the empty text, a prefix and an unrelated label all find nothing.
    for (const std::u16string_view text : {u"παχυσαρκος", u"Παχύσαρκος", u" ΠΑΧΥΣΑΡΚΟΣ",
                                           u"ΠΑΧΥΣΑΡΚΟΣ ", u"", u"ΠΑΧΥ", u"ΕΠΙΛΕΞΤΕ ΤΥΠΟ ΣΩΜΑΤΟΣ"})
        EXPECT_EQ(FindAdvice(text), nullptr);
}

} // namespace
} // namespace kalozon

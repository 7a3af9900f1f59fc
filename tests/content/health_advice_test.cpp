#include "content/health_advice.h"

#include "core/health_results.h"

#include <gtest/gtest.h>

namespace kalozon {
namespace {

TEST(HealthAdvice, OneEntryPerCategoryInOrder) {
    const auto catalogue = HealthAdviceCatalogue();
    for (std::size_t i = 0; i < AdviceCount; ++i) {
        EXPECT_EQ(catalogue[i].CategoryLabel, Label(BodyCategories[i]));
        EXPECT_EQ(FindAdvice(catalogue[i].CategoryLabel), &catalogue[i]);
    }
}

TEST(HealthAdvice, TextLengthsAsWritten) {
    const auto c = HealthAdviceCatalogue();
    const std::size_t risk[] = {90, 113, 115, 115, 129, 156};
    const std::size_t detail[] = {317, 76, 113, 521, 521, 521};
    for (std::size_t i = 0; i < AdviceCount; ++i) {
        EXPECT_EQ(c[i].RiskText.size(), risk[i]) << i;
        EXPECT_EQ(c[i].DetailText.size(), detail[i]) << i;
    }
    EXPECT_EQ(c[1].RiskText.back(), u' ');
    EXPECT_EQ(c[2].RiskText.back(), u' ');
}

TEST(HealthAdvice, SharedTextsAreStoredOnce) {
    const auto c = HealthAdviceCatalogue();
    EXPECT_EQ(c[3].RiskText.data(), c[2].RiskText.data());
    EXPECT_EQ(c[4].DetailText.data(), c[3].DetailText.data());
    EXPECT_EQ(c[5].DetailText.data(), c[3].DetailText.data());
}

TEST(HealthAdvice, ObeseIsItsOwnEntry) {
    const HealthAdvice* obese = FindAdvice(u"ΠΑΧΥΣΑΡΚΟΣ");
    ASSERT_NE(obese, nullptr);
    EXPECT_EQ(obese, &HealthAdviceCatalogue()[4]);
}

TEST(HealthAdvice, LookupIsExact) {
    for (const std::u16string_view text : {u"παχυσαρκος", u"Παχύσαρκος", u" ΠΑΧΥΣΑΡΚΟΣ",
                                           u"ΠΑΧΥΣΑΡΚΟΣ ", u"", u"ΠΑΧΥ", u"ΕΠΙΛΕΞΤΕ ΤΥΠΟ ΣΩΜΑΤΟΣ"})
        EXPECT_EQ(FindAdvice(text), nullptr);
}

} // namespace
} // namespace kalozon

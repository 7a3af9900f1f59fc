#include "core/health_results.h"

#include "case_name.h"

#include <gtest/gtest.h>

namespace kalozon {
namespace {

using testcases::PrintTo;

HealthResults compute(std::u16string_view weight, std::u16string_view height,
                      std::u16string_view age, std::u16string_view activity,
                      std::u16string_view sex) {
    return ComputeHealthResults(ReadPersonalData(weight, height, age, activity, sex));
}

TEST(WorkedExamples, ManOf70kg175cm) {
    const auto lines = ComposeResultLines(compute(u"70", u"175", u"30", u"2", SexMan), GreekFormat);
    EXPECT_EQ(lines[0],
              u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22,9 με βάση τα στοιχεία σας.");
    EXPECT_EQ(lines[1], u"2: Το σώμα σας χαρακτηρίζεται :  ΦΥΣΙΟΛΟΓΙΚΟΣ.");
    EXPECT_EQ(lines[2], u"3: Το ιδανικό βάρος για σας είναι : 74  κιλά.");
    EXPECT_EQ(lines[3], u"4: Το ελάχιστο ιδανικό βάρος για σας είναι : 67 κιλά.");
    EXPECT_EQ(lines[4], u"5: Το μέγιστο ιδανικό βάρος για σας είναι : 81  κιλά.");
    EXPECT_EQ(lines[5], u"6: Θα πρέπει να καταναλώνετε περίπου : 2407 θερμίδες κάθε μέρα.  ");
}

TEST(WorkedExamples, WomanOf60kg165cm) {
    const HealthResults r = compute(u"60", u"165", u"25", u"3", SexWoman);
    EXPECT_DOUBLE_EQ(r.Bmi, 22);
    EXPECT_EQ(r.Category, BodyCategory::Normal);
    EXPECT_EQ(r.IdealWeight, 60);
    EXPECT_EQ(r.MaxIdealWeight, 66);
    EXPECT_EQ(r.MinIdealWeight, 54);
    EXPECT_EQ(r.DailyCalories, 2186);
    const auto lines = ComposeResultLines(r, PointFormat);
    EXPECT_EQ(lines[0], u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22 με βάση τα στοιχεία σας.");
    EXPECT_EQ(lines[5], u"6: Θα πρέπει να καταναλώνετε περίπου : 2186 θερμίδες κάθε μέρα.  ");
}

TEST(ResultLines, DecimalSeparatorFollowsTheFormat) {
    const HealthResults r = compute(u"70", u"175", u"30", u"2", SexMan);
    EXPECT_EQ(ComposeResultLines(r, PointFormat)[0],
              u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22.9 με βάση τα στοιχεία σας.");
    EXPECT_EQ(FormatNumber(18.25, GreekFormat), u"18,25");
    EXPECT_EQ(FormatNumber(2407, GreekFormat), u"2407");
}

struct CategoryCase {
    const char* name;
    std::u16string_view weight; // at 200 cm, so the index is weight / 4
    double bmi;
    BodyCategory category;
};

class CategoryTest : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryTest, LowerBoundBelongsToItsBand) {
    const HealthResults r = compute(GetParam().weight, u"200", u"30", u"2", SexMan);
    EXPECT_DOUBLE_EQ(r.Bmi, GetParam().bmi);
    EXPECT_EQ(r.Category, GetParam().category);
}

INSTANTIATE_TEST_SUITE_P(
    At200cm, CategoryTest,
    testing::Values(CategoryCase{"Underweight", u"73", 18.2, BodyCategory::Underweight},
                    CategoryCase{"NormalFrom18_5", u"74", 18.5, BodyCategory::Normal},
                    CategoryCase{"HalfGoesToEven", u"89", 22.2, BodyCategory::Normal},
                    CategoryCase{"RoundsUpTo30", u"119.84", 30, BodyCategory::Overweight},
                    CategoryCase{"OverweightFrom30", u"120", 30, BodyCategory::Overweight},
                    CategoryCase{"MildlyObeseFrom35", u"140", 35, BodyCategory::MildlyObese},
                    CategoryCase{"ObeseFrom39", u"156", 39, BodyCategory::Obese},
                    CategoryCase{"SeverelyObeseFrom40", u"160", 40, BodyCategory::SeverelyObese}),
    CaseName);

struct IdealCase {
    const char* name;
    std::u16string_view height;
    std::u16string_view sex;
    double ideal, min, max;
};

class IdealWeightTest : public testing::TestWithParam<IdealCase> {};

TEST_P(IdealWeightTest, TenPerCentBoundsRoundHalvesToEven) {
    const IdealCase& c = GetParam();
    const HealthResults r = compute(u"70", c.height, u"30", u"2", c.sex);
    EXPECT_EQ(r.IdealWeight, c.ideal);
    EXPECT_EQ(r.MinIdealWeight, c.min);
    EXPECT_EQ(r.MaxIdealWeight, c.max);
}

INSTANTIATE_TEST_SUITE_P(Heights, IdealWeightTest,
                         testing::Values(IdealCase{"Man177", u"177", SexMan, 75, 68, 82},
                                         IdealCase{"Woman172", u"172", SexWoman, 65, 58, 72},
                                         IdealCase{"Woman150", u"150", SexWoman, 50, 45, 55},
                                         IdealCase{"Man175", u"175", SexMan, 74, 67, 81}),
                         CaseName);

TEST(Calories, WeightDoesNotEnter) {
    const HealthResults light = compute(u"60", u"180", u"40", u"3", SexMan);
    const HealthResults heavy = compute(u"120", u"180", u"40", u"3", SexMan);
    EXPECT_EQ(light.IdealWeight, heavy.IdealWeight);
    EXPECT_EQ(light.DailyCalories, heavy.DailyCalories);
    EXPECT_NE(light.Bmi, heavy.Bmi);
}

TEST(Calories, ActivityBetweenLevelsUsesTheLineBetweenTheirFactors) {
    EXPECT_DOUBLE_EQ(ActivityFactor(1), 1.2);
    EXPECT_DOUBLE_EQ(ActivityFactor(5), 1.9);
    EXPECT_DOUBLE_EQ(ActivityFactor(2.5), 1.4625);
    EXPECT_DOUBLE_EQ(ActivityFactor(4.5), 1.8125);
    // 1.4625 × 1750.8 kcal of basal energy = 2560.545.
    EXPECT_EQ(compute(u"70", u"175", u"30", u"2.5", SexMan).DailyCalories, 2561);
}

} // namespace
} // namespace kalozon

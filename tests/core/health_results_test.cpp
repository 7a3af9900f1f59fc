/*
 * Checks the health results through worked examples. Assess validates and parses the texts,
 * ComputeHealthResults turns them into the index, body category, ideal weights and daily calories,
 * and ComposeResultLines writes six numbered lines in a given number format. Further tables pin
 * the category bounds, the ten-per-cent bounds around the ideal weight, the shortest number form
 * and the activity factor.
 */
#include "core/health_results.h"

#include "case_name.h"

#include <gtest/gtest.h>

namespace kalozon {
namespace {

using testcases::PrintTo;

// Inputs are always written with a point decimal; an invalid one is reported, but the computation
// still runs on what Assess returned.
HealthResults compute(const PersonalTexts& texts, Sex sex) {
    const Assessment assessment = Assess(texts, sex, PointFormat);
    EXPECT_EQ(assessment.Validation.Kind, ValidationKind::Valid);
    return ComputeHealthResults(assessment.Data);
}

// 70 / 1.75² = 22.857, shown to one decimal as 22.9 with the Greek comma. 74 ± 10 % gives 66.6 and
// 81.4, shown as 67 and 81. The double and trailing blanks are part of the expected lines.
TEST(WorkedExamples, ManOf70kg175cm) {
    const auto lines = ComposeResultLines(
        compute({.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"2"}, Sex::Man),
        GreekFormat);
    EXPECT_EQ(lines[0],
              u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22,9 με βάση τα στοιχεία σας.");
    EXPECT_EQ(lines[1], u"2: Το σώμα σας χαρακτηρίζεται :  ΦΥΣΙΟΛΟΓΙΚΟΣ.");
    EXPECT_EQ(lines[2], u"3: Το ιδανικό βάρος για σας είναι : 74  κιλά.");
    EXPECT_EQ(lines[3], u"4: Το ελάχιστο ιδανικό βάρος για σας είναι : 67 κιλά.");
    EXPECT_EQ(lines[4], u"5: Το μέγιστο ιδανικό βάρος για σας είναι : 81  κιλά.");
    EXPECT_EQ(lines[5], u"6: Θα πρέπει να καταναλώνετε περίπου : 2407 θερμίδες κάθε μέρα.  ");
}

TEST(WorkedExamples, WomanOf60kg165cm) {
    const HealthResults r =
        compute({.Weight = u"60", .Height = u"165", .Age = u"25", .Activity = u"3"}, Sex::Woman);
    // 60 / 1.65² = 22.04 is kept to one decimal, 22.0, and is written as 22.
    EXPECT_DOUBLE_EQ(r.Bmi, 22);
    EXPECT_EQ(r.Category, BodyCategory::Normal);
    EXPECT_EQ(r.IdealWeight, 60);
    // 60 ± 10 % gives 54 and 66 exactly.
    EXPECT_EQ(r.MaxIdealWeight, 66);
    EXPECT_EQ(r.MinIdealWeight, 54);
    EXPECT_EQ(r.DailyCalories, 2186);
    const auto lines = ComposeResultLines(r, PointFormat);
    EXPECT_EQ(lines[0], u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22 με βάση τα στοιχεία σας.");
    EXPECT_EQ(lines[5], u"6: Θα πρέπει να καταναλώνετε περίπου : 2186 θερμίδες κάθε μέρα.  ");
}

// The same man as above; only the separator changes, so 22,9 becomes 22.9.
TEST(ResultLines, DecimalSeparatorFollowsTheFormat) {
    const HealthResults r =
        compute({.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"2"}, Sex::Man);
    EXPECT_EQ(ComposeResultLines(r, PointFormat)[0],
              u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22.9 με βάση τα στοιχεία σας.");
}

struct FormatCase {
    const char* name;
    double value;
    NumberFormat format;
    std::u16string_view text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

// Only the decimal point follows the format; a sign and an exponent stay as they are.
TEST_P(FormatNumberTest, ShortestFormWithTheRegionalDecimal) {
    // In the shortest form 2407 shows no decimal part, and an exponent carries at least two
    // digits, as in e-07.
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().format), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatNumberTest,
    testing::Values(FormatCase{"FractionInGreekFormat", 18.25, GreekFormat, u"18,25"},
                    FormatCase{"WholeInGreekFormat", 2407, GreekFormat, u"2407"},
                    FormatCase{"FractionInPointFormat", 22.9, PointFormat, u"22.9"},
                    FormatCase{"SignAndNegativeExponent", -1.5e-7, GreekFormat, u"-1,5e-07"},
                    FormatCase{"SignAndPositiveExponent", -2.5e22, GreekFormat, u"-2,5e+22"}),
    CaseName);

struct CategoryCase {
    const char* name;
    std::u16string_view weight; // at 200 cm, so the index is weight / 4
    double bmi;
    BodyCategory category;
};

class CategoryTest : public testing::TestWithParam<CategoryCase> {};

// The index is rounded to one decimal before it is banded. 89 kg gives 22.25, kept as 22.2 by
// half-to-even, and 119.84 kg gives 29.96, which becomes 30 and so Overweight.
TEST_P(CategoryTest, LowerBoundBelongsToItsBand) {
    const HealthResults r = compute({.Weight = std::u16string(GetParam().weight),
                                     .Height = u"200",
                                     .Age = u"30",
                                     .Activity = u"2"},
                                    Sex::Man);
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
    Sex sex;
    double ideal, min, max;
};

class IdealWeightTest : public testing::TestWithParam<IdealCase> {};

// For Man177, 75 × 0.9 = 67.5 rounds to 68 and 75 × 1.1 = 82.5 rounds to 82, both to the even
// neighbour. For Woman172, 58.5 goes to 58 and 71.5 to 72.
TEST_P(IdealWeightTest, TenPerCentBoundsRoundHalvesToEven) {
    const IdealCase& c = GetParam();
    const HealthResults r = compute(
        {.Weight = u"70", .Height = std::u16string(c.height), .Age = u"30", .Activity = u"2"},
        c.sex);
    EXPECT_EQ(r.IdealWeight, c.ideal);
    EXPECT_EQ(r.MinIdealWeight, c.min);
    EXPECT_EQ(r.MaxIdealWeight, c.max);
}

INSTANTIATE_TEST_SUITE_P(Heights, IdealWeightTest,
                         testing::Values(IdealCase{"Man177", u"177", Sex::Man, 75, 68, 82},
                                         IdealCase{"Woman172", u"172", Sex::Woman, 65, 58, 72},
                                         IdealCase{"Woman150", u"150", Sex::Woman, 50, 45, 55},
                                         IdealCase{"Man175", u"175", Sex::Man, 74, 67, 81}),
                         CaseName);

TEST(Calories, WeightDoesNotEnter) {
    const HealthResults light =
        compute({.Weight = u"60", .Height = u"180", .Age = u"40", .Activity = u"3"}, Sex::Man);
    const HealthResults heavy =
        compute({.Weight = u"120", .Height = u"180", .Age = u"40", .Activity = u"3"}, Sex::Man);
    // Doubling the weight leaves the ideal weight and the calories unchanged; only the index
    // moves.
    EXPECT_EQ(light.IdealWeight, heavy.IdealWeight);
    EXPECT_EQ(light.DailyCalories, heavy.DailyCalories);
    EXPECT_NE(light.Bmi, heavy.Bmi);
}

TEST(Calories, ActivityBetweenLevelsUsesTheLineBetweenTheirFactors) {
    EXPECT_DOUBLE_EQ(ActivityFactor(1), 1.2);
    EXPECT_DOUBLE_EQ(ActivityFactor(5), 1.9);
    // 2.5 and 4.5 take the mean of the factors of the levels on either side.
    EXPECT_DOUBLE_EQ(ActivityFactor(2.5), 1.4625);
    EXPECT_DOUBLE_EQ(ActivityFactor(4.5), 1.8125);
    // 1.4625 × 1750.8 kcal of basal energy = 2560.545.
    EXPECT_EQ(
        compute({.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"2.5"}, Sex::Man)
            .DailyCalories,
        2561);
}

} // namespace
} // namespace kalozon

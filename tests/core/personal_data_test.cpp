/*
 * Checks how Assess turns the four entry texts into PersonalData and a ValidationResult, and how
 * RoundHalfEven rounds. Height is read in centimetres and comes back in metres, rounded to whole
 * centimetres half to even. Validation gives one verdict with a fixed precedence: a non-numeric
 * text wins over all zeros, and all zeros wins over out-of-range values. Out-of-range messages
 * come in the order age, height, weight, activity. The number format decides whether a comma or
 * the Arabic separator is a decimal point. A seeded random sweep checks that any text is read to a
 * finite value and judged without failing.
 */
#include "core/personal_data.h"

#include "arabic_format.h"
#include "case_name.h"
#include "core/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace kalozon {
namespace {

using testcases::PrintTo;

// Four texts that pass, for the tests that change one of them.
PersonalTexts typical() {
    // Each of these four values lies inside its range, so a test that changes one field sees only
    // the effect of that change.
    return {.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"2"};
}

// One height text in centimetres and the metres Assess should report for it, named by `name` for
// the generated test case.
struct HeightCase {
    const char* name;
    std::u16string_view centimetres;
    double metres;
};

class HeightTest : public testing::TestWithParam<HeightCase> {};

// Height 175.4 cm rounds to 175 and gives 1.75 m; 112.5 is a tie and goes to the even 112, giving
// 1.12 m; 0.4 rounds to 0.
TEST_P(HeightTest, IsRoundedToWholeCentimetres) {
    PersonalTexts texts = typical();
    texts.Height = GetParam().centimetres;
    EXPECT_DOUBLE_EQ(Assess(texts, Sex::Man, PointFormat).Data.Height, GetParam().metres);
}

INSTANTIATE_TEST_SUITE_P(Texts, HeightTest,
                         testing::Values(HeightCase{"FractionBelowHalfGoesDown", u"175.4", 1.75},
                                         HeightCase{"HalfGoesToEvenCentimetre", u"112.5", 1.12},
                                         HeightCase{"BelowHalfACentimetreIsZero", u"0.4", 0}),
                         CaseName);

TEST(Reading, EachTextGoesToItsOwnValue) {
    const PersonalTexts texts{
        .Weight = u"70.5", .Height = u"180", .Age = u"30.5", .Activity = u"2.5"};
    // Each field is checked on its own value, so texts swapped between fields would be caught;
    // height 180 cm comes back as 1.8 m.
    const PersonalData d = Assess(texts, Sex::Woman, PointFormat).Data;
    EXPECT_DOUBLE_EQ(d.Weight, 70.5);
    EXPECT_DOUBLE_EQ(d.Height, 1.8);
    EXPECT_DOUBLE_EQ(d.Age, 30.5);
    EXPECT_DOUBLE_EQ(d.Activity, 2.5);
}

TEST(Reading, EachTextGoesToItsOwnValueWithTheDecimalComma) {
    const PersonalTexts texts{
        .Weight = u"70,5", .Height = u"175,4", .Age = u"30,5", .Activity = u"2,5"};
    // GreekFormat reads the comma as the decimal point, so "175,4" is 175.4 cm, rounded to 175 and
    // reported as 1.75 m.
    const PersonalData d = Assess(texts, Sex::Woman, GreekFormat).Data;
    EXPECT_DOUBLE_EQ(d.Weight, 70.5);
    EXPECT_DOUBLE_EQ(d.Height, 1.75);
    EXPECT_DOUBLE_EQ(d.Age, 30.5);
    EXPECT_DOUBLE_EQ(d.Activity, 2.5);
}

TEST(Reading, KeepsTheSexChosen) {
    // Both values of Sex are tried, so the result cannot come from a fixed default.
    for (const Sex sex : {Sex::Man, Sex::Woman})
        EXPECT_EQ(Assess(typical(), sex, PointFormat).Data.Sex, sex);
}

using enum ValidationKind;
namespace m = messages;

// Texts that are used: Valid, with no message.
struct AcceptedCase {
    const char* name;
    PersonalTexts texts;
};

class AcceptedTest : public testing::TestWithParam<AcceptedCase> {};

// A valid result carries no messages at all, not even an empty one.
TEST_P(AcceptedTest, IsValidWithoutMessages) {
    const ValidationResult result = Assess(GetParam().texts, Sex::Man, PointFormat).Validation;
    EXPECT_EQ(result.Kind, Valid);
    EXPECT_TRUE(result.Messages.empty());
}

// The bounds are checked after rounding to whole centimetres: 99.6 rounds to 100 and 220.4 to 220,
// so both are accepted. Whitespace before or after a text is ignored.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AcceptedTest,
    testing::Values(
        AcceptedCase{"TypicalValues",
                     {.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"2"}},
        AcceptedCase{"AllLowestBounds",
                     {.Weight = u"30", .Height = u"99.6", .Age = u"18", .Activity = u"1"}},
        AcceptedCase{"AllHighestBounds",
                     {.Weight = u"300", .Height = u"220.4", .Age = u"80", .Activity = u"5"}},
        AcceptedCase{"BlanksAroundEveryText",
                     {.Weight = u"\f70", .Height = u"\v175", .Age = u"\r30", .Activity = u"2\r"}},
        AcceptedCase{"ActivityBetweenLevels",
                     {.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"2.5"}}),
    CaseName);

// Texts that are refused: the verdict, and every message it shows in the order shown.
struct RejectedCase {
    const char* name;
    PersonalTexts texts;
    ValidationKind kind;
    std::vector<std::u16string_view> messages;
};

class RejectedTest : public testing::TestWithParam<RejectedCase> {};

// Messages are compared as a whole vector, so their order, their count and any duplicates all
// count.
TEST_P(RejectedTest, KindAndMessagesInOrder) {
    const RejectedCase& c = GetParam();
    const ValidationResult result = Assess(c.texts, Sex::Man, PointFormat).Validation;
    EXPECT_EQ(result.Kind, c.kind);
    EXPECT_EQ(result.Messages, c.messages);
}

// An empty weight gives NotNumeric and a single message, even though the other three fields are
// out of range. A height of 0.4 rounds to 0, so the set still counts as all zero. A zero weight
// alongside valid fields is only out of range. Height 220.6 rounds to 221 and 99.4 rounds to 99,
// so both are refused.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RejectedTest,
    testing::Values(
        RejectedCase{"EmptyBeatsEverything",
                     {.Weight = u"", .Height = u"500", .Age = u"1", .Activity = u"9"},
                     NotNumeric,
                     {m::NotNumeric}},
        RejectedCase{"LettersInOneField",
                     {.Weight = u"70", .Height = u"175", .Age = u"abc", .Activity = u"2"},
                     NotNumeric,
                     {m::NotNumeric}},
        RejectedCase{"AllFourZero",
                     {.Weight = u"0", .Height = u"0", .Age = u"0", .Activity = u"0"},
                     AllZero,
                     {m::AllZero}},
        RejectedCase{"HeightRoundingToZeroCountsAsZero",
                     {.Weight = u"0", .Height = u"0.4", .Age = u"0", .Activity = u"0"},
                     AllZero,
                     {m::AllZero}},
        RejectedCase{"WeightZeroOnly",
                     {.Weight = u"0", .Height = u"175", .Age = u"30", .Activity = u"2"},
                     OutOfRange,
                     {m::Weight}},
        RejectedCase{"AgeThenWeight",
                     {.Weight = u"25", .Height = u"175", .Age = u"15", .Activity = u"2"},
                     OutOfRange,
                     {m::Age, m::Weight}},
        RejectedCase{"AllFourInOrder",
                     {.Weight = u"400", .Height = u"250", .Age = u"90", .Activity = u"9"},
                     OutOfRange,
                     {m::Age, m::Height, m::Weight, m::Activity}},
        RejectedCase{"HeightJustAbove",
                     {.Weight = u"70", .Height = u"220.6", .Age = u"30", .Activity = u"2"},
                     OutOfRange,
                     {m::Height}},
        RejectedCase{"HeightJustBelow",
                     {.Weight = u"70", .Height = u"99.4", .Age = u"30", .Activity = u"2"},
                     OutOfRange,
                     {m::Height}},
        RejectedCase{"AgeJustBelow",
                     {.Weight = u"70", .Height = u"175", .Age = u"17.9", .Activity = u"2"},
                     OutOfRange,
                     {m::Age}},
        RejectedCase{"AgeJustAbove",
                     {.Weight = u"70", .Height = u"175", .Age = u"80.5", .Activity = u"2"},
                     OutOfRange,
                     {m::Age}},
        RejectedCase{"WeightJustBelow",
                     {.Weight = u"29.99", .Height = u"175", .Age = u"30", .Activity = u"2"},
                     OutOfRange,
                     {m::Weight}},
        RejectedCase{"WeightJustAbove",
                     {.Weight = u"300.01", .Height = u"175", .Age = u"30", .Activity = u"2"},
                     OutOfRange,
                     {m::Weight}},
        RejectedCase{"ActivityBelow",
                     {.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"0.5"},
                     OutOfRange,
                     {m::Activity}},
        RejectedCase{"ActivityAbove",
                     {.Weight = u"70", .Height = u"175", .Age = u"30", .Activity = u"5.5"},
                     OutOfRange,
                     {m::Activity}},
        RejectedCase{"NegativeWeight",
                     {.Weight = u"-70", .Height = u"175", .Age = u"30", .Activity = u"2"},
                     OutOfRange,
                     {m::Weight}}),
    CaseName);

// One text is checked in several formats. A format changes what the text reads as, and the range
// check then works on that value.
TEST(Validation, TheRegionalDecimalSeparatorIsADecimalPoint) {
    // "72,5" passes the numeric test in a comma format and is read as 72.5 there; in the
    // point format its comma is a group separator, and it reads as before.
    PersonalTexts texts = typical();
    texts.Weight = u"72,5";
    EXPECT_DOUBLE_EQ(Assess(texts, Sex::Man, GreekFormat).Data.Weight, 72.5);
    EXPECT_EQ(Assess(texts, Sex::Man, GreekFormat).Validation.Kind, Valid);
    EXPECT_DOUBLE_EQ(Assess(texts, Sex::Man, PointFormat).Data.Weight, 72);
    EXPECT_EQ(Assess(texts, Sex::Man, PointFormat).Validation.Kind, Valid);
    texts.Weight = u"72\u066B5";
    EXPECT_DOUBLE_EQ(Assess(texts, Sex::Man, ArabicFormat).Data.Weight, 72.5);
    EXPECT_EQ(Assess(texts, Sex::Man, ArabicFormat).Validation.Kind, Valid);
    // A fraction of a kilogram above the highest weight is outside, as it was not when the
    // fraction was dropped.
    texts.Weight = u"300,5";
    // In GreekFormat "300,5" reads as 300.5 kg, above the 300 kg limit, so weight is the only
    // message.
    EXPECT_EQ(Assess(texts, Sex::Man, GreekFormat).Validation.Messages,
              std::vector<std::u16string_view>{m::Weight});
    // A separator the format does not know, or trailing letters, makes the whole text non-numeric
    // rather than reading its leading digits.
    texts.Weight = u"72;5";
    EXPECT_EQ(Assess(texts, Sex::Man, GreekFormat).Validation.Kind, NotNumeric);
    texts.Weight = u"72,5kg";
    EXPECT_EQ(Assess(texts, Sex::Man, GreekFormat).Validation.Kind, NotNumeric);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // 82.5 and 67.5 are exact ties and go to the even neighbour. The second argument sets the
    // number of decimals: 22.25 goes to 22.2 and 1.125 goes to 1.12. Both are exact in binary, so
    // these are true ties.
    EXPECT_EQ(RoundHalfEven(82.5), 82);
    EXPECT_EQ(RoundHalfEven(67.5), 68);
    EXPECT_EQ(RoundHalfEven(73.5), 74);
    EXPECT_DOUBLE_EQ(RoundHalfEven(22.25, 1), 22.2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.125, 2), 1.12);
}

} // namespace
} // namespace kalozon

namespace kalozon {
namespace {

// Any text at all is read and judged without failing: texts drawn from the characters
// that matter to the two rules, plus Greek letters, control characters and lone surrogates.
TEST(AnyText, IsReadAndJudgedWithoutFailing) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded null and the characters after it. A view built from a plain
    // pointer would stop at the null.
    const std::u16string_view alphabet = u"0123456789+-.,eE \t\n\r\v\fα٫٬\u00a0\0\xd800x"sv;
    // A fixed seed makes every run draw the same 200000 texts, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 24);
    for (int i = 0; i < 200000; ++i) {
        std::u16string text(length(random), u' ');
        for (char16_t& c : text)
            c = alphabet[pick(random)];
        ASSERT_TRUE(std::isfinite(ReadLeadingNumber(text)));
        for (const NumberFormat format : {PointFormat, GreekFormat, ArabicFormat}) {
            // ReadValue, which is what fills Data.Weight, must be finite in every format, as must
            // the leading number read with no format.
            const double value = ReadValue(text, format);
            ASSERT_TRUE(std::isfinite(value));
            const Assessment a = Assess(
                {.Weight = text, .Height = text, .Age = text, .Activity = text}, Sex::Man, format);
            // Assess must read weight exactly as ReadValue does, so the comparison uses exact
            // equality.
            ASSERT_EQ(a.Data.Weight, value);
            const ValidationResult& r = a.Validation;
            // The verdict is NotNumeric exactly when IsNumeric refuses the text in that format.
            // With all four fields the same, at most one message per field can appear.
            ASSERT_EQ(r.Kind == ValidationKind::NotNumeric, !IsNumeric(text, format));
            ASSERT_LE(r.Messages.size(), 4u);
        }
    }
}

} // namespace
} // namespace kalozon

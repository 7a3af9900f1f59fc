#include "core/personal_data.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace kalozon {
namespace {

using testcases::PrintTo;

struct NumericCase {
    const char* name;
    std::u16string_view text;
    NumberFormat format;
    bool numeric;
    double value; // the value reading, whatever the format
};

class NumericTest : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericTest, TestAndReading) {
    const NumericCase& c = GetParam();
    EXPECT_EQ(IsNumeric(c.text, c.format), c.numeric);
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumericTest,
    testing::Values(NumericCase{"Plain", u"70", PointFormat, true, 70},
                    NumericCase{"SurroundingBlanks", u"  70\t ", PointFormat, true, 70},
                    NumericCase{"PlusSign", u"+70", PointFormat, true, 70},
                    NumericCase{"MinusSign", u"-70", PointFormat, true, -70},
                    NumericCase{"PointDecimalInPointFormat", u"72.5", PointFormat, true, 72.5},
                    NumericCase{"CommaDecimalInGreekFormat", u"72,5", GreekFormat, true, 72},
                    NumericCase{"PointIsGroupInGreekFormat", u"72.5", GreekFormat, true, 72.5},
                    NumericCase{"ThousandsInGreekFormat", u"1.000", GreekFormat, true, 1},
                    NumericCase{"ThousandsInPointFormat", u"1,000", PointFormat, true, 1},
                    NumericCase{"CommaIsGroupInPointFormat", u"72,5", PointFormat, true, 72},
                    NumericCase{"GroupAtStart", u",70", PointFormat, false, 0},
                    NumericCase{"GroupAtEnd", u"70,", PointFormat, false, 70},
                    NumericCase{"TwoGroupsInARow", u"1,,000", PointFormat, false, 1},
                    NumericCase{"GroupInFraction", u"1.5,5", PointFormat, false, 1.5},
                    NumericCase{"Exponent", u"1e2", PointFormat, true, 100},
                    NumericCase{"ExponentWithSign", u"25E-1", GreekFormat, true, 2.5},
                    NumericCase{"ExponentWithoutDigits", u"12e", PointFormat, false, 12},
                    NumericCase{"LeadingDecimal", u".5", PointFormat, true, 0.5},
                    NumericCase{"TrailingDecimal", u"5.", PointFormat, true, 5},
                    NumericCase{"Empty", u"", PointFormat, false, 0},
                    NumericCase{"Blanks", u"   ", PointFormat, false, 0},
                    NumericCase{"SignAlone", u"-", PointFormat, false, 0},
                    NumericCase{"Letters", u"abc", PointFormat, false, 0},
                    NumericCase{"NumberWithUnit", u"70 κιλά", GreekFormat, false, 70},
                    NumericCase{"InnerBlankReadsThrough", u"1 2", PointFormat, false, 12},
                    NumericCase{"TwoPoints", u"1.2.3", PointFormat, false, 1.2},
                    NumericCase{"TooLargeForADouble", u"1e999", PointFormat, false, 0},
                    NumericCase{"TooSmallForADouble", u"1e-999", PointFormat, true, 0},
                    NumericCase{"TinyWithLeadingZeros", u"0.000001e-400", PointFormat, true, 0},
                    NumericCase{"LargeWithoutExponent",
                                std::u16string_view(u"9999999999999999999999"), PointFormat, true,
                                1e22},
                    NumericCase{"ArabicIndicDigit", u"٧٠", PointFormat, false, 0}),
    CaseName);

TEST(ReadPersonalData, HeightIsRoundedToWholeCentimetres) {
    EXPECT_DOUBLE_EQ(ReadPersonalData(u"70", u"175.4", u"30", u"2", u"a").Height, 1.75);
    EXPECT_DOUBLE_EQ(ReadPersonalData(u"70", u"112.5", u"30", u"2", u"a").Height, 1.12);
    EXPECT_DOUBLE_EQ(ReadPersonalData(u"70", u"0.4", u"30", u"2", u"a").Height, 0);
}

TEST(ReadPersonalData, KeepsFractionsAndSex) {
    const PersonalData d = ReadPersonalData(u"70.5", u"180", u"30.5", u"2.5", u"g");
    EXPECT_DOUBLE_EQ(d.Weight, 70.5);
    EXPECT_DOUBLE_EQ(d.Age, 30.5);
    EXPECT_DOUBLE_EQ(d.Activity, 2.5);
    EXPECT_EQ(d.Sex, u"g");
}

struct ValidationCase {
    const char* name;
    std::u16string_view weight, height, age, activity;
    ValidationKind kind;
    std::vector<std::u16string_view> messages;
};

class ValidationTest : public testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationTest, KindAndMessagesInOrder) {
    const ValidationCase& c = GetParam();
    const PersonalData data = ReadPersonalData(c.weight, c.height, c.age, c.activity, u"a");
    const ValidationResult result =
        ValidatePersonalData(c.weight, c.height, c.age, c.activity, data, PointFormat);
    EXPECT_EQ(result.Kind, c.kind);
    EXPECT_EQ(result.Messages, c.messages);
}

using enum ValidationKind;
namespace m = messages;

INSTANTIATE_TEST_SUITE_P(
    Inputs, ValidationTest,
    testing::Values(
        ValidationCase{"Valid", u"70", u"175", u"30", u"2", Valid, {}},
        ValidationCase{"AllLowestBounds", u"30", u"99.6", u"18", u"1", Valid, {}},
        ValidationCase{"AllHighestBounds", u"300", u"220.4", u"80", u"5", Valid, {}},
        ValidationCase{"ActivityBetweenLevels", u"70", u"175", u"30", u"2.5", Valid, {}},
        ValidationCase{
            "EmptyBeatsEverything", u"", u"500", u"1", u"9", NotNumeric, {m::NotNumeric}},
        ValidationCase{
            "LettersInOneField", u"70", u"175", u"abc", u"2", NotNumeric, {m::NotNumeric}},
        ValidationCase{"AllZero", u"0", u"0", u"0", u"0", AllZero, {m::AllZero}},
        ValidationCase{"HeightRoundingToZero", u"0", u"0.4", u"0", u"0", AllZero, {m::AllZero}},
        ValidationCase{"WeightZeroOnly", u"0", u"175", u"30", u"2", OutOfRange, {m::Weight}},
        ValidationCase{
            "AgeThenWeight", u"25", u"175", u"15", u"2", OutOfRange, {m::Age, m::Weight}},
        ValidationCase{"AllFourInOrder",
                       u"400",
                       u"250",
                       u"90",
                       u"9",
                       OutOfRange,
                       {m::Age, m::Height, m::Weight, m::Activity}},
        ValidationCase{"HeightJustAbove", u"70", u"220.6", u"30", u"2", OutOfRange, {m::Height}},
        ValidationCase{"HeightJustBelow", u"70", u"99.4", u"30", u"2", OutOfRange, {m::Height}},
        ValidationCase{"AgeJustBelow", u"70", u"175", u"17.9", u"2", OutOfRange, {m::Age}},
        ValidationCase{"AgeJustAbove", u"70", u"175", u"80.5", u"2", OutOfRange, {m::Age}},
        ValidationCase{"WeightJustBelow", u"29.99", u"175", u"30", u"2", OutOfRange, {m::Weight}},
        ValidationCase{"WeightJustAbove", u"300.01", u"175", u"30", u"2", OutOfRange, {m::Weight}},
        ValidationCase{"ActivityBelow", u"70", u"175", u"30", u"0.5", OutOfRange, {m::Activity}},
        ValidationCase{"ActivityAbove", u"70", u"175", u"30", u"5.5", OutOfRange, {m::Activity}},
        ValidationCase{"Negative", u"-70", u"175", u"30", u"2", OutOfRange, {m::Weight}}),
    CaseName);

TEST(Validation, GreekFormatAcceptsCommaButReadsTheWholePart) {
    // "72,5" passes the numeric test in a comma format and is read as 72.
    const PersonalData d = ReadPersonalData(u"72,5", u"175", u"30", u"2", u"a");
    EXPECT_DOUBLE_EQ(d.Weight, 72);
    EXPECT_EQ(ValidatePersonalData(u"72,5", u"175", u"30", u"2", d, GreekFormat).Kind, Valid);
    EXPECT_EQ(ValidatePersonalData(u"72,5", u"175", u"30", u"2", d, PointFormat).Kind, Valid);
    EXPECT_EQ(ValidatePersonalData(u"72;5", u"175", u"30", u"2", d, GreekFormat).Kind, NotNumeric);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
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
    const std::u16string_view alphabet = u"0123456789+-.,eE \t\nα٫\u00a0\0\xd800x"sv;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 24);
    for (int i = 0; i < 200000; ++i) {
        std::u16string text(length(random), u' ');
        for (char16_t& c : text)
            c = alphabet[pick(random)];
        for (const NumberFormat format : {PointFormat, GreekFormat}) {
            const double value = ReadLeadingNumber(text);
            ASSERT_TRUE(std::isfinite(value));
            const PersonalData d = ReadPersonalData(text, text, text, text, SexMan);
            const ValidationResult r = ValidatePersonalData(text, text, text, text, d, format);
            ASSERT_EQ(r.Kind == ValidationKind::NotNumeric, !IsNumeric(text, format));
            ASSERT_LE(r.Messages.size(), 4u);
        }
    }
}

} // namespace
} // namespace kalozon

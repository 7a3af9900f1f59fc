/*
 * Checks three readings of a number's text. IsNumeric tells whether the whole text is one number
 * in a regional format, ReadValue gives the value read in that format, and ReadLeadingNumber gives
 * the value of the leading number with a point decimal. One table checks all three on each text,
 * and a second test checks that a number's size is judged from all its digits and its whole
 * exponent.
 */
#include "core/number_reading.h"

#include "arabic_format.h"
#include "case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kalozon {
namespace {

using testcases::PrintTo;

struct NumericCase {
    const char* name;
    std::u16string_view text;
    NumberFormat format;
    // Whether the whole text, with blanks allowed around it, is one number that fits a double.
    bool numeric;
    double value; // the value reading in the format
};

class NumericTest : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericTest, TestAndReading) {
    const NumericCase& c = GetParam();
    EXPECT_EQ(IsNumeric(c.text, c.format), c.numeric);
    // ReadValue gives a number even for texts the test refuses: the part up to where reading
    // stops, or 0 when nothing leads or the value is beyond a double.
    EXPECT_DOUBLE_EQ(ReadValue(c.text, c.format), c.value);
    // A text without the regional decimal separator reads by the leading-number rule.
    if (c.format.Decimal == u'.' || c.text.find(c.format.Decimal) == std::u16string_view::npos) {
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.value);
    }
}

// In point format, 72,5 passes the test with the comma as a group separator, but reads 72 because
// the leading number ends at the comma. 1 2 fails the test but reads 12, the inner blank read
// through. A number past a double fails and reads 0, while one too small passes and reads 0.
// Arabic-Indic digits are not digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumericTest,
    testing::Values(
        NumericCase{"Plain", u"70", PointFormat, true, 70},
        NumericCase{"SurroundingBlanks", u"  70\t ", PointFormat, true, 70},
        // Every blank the numeric test skips, the reading skips too.
        NumericCase{"LeadingCarriageReturn", u"\r72", PointFormat, true, 72},
        NumericCase{"LeadingVerticalTab", u"\v72", PointFormat, true, 72},
        NumericCase{"LeadingFormFeed", u"\f72", PointFormat, true, 72},
        NumericCase{"LeadingTab", u"\t72", PointFormat, true, 72},
        NumericCase{"LeadingNewLine", u"\n72", PointFormat, true, 72},
        NumericCase{"EveryBlankAround", u" \t\n\r\v\f72 \t\n\r\v\f", PointFormat, true, 72},
        NumericCase{"EveryBlankBeforeAPointInGreekFormat", u"\r\v\f\t\n 72.5", GreekFormat, true,
                    72.5},
        NumericCase{"EveryBlankBeforeACommaInGreekFormat", u"\r\v\f\t\n 72,5", GreekFormat, true,
                    72.5},
        NumericCase{"PlusSign", u"+70", PointFormat, true, 70},
        NumericCase{"MinusSign", u"-70", PointFormat, true, -70},
        NumericCase{"PointDecimalInPointFormat", u"72.5", PointFormat, true, 72.5},
        NumericCase{"CommaDecimalInGreekFormat", u"72,5", GreekFormat, true, 72.5},
        NumericCase{"GroupsAndCommaDecimalInGreekFormat", u"1.234,5", GreekFormat, true, 1234.5},
        NumericCase{"CommaDecimalWithSign", u"-0,5", GreekFormat, true, -0.5},
        NumericCase{"CommaDecimalWithBlanksAround", u" \t72,5\r ", GreekFormat, true, 72.5},
        NumericCase{"LeadingComma", u",5", GreekFormat, true, 0.5},
        NumericCase{"TrailingComma", u"5,", GreekFormat, true, 5},
        NumericCase{"CommaAlone", u",", GreekFormat, false, 0},
        NumericCase{"CommaDecimalWithExponent", u"2,5E1", GreekFormat, true, 25},
        NumericCase{"CommaDecimalExponentWithoutDigits", u"2,5e", GreekFormat, false, 2.5},
        NumericCase{"CommaDecimalWithUnit", u"72,5kg", GreekFormat, false, 72.5},
        NumericCase{"CommaDecimalWithUnitFirst", u"kg 72,5", GreekFormat, false, 0},
        NumericCase{"CommaDecimalStopsAtAnInnerBlank", u"7 2,5", GreekFormat, false, 7},
        NumericCase{"GroupAfterCommaDecimal", u"1,5.5", GreekFormat, false, 1.5},
        NumericCase{"TwoCommaDecimals", u"1,2,3", GreekFormat, false, 1.2},
        NumericCase{"CommaDecimalTooLarge", u"1,5e999", GreekFormat, false, 0},
        NumericCase{"CommaDecimalTooSmall", u"1,5e-999", GreekFormat, true, 0},
        NumericCase{"NarrowNoBreakSpaceGroups", u"1\u202F234,5", NumberFormat{u',', u'\u202F'},
                    true, 1234.5},
        NumericCase{"ArabicDecimal", u"72\u066B5", ArabicFormat, true, 72.5},
        NumericCase{"ArabicGroupsAndDecimal", u"1\u066C234\u066B5", ArabicFormat, true, 1234.5},
        NumericCase{"PointInArabicFormat", u"72.5", ArabicFormat, false, 72.5},
        NumericCase{"ArabicIndicDigitsWithArabicDecimal", u"\u0667\u0662\u066B\u0665", ArabicFormat,
                    false, 0},
        // Without the decimal comma the leading-number rule reads, "." its decimal point.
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
        NumericCase{"LargeWithoutExponent", std::u16string_view(u"9999999999999999999999"),
                    PointFormat, true, 1e22},
        NumericCase{"ArabicIndicDigit", u"٧٠", PointFormat, false, 0}),
    CaseName);

// Whether a number is beyond a double is judged from all its digits however many there are,
// and from its exponent however large.
TEST(NumberSize, JudgedFromEveryDigitAndTheWholeExponent) {
    const std::u16string manyNines(1'000'000, u'9');
    const std::u16string manyZeros(1'000'000, u'0');
    // 99999999999 is past the range of a 32-bit int.
    const std::u16string hugeExponent = u"99999999999";
    // A million digits times ten to minus a hundred billion is vanishingly small.
    EXPECT_TRUE(IsNumeric(manyNines + u"e-" + hugeExponent, PointFormat));
    EXPECT_TRUE(IsNumeric(manyNines + u",5e-" + hugeExponent, GreekFormat));
    // A million zeros after the point times ten to a hundred billion is beyond a double.
    EXPECT_FALSE(IsNumeric(u"0." + manyZeros + u"1e" + hugeExponent, PointFormat));
    // Without an exponent, a million nines is about 10^1000000, beyond a double.
    EXPECT_FALSE(IsNumeric(manyNines, PointFormat));
    // ReadLeadingNumber gives 0 both for a number beyond a double and for one too small for it.
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(u"0." + manyZeros + u"1e" + hugeExponent), 0);
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(manyNines + u"e-" + hugeExponent), 0);
    // The same with the regional decimal comma, which the value reading reads as a point.
    EXPECT_DOUBLE_EQ(ReadValue(manyNines + u",5e-" + hugeExponent, GreekFormat), 0);
    // The comma forms give the same verdicts and the same 0 as the point forms above.
    EXPECT_FALSE(IsNumeric(u"0," + manyZeros + u"1e" + hugeExponent, GreekFormat));
    EXPECT_DOUBLE_EQ(ReadValue(u"0," + manyZeros + u"1e" + hugeExponent, GreekFormat), 0);
    EXPECT_FALSE(IsNumeric(manyNines + u",5", GreekFormat));
    EXPECT_DOUBLE_EQ(ReadValue(manyNines + u",5", GreekFormat), 0);
    // A million digits that make an ordinary number are read as that number.
    EXPECT_TRUE(IsNumeric(u"0," + manyZeros + u"1e1000005", GreekFormat));
    EXPECT_DOUBLE_EQ(ReadValue(u"0," + manyZeros + u"1e1000005", GreekFormat), 10000);
    // 1, followed by a million nines is nearer to 2 than to any other double, so it reads 2.
    EXPECT_TRUE(IsNumeric(u"1," + manyNines, GreekFormat));
    EXPECT_DOUBLE_EQ(ReadValue(u"1," + manyNines, GreekFormat), 2);
}

} // namespace
} // namespace kalozon

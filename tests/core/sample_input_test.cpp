/*
 * Checks the sampler that draws sample entries from a SampleSource. Each DrawSampleInput call
 * gives whole numbers for activity, weight, age and height, in that order, each within its range
 * in Ranges. Written as decimal text, they pass Assess in both PointFormat and GreekFormat. A
 * fresh source always starts the same sequence. UnitFromWord keeps the top 24 bits of a 32-bit
 * word and scales them into [0, 1).
 */
#include "core/sample_input.h"

#include "core/input_ranges.h"
#include "core/personal_data.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kalozon {
namespace {

using testcases::PrintTo;

// std::to_string gives ASCII digits and perhaps a minus sign, so widening each char to char16_t
// keeps the text unchanged.
std::u16string text(int value) {
    const std::string s = std::to_string(value);
    return {s.begin(), s.end()};
}

// Whatever the sampler draws, the data-entry page accepts, in either number format.
TEST(SampleInput, EverySampleIsValidAndWithinItsRange) {
    const auto within = [](int value, InputRange range) {
        return value >= range.Lowest && value <= range.Highest;
    };
    SampleSource source;
    for (int i = 0; i < 5000; ++i) {
        const SampleInput s = DrawSampleInput(source);
        ASSERT_TRUE(within(s.Activity, Ranges.Activity)) << s.Activity;
        ASSERT_TRUE(within(s.Weight, Ranges.Weight)) << s.Weight;
        ASSERT_TRUE(within(s.Age, Ranges.Age)) << s.Age;
        ASSERT_TRUE(within(s.Height, Ranges.Height)) << s.Height;
        const PersonalTexts texts{.Weight = text(s.Weight),
                                  .Height = text(s.Height),
                                  .Age = text(s.Age),
                                  .Activity = text(s.Activity)};
        // Whole numbers carry no separator, so the same digits must be valid in both formats.
        for (const NumberFormat format : {PointFormat, GreekFormat})
            ASSERT_EQ(Assess(texts, Sex::Man, format).Validation.Kind, ValidationKind::Valid);
    }
}

// Both sources start from the same state, so their draws must match value for value.
TEST(SampleInput, FreshSourcesDrawTheSameSequence) {
    SampleSource first, second;
    for (int i = 0; i < 3; ++i) {
        const SampleInput a = DrawSampleInput(first), b = DrawSampleInput(second);
        EXPECT_EQ(a.Activity, b.Activity);
        EXPECT_EQ(a.Weight, b.Weight);
        EXPECT_EQ(a.Age, b.Age);
        EXPECT_EQ(a.Height, b.Height);
    }
}

// Each sample takes four words in turn, so the second sample starts from the fifth word.
TEST(SampleInput, FirstTwoSamplesDrawActivityWeightAgeHeightInTurn) {
    // The first words of std::mt19937 at its default seed give u = 0.8147…, 0.1354…, 0.9057…,
    // 0.8350… and then 0.1269…, 0.9688…, 0.9133…, 0.2210….
    SampleSource source;
    const SampleInput first = DrawSampleInput(source);
    EXPECT_EQ(first.Activity, 5);
    EXPECT_EQ(first.Weight, 66);
    EXPECT_EQ(first.Age, 74);
    EXPECT_EQ(first.Height, 200);
    const SampleInput second = DrawSampleInput(source);
    EXPECT_EQ(second.Activity, 1);
    EXPECT_EQ(second.Weight, 291);
    EXPECT_EQ(second.Age, 74);
    EXPECT_EQ(second.Height, 126);
}

struct UnitCase {
    const char* name;
    std::uint32_t word;
    float unit;
};

class UnitFromWordTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitFromWordTest, TopBitsScaledIntoZeroToOne) {
    const float u = UnitFromWord(GetParam().word);
    // Exact float equality works here because a 24-bit value times 2^-24 fits a float exactly. For
    // example, 0x100 is 2^-24, 0xFF drops entirely to 0, and 0xFFFFFFFF gives 1 - 2^-24, which
    // stays below one.
    EXPECT_EQ(u, GetParam().unit);
    EXPECT_GE(u, 0.0f);
    EXPECT_LT(u, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnitFromWordTest,
    testing::Values(UnitCase{"ZeroIsZero", 0, 0}, UnitCase{"LowByteAloneIsZero", 0x000000FF, 0},
                    UnitCase{"LowestKeptBitIsTheSmallestStep", 0x00000100, 0x1p-24f},
                    UnitCase{"TopBitIsOneHalf", 0x80000000, 0.5f},
                    UnitCase{"AllOnesStaysOneStepBelowOne", 0xFFFFFFFF, 1 - 0x1p-24f}),
    CaseName);

} // namespace
} // namespace kalozon

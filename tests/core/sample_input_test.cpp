#include "core/sample_input.h"

#include "core/personal_data.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace kalozon {
namespace {

using testcases::PrintTo;

std::u16string text(int value) {
    const std::string s = std::to_string(value);
    return {s.begin(), s.end()};
}

TEST(SampleInput, EverySampleIsValidAndWithinItsRow) {
    SampleSource source;
    for (int i = 0; i < 5000; ++i) {
        const SampleInput s = DrawSampleInput(source);
        ASSERT_GE(s.Activity, 1);
        ASSERT_LE(s.Activity, 5);
        ASSERT_GE(s.Weight, 30);
        ASSERT_LE(s.Weight, 299);
        ASSERT_GE(s.Age, 18);
        ASSERT_LE(s.Age, 79);
        ASSERT_GE(s.Height, 100);
        ASSERT_LE(s.Height, 219);
        const PersonalTexts texts{.Weight = text(s.Weight),
                                  .Height = text(s.Height),
                                  .Age = text(s.Age),
                                  .Activity = text(s.Activity)};
        ASSERT_EQ(Assess(texts, Sex::Man, GreekFormat).Validation.Kind, ValidationKind::Valid);
    }
}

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

TEST(SampleInput, TwoDrawsDiffer) {
    SampleSource source;
    const SampleInput a = DrawSampleInput(source), b = DrawSampleInput(source);
    EXPECT_TRUE(a.Weight != b.Weight || a.Height != b.Height || a.Age != b.Age);
}

// The first words of std::mt19937 at its default seed are 3499211612, 581869302, 3890346734,
// 3586334585, 545404204, 4161255391, 3922919429 and 949333985; their top 24 bits follow.
constexpr std::array<std::uint32_t, 8> FirstTopBits{13668795, 2272926,  15196666, 14009119,
                                                    2130485,  16254903, 15323904, 3708335};

TEST(SampleInput, FirstTwoSamplesDrawActivityWeightAgeHeightInTurn) {
    // u = 0.8147…, 0.1354…, 0.9057…, 0.8350… and then 0.1269…, 0.9688…, 0.9133…, 0.2210….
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

TEST(SampleSource, FirstDrawsAreTheTopBitsOfTheGeneratorsFirstWords) {
    SampleSource source;
    for (const std::uint32_t top : FirstTopBits)
        EXPECT_EQ(source.Next(), static_cast<float>(top) * 0x1p-24f) << top;
}

struct UnitCase {
    const char* name;
    std::uint32_t word;
    float unit;
};

class UnitFromWordTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitFromWordTest, TopBitsScaledIntoZeroToOne) {
    const float u = UnitFromWord(GetParam().word);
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

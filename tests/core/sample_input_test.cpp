#include "core/sample_input.h"

#include "core/personal_data.h"

#include <gtest/gtest.h>

#include <string>

namespace kalozon {
namespace {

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
        const auto w = text(s.Weight), h = text(s.Height), a = text(s.Age), l = text(s.Activity);
        const PersonalData data = ReadPersonalData(w, h, a, l, SexMan);
        ASSERT_EQ(ValidatePersonalData(w, h, a, l, data, GreekFormat).Kind, ValidationKind::Valid);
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

TEST(SampleSource, StaysBelowOne) {
    SampleSource source;
    for (int i = 0; i < 100000; ++i) {
        const float u = source.Next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

} // namespace
} // namespace kalozon

/*
 * Draws sample values from a fixed-seed Mersenne Twister, turning each 32-bit word into a unit
 * float and scaling it onto its field's range.
 */
#include "core/sample_input.h"

#include "core/input_ranges.h"

#include <cmath>

namespace kalozon {

float UnitFromWord(std::uint32_t word) {
    return static_cast<float>(word >> 8) * 0x1p-24f; // the top 24 of 32 bits
}

float SampleSource::Next() {
    return UnitFromWord(static_cast<std::uint32_t>(m_engine()));
}

SampleInput DrawSampleInput(SampleSource& source) {
    const auto draw = [&source](InputRange range) {
        // With u = 0.5, SampledCount 5 and Lowest 1 this is floor(3.5) = 3.
        return static_cast<int>(
            std::floor(static_cast<double>(source.Next()) * range.SampledCount() + range.Lowest));
    };
    SampleInput sample;
    // The draw order fixes which generator word each field gets, so reordering these lines changes
    // every sample.
    sample.Activity = draw(Ranges.Activity);
    sample.Weight = draw(Ranges.Weight);
    sample.Age = draw(Ranges.Age);
    sample.Height = draw(Ranges.Height);
    return sample;
}

} // namespace kalozon

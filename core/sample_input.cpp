#include "core/sample_input.h"

#include <cmath>

namespace kalozon {

float UnitFromWord(std::uint32_t word) {
    return static_cast<float>(word >> 8) * 0x1p-24f; // the top 24 of 32 bits
}

float SampleSource::Next() {
    return UnitFromWord(static_cast<std::uint32_t>(m_engine()));
}

SampleInput DrawSampleInput(SampleSource& source) {
    const auto draw = [&source](int span, int base) {
        return static_cast<int>(std::floor(static_cast<double>(source.Next()) * span + base));
    };
    SampleInput sample;
    sample.Activity = draw(5, 1);
    sample.Weight = draw(270, 30);
    sample.Age = draw(62, 18);
    sample.Height = draw(120, 100);
    return sample;
}

} // namespace kalozon

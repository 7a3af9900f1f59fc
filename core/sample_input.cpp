#include "core/sample_input.h"

#include <cmath>

namespace kalozon {

float SampleSource::Next() {
    const auto bits = static_cast<std::uint32_t>(m_engine() >> 8); // the top 24 of 32 bits
    return static_cast<float>(bits) * 0x1p-24f;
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

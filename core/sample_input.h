#pragma once

// Random sample input: four whole numbers that always pass validation.

#include <cstdint>
#include <random>

namespace kalozon {

/// The u of one 32-bit word of the generator: its top 24 bits scaled by 2^-24, exact in
/// single precision and never 1.
float UnitFromWord(std::uint32_t word);

/// Uniform numbers in [0, 1) from a generator that starts in the same state in every run.
class SampleSource {
  public:
    /// The next u: UnitFromWord of the generator's next word.
    float Next();

  private:
    std::mt19937 m_engine; // default seed: the same sequence every run
};

/// Four whole numbers, each within its field's range (core/input_ranges.h).
struct SampleInput {
    int Activity = 0; ///< level
    int Weight = 0;   ///< kilograms
    int Age = 0;      ///< years
    int Height = 0;   ///< centimetres
};

/// Four draws in the order activity, weight, age, height, each the whole part of
/// u × the range's SampledCount + its Lowest, computed in double.
SampleInput DrawSampleInput(SampleSource& source);

} // namespace kalozon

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

struct SampleInput {
    int Activity = 0; ///< 1 to 5
    int Weight = 0;   ///< kilograms, 30 to 299
    int Age = 0;      ///< years, 18 to 79
    int Height = 0;   ///< centimetres, 100 to 219
};

/// Four draws in the order activity, weight, age, height, each the whole part of
/// u × span + base computed in double.
SampleInput DrawSampleInput(SampleSource& source);

} // namespace kalozon

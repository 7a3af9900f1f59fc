#pragma once

// The values each of the four fields accepts, in the unit typed into it: what validation
// refuses outside, what the random sampler draws within, and what the messages and the
// data-entry page's hints tell the user.

namespace kalozon {

/// The whole numbers a field accepts, both ends included.
struct InputRange {
    int Lowest;  ///< the least value accepted
    int Highest; ///< the most value accepted
    /// Whether the sampler can draw Highest too; otherwise it draws up to Highest - 1.
    bool SampledToHighest = false;

    /// How many whole numbers the sampler draws from, Lowest first.
    constexpr int SampledCount() const { return Highest - Lowest + (SampledToHighest ? 1 : 0); }
};

/// The four fields' ranges, by the field's name.
struct InputRanges {
    InputRange Weight;   ///< kilograms
    InputRange Height;   ///< centimetres
    InputRange Age;      ///< years
    InputRange Activity; ///< levels
};

inline constexpr InputRanges Ranges{
    .Weight = {30, 300},
    .Height = {100, 220},
    .Age = {18, 80},
    .Activity = {1, 5, true},
};

} // namespace kalozon

#pragma once

// From one valid PersonalData to the indicators and the six result lines.

#include "core/number_format.h"
#include "core/personal_data.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kalozon {

enum class BodyCategory {
    Underweight,
    Normal,
    Overweight,
    MildlyObese,
    Obese,
    SeverelyObese,
};

inline constexpr std::array<BodyCategory, 6> BodyCategories{
    BodyCategory::Underweight, BodyCategory::Normal, BodyCategory::Overweight,
    BodyCategory::MildlyObese, BodyCategory::Obese,  BodyCategory::SeverelyObese,
};

/// The category's Greek label, which is also the key of its health advice.
constexpr std::u16string_view Label(BodyCategory category) {
    switch (category) {
    case BodyCategory::Underweight:
        return u"ΕΛΛΙΠΟΒΑΡΗΣ";
    case BodyCategory::Normal:
        return u"ΦΥΣΙΟΛΟΓΙΚΟΣ";
    case BodyCategory::Overweight:
        return u"ΥΠΕΡΒΑΡΟΣ";
    case BodyCategory::MildlyObese:
        return u"ΕΛΑΦΡΑ ΠΑΧΥΣΑΡΚΟΣ";
    case BodyCategory::Obese:
        return u"ΠΑΧΥΣΑΡΚΟΣ";
    case BodyCategory::SeverelyObese:
        return u"ΒΑΡΙΑ ΠΑΧΥΣΑΡΚΟΣ";
    }
    return {};
}

struct HealthResults {
    double Bmi = 0; ///< kg/m², rounded to one decimal
    BodyCategory Category = BodyCategory::Normal;
    double IdealWeight = 0;    ///< whole kilograms
    double MinIdealWeight = 0; ///< whole kilograms, ideal weight less 10 %
    double MaxIdealWeight = 0; ///< whole kilograms, ideal weight plus 10 %
    double DailyCalories = 0;  ///< whole kilocalories
};

/// Where each category after the first begins, in BodyCategories order: an index from bound k
/// up to, but not including, bound k + 1 is of category k + 1.
inline constexpr std::array<double, BodyCategories.size() - 1> CategoryBounds{18.5, 30, 35, 39, 40};

/// The category of a body-mass index already rounded to one decimal; each bound belongs to the
/// band it begins.
constexpr BodyCategory CategoryOf(double bmi) {
    std::size_t band = 0;
    while (band < CategoryBounds.size() && bmi >= CategoryBounds[band])
        ++band;
    return BodyCategories[band];
}

/// The activity factor: the table's factor for a whole level 1 to 5, and the straight
/// line between the two neighbouring levels for anything in between.
double ActivityFactor(double activity);

/// The indicators of a PersonalData that validation found Valid (Harris–Benedict basal
/// energy with the ideal weight in place of the body weight).
HealthResults ComputeHealthResults(const PersonalData& data);

/// The six numbered result lines, numbers in shortest form with `format`'s decimal separator.
std::array<std::u16string, 6> ComposeResultLines(const HealthResults& results, NumberFormat format);

/// `value` in its shortest round-trip form, "." replaced by `format`'s decimal separator.
std::u16string FormatNumber(double value, NumberFormat format);

} // namespace kalozon

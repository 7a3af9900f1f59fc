/*
 * Reads the four typed fields into PersonalData and validates them: Assess always runs read first,
 * so Data is filled even when validation then fails. Validation runs the numeric test on every
 * text before any range check, and the range checks work on the values read, with the height held
 * in metres.
 */
#include "core/personal_data.h"

#include "core/input_ranges.h"
#include "core/number_reading.h"

#include <array>
#include <cmath>
#include <string>

namespace kalozon {
namespace {

constexpr double CentimetresPerMetre = 100;

// Whether `value` lies outside `range`, whose ends are divided by `perUnit` first (the height
// is held in metres but typed, and bounded, in centimetres).
bool outside(double value, InputRange range, double perUnit = 1) {
    // Written as a negated inside test so that a NaN counts as outside; fractional values such as
    // activity 2.5 pass.
    return !(value >= range.Lowest / perUnit && value <= range.Highest / perUnit);
}

} // namespace

double RoundHalfEven(double value, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return std::nearbyint(value * scale) / scale;
}

namespace {

PersonalData read(const PersonalTexts& texts, Sex sex, NumberFormat format) {
    PersonalData data;
    data.Weight = ReadValue(texts.Weight, format);
    // Rounded to two decimals before validation, so 99.996 cm becomes 1.00 m and passes the 100 cm
    // bound.
    data.Height = RoundHalfEven(ReadValue(texts.Height, format) / CentimetresPerMetre, 2);
    data.Age = ReadValue(texts.Age, format);
    data.Activity = ReadValue(texts.Activity, format);
    data.Sex = sex;
    return data;
}

ValidationResult validate(const PersonalTexts& texts, const PersonalData& data,
                          NumberFormat format) {
    const std::array<std::u16string_view, 4> all{texts.Weight, texts.Height, texts.Age,
                                                 texts.Activity};
    for (const std::u16string_view text : all)
        if (!IsNumeric(text, format))
            return {ValidationKind::NotNumeric, {messages::NotNumeric}};

    const bool ageOut = outside(data.Age, Ranges.Age);
    const bool heightOut = outside(data.Height, Ranges.Height, CentimetresPerMetre);
    const bool weightOut = outside(data.Weight, Ranges.Weight);
    const bool activityOut = outside(data.Activity, Ranges.Activity);
    if (!ageOut && !heightOut && !weightOut && !activityOut)
        return {};
    // Zero lies outside every range, so when all four read as 0 this one message replaces the four
    // out-of-range ones.
    if (data.Age == 0 && data.Height == 0 && data.Weight == 0 && data.Activity == 0)
        return {ValidationKind::AllZero, {messages::AllZero}};

    // Messages follow the order age, height, weight, activity, not the order of the fields in
    // PersonalTexts.
    ValidationResult result{ValidationKind::OutOfRange, {}};
    if (ageOut)
        result.Messages.push_back(messages::Age);
    if (heightOut)
        result.Messages.push_back(messages::Height);
    if (weightOut)
        result.Messages.push_back(messages::Weight);
    if (activityOut)
        result.Messages.push_back(messages::Activity);
    return result;
}

} // namespace

Assessment Assess(const PersonalTexts& texts, Sex sex, NumberFormat format) {
    Assessment assessment{read(texts, sex, format), {}};
    assessment.Validation = validate(texts, assessment.Data, format);
    return assessment;
}

} // namespace kalozon

/*
 * Turns validated personal data into the body indicators and renders them as the six Greek result
 * lines. ComputeHealthResults rounds each value with RoundHalfEven and derives the ideal-weight
 * band from the rounded ideal weight. It puts that ideal weight, not the body weight, into the
 * basal energy, then scales the result by ActivityFactor; ComposeResultLines prints the values
 * through FormatNumber.
 */
#include "core/health_results.h"

#include <charconv>
#include <cmath>

namespace kalozon {
namespace {

constexpr std::array<double, 5> Factors{1.2, 1.375, 1.55, 1.725, 1.9};

} // namespace

// A NaN or anything outside 1 to 5 fails the test and gives 0; a whole level returns its factor
// directly, so level 5 never reads past the table, and 2.5 gives 1.375 + 0.175 × 0.5 = 1.4625.
double ActivityFactor(double activity) {
    if (!(activity >= 1 && activity <= 5))
        return 0;
    const double level = std::floor(activity);
    const auto index = static_cast<std::size_t>(level) - 1;
    if (level == activity)
        return Factors[index];
    const double t = activity - level;
    return Factors[index] + (Factors[index + 1] - Factors[index]) * t;
}

HealthResults ComputeHealthResults(const PersonalData& data) {
    const bool man = data.Sex == Sex::Man;
    const double squared = data.Height * data.Height;

    HealthResults r;
    r.Bmi = RoundHalfEven(data.Weight / squared, 1);
    // For a man 1.75 m tall, 24 × 3.0625 is exactly 73.5 and rounds to the even 74; the band is
    // then 74 ± 7.4, which rounds to 67 and 81.
    r.IdealWeight = RoundHalfEven((man ? 24 : 22) * squared);
    // The ten per cent as "× 10 / 100", so that an ideal weight ending in 5 lands
    // exactly on a half and goes to the even neighbour.
    r.MaxIdealWeight = RoundHalfEven(r.IdealWeight + r.IdealWeight * 10 / 100);
    r.MinIdealWeight = RoundHalfEven(r.IdealWeight - r.IdealWeight * 10 / 100);
    r.Category = CategoryOf(r.Bmi);
    const double basal = man ? 66 + 13.7 * r.IdealWeight + 5 * data.Height * 100 - 6.8 * data.Age
                             : 655 + 9.6 * r.IdealWeight + 1.8 * data.Height * 100 - 4.7 * data.Age;
    r.DailyCalories = RoundHalfEven(ActivityFactor(data.Activity) * basal);
    return r;
}

std::u16string FormatNumber(double value, NumberFormat format) {
    char buffer[64];
    // The conversion error is not checked; 64 characters hold any shortest double, and the group
    // separator is never written.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::u16string text;
    for (const char* p = buffer; p != end; ++p)
        text += *p == '.' ? format.Decimal : static_cast<char16_t>(*p);
    return text;
}

std::array<std::u16string, 6> ComposeResultLines(const HealthResults& r, NumberFormat format) {
    const auto number = [format](double value) { return FormatNumber(value, format); };
    return {
        u"1: Ο Δείκτης Μάζας του Σώματός σας είναι : " + number(r.Bmi) +
            u" με βάση τα στοιχεία σας.",
        u"2: Το σώμα σας χαρακτηρίζεται :  " + std::u16string(Label(r.Category)) + u".",
        u"3: Το ιδανικό βάρος για σας είναι : " + number(r.IdealWeight) + u"  κιλά.",
        u"4: Το ελάχιστο ιδανικό βάρος για σας είναι : " + number(r.MinIdealWeight) + u" κιλά.",
        u"5: Το μέγιστο ιδανικό βάρος για σας είναι : " + number(r.MaxIdealWeight) + u"  κιλά.",
        u"6: Θα πρέπει να καταναλώνετε περίπου : " + number(r.DailyCalories) +
            u" θερμίδες κάθε μέρα.  ",
    };
}

} // namespace kalozon

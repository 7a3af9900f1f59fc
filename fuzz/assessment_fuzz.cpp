// Any four typed texts, either sex code and any of the desktop number formats, through
// reading, validation and, when the values are accepted, the indicators and the six result
// lines. Aborts with a message when something the user relies on does not hold.

#include "fuzz/fuzz_input.h"

#include "core/health_results.h"
#include "core/number_reading.h"
#include "core/personal_data.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kalozon;
using fuzzing::AssessmentInput;

const AssessmentInput* current = nullptr; // printed with every failure

// The four texts with the names of their fields, in the order of the data-entry screen.
std::array<std::pair<const char*, std::u16string_view>, 4> fields(const PersonalTexts& texts) {
    return {{{"weight", texts.Weight},
             {"height", texts.Height},
             {"age", texts.Age},
             {"activity", texts.Activity}}};
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "\n*** %s\n", what);
    if (current) {
        std::fprintf(stderr, "sex %s, decimal U+%04X, group U+%04X\n",
                     current->Sex == Sex::Man ? "man" : "woman",
                     static_cast<unsigned>(current->Format.Decimal),
                     static_cast<unsigned>(current->Format.Group));
        for (const auto& [name, text] : fields(current->Texts))
            std::fprintf(stderr, "%s %s\n", name, fuzzing::Describe(text).c_str());
    }
    std::abort();
}

void require(bool condition, const char* what) {
    if (!condition)
        fail(what);
}

// The range messages in the order they are given.
constexpr std::array<std::u16string_view, 4> RangeMessages{messages::Age, messages::Height,
                                                           messages::Weight, messages::Activity};

struct Outcome {
    PersonalData Data;
    ValidationResult Validation;
    HealthResults Results;
    std::array<std::u16string, 6> Lines;
};

Outcome assess(const AssessmentInput& in) {
    Outcome o;
    auto [data, validation] = Assess(in.Texts, in.Sex, in.Format);
    o.Data = data;
    o.Validation = std::move(validation);
    if (o.Validation.Kind == ValidationKind::Valid) {
        o.Results = ComputeHealthResults(o.Data);
        o.Lines = ComposeResultLines(o.Results, in.Format);
    }
    return o;
}

bool same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool operator==(const PersonalData& a, const PersonalData& b) {
    return same(a.Weight, b.Weight) && same(a.Height, b.Height) && same(a.Age, b.Age) &&
           same(a.Activity, b.Activity) && a.Sex == b.Sex;
}

bool operator==(const HealthResults& a, const HealthResults& b) {
    return same(a.Bmi, b.Bmi) && a.Category == b.Category && same(a.IdealWeight, b.IdealWeight) &&
           same(a.MinIdealWeight, b.MinIdealWeight) && same(a.MaxIdealWeight, b.MaxIdealWeight) &&
           same(a.DailyCalories, b.DailyCalories);
}

// The leading-number rule by another road: blanks (the six the numeric test skips) taken out
// wherever they stand, the longest run of characters that can make up a number, and the C
// library's strtod for its leading number. Sets `tooLarge` when the number is beyond a
// double.
double leadingNumberByStrtod(std::u16string_view text, bool& tooLarge, bool& tooSmall) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f')
            continue;
        const bool part = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' ||
                          c == u'e' || c == u'E';
        if (!part)
            break;
        ascii += static_cast<char>(c);
    }
    errno = 0;
    const double value = std::strtod(ascii.c_str(), nullptr);
    tooLarge = errno == ERANGE && std::isinf(value);
    tooSmall = errno == ERANGE && !std::isinf(value);
    return value;
}

// The number a numeric text stands for in `format`, by the C library: blanks and group
// separators taken out, the decimal separator made a point. Sets `tooLarge` when that number
// is beyond a double, `tooSmall` when it is too small for one. It may differ
// from the text's leading number by the point rule ("9…9,5e-999" in a comma format is tiny,
// its leading number "9…9" may be huge).
double regionalNumberByStrtod(std::u16string_view text, NumberFormat format, bool& tooLarge,
                              bool& tooSmall) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
            (c == format.Group && c != format.Decimal))
            continue;
        ascii += c == format.Decimal ? '.' : static_cast<char>(c);
    }
    errno = 0;
    const double value = std::strtod(ascii.c_str(), nullptr);
    tooLarge = errno == ERANGE && std::isinf(value);
    tooSmall = errno == ERANGE && !std::isinf(value);
    return value;
}

// Whether the value reading reads `text` by the regional format: the text holds the
// format's decimal separator, and that separator is not the point.
bool readsRegionally(std::u16string_view text, NumberFormat format) {
    return format.Decimal != u'.' && text.find(format.Decimal) != std::u16string_view::npos;
}

// `value` is the reading of a number that the C library read as `expected`.
void requireRead(double value, double expected, bool tooLarge, bool tooSmall, const char* what) {
    if (tooSmall)
        require(std::fabs(value) <= DBL_MIN, "a vanishingly small number read as a real one");
    else if (!tooLarge)
        require(value == expected, what);
    else
        require(value == 0, "a number beyond a double did not read as 0");
}

// A character that can stand in a number of `format`, or around it.
bool mayBeNumeric(char16_t c, NumberFormat format) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E' ||
           c == format.Decimal || c == format.Group || c == u' ' || c == u'\t' || c == u'\n' ||
           c == u'\r' || c == u'\v' || c == u'\f';
}

// Checks the two rules on one text, and returns its value reading.
double checkText(std::u16string_view text, NumberFormat format) {
    const bool numeric = IsNumeric(text, format);
    if (std::all_of(text.begin(), text.end(), [](char16_t c) {
            return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
        }))
        require(!numeric, "an empty or all-blank text passed the numeric test");
    if (!std::all_of(text.begin(), text.end(),
                     [format](char16_t c) { return mayBeNumeric(c, format); }))
        require(!numeric, "a text with a letter or another character passed the numeric test");

    // Blanks around a text never change the numeric test.
    const std::u16string padded = u"  " + std::u16string(text) + u"\t ";
    require(IsNumeric(padded, format) == numeric, "blanks around a text changed the numeric test");
    // Neither do the separators of a format when the text has none of them.
    if (text.find_first_of(u".,") == std::u16string_view::npos)
        require(IsNumeric(text, PointFormat) == IsNumeric(text, GreekFormat),
                "the numeric test of a text without separators depends on the format");

    // The leading-number rule, whatever the format.
    const double leading = ReadLeadingNumber(text);
    require(std::isfinite(leading), "the leading-number rule gave a number that is not finite");
    bool tooLarge = false, tooSmall = false;
    const double expected = leadingNumberByStrtod(text, tooLarge, tooSmall);
    requireRead(leading, expected, tooLarge, tooSmall,
                "the leading-number rule differs from the text's leading number");

    // The value reading: the regional number for a text with the regional decimal separator
    // (the very number the numeric test judged, when the text passes it), else the leading
    // number.
    const double value = ReadValue(text, format);
    require(std::isfinite(value), "the value reading gave a number that is not finite");
    if (!readsRegionally(text, format))
        require(same(value, leading),
                "a text without the regional decimal separator did not read by the leading "
                "number");
    if (numeric) {
        bool regionalTooLarge = false, regionalTooSmall = false;
        const double regional =
            regionalNumberByStrtod(text, format, regionalTooLarge, regionalTooSmall);
        require(!regionalTooLarge, "a number beyond a double passed the numeric test");
        if (readsRegionally(text, format))
            requireRead(value, regional, regionalTooLarge, regionalTooSmall,
                        "a numeric text with the regional decimal separator did not read as "
                        "the number the numeric test judged");
    }
    return value;
}

bool inside(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

void checkValidation(const AssessmentInput& in, const Outcome& o) {
    const ValidationResult& v = o.Validation;
    const auto& m = v.Messages;
    bool anyNotNumeric = false;
    for (const auto& [name, text] : fields(in.Texts))
        anyNotNumeric = anyNotNumeric || !IsNumeric(text, in.Format);
    const std::array<bool, 4> out{!inside(o.Data.Age, 18, 80), !inside(o.Data.Height, 1, 2.2),
                                  !inside(o.Data.Weight, 30, 300), !inside(o.Data.Activity, 1, 5)};
    const bool allInside = std::none_of(out.begin(), out.end(), [](bool b) { return b; });
    const bool allZero =
        o.Data.Age == 0 && o.Data.Height == 0 && o.Data.Weight == 0 && o.Data.Activity == 0;

    switch (v.Kind) {
    case ValidationKind::Valid:
        require(m.empty(), "a valid result carries messages");
        require(!anyNotNumeric, "a text that fails the numeric test was accepted");
        require(allInside, "a value outside its bounds was accepted");
        break;
    case ValidationKind::NotNumeric:
        require(m.size() == 1 && m[0] == messages::NotNumeric,
                "the not-a-number verdict does not carry exactly its own message");
        require(anyNotNumeric, "numeric texts were called not numeric");
        break;
    case ValidationKind::AllZero:
        require(m.size() == 1 && m[0] == messages::AllZero,
                "the all-zero verdict does not carry exactly its own message");
        require(!anyNotNumeric && allZero, "the all-zero verdict for texts that are not all zero");
        break;
    case ValidationKind::OutOfRange: {
        require(!m.empty() && m.size() <= 4, "out of range with no messages or more than four");
        require(!anyNotNumeric && !allInside && !allZero,
                "the out-of-range verdict where another one belongs");
        std::vector<std::u16string_view> expected;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (out[i])
                expected.push_back(RangeMessages[i]);
        require(m == expected, "the range messages are not those of the fields outside, in order");
        break;
    }
    default:
        fail("a verdict of none of the four kinds");
    }
    if (anyNotNumeric)
        require(v.Kind == ValidationKind::NotNumeric, "a text failed the numeric test unreported");
}

void checkResults(const AssessmentInput& in, const Outcome& o) {
    const HealthResults& r = o.Results;
    require(std::isfinite(r.Bmi) && r.Bmi > 0, "the index is not a finite positive number");
    require(r.Bmi == std::nearbyint(r.Bmi * 10) / 10, "the index is not rounded to one decimal");
    const auto band = std::find(BodyCategories.begin(), BodyCategories.end(), r.Category);
    require(band != BodyCategories.end(), "the body category is none of the six");
    constexpr std::array<double, 7> bounds{-INFINITY, 18.5, 30, 35, 39, 40, INFINITY};
    const auto index = static_cast<std::size_t>(band - BodyCategories.begin());
    require(r.Bmi >= bounds[index] && r.Bmi < bounds[index + 1],
            "the body category is not the band of the index");
    require(std::isfinite(r.IdealWeight) && r.IdealWeight > 0,
            "the ideal weight is not finite and positive");
    require(r.MinIdealWeight <= r.IdealWeight && r.IdealWeight <= r.MaxIdealWeight,
            "the ideal weight is not between its bounds");
    for (const double whole : {r.IdealWeight, r.MinIdealWeight, r.MaxIdealWeight, r.DailyCalories})
        require(whole == std::nearbyint(whole), "a weight or the calories are not whole");
    require(std::isfinite(r.DailyCalories) && r.DailyCalories > 0,
            "the daily calories are not above 0");

    for (std::size_t i = 0; i < o.Lines.size(); ++i) {
        const std::u16string start{static_cast<char16_t>(u'1' + i), u':', u' '};
        require(o.Lines[i].starts_with(start), "a result line does not begin with its number");
    }
    require(o.Lines[1].find(Label(r.Category)) != std::u16string::npos,
            "the second line does not name the category");
    // The index and the four whole numbers, each in its line between blanks, in plain digits
    // with the desktop's decimal separator only in the index and never a trailing zero.
    const std::array<std::pair<double, std::size_t>, 5> shown{{{r.Bmi, 0},
                                                               {r.IdealWeight, 2},
                                                               {r.MinIdealWeight, 3},
                                                               {r.MaxIdealWeight, 4},
                                                               {r.DailyCalories, 5}}};
    for (const auto& [value, line] : shown) {
        const std::u16string number = FormatNumber(value, in.Format);
        const auto separators = std::count(number.begin(), number.end(), in.Format.Decimal);
        require(!number.empty() && std::all_of(number.begin(), number.end(),
                                               [&in](char16_t c) {
                                                   return (c >= u'0' && c <= u'9') ||
                                                          c == in.Format.Decimal;
                                               }),
                "a number is not written in plain digits");
        require(separators <= (line == 0 ? 1 : 0), "a whole number shown with a fraction");
        if (separators == 1)
            require(number.back() != u'0' && number.back() != in.Format.Decimal,
                    "a number shown with a trailing zero or separator");
        require(o.Lines[line].find(u" " + number + u" ") != std::u16string::npos,
                "a result line does not show its number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AssessmentInput in =
        fuzzing::DecodeAssessment({reinterpret_cast<const char*>(data), size});
    current = &in;

    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = checkText(fields(in.Texts)[i].second, in.Format);

    const Outcome first = assess(in);
    require(first.Data.Sex == in.Sex, "the values carry another sex than the one chosen");
    require(same(first.Data.Weight, values[0]) &&
                same(first.Data.Height, RoundHalfEven(values[1] / 100, 2)) &&
                same(first.Data.Age, values[2]) && same(first.Data.Activity, values[3]),
            "the values are not the value reading of their texts");
    checkValidation(in, first);
    if (first.Validation.Kind == ValidationKind::Valid)
        checkResults(in, first);

    // The same texts always give the same result.
    const Outcome second = assess(in);
    require(first.Data == second.Data, "the same texts read as different values");
    require(first.Validation.Kind == second.Validation.Kind &&
                first.Validation.Messages == second.Validation.Messages,
            "the same texts judged differently");
    require(first.Results == second.Results && first.Lines == second.Lines,
            "the same values gave different results");

    current = nullptr;
    return 0;
}

#pragma once

// Reading the four typed texts into numbers and judging whether they may be used.
//
// Two rules read a text and they differ on purpose: the numeric test accepts a
// number in the user's regional format, while the value is the text's leading
// number read with "." as the only decimal point.

#include "core/number_format.h"

#include <string>
#include <string_view>
#include <vector>

namespace kalozon {

/// Which of the two sets of formulas applies: the data-entry screen's two option buttons.
enum class Sex { Man, Woman };

/// The sex's one-letter code of the data-entry screen: "a" for a man, "g" for a woman.
constexpr std::u16string_view SexCode(Sex sex) {
    return sex == Sex::Man ? u"a" : u"g";
}

// Forwarders: screens/form2 keeps the code until it keeps a Sex; delete them then.
inline constexpr std::u16string_view SexMan = SexCode(Sex::Man);
inline constexpr std::u16string_view SexWoman = SexCode(Sex::Woman);

/// The four texts as typed, named so that no two can be swapped by position. They own their
/// characters, so an assessment never outlives the boxes it was typed into.
struct PersonalTexts {
    std::u16string Weight;   ///< kilograms
    std::u16string Height;   ///< centimetres
    std::u16string Age;      ///< years
    std::u16string Activity; ///< level 1 to 5
};

struct PersonalData {
    double Weight = 0;   ///< kilograms, as typed
    double Height = 0;   ///< metres: typed centimetres / 100, rounded half-to-even to 2 decimals
    double Age = 0;      ///< years, as typed
    double Activity = 0; ///< level 1 to 5, as typed
    kalozon::Sex Sex = kalozon::Sex::Man;
};

enum class ValidationKind { Valid, NotNumeric, AllZero, OutOfRange };

struct ValidationResult {
    ValidationKind Kind = ValidationKind::Valid;
    std::vector<std::u16string_view> Messages; ///< in the order they are shown
};

/// The numeric test: true when `text`, apart from surrounding blanks, is one number
/// in `format` (sign, digits with single group separators between them, decimal
/// separator, exponent) whose magnitude a double can hold.
bool IsNumeric(std::u16string_view text, NumberFormat format);

/// The value reading: the leading number of `text` with blanks skipped wherever they
/// stand and "." as the only decimal point; 0 when the text has no leading number.
double ReadLeadingNumber(std::u16string_view text);

/// One press of the compute button: the values read from the texts, and the verdict on them.
struct Assessment {
    PersonalData Data;
    ValidationResult Validation;
};

/// The values of `texts` with `sex`, and the verdict: Valid, or the messages to show,
/// NotNumeric first of all, then AllZero, then the range messages in the order age, height,
/// weight, activity. The values do not depend on `format`; only the numeric test does.
Assessment Assess(const PersonalTexts& texts, Sex sex, NumberFormat format);

// Forwarder: screens/form2.cpp and bench/ read the four texts by position until they call
// Assess; delete it then. Any code other than "a" counts as a woman, as it always has.
/// The five inputs from the texts of weight, height (cm), age and activity and the sex code.
inline PersonalData ReadPersonalData(std::u16string_view weight, std::u16string_view height,
                                     std::u16string_view age, std::u16string_view activity,
                                     std::u16string_view sex) {
    return Assess({.Weight = std::u16string(weight),
                   .Height = std::u16string(height),
                   .Age = std::u16string(age),
                   .Activity = std::u16string(activity)},
                  sex == SexCode(Sex::Man) ? Sex::Man : Sex::Woman, PointFormat)
        .Data;
}

// Forwarder: as ReadPersonalData, deleted with it. The texts are read again, so `data` is
// taken for what it always is there, the reading of these same texts.
/// The verdict on the four texts, as Assess gives it.
inline ValidationResult ValidatePersonalData(std::u16string_view weight, std::u16string_view height,
                                             std::u16string_view age, std::u16string_view activity,
                                             const PersonalData& data, NumberFormat format) {
    return Assess({.Weight = std::u16string(weight),
                   .Height = std::u16string(height),
                   .Age = std::u16string(age),
                   .Activity = std::u16string(activity)},
                  data.Sex, format)
        .Validation;
}

/// `value` rounded to `decimals` places, an exact half going to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

namespace messages {
inline constexpr std::u16string_view NotNumeric =
    u"Δώστε αριθμούς και μην αφήσετε κενά. Μην δώσετε χαρακτήρες";
inline constexpr std::u16string_view AllZero = u"Δώστε 4 αριθμούς και οχι μηδενικά";
inline constexpr std::u16string_view Age = u"Δώστε μια ηλικία απο 18 μεχρι 80";
inline constexpr std::u16string_view Height = u"Δώστε ένα ύψος σε εκατοστά από 100 μέχρι 220";
inline constexpr std::u16string_view Weight = u"Δώστε ένα βάρος από 30 κιλά μέχρι 300 κιλά";
inline constexpr std::u16string_view Activity = u"Δώστε μία δραστηριότητα από 1  μέχρι 5 ";
/// The title of every validation message box.
inline constexpr std::u16string_view ErrorTitle = u"Error";
} // namespace messages

} // namespace kalozon

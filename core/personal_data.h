#pragma once

// Reading the four typed texts into numbers and judging whether they may be used.
//
// Two rules read a text: the numeric test accepts one number in the user's regional
// format, and the value reading gives the number a text stands for. They agree on the
// regional decimal separator: a text that holds it, where it is not ".", is read by the
// regional format too (on a Greek desktop "72,5" is 72.5 and "1.234,5" is 1234.5), so a
// text that passes the test is read as the very number the test judged. Any other text
// is read by the older leading-number rule, with "." as the only decimal point and blanks
// skipped wherever they stand; there the rules still differ (on a Greek desktop "1.000"
// passes as a thousand but reads as 1).

#include "core/number_format.h"

#include <string>
#include <string_view>
#include <vector>

namespace kalozon {

/// Which of the two sets of formulas applies: the data-entry screen's two option buttons.
enum class Sex { Man, Woman };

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

/// The leading-number rule: the leading number of `text` with blanks skipped wherever they
/// stand and "." as the only decimal point; 0 when the text has no leading number or its
/// number is beyond a double.
double ReadLeadingNumber(std::u16string_view text);

/// The value reading. A text holding `format`'s decimal separator, where that separator is
/// not ".", is read by the regional format: after any blanks, the number it begins with in
/// `format` (sign, digits with single group separators between them, decimal separator,
/// exponent), up to the first character that does not fit; so a text that passes the
/// numeric test reads as the number the test judged. Any other text reads as
/// ReadLeadingNumber. Either way 0 when there is no number or it is beyond a double.
double ReadValue(std::u16string_view text, NumberFormat format);

/// One press of the compute button: the values read from the texts, and the verdict on them.
struct Assessment {
    PersonalData Data;
    ValidationResult Validation;
};

/// The values of `texts` with `sex`, and the verdict: Valid, or the messages to show,
/// NotNumeric first of all, then AllZero, then the range messages in the order age, height,
/// weight, activity. Both the values (ReadValue) and the numeric test read by `format`.
Assessment Assess(const PersonalTexts& texts, Sex sex, NumberFormat format);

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

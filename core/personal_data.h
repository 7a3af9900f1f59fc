#pragma once

// The four typed texts, the values read from them and the verdict on whether they may be used.
// How a text is read as a number is core/number_reading.h.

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

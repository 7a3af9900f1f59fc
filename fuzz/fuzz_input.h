#pragma once

// Turns the fuzzer's bytes into what a user can type.
//
// The bytes are read as UTF-8, so that a corpus file is readable text and any UTF-16 code
// unit, a lone surrogate included, can be reached. A byte that does not begin a well-formed
// sequence becomes one of the characters that matter to the number readers and the lookups
// (no-break and narrow no-break spaces, other blanks, look-alike digits, signs and letters),
// and the byte 0xFF followed by a count repeats the previous character, so that texts of
// thousands of characters are a few bytes away.

#include "core/number_format.h"
#include "core/personal_data.h"

#include <array>
#include <string>
#include <string_view>

namespace fuzzing {

/// `bytes` as UTF-16 text, by the rules above.
std::u16string DecodeText(std::string_view bytes);

/// One press of the compute button: the four texts, the sex and the desktop's number format.
struct AssessmentInput {
    kalozon::PersonalTexts Texts;
    kalozon::Sex Sex = kalozon::Sex::Man;
    kalozon::NumberFormat Format;
};

/// The first byte picks the sex (bit 2: clear for a man, set for a woman, so the codes "a"
/// and "g" read as themselves), the second
/// the number format ('.' point, ',' comma, 'n'/'N' comma/point with no-break space groups,
/// 'r'/'R' the same with narrow no-break space groups, any other byte one of the formats
/// by its value), and the rest is the four texts weight, height, age and activity separated
/// by '|'.
AssessmentInput DecodeAssessment(std::string_view bytes);

/// The text as code units in hexadecimal, for a failure message.
std::string Describe(std::u16string_view text);

} // namespace fuzzing

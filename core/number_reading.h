#pragma once

// Reading a typed text as a number.
//
// Two rules read a text: the numeric test accepts one number in the user's regional
// format, and the value reading gives the number a text stands for. They agree on the
// regional decimal separator: a text that holds it, where it is not ".", is read by the
// regional format too (on a Greek desktop "72,5" is 72.5 and "1.234,5" is 1234.5), so a
// text that passes the test is read as the very number the test judged. Any other text
// is read by the leading-number rule, with "." as the only decimal point and blanks
// skipped wherever they stand; there the rules still differ (on a Greek desktop "1.000"
// passes as a thousand but reads as 1).

#include "core/number_format.h"

#include <string_view>

namespace kalozon {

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

} // namespace kalozon

#include "core/number_reading.h"

#include <charconv>
#include <string>
#include <system_error>

namespace kalozon {
namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Converts a plain ASCII number ("-12.5e3", no leading "+") with from_chars.
// Returns false only when the magnitude is beyond a double; a magnitude below the
// smallest double reads as 0.
bool convert(const std::string& number, double& value) {
    value = 0;
    if (number.empty())
        return true;
    const char* first = number.data();
    const char* last = first + number.size();
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(first, last, parsed);
    if (ec == std::errc{}) {
        value = parsed;
        return true;
    }
    if (ec != std::errc::result_out_of_range)
        return true; // no digits at all: the text has no number and reads as 0
    // Out of range either way; tell overflow from underflow by the decimal exponent
    // of the first significant digit.
    long long position = 0; // digits before the point, once the first significant one is seen
    long long lead = 0;     // zeros after the point before the first significant digit
    bool significant = false, fraction = false;
    const char* p = first;
    if (*p == '-')
        ++p;
    for (; p != last && (isDigit(static_cast<char16_t>(*p)) || *p == '.'); ++p) {
        if (*p == '.') {
            fraction = true;
        } else if (!significant && *p == '0') {
            lead += fraction ? 1 : 0;
        } else {
            significant = true;
            if (!fraction)
                ++position;
        }
    }
    long long exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        // A huge exponent only needs its sign and rough size: held at a size no count of
        // digits in memory comes near, it still outweighs them.
        const char* q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+'))
            ++q;
        for (; q != last && *q >= '0' && *q <= '9'; ++q)
            if (exponent < 1'000'000'000'000'000)
                exponent = exponent * 10 + (*q - '0');
        if (negative)
            exponent = -exponent;
    }
    const long long magnitude = exponent + (position > 0 ? position : -lead);
    return magnitude < 0; // too small: reads as 0
}

// Reads the number that `text` begins with in `format`, after any blanks: a sign, digits
// with single group separators each between two digits, the decimal separator and more
// digits, an exponent. Writes it to `number` in plain ASCII ("." decimal, no group
// separators, no "+" before the digits) and returns where it ends; `digits` counts the digits
// before the exponent. An exponent mark not followed by digits is left out of the number.
std::size_t scanRegional(std::u16string_view text, NumberFormat format, std::string& number,
                         std::size_t& digits) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    digits = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    // Whole-number part: a group separator may stand only between two digits.
    while (i < n) {
        if (isDigit(text[i])) {
            number += static_cast<char>(text[i]);
            ++digits;
            ++i;
        } else if (text[i] == format.Group && format.Group != format.Decimal && i + 1 < n &&
                   digits > 0 && isDigit(text[i - 1]) && isDigit(text[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && text[i] == format.Decimal) {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            number += static_cast<char>(text[i]);
            ++digits;
            ++i;
        }
    }
    if (digits == 0 || i == n || (text[i] != u'e' && text[i] != u'E'))
        return i;
    const std::size_t mark = i, kept = number.size();
    number += 'e';
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++]);
    const std::size_t exponentStart = i;
    while (i < n && isDigit(text[i]))
        number += static_cast<char>(text[i++]);
    if (i == exponentStart) {
        number.resize(kept);
        return mark;
    }
    return i;
}

// The numeric test's grammar, returning the number rewritten in plain ASCII
// ("." decimal, no group separators) so that its size can be checked.
bool parseRegional(std::u16string_view text, NumberFormat format, std::string& number) {
    std::size_t digits = 0;
    std::size_t i = scanRegional(text, format, number, digits);
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return digits > 0 && i == text.size();
}

// Whether `text` is read by the regional format: it holds the format's decimal separator,
// and that separator is not the point the leading-number rule already reads.
bool readsRegionally(std::u16string_view text, NumberFormat format) {
    return format.Decimal != u'.' && text.find(format.Decimal) != std::u16string_view::npos;
}

} // namespace

bool IsNumeric(std::u16string_view text, NumberFormat format) {
    std::string number;
    double value = 0;
    return parseRegional(text, format, number) && convert(number, value);
}

double ReadLeadingNumber(std::u16string_view text) {
    // Collect the characters of the leading number, skipping blanks wherever they stand.
    std::string number;
    enum class Stage { Sign, Whole, Fraction, Exponent } stage = Stage::Sign;
    std::size_t exponentMark = std::string::npos;
    for (const char16_t c : text) {
        if (isBlank(c))
            continue;
        if (stage == Stage::Sign && (c == u'+' || c == u'-')) {
            if (c == u'-')
                number += '-';
            stage = Stage::Whole;
        } else if (isDigit(c)) {
            number += static_cast<char>(c);
            if (stage == Stage::Sign)
                stage = Stage::Whole;
        } else if (c == u'.' && (stage == Stage::Sign || stage == Stage::Whole)) {
            number += '.';
            stage = Stage::Fraction;
        } else if ((c == u'e' || c == u'E') && stage != Stage::Exponent &&
                   number.find_first_of("0123456789") != std::string::npos) {
            exponentMark = number.size();
            number += 'e';
            stage = Stage::Exponent;
        } else if (stage == Stage::Exponent && (c == u'+' || c == u'-') &&
                   number.size() == exponentMark + 1) {
            number += static_cast<char>(c);
        } else {
            break;
        }
    }
    // An exponent mark without digits is not part of the number.
    if (exponentMark != std::string::npos &&
        number.find_first_of("0123456789", exponentMark) == std::string::npos)
        number.resize(exponentMark);
    double value = 0;
    if (!convert(number, value))
        return 0;
    return value;
}

double ReadValue(std::u16string_view text, NumberFormat format) {
    if (!readsRegionally(text, format))
        return ReadLeadingNumber(text);
    // The number the text begins with in the regional format: for a text that passes the
    // numeric test, the very number the test judged; for any other, whatever stands before
    // the first character that does not fit.
    std::string number;
    std::size_t digits = 0;
    scanRegional(text, format, number, digits);
    double value = 0;
    if (!convert(number, value))
        return 0;
    return value;
}

} // namespace kalozon

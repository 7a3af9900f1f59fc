#include "fuzz/fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace fuzzing {
namespace {

// Characters a stray byte stands for: blanks the numeric test must not take for ordinary
// blanks, digits and signs from other scripts, separators of other regions, Greek letters
// that look like Latin ones (Ε for E, Υ for the Y of the menu titles), lone surrogates.
constexpr std::array<char16_t, 40> Special{
    0x00A0, 0x202F, 0x2007, 0x2009, 0x200B, 0x3000, 0xFEFF, 0x0085, 0x2028, 0x1680,
    0x2212, 0xFF0B, 0xFF0D, 0x066B, 0x066C, 0x2019, 0x0660, 0x0669, 0xFF10, 0xFF19,
    0x00B2, 0x00BD, 0x221E, 0x0395, 0x03B5, 0x03A5, 0x0391, 0x039C, 0x039F, 0x03AC,
    0x0390, 0x03C2, 0xD800, 0xDC00, 0xDFFF, 0xFFFD, 0xFF0C, 0xFF0E, 0x00B7, 0x037E,
};

// The byte that repeats the previous character; it never occurs in well-formed UTF-8.
constexpr unsigned char Repeat = 0xFF;

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct KeyedFormat {
    char key;
    kalozon::NumberFormat format;
};

constexpr std::array<KeyedFormat, 10> Formats{{
    {'.', kalozon::PointFormat},
    {',', kalozon::GreekFormat},
    {'n', {u',', u'\u00A0'}},
    {'N', {u'.', u'\u00A0'}},
    {'r', {u',', u'\u202F'}},
    {'R', {u'.', u'\u202F'}},
    {'\'', {u'.', u'\''}},
    {'q', {u'.', u'\u2019'}},
    {'s', {u',', u' '}},
    {'A', {u'\u066B', u'\u066C'}},
}};

} // namespace

std::u16string DecodeText(std::string_view bytes) {
    std::u16string text;
    std::size_t i = 0;
    const auto at = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < bytes.size()) {
        const unsigned char b = at(i);
        if (b < 0x80) {
            text += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        if (b == Repeat && i + 1 < bytes.size()) {
            const char16_t previous = text.empty() ? u'0' : text.back();
            text.append((static_cast<std::size_t>(at(i + 1)) + 1) * 16, previous);
            i += 2;
            continue;
        }
        // Lead bytes of two, three and four units; surrogates and overlong forms are let
        // through on purpose, since the texts are UTF-16 and need not be well-formed.
        const std::size_t length = b >= 0xC2 && b <= 0xDF   ? 2
                                   : b >= 0xE0 && b <= 0xEF ? 3
                                   : b >= 0xF0 && b <= 0xF4 ? 4
                                                            : 0;
        bool wellFormed = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k)
            wellFormed = continuation(at(i + k));
        std::uint32_t point = 0;
        if (wellFormed) {
            point = b & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                point = (point << 6) | (at(i + k) & 0x3F);
            wellFormed = point <= 0x10FFFF;
        }
        if (!wellFormed) {
            text += Special[b % Special.size()];
            ++i;
            continue;
        }
        if (point > 0xFFFF) {
            point -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (point >> 10));
            text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            text += static_cast<char16_t>(point);
        }
        i += length;
    }
    return text;
}

AssessmentInput DecodeAssessment(std::string_view bytes) {
    AssessmentInput input;
    input.Sex = !bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 0x04)
                    ? kalozon::Sex::Woman
                    : kalozon::Sex::Man;
    input.Format = kalozon::PointFormat;
    if (bytes.size() > 1) {
        const char key = bytes[1];
        input.Format = Formats[static_cast<unsigned char>(key) % Formats.size()].format;
        for (const KeyedFormat& f : Formats)
            if (f.key == key)
                input.Format = f.format;
    }
    const std::u16string rest = DecodeText(bytes.size() > 2 ? bytes.substr(2) : std::string_view{});
    // The first three '|' end the first three texts; the fourth text is all the rest.
    const std::array<std::u16string*, 4> fields{&input.Texts.Weight, &input.Texts.Height,
                                                &input.Texts.Age, &input.Texts.Activity};
    std::size_t field = 0;
    for (const char16_t c : rest) {
        if (c == u'|' && field < fields.size() - 1)
            ++field;
        else
            *fields[field] += c;
    }
    return input;
}

std::string Describe(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
            out += hex;
        }
    }
    return out + "\"";
}

} // namespace fuzzing

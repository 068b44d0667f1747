// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf.h"

namespace measures {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at `index`, which moves past it; nothing, with
// `index` past the first byte only, for an invalid sequence.
std::optional<char32_t> decodeOne(std::string_view text, std::size_t& index) {
    // The index moves before any check, so even a failed call consumes a byte; the loop in
    // validUtf8 relies on this to end.
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t code = 0;
    // The smallest code point that needs this length. A smaller result is an overlong form: E0 80
    // 80 decodes to 0, below 0x800, and is refused.
    char32_t lowest = 0;
    // C0 and C1 are left out because they could only begin overlong forms, and leads above F4
    // because they would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    // The continuation bytes are read through a copy; `index` takes it over only once the whole
    // sequence has proved valid.
    std::size_t next = index;
    for (int i = 1; i < length; ++i, ++next) {
        if (next >= text.size() || !isContinuation(static_cast<unsigned char>(text[next])))
            return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    index = next;
    return code;
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // The 20 bits left after the subtraction are split ten and ten: U+1F600 leaves 0xF600,
        // which gives 0xD83D and 0xDE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

// A surrogate value would be written as three bytes like its neighbours, so utf8FromUtf16 replaces
// lone halves before calling.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::optional<std::u16string> utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // The byte count is enough room: sequences of one to three bytes become one unit, and four
    // bytes become two.
    out.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const std::optional<char32_t> code = decodeOne(text, index);
        if (!code) return std::nullopt;
        appendUtf16(out, *code);
    }
    return out;
}

// `index` must lie inside the text on entry. A high half at the very end, or one not followed by a
// low half, is returned alone, and the unit after it is left for the next call.
char32_t nextCharacter(std::u16string_view text, std::size_t& index) {
    const char32_t unit = text[index++];
    if (!isHighSurrogate(unit) || index >= text.size() || !isLowSurrogate(text[index])) return unit;
    return 0x10000 + ((unit - 0xD800) << 10) + (text[index++] - 0xDC00);
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const char32_t code = nextCharacter(text, index);
        appendUtf8(out, isHighSurrogate(code) || isLowSurrogate(code) ? replacementCharacter : code);
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t index = 0; index < text.size();)
        if (!decodeOne(text, index)) return false;
    return true;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Counting lead bytes takes no decoding, but is right only for valid UTF-8: sequences of
        // one, three and four bytes make 1 + 1 + 2 = 4 units.
        if (!isContinuation(byte)) ++units;
        // A four-byte sequence is a pair.
        if ((byte & 0xF8) == 0xF0) ++units;
    }
    return units;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        // A failed decode skips one byte, so a truncated E2 82 at the end yields two replacement
        // characters: one for the lead and one for the stray continuation.
        if (decodeOne(text, index))
            out.append(text.substr(start, index - start));
        else
            appendUtf8(out, replacementCharacter);
    }
    return out;
}

} // namespace measures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace measures {

// The model keeps its texts in UTF-8; the views count in UTF-16. Reading is
// strict: an overlong form, an encoded surrogate, a truncated or stray
// sequence or a code point beyond U+10FFFF is no text at all, never a
// character read some other way.

std::optional<std::u16string> utf16FromUtf8(std::string_view text);

// Each lone half of a surrogate pair becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

bool isValidUtf8(std::string_view text);

// The length of valid UTF-8 in UTF-16 code units, as the views count it.
std::size_t utf16Length(std::string_view text);

inline bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character that starts at `index` of a UTF-16 text, which moves past
// it: a pair's code point, or the unit itself (a lone half among them).
char32_t nextCharacter(std::u16string_view text, std::size_t& index);

// `text` with each invalid sequence replaced by U+FFFD, so that whatever it
// holds can go on as UTF-8.
std::string validUtf8(std::string_view text);

} // namespace measures

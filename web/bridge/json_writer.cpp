// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_writer.h"

#include "utf.h"

#include <charconv>

// Builds JSON in one string, using a single flag to decide where commas go. Values and opening
// brackets pass through separate(); opening brackets and keys clear the flag, and closing brackets
// set it. Nesting isn't checked, so callers must pair brackets and follow each key with a value.
void JsonWriter::separate() {
    if (needsComma_) text_ += ',';
    needsComma_ = true;
}

JsonWriter& JsonWriter::open(char bracket) {
    separate();
    text_ += bracket;
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    text_ += bracket;
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // Writes the name as a string, with its comma and escapes; clearing the flag afterwards gives
    // "a":1, not "a":,1.
    value(name);
    text_ += ':';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    // Whatever the text holds, the document stays UTF-8.
    if (!measures::isValidUtf8(text)) return validValue(measures::validUtf8(text));
    return validValue(text);
}

JsonWriter& JsonWriter::validValue(std::string_view text) {
    separate();
    text_ += '"';
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            // Control characters (a pasted tab or line break) as \u00XX.
            constexpr char hex[] = "0123456789abcdef";
            text_ += "\\u00";
            text_ += hex[byte >> 4];
            text_ += hex[byte & 15];
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    separate();
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    text_.append(digits, end);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The page's bridge called as a hostile page could call it: any call, in
// any order, with any bytes. After every call the state is one JSON document
// in valid UTF-8, and so is whatever text the call handed back.
#include "bridge.h"
#include "utf.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Reads the fuzzer's bytes as a sequence of calls and their arguments.
class Script {
  public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ == size_; }
    // Past the end it gives 0, so a call whose arguments are cut short is still made, with zeros
    // for the rest.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The range is -128 to 127, so indexes below zero are tried as well as ones that are too
    // large.
    int number() { return static_cast<std::int8_t>(byte()); }
    std::size_t length() { return byte() | (static_cast<std::size_t>(byte()) << 8); }
    std::string text() {
        const std::size_t length = std::min<std::size_t>(byte(), size_ - at_);
        std::string bytes(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return bytes;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A strict reader of the JSON the bridge writes: objects, arrays, strings,
// integers, true and false. Whether the whole text is one such value.
class JsonCheck {
  public:
    explicit JsonCheck(std::string_view text) : text_(text) {}
    // The value must end where the text ends: "{}x" is one value with a byte left over, and fails.
    bool document() { return value() && at_ == text_.size(); }

  private:
    // The first byte decides the kind of value. White space, null and fractions are not accepted:
    // a space or 'n' goes to integer(), which finds no digit, and "1.5" stops at the full stop,
    // which no caller expects.
    bool value() {
        if (at_ == text_.size()) return false;
        switch (text_[at_]) {
        case '{':
            return sequence('}', true);
        case '[':
            return sequence(']', false);
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        default:
            return integer();
        }
    }
    // Entered with at_ on the opening bracket. An empty pair is accepted at once; after a comma
    // another element is required, so "[1,]" fails when value() meets the ']'.
    bool sequence(char close, bool keyed) {
        ++at_;
        if (peek(close)) return ++at_, true;
        for (;;) {
            if (keyed && !(string() && peek(':') && ++at_)) return false;
            if (!value()) return false;
            if (peek(close)) return ++at_, true;
            if (!peek(',')) return false;
            ++at_;
        }
    }
    bool string() {
        if (!peek('"')) return false;
        // The loop's own ++at_ steps over the opening quote first and later over the last byte of
        // each character or escape.
        for (++at_; at_ < text_.size(); ++at_) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') return ++at_, true;
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (++at_ == text_.size()) return false;
            if (text_[at_] == 'u') {
                // Each round moves on before it tests, so at_ ends on the fourth hex digit and the
                // outer loop steps past it.
                for (int i = 0; i < 4; ++i)
                    if (++at_ == text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_])))
                        return false;
            } else if (std::string_view("\"\\/bfnrt").find(text_[at_]) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    bool integer() {
        const std::size_t start = at_;
        if (peek('-')) ++at_;
        const std::size_t digits = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > digits && at_ > start;
    }
    bool word(std::string_view expected) {
        if (text_.substr(at_, expected.size()) != expected) return false;
        at_ += expected.size();
        return true;
    }
    // False at the end of the text, which lets the callers test for a character without a bounds
    // check of their own.
    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

    std::string_view text_;
    std::size_t at_ = 0;
};

void fail(const char* what, std::string_view text) {
    // The view need not end in a zero byte, so the precision bounds what is printed, at most 400
    // bytes.
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(std::min<std::size_t>(text.size(), 400)),
                 text.data());
    std::abort();
}

std::string_view lastText(const char* text) {
    // The length comes from the bridge, not from a terminator, so a zero byte inside the text is
    // checked too. Null becomes empty text, which checkDocument rejects because value() needs at
    // least one byte.
    return text ? std::string_view(text, merotron_result_length()) : std::string_view();
}

void checkDocument(const char* text) {
    const std::string_view json = lastText(text);
    if (!measures::isValidUtf8(json)) fail("not UTF-8", json);
    if (!JsonCheck(json).document()) fail("not JSON", json);
}

// A text of `length` copies of one byte: enough to reach the input's bound.
std::string filled(Script& script) {
    // A few bytes of input make a text of up to 65535 bytes, where text() can give at most 255.
    const char byte = static_cast<char>(script.byte());
    return std::string(script.length(), byte);
}

void call(Script& script) {
    // Values 0 to 9 have a case and 10 falls to default; a byte of 25 gives 25 % 11 = 3, a slot
    // pick. Changing the divisor gives saved inputs another meaning.
    switch (script.byte() % 11) {
    case 0: {
        const std::string separator = script.text();
        merotron_load(separator.data(), separator.size());
        break;
    }
    case 1:
        merotron_choose_measure(script.number());
        break;
    case 2: {
        // Read into a local first, because the order in which function arguments are evaluated is
        // not fixed, and the same bytes must make the same call under any compiler.
        const int side = script.number();
        merotron_pick_system(side, script.number());
        break;
    }
    case 3:
        merotron_pick_slot(script.number());
        break;
    case 4:
        merotron_calculate();
        break;
    case 5: {
        const std::size_t length = script.length(), replaced = script.length();
        merotron_insertion_fits(length, replaced, script.length());
        break;
    }
    case 6: {
        const std::size_t start = script.length(), end = script.length();
        const std::string text = script.text();
        merotron_edit_input(start, end, text.data(), text.size());
        break;
    }
    case 7: {
        const std::string text = script.text();
        merotron_set_input(text.data(), text.size());
        break;
    }
    case 8: {
        const std::string text = filled(script);
        merotron_set_input(text.data(), text.size());
        break;
    }
    case 9: {
        const std::string text = script.text();
        const char* kept = merotron_type(text.data(), text.size());
        if (!measures::isValidUtf8(lastText(kept))) fail("typed text kept is not UTF-8", lastText(kept));
        break;
    }
    default:
        checkDocument(merotron_design());
        break;
    }
}

} // namespace

// The bridge's one model lives on from input to input, as it does on a page
// that stays open.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only the script is new for each input. A failure can therefore depend on calls made by
    // earlier inputs, and one saved input may not repeat it alone.
    Script script(data, size);
    while (!script.done()) {
        call(script);
        checkDocument(merotron_state(script.byte() & 1));
    }
    return 0;
}

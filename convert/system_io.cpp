// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_io.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "utf.h"
#else
#include <clocale>
#include <langinfo.h>
#include <unistd.h>
#endif

namespace convert::system {

#ifdef _WIN32

namespace {

// The longest UTF-8 sequence that its first byte announces, or 0 for a
// byte that begins none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool continuations(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0xC0) == 0x80; });
}

// A console shows UTF-16 and reads bytes in its own code page, which is
// seldom UTF-8: what goes to one is written as UTF-16, so that Polish reads
// in any code page, while a file or a pipe takes the UTF-8 bytes as they
// are. A character that one write cuts off is completed by the next.
class ConsoleStream {
  public:
    explicit ConsoleStream(DWORD which) : handle_(GetStdHandle(which)) {
        DWORD mode = 0;
        isConsole_ = handle_ != INVALID_HANDLE_VALUE && handle_ && GetConsoleMode(handle_, &mode);
    }
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;
    // What an output that ends within a character left is shown as it is.
    ~ConsoleStream() {
        if (!cut_.empty()) write({}, true);
    }

    bool isConsole() const { return isConsole_; }

    // 0, or the error number.
    int write(std::string_view bytes, bool last = false) {
        std::string text = cut_ + std::string(bytes);
        cut_.clear();
        std::u16string wide;
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            if (lead < 0x80) {
                wide += static_cast<char16_t>(lead);
                ++at;
                continue;
            }
            const std::size_t length = sequenceLength(lead);
            if (length > 0 && at + length > text.size() && !last && continuations(text.substr(at + 1))) {
                cut_ = text.substr(at);
                break;
            }
            if (length > 0 && at + length <= text.size()) {
                if (auto character = measures::utf16FromUtf8(std::string_view(text).substr(at, length))) {
                    wide += *character;
                    at += length;
                    continue;
                }
            }
            // Not UTF-8: the byte as the console's code page reads it.
            wchar_t unit = 0xFFFD;
            MultiByteToWideChar(GetConsoleOutputCP(), 0, &text[at], 1, &unit, 1);
            wide += static_cast<char16_t>(unit);
            ++at;
        }
        return writeWide(wide);
    }

  private:
    int writeWide(std::u16string_view wide) {
        // Some consoles take a few thousand characters at a time; a pair of
        // surrogates stays together.
        constexpr std::size_t most = 4096;
        while (!wide.empty()) {
            std::size_t length = std::min(most, wide.size());
            if (length < wide.size() && measures::isHighSurrogate(wide[length - 1])) --length;
            DWORD written = 0;
            if (!WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(length), &written, nullptr) ||
                written == 0)
                return EIO;
            wide.remove_prefix(written);
        }
        return 0;
    }

    HANDLE handle_;
    bool isConsole_ = false;
    std::string cut_;
};

ConsoleStream& standardOutput() {
    static ConsoleStream stream(STD_OUTPUT_HANDLE);
    return stream;
}

ConsoleStream& standardError() {
    static ConsoleStream stream(STD_ERROR_HANDLE);
    return stream;
}

} // namespace

// Moves bytes between the program and its standard streams and finds the user's decimal separator,
// with one set of functions for Windows and one for POSIX systems. Reads and writes go straight to
// descriptors 0, 1 and 2. On Windows this function must run before them, because text mode would
// change line ends on the way in and out. Output reports a failure to its caller, while a message
// that cannot be written is dropped.
void useBinaryStreams() {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

std::ptrdiff_t readInput(char* buffer, std::size_t size) {
    const int got = _read(0, buffer, static_cast<unsigned>(size));
    return got >= 0 ? got : -errno;
}

int writeOutput(std::string_view bytes) {
    if (standardOutput().isConsole()) return standardOutput().write(bytes);
    while (!bytes.empty()) {
        const int written = _write(1, bytes.data(), static_cast<unsigned>(bytes.size()));
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void writeMessage(std::string_view line) {
    std::string text(line);
    text += '\n';
    if (standardError().isConsole()) {
        standardError().write(text);
        return;
    }
    _write(2, text.data(), static_cast<unsigned>(text.size()));
}

std::string decimalSeparator() {
    wchar_t text[8] = {};
    // The length includes the closing null: "," gives 2, and one unit is copied. 0 means failure
    // and 1 an empty text.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
    if (length <= 1) return ".";
    return measures::utf8FromUtf16(std::u16string(text, text + length - 1));
}

#else

void useBinaryStreams() {}

std::ptrdiff_t readInput(char* buffer, std::size_t size) {
    while (true) {
        const ssize_t got = read(0, buffer, size);
        if (got >= 0) return got;
        if (errno != EINTR) return -errno;
    }
}

int writeOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(1, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void writeMessage(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = write(2, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Only the separator's character is taken from the locale; numbers are
// read and written by the program's own rules, so the locale is put back.
std::string decimalSeparator() {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string kept = previous ? previous : "C";
    std::string separator = ".";
    // The locale belongs to the whole process, so this must not run beside threads that depend on
    // it. If it cannot be set, the full stop stays.
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = nl_langinfo(RADIXCHAR);
        if (point && *point) separator = point;
    }
    std::setlocale(LC_NUMERIC, kept.c_str());
    return separator;
}

#endif

} // namespace convert::system

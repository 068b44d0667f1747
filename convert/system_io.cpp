// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_io.h"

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
    while (!bytes.empty()) {
        const int written = _write(1, bytes.data(), static_cast<unsigned>(bytes.size()));
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void writeMessage(std::string_view line) {
    // A console shows UTF-16; a file or a pipe takes the UTF-8 bytes.
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    std::string text(line);
    text += '\n';
    if (GetConsoleMode(error, &mode)) {
        if (auto wide = measures::utf16FromUtf8(text)) {
            DWORD written = 0;
            WriteConsoleW(error, wide->data(), static_cast<DWORD>(wide->size()), &written, nullptr);
            return;
        }
    }
    _write(2, text.data(), static_cast<unsigned>(text.size()));
}

std::string decimalSeparator() {
    wchar_t text[8] = {};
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
    const std::string kept = previous ? previous : "C";
    std::string separator = ".";
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = nl_langinfo(RADIXCHAR);
        if (point && *point) separator = point;
    }
    std::setlocale(LC_NUMERIC, kept.c_str());
    return separator;
}

#endif

} // namespace convert::system

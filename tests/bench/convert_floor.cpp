// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that merotron-convert's throughput is read against: a program
// that only reads each line of standard input, parses it with
// std::from_chars, writes it back with std::to_chars at 15 digits, and
// does nothing else, with the same raw reads and writes.
#include <charconv>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

int main() {
    std::vector<char> buffer(1 << 20);
    std::string out;
    out.reserve(1 << 17);
    std::size_t kept = 0;
    while (true) {
        const ssize_t got = read(0, buffer.data() + kept, buffer.size() - kept);
        if (got < 0) return 1;
        const std::size_t end = kept + static_cast<std::size_t>(got);
        std::size_t begin = 0;
        while (begin < end) {
            const char* start = buffer.data() + begin;
            const void* found = std::memchr(start, '\n', end - begin);
            if (!found && got > 0) break;
            const char* stop = found ? static_cast<const char*>(found) : buffer.data() + end;
            double value = 0;
            std::from_chars(start, stop, value);
            char text[32];
            const char* written =
                std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
            out.append(text, static_cast<std::size_t>(written - text));
            out += '\n';
            begin = static_cast<std::size_t>(stop - buffer.data()) + 1;
        }
        if (write(1, out.data(), out.size()) != static_cast<ssize_t>(out.size())) return 1;
        out.clear();
        if (got == 0) return 0;
        kept = begin < end ? end - begin : 0;
        std::memmove(buffer.data(), buffer.data() + begin, kept);
    }
}

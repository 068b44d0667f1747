// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's few contacts with its system: standard input and output
// as bytes, messages on standard error, and the user's decimal separator.
namespace convert::system {

// Puts the standard streams into byte mode where the system has another.
void useBinaryStreams();

// Raw reads and writes, without any buffering of the C library's. A read
// gives how many bytes it read (0 at the end) or minus the error number, a
// write 0 or the error number.
std::ptrdiff_t readInput(char* buffer, std::size_t size);
int writeOutput(std::string_view bytes);

// One line of text, UTF-8, on standard error.
void writeMessage(std::string_view line);

// The decimal separator of the user's regional settings, as the window
// takes it: on Linux the locale's LC_NUMERIC, on Windows the user's setting.
std::string decimalSeparator();

} // namespace convert::system

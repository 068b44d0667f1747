// SPDX-License-Identifier: GPL-3.0-or-later
// merotron-convert: the window's conversions on the command line.
#include "batch.h"
#include "command_line.h"
#include "conversion.h"
#include "io_errors.h"
#include "system_io.h"
#include "texts.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include "utf.h"
#endif

namespace {

// Takes the command line from its raw arguments to an exit status. The entry points drop the
// program's name and hand the rest to run, which parses it and then either prints one
// informational text or builds a Batch that converts the numbers given as arguments or, without
// any, standard input. Results go to standard output and messages through say to standard error.
// The status is 0 on success, 1 when a write or a conversion failed, and 2 when the command line
// or the batch was refused.
constexpr int exitFault = 1;
constexpr int exitUsage = 2;

void say(std::string_view message) {
    convert::system::writeMessage(std::string(convert::programName) + ": " + std::string(message));
}

int usageError(std::string_view message) {
    say(message);
    convert::system::writeMessage("Więcej: merotron-convert --help");
    return exitUsage;
}

// Writes a whole text to standard output: 0, or 1 after saying why not.
int output(std::string_view text) {
    const int error = convert::system::writeOutput(text);
    if (error == 0) return 0;
    // A reader that closed the pipe early gets no message, but the status is still 1.
    if (error != EPIPE) say("błąd zapisu wyniku: " + convert::errorCause(error));
    return exitFault;
}

int run(const std::vector<std::string>& arguments) {
    convert::system::useBinaryStreams();
    // The views borrow the strings of `arguments`, which stay alive until run returns.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const auto parsed = convert::parseCommandLine(views);
    // The message must be handled first: std::get on the next line throws if the variant holds the
    // string.
    if (const auto* message = std::get_if<std::string>(&parsed)) return usageError(*message);
    const convert::CommandLine& line = std::get<convert::CommandLine>(parsed);
    using Action = convert::CommandLine::Action;
    switch (line.action) {
    case Action::Help:
        return output(convert::helpText());
    case Action::Version:
        return output(std::string(convert::programName) + " " MEROTRON_VERSION "\n");
    case Action::List:
        return output(convert::unitList());
    case Action::Names:
        return output(convert::unitNames());
    case Action::Convert:
        break;
    }

    const auto pair = convert::choosePair(line.from, line.to);
    if (const auto* message = std::get_if<std::string>(&pair)) return usageError(*message);
    const auto [from, to] = std::get<convert::UnitPair>(pair);
    // Threads pay off on long columns; a few keep up with any disk.
    const unsigned threads = line.threads.value_or(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    convert::Batch batch(*from, *to, line.separator.value_or(convert::system::decimalSeparator()), line.batch,
                         convert::system::writeOutput, say, threads);
    bool converted = true;
    if (line.numbers.empty()) {
        converted = batch.run(convert::system::readInput);
        // Asked before `converted` is looked at, so that a refused batch ends with 2 and not with
        // 1.
        if (batch.refused()) return exitUsage;
    } else {
        for (std::size_t at = 0; at < line.numbers.size(); ++at)
            converted = batch.convertArgument(line.numbers[at], at + 1) && converted;
        // As in the loop above, the call stands left of &&: after one failure the later numbers
        // are still converted and the batch is still flushed, while `converted` stays false.
        converted = batch.flush() && converted;
    }
    return converted ? 0 : exitFault;
}

} // namespace

#ifdef _WIN32
// The command line as the system keeps it, in UTF-16, so that unit names
// keep their Polish letters whatever the console's code page.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int at = 1; at < argc; ++at) {
        const std::wstring_view wide(argv[at]);
        // wchar_t has 16 bits on Windows, so each unit goes into a char16_t unchanged and
        // surrogate pairs survive.
        arguments.push_back(measures::utf8FromUtf16(std::u16string(wide.begin(), wide.end())));
    }
    return run(arguments);
}
#else
int main(int argc, char** argv) { return run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif

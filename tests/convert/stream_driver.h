// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch.h"
#include "command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Runs a whole stream through the converter as the program does, from and
// into memory, handing the input over in small reads.
struct StreamRun {
    std::string output;
    std::vector<std::string> warnings;
    // Takes what batch.run() returns, so a test can tell a complete conversion from one that left
    // something unconverted.
    bool converted = false;
};

// The default readSize of 7 makes records, quoted fields and multi-byte characters straddle reads,
// so a test passes only if the batch joins the pieces again.
inline StreamRun runStream(const convert::NamedUnit& from, const convert::NamedUnit& to,
                           const std::string& input, convert::BatchOptions options = {},
                           const std::string& separator = ".", std::size_t readSize = 7,
                           unsigned threads = 1) {
    StreamRun run;
    // Both callbacks write into run by reference, so run has to be declared before the batch.
    // Returning 0 reports a successful write; an errno value would end the batch.
    convert::Batch batch(
        from, to, separator, options,
        [&](std::string_view bytes) {
            run.output.append(bytes);
            return 0;
        },
        [&](std::string_view message) { run.warnings.emplace_back(message); }, threads);
    std::size_t at = 0;
    run.converted = batch.run([&](char* buffer, std::size_t size) -> std::ptrdiff_t {
        // Ten bytes of input with readSize 7 arrive as 7, 3 and then 0, and that 0 is what tells
        // the batch the input has ended.
        const std::size_t count = std::min({size, readSize, input.size() - at});
        std::copy_n(input.data() + at, count, buffer);
        at += count;
        return static_cast<std::ptrdiff_t>(count);
    });
    return run;
}

inline const convert::NamedUnit& unitNamed(std::string_view name) {
    const convert::Resolution found = convert::resolveUnit(name);
    if (!found.unit) throw std::runtime_error("no unit " + std::string(name));
    return *found.unit;
}

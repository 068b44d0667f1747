// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bash completion of merotron-convert at build time: the script's
// source with its word lists filled in.
// Usage: merotron_convert_completion <script source> <script to write>
#include "completion.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: merotron_convert_completion <script source> <script to write>\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    std::stringstream logic;
    logic << source.rdbuf();
    try {
        const std::string filled = convert::completionScript(logic.str());
        std::ofstream script(argv[2], std::ios::binary);
        script << filled;
        return source && script.flush() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what();
        return 1;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the reference of every unit, from the unit tables and their own
// computations, into the given folder: units.pl.md and units.en.md, and the
// manual page sections units.pl.roff and units.en.roff.
#include "pages.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: unit_reference <output folder>\n", stderr);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        const auto categories = reference::collectReference();
        for (const reference::Texts* texts : {&reference::polishTexts(), &reference::englishTexts()}) {
            const std::string stem = folder + "/units." + std::string(texts->code);
            writeFile(stem + ".md", reference::markdownPage(categories, *texts));
            writeFile(stem + ".roff", reference::manualSection(categories, *texts));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "unit_reference: %s\n", error.what());
        return 1;
    }
    return 0;
}

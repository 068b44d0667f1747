// SPDX-License-Identifier: GPL-3.0-or-later
// Both manual pages of merotron-convert describe every option of the
// program's table, and no other, each with a value where it takes one. A
// failure names the page to change.
#include "options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

// The options a page's options section tags (".TP" and the line after it),
// each with whether its tag gives it a value.
std::map<std::string, bool> taggedOptions(const std::string& page, const std::string& section) {
    std::ifstream file(std::string(SOURCE_DIR) + "/docs/" + page);
    std::stringstream text;
    text << file.rdbuf();
    std::map<std::string, bool> tagged;
    bool inSection = false;
    bool tagLine = false;
    // Roff writes a hyphen as "\-".
    const std::regex hyphen(R"(\\-)");
    const std::regex option(R"(--([a-z][a-z-]*)(=?))");
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(".SH")) inSection = line == ".SH " + section;
        if (!inSection) continue;
        if (tagLine) {
            // ".BI \-\-field " n"" or ".BR \-\-separator=. ...": a value.
            const bool valued = line.starts_with(".BI");
            line = std::regex_replace(line, hyphen, "-");
            for (std::sregex_iterator found(line.begin(), line.end(), option), end; found != end; ++found)
                tagged["--" + (*found)[1].str()] = valued || (*found)[2].length() > 0;
        }
        tagLine = line == ".TP";
    }
    return tagged;
}

TEST(ManualPages, DescribeEveryOptionOfTheTable) {
    const std::pair<const char*, const char*> pages[] = {
        {"merotron-convert.en.1.in", "OPTIONS"},
        {"merotron-convert.pl.1.in", "OPCJE"  },
    };
    for (const auto& [page, section] : pages) {
        std::map<std::string, bool> tagged = taggedOptions(page, section);
        for (const convert::OptionSpec& option : convert::options()) {
            const std::string name(option.name);
            const auto found = tagged.find(name);
            if (found == tagged.end()) {
                ADD_FAILURE() << "docs/" << page << " does not describe " << name;
                continue;
            }
            EXPECT_EQ(found->second, !option.argument.empty())
                << "docs/" << page << ": " << name
                << (option.argument.empty() ? " takes no value" : " takes a value");
            tagged.erase(found);
        }
        for (const auto& [name, valued] : tagged)
            ADD_FAILURE() << "docs/" << page << " describes " << name << ", which the program does not have";
    }
}

} // namespace

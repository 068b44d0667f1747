// SPDX-License-Identifier: GPL-3.0-or-later
// Both manual pages of merotron-convert describe every option of the
// program's table, and no other, each with a value where it takes one. A
// failure names the page to change.
#include "options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

bool isNameCharacter(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }

// Each "--name" in a line of roff, where a hyphen is written "\-", with
// whether "=" follows it.
std::vector<std::pair<std::string, bool>> optionsIn(const std::string& roff) {
    std::string line;
    for (std::size_t at = 0; at < roff.size(); ++at)
        if (roff.compare(at, 2, "\\-") != 0) line += roff[at];
    std::vector<std::pair<std::string, bool>> found;
    for (std::size_t at = line.find("--"); at != std::string::npos; at = line.find("--", at)) {
        std::size_t end = at + 2;
        if (end == line.size() || line[end] < 'a' || line[end] > 'z') {
            at = end;
            continue;
        }
        while (end < line.size() && isNameCharacter(line[end]))
            ++end;
        found.emplace_back(line.substr(at, end - at), end < line.size() && line[end] == '=');
        at = end;
    }
    return found;
}

// The options a page's options section tags (".TP" and the line after it),
// each with whether its tag gives it a value.
std::map<std::string, bool> taggedOptions(const std::string& page, const std::string& section) {
    std::ifstream file(std::string(SOURCE_DIR) + "/docs/" + page);
    std::stringstream text;
    text << file.rdbuf();
    std::map<std::string, bool> tagged;
    bool inSection = false;
    bool tagLine = false;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(".SH")) inSection = line == ".SH " + section;
        if (!inSection) continue;
        if (tagLine) {
            // ".BI \-\-field " n"" or ".BR \-\-separator=. ...": a value.
            const bool valued = line.starts_with(".BI");
            for (const auto& [name, withValue] : optionsIn(line))
                tagged[name] = valued || withValue;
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

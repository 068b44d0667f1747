// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A unit reference page read back as its reader sees it: categories, systems,
// the rows of each table (headings left out) and the units said to be copied.
struct PageSystem {
    // The list text of the system; empty for the one system of a category
    // without lists.
    std::string listText;
    std::vector<std::vector<std::vector<std::string>>> tables;
    std::vector<std::string> copied;
};

struct PageCategory {
    std::string name;
    std::vector<PageSystem> systems;
};

// The words that the reader needs from the page's language.
struct PageLanguage {
    std::string decimalSeparator;
    std::string copiedPrefix;
    std::string openQuote;
    std::string closeQuote;
};

std::vector<PageCategory> readMarkdownPage(const std::string& text, const PageLanguage& language);
std::vector<PageCategory> readManualSection(const std::string& text, const PageLanguage& language);

std::string readFile(const std::string& path);

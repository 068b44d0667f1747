// SPDX-License-Identifier: GPL-3.0-or-later
// The documents name the categories in prose; each list there must be the
// registry's, in its order. A failure names the file to change.
#include "category.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using measures::categories;

// What each list item must be, for the category it stands for.
enum class Form {
    English,      // the English name, any case of its first letter: "mass"
    PolishStem,   // the Polish name in any grammatical case: "masę", "masy"
    PolishQuoted, // the Polish name as the menu shows it: "\"Masa\""
    Shortcut,     // "Ctrl+M"
    Count,        // the number of categories in English words: "five"
};

// Changes the letters A to Z only. Any other first letter, such as a Polish one of two bytes,
// stays as it is and must then agree in case too.
std::string lowerFirst(std::string_view word) {
    std::string lower(word);
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return lower;
}

// The name without its last character (UTF-8): what every case shares.
std::string_view stem(std::string_view name) {
    // The name must not be empty, or this subtraction wraps around.
    std::size_t end = name.size() - 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so this steps back to the byte that
    // starts the last one. "Masa" gives "Mas", and a name ending in "ę" loses both bytes of it.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// Compares one list item with the category at the same place.
bool fits(Form form, std::string_view item, const measures::Category& category) {
    switch (form) {
    case Form::English:
        return lowerFirst(item) == lowerFirst(category.englishNames.name);
    case Form::PolishStem:
        // Only the beginning is compared: the stem "mas" accepts "masę" and "masy", and also any
        // other word that starts that way.
        return lowerFirst(item).starts_with(lowerFirst(stem(category.polishNames.name)));
    case Form::PolishQuoted:
        return item == "\"" + std::string(category.polishNames.name) + "\"";
    case Form::Shortcut:
        return item == std::string("Ctrl+") + category.shortcutLetter;
    case Form::Count:
        // A count stands for the whole registry and not for one category; checkPassage compares it
        // before it would come here.
        return false;
    }
    return false;
}

// How a failure shows what the list should hold.
std::string expectedItem(Form form, const measures::Category& category) {
    switch (form) {
    case Form::English:
        return std::string(category.englishNames.name);
    case Form::PolishQuoted:
        return "\"" + std::string(category.polishNames.name) + "\"";
    case Form::Shortcut:
        return std::string("Ctrl+") + category.shortcutLetter;
    default:
        // Serves PolishStem: the message shows the name's basic form, since the case the sentence
        // needs is not known here.
        return std::string(category.polishNames.name);
    }
}

// Words reach up to ten; from eleven on the documents have to use digits to match.
std::string countWord(std::size_t count) {
    static const char* const words[] = {"no",  "one",   "two",   "three", "four", "five",
                                        "six", "seven", "eight", "nine",  "ten"};
    return count < std::size(words) ? words[count] : std::to_string(count);
}

// The file's text with every run of white space made one space, so that a
// list may wrap anywhere.
std::string normalised(const std::string& path) {
    // A file that cannot be opened gives an empty text, which checkPassage reports. Binary mode
    // leaves line ends alone, and the loop below treats a carriage return as white space.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    std::string text;
    bool space = false;
    for (char c : read.str()) {
        const bool white = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        // Only the first character of a run adds a space, so the lines ".SH KEYS", ".TP" and ".B"
        // become ".SH KEYS .TP .B", the form in which the passages are written.
        if (white && !space) text += ' ';
        if (!white) text += c;
        space = white;
    }
    return text;
}

// Items from `at`: words parted by ", " with at most one closing " and " or
// " i ", ending where neither follows.
std::vector<std::string> readList(const std::string& text, std::size_t& at) {
    // From "mass, area and time between" this reads "mass" up to the comma, "area" up to " and ",
    // then "time" as the last item. It leaves `at` on the space before "between", so the literal
    // that follows a list has to begin with the character that ended it.
    std::vector<std::string> items;
    for (bool last = false;;) {
        // An item ends at the first space, so a category name of two words would be split here.
        const std::size_t end = text.find_first_of(" ,.;|", at);
        items.push_back(text.substr(at, end - at));
        at = end;
        // The end of the text has to be caught before the comparisons below, because compare
        // throws for a position past the end.
        if (last || at == std::string::npos) return items;
        // A comma before the closing word does not work: in "mass, area, and time" the third item
        // would be "and", and the list would stop there.
        if (text.compare(at, 2, ", ") == 0) {
            at += 2;
        } else if (text.compare(at, 5, " and ") == 0) {
            // Only one more item may follow, and the loop returns as soon as it has read it.
            at += 5, last = true;
        } else if (text.compare(at, 3, " i ") == 0) {
            at += 3, last = true;
        } else {
            return items;
        }
    }
}

std::string joined(const std::vector<std::string>& items) {
    std::string all;
    for (const std::string& item : items)
        all += (all.empty() ? "" : ", ") + item;
    return all;
}

// A passage of a document: literal text and lists, starting with text that
// finds it.
struct Part {
    // Used when `list` is false; `form` matters only when it is true.
    std::string_view text;
    Form form = Form::English;
    bool list = false;
};
Part text(std::string_view literal) { return {literal}; }
Part list(Form form) { return {{}, form, true}; }

struct Passage {
    const char* file;
    // The first part has to be literal text, since checkPassage searches for it without looking at
    // `list`.
    std::vector<Part> parts;
};

// Finds the first part in the document and then moves `at` through the rest, each part having to
// start exactly where the one before ended. A fatal assertion leaves only this function, so the
// test still checks the passages after it.
void checkPassage(const Passage& passage) {
    const std::string path = std::string(SOURCE_DIR) + "/" + passage.file;
    const std::string content = normalised(path);
    ASSERT_FALSE(content.empty()) << "cannot read " << path;
    const std::string_view anchor = passage.parts.front().text;
    // Takes the first occurrence only, so the opening text has to be distinct enough not to turn
    // up earlier in the file.
    std::size_t at = content.find(anchor);
    ASSERT_NE(at, std::string::npos) << passage.file << " no longer says \"" << anchor
                                     << "\": restore it or change its passage in " << __FILE__;
    at += anchor.size();
    for (std::size_t part = 1; part < passage.parts.size(); ++part) {
        const Part& next = passage.parts[part];
        if (!next.list) {
            ASSERT_EQ(content.compare(at, next.text.size(), next.text), 0)
                << passage.file << ": after \"" << anchor << "\" expected \"" << next.text << "\" at \""
                << content.substr(at, 60) << "\"";
            at += next.text.size();
            continue;
        }
        const std::vector<std::string> items = readList(content, at);
        // The parts after a list are compared from `at`, which must therefore still be a position
        // in the text.
        ASSERT_NE(at, std::string::npos)
            << passage.file << ": the list after \"" << anchor << "\" runs to the end";
        if (next.form == Form::Count) {
            EXPECT_EQ(joined(items), countWord(categories().size()))
                << passage.file << " counts the categories after \"" << anchor << "\": change "
                << passage.file;
            continue;
        }
        std::vector<std::string> expected;
        // Items are matched by place, so a list with the right names in another order fails as
        // well.
        bool same = items.size() == categories().size();
        for (std::size_t row = 0; row < categories().size(); ++row) {
            const measures::Category& category = categories()[row];
            // Collected for every row even after a mismatch, so that the one failure message can
            // show the whole list as it should be.
            expected.push_back(expectedItem(next.form, category));
            // The size test keeps a list that is too short from being read past its end.
            if (row < items.size() && !fits(next.form, items[row], category)) same = false;
        }
        EXPECT_TRUE(same) << passage.file << " lists " << joined(items) << " after \"" << anchor
                          << "\"; the registry (measures/units/category.cpp) has " << joined(expected)
                          << ": change " << passage.file;
    }
}

} // namespace

TEST(CategoryNames, EachDocumentListsTheRegistrysCategories) {
    // One entry for each place that names the categories, so a file may appear several times.
    // Literals are written as normalised leaves the text, with single spaces where the file has
    // line breaks.
    const std::vector<Passage> passages = {
        {"README.md",                                {text("It converts "), list(Form::English), text(" between")}             },
        {"README.md",
         {text("**Miara** (Measure): the "), list(Form::Count), text(" categories, "),
          list(Form::PolishQuoted), text("; the current one")}                                                                 },
        {"README.md",
         {text("calculate (\"Obliczenia\") | | "), list(Form::Shortcut), text(" | "), list(Form::English),
          text(" |")}                                                                                                          },
        {"docs/merotron.en.1.in",                    {text(".B Merotron converts "), list(Form::English), text(" between")}    },
        {"docs/merotron.en.1.in",
         {text(".SH KEYS .TP .B "), list(Form::Shortcut), text(" "), list(Form::English), text(".")}                           },
        {"docs/merotron.pl.1.in",                    {text(".B Merotron przelicza "), list(Form::PolishStem), text(" między")}},
        {"docs/merotron.pl.1.in",
         {text(".SH KLAWISZE .TP .B "), list(Form::Shortcut), text(" "), list(Form::PolishStem), text(".")}                    },
        {"packaging/linux/merotron.metainfo.xml.in",
         {text("Merotron converts "), list(Form::English), text(" between")}                                                   },
        {"packaging/linux/merotron.metainfo.xml.in",
         {text("Merotron przelicza "), list(Form::PolishStem), text(" między")}                                               },
        {"cmake/Packaging.cmake",                    {text("Merotron converts "), list(Form::English), text(" between")}       },
        {"web/page/index.html",                      {text("dzisiejsze miary "), list(Form::PolishStem), text(".\">")}         },
    };
    for (const Passage& passage : passages) {
        SCOPED_TRACE(passage.file);
        checkPassage(passage);
    }
}

// The README's table of pictures: a row for each category, with its tool tip.
TEST(CategoryNames, TheReadmeShowsEachPicture) {
    const std::string readme = normalised(std::string(SOURCE_DIR) + "/README.md");
    for (const measures::Category& category : categories()) {
        // The row is searched for as one string, for example | mass ("tool tip") |, with the name
        // in lower case and single spaces around the bars. A table cell with other spacing inside
        // the brackets or another first letter is not found.
        const std::string row = " | " + lowerFirst(category.englishNames.name) + " (\"" +
                                std::string(category.picture.toolTip) + "\") |";
        EXPECT_NE(readme.find(row), std::string::npos)
            << "README.md has no row \"" << row << "\" in its table of pictures: change README.md";
    }
}

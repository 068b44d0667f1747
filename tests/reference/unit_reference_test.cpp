// SPDX-License-Identifier: GPL-3.0-or-later
// The generated unit reference against the program itself: every number on
// each page is what the window's behaviour shows when it converts that
// quantity, every unit of the program is on the page, and the copied pairs
// are exactly those the program copies.
#include "category.h"
#include "main_form.h"
#include "reference_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using measures::MainForm;
using measures::Side;

namespace {

// Where a category's base unit stands in the window: the unit whose source
// computation keeps every value as it is.
struct BaseUnit {
    std::string listText;
    std::string caption;
};
BaseUnit baseUnitOf(int number) {
    const measures::Category& category = measures::categories()[static_cast<std::size_t>(number - 1)];
    for (const measures::UnitSystem* system : category.systems)
        for (const measures::Unit& unit : system->units)
            if (unit.source(1) == 1 && unit.source(2.5) == 2.5 && unit.source(-100) == -100)
                return {std::string(system->listText), std::string(unit.caption)};
    ADD_FAILURE() << "category " << number << " has no unit that is its base unit";
    return {};
}

// The category names a reference in this language uses, from the registry.
std::vector<std::string> categoryNames(measures::ReferenceNames measures::Category::*names) {
    std::vector<std::string> all;
    for (const measures::Category& category : measures::categories())
        all.emplace_back((category.*names).name);
    return all;
}

struct Document {
    const char* name;
    const char* path;
    bool manual;
    PageLanguage language;
    std::vector<std::string> categoryNames;
};

const PageLanguage polish{",", "Przepisywane bez czytania", "„", "”"};
const PageLanguage english{".", "Copied unread", "“", "”"};
const std::vector<std::string> polishNames = categoryNames(&measures::Category::polishNames);
const std::vector<std::string> englishNames = categoryNames(&measures::Category::englishNames);

const Document documents[] = {
    {"PolishPage",    REFERENCE_DIR "/units.pl.md",   false, polish,  polishNames },
    {"EnglishPage",   REFERENCE_DIR "/units.en.md",   false, english, englishNames},
    {"PolishManual",  REFERENCE_DIR "/units.pl.roff", true,  polish,  polishNames },
    {"EnglishManual", REFERENCE_DIR "/units.en.roff", true,  english, englishNames},
};

void PrintTo(const Document& document, std::ostream* out) { *out << document.name; }

std::vector<PageCategory> readDocument(const Document& document) {
    const std::string text = readFile(document.path);
    return document.manual ? readManualSection(text, document.language)
                           : readMarkdownPage(text, document.language);
}

// The window's behaviour in one category, driven by list texts and captions
// as a user who reads the page would drive it.
class Window {
  public:
    Window(int category, const std::string& separator) {
        form_.panel.decimalSeparator = separator;
        form_.Form_Load();
        form_.mnuMiaraM_Click(category);
    }

    const std::vector<std::string>& systems() const { return form_.panel.sourceList.entries(); }

    // The captions of the slots shown on a side with the system chosen.
    std::vector<std::string> units(Side side, const std::string& listText) {
        choose(side, listText);
        std::vector<std::string> shown;
        for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
            if (form_.panel.slot(side, slot).visible) shown.push_back(form_.panel.slot(side, slot).caption);
        return shown;
    }

    std::string convert(const std::string& sourceSystem, const std::string& sourceUnit,
                        const std::string& targetSystem, const std::string& targetUnit,
                        const std::string& input) {
        pick(Side::Source, sourceSystem, sourceUnit);
        pick(Side::Target, targetSystem, targetUnit);
        form_.panel.input.setText(input);
        form_.Command1_Click();
        return form_.panel.result.text();
    }

  private:
    void choose(Side side, const std::string& listText) {
        const std::vector<std::string>& entries = form_.panel.list(side).entries();
        const auto entry = std::find(entries.begin(), entries.end(), listText);
        if (entry != entries.end())
            form_.panel.list(side).setPosition(static_cast<int>(entry - entries.begin()));
        else if (!listText.empty())
            ADD_FAILURE() << "no system \"" << listText << "\"";
    }

    void pick(Side side, const std::string& listText, const std::string& caption) {
        choose(side, listText);
        for (int slot = 1; slot <= measures::slotsPerSide; ++slot) {
            const measures::UnitSlot& unit = form_.panel.slot(side, slot);
            if (unit.visible && unit.caption == caption) return form_.panel.select(side, slot);
        }
        ADD_FAILURE() << "no unit \"" << caption << "\" in \"" << listText << "\"";
    }

    MainForm form_;
};

class UnitReference : public testing::TestWithParam<Document> {
  protected:
    void SetUp() override {
        page = readDocument(GetParam());
        ASSERT_EQ(page.size(), GetParam().categoryNames.size());
        for (std::size_t i = 0; i < page.size(); ++i)
            ASSERT_EQ(page[i].name, GetParam().categoryNames[i]);
    }

    Window window(int category) const { return Window(category, GetParam().language.decimalSeparator); }

    std::vector<PageCategory> page;
};

TEST_P(UnitReference, ListsEverySystemAndUnitOfTheWindow) {
    for (int category = 1; category <= static_cast<int>(page.size()); ++category) {
        const PageCategory& onPage = page[static_cast<std::size_t>(category - 1)];
        Window shown = window(category);
        std::vector<std::string> listTexts;
        for (const PageSystem& system : onPage.systems)
            listTexts.push_back(system.listText);
        const std::vector<std::string> expected =
            shown.systems().empty() ? std::vector<std::string>{""} : shown.systems();
        EXPECT_EQ(listTexts, expected) << onPage.name;
        for (const PageSystem& system : onPage.systems) {
            ASSERT_FALSE(system.tables.empty()) << onPage.name << " " << system.listText;
            std::vector<std::string> captions;
            for (const auto& row : system.tables[0])
                captions.push_back(row.at(0));
            EXPECT_EQ(captions, shown.units(Side::Source, system.listText))
                << onPage.name << " " << system.listText;
        }
    }
}

// 1 of each unit to the base unit and 1 of the base unit back; for the
// scales 0 and 100 each way; within a system with a path of its own, 1 of
// each unit to the unit it counts in (the row that reads 1).
TEST_P(UnitReference, GivesWhatTheWindowShows) {
    for (int category = 1; category <= static_cast<int>(page.size()); ++category) {
        const PageCategory& onPage = page[static_cast<std::size_t>(category - 1)];
        const BaseUnit base = baseUnitOf(category);
        Window w = window(category);
        for (const PageSystem& system : onPage.systems) {
            const std::string& name = system.listText;
            const auto& units = system.tables.at(0);
            if (measures::categories()[static_cast<std::size_t>(category - 1)].scales) {
                ASSERT_EQ(system.tables.size(), 2u);
                for (const auto& row : units) {
                    EXPECT_EQ(w.convert(name, row[0], base.listText, base.caption, "0"), row.at(1)) << row[0];
                    EXPECT_EQ(w.convert(name, row[0], base.listText, base.caption, "100"), row.at(2))
                        << row[0];
                }
                for (const auto& row : system.tables[1]) {
                    EXPECT_EQ(w.convert(base.listText, base.caption, name, row[0], "0"), row.at(1)) << row[0];
                    EXPECT_EQ(w.convert(base.listText, base.caption, name, row[0], "100"), row.at(2))
                        << row[0];
                }
                continue;
            }
            for (const auto& row : units) {
                EXPECT_EQ(w.convert(name, row[0], base.listText, base.caption, "1"), row.at(1))
                    << name << " " << row[0];
                EXPECT_EQ(w.convert(base.listText, base.caption, name, row[0], "1"), row.at(2))
                    << name << " " << row[0];
            }
            if (system.tables.size() < 2) continue;
            const auto& within = system.tables[1];
            const auto counted =
                std::find_if(within.begin(), within.end(), [](const auto& row) { return row.at(1) == "1"; });
            ASSERT_NE(counted, within.end()) << name << ": no unit counted in";
            for (const auto& row : within)
                EXPECT_EQ(w.convert(name, row[0], name, (*counted)[0], "1"), row.at(1))
                    << name << " " << row[0];
        }
    }
}

// Every pair of units of a category, both sides, with a text that no
// computation writes (a trailing zero): it comes back unchanged exactly for
// the units the page lists, each on both sides within its system.
TEST_P(UnitReference, ListsExactlyThePairsCopiedUnread) {
    const std::string unread = "1.50";
    for (int category = 1; category <= static_cast<int>(page.size()); ++category) {
        const PageCategory& onPage = page[static_cast<std::size_t>(category - 1)];
        Window w = window(category);
        for (const PageSystem& from : onPage.systems)
            for (const PageSystem& to : onPage.systems)
                for (const std::string& source : w.units(Side::Source, from.listText))
                    for (const std::string& target : w.units(Side::Target, to.listText)) {
                        const bool listed = &from == &to && source == target &&
                                            std::count(from.copied.begin(), from.copied.end(), source) == 1;
                        EXPECT_EQ(w.convert(from.listText, source, to.listText, target, unread) == unread,
                                  listed)
                            << onPage.name << ": " << from.listText << " " << source << " to " << to.listText
                            << " " << target;
                    }
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, UnitReference, testing::ValuesIn(documents),
                         [](const testing::TestParamInfo<Document>& info) { return info.param.name; });

// The English page names each Polish caption in English under its own
// system, where the same caption can mean another unit; the Polish page
// keeps its captions unglossed.
TEST(EnglishReference, GlossesCaptionsUnderTheirSystem) {
    const std::string english = readFile(REFERENCE_DIR "/units.en.md");
    const struct {
        const char* system;
        const char* gloss;
    } glossed[] = {
        {"### polskie (Polish)",     "łokcie — Polish ells" },
        {"### rosyjskie (Russian)",  "pudy — poods"          },
        {"### polskie (Polish)",     "funty — Polish pounds" },
        {"### rosyjskie (Russian)",  "funty — Russian pounds"},
        {"### angielskie (English)", "funty (lbs) — pounds"  },
    };
    for (const auto& c : glossed) {
        // The gloss stands after the system's heading and before the next one.
        bool found = false;
        for (std::size_t at = english.find(c.system); at != std::string::npos && !found;
             at = english.find(c.system, at + 1)) {
            const std::size_t next = english.find("\n### ", at + 1);
            found = english.substr(at, next - at).find(c.gloss) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.system << ": " << c.gloss;
    }
    EXPECT_NE(english.find("E notation"), std::string::npos);
    EXPECT_EQ(readFile(REFERENCE_DIR "/units.pl.md").find(" — "), std::string::npos);
}

// Each manual page carries its language's section whole.
TEST(ManualPages, CarryTheUnitReference) {
    const struct {
        const char* page;
        const char* section;
    } pages[] = {
        {MANUAL_DIR "/man1/merotron.1",    REFERENCE_DIR "/units.en.roff"},
        {MANUAL_DIR "/pl/man1/merotron.1", REFERENCE_DIR "/units.pl.roff"},
    };
    for (const auto& manual : pages)
        EXPECT_NE(readFile(manual.page).find(readFile(manual.section)), std::string::npos) << manual.page;
}

} // namespace

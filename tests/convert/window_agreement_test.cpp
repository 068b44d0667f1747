// SPDX-License-Identifier: GPL-3.0-or-later
// For every pair of units the window offers, a stream through the converter
// gives, line by line, what the window shows after Enter on the same text
// in a freshly set up window: the result box, and the input box's hint as a
// warning naming the line.
#include "main_form.h"
#include "number_text.h"
#include "stream_driver.h"

#include <gtest/gtest.h>

namespace {

// Whole and partial reads, the copy path's own text, out of range, empty.
const std::vector<std::string> inputs = {
    "5",      "7.5", "",     "2,5",  "1.5.3",       "\u22123", "12.50", "1E400",
    "-1E308", "abc", " 4 2", "&H1F", "0.000012345", "-0",      "1e5x",
};

struct Shown {
    std::string result;
    std::string hint;
};

Shown windowShows(const convert::NamedUnit& from, const convert::NamedUnit& to, const std::string& input,
                  const std::string& separator) {
    measures::MainForm form;
    form.panel.decimalSeparator = separator;
    form.Form_Load();
    form.mnuMiaraM_Click(from.category);
    if (!from.system.empty()) form.panel.sourceList.setPosition(from.place.system);
    if (!to.system.empty()) form.panel.targetList.setPosition(to.place.system);
    EXPECT_TRUE(
        form.panel.selectByUser(measures::Panel::firstOption(measures::Side::Source) + from.place.slot - 1));
    EXPECT_TRUE(
        form.panel.selectByUser(measures::Panel::firstOption(measures::Side::Target) + to.place.slot - 1));
    form.panel.input.setText(input);
    int enter = 13;
    form.Text1_KeyPress(enter);
    return {form.panel.result.text(), form.panel.inputHint};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

TEST(WindowAgreement, EveryPairEveryInputBothSeparators) {
    std::string stream;
    for (const std::string& input : inputs)
        stream += input + "\n";
    std::size_t pairs = 0;
    std::size_t copies = 0;
    for (const std::string separator : {".", ","})
        for (const convert::NamedUnit& from : convert::allUnits())
            for (const convert::NamedUnit& to : convert::allUnits()) {
                if (from.category != to.category) continue;
                ++pairs;
                const std::string pair = from.name() + " -> " + to.name() + " (" + separator + ")";
                const StreamRun run =
                    runStream(from, to, stream, {.field = std::nullopt, .asWindow = true}, separator, 4096);
                const std::vector<std::string> lines = linesOf(run.output);
                ASSERT_EQ(lines.size(), inputs.size()) << pair;
                std::vector<std::string> expectedWarnings;
                for (std::size_t row = 0; row < inputs.size(); ++row) {
                    const Shown shown = windowShows(from, to, inputs[row], separator);
                    EXPECT_EQ(lines[row], shown.result) << pair << ", input \"" << inputs[row] << "\"";
                    const std::string where = "wiersz " + std::to_string(row + 1) + ": ";
                    if (!shown.hint.empty()) expectedWarnings.push_back(where + shown.hint);
                    if (shown.result == measures::outOfRangeText)
                        expectedWarnings.push_back(where + std::string(measures::outOfRangeText));
                    if (shown.result == inputs[row] && inputs[row] == "12.50") ++copies;
                }
                EXPECT_EQ(run.warnings, expectedWarnings) << pair;
                EXPECT_TRUE(run.converted) << pair;
            }
    // The table reached the copy path, and every category's pairs.
    EXPECT_GT(copies, 0u);
    EXPECT_GT(pairs, 2 * convert::allUnits().size());
}

// Strict: every line still gives a line; those with a hint or out of range
// keep their bytes and the stream is reported as not converted, while an
// empty line reads as 0, as in the window.
TEST(WindowAgreement, StrictKeepsFaultyLinesAsWritten) {
    const StreamRun run =
        runStream(unitNamed("polskie:funty"), unitNamed("metryczne:kilogramy"), "5\n2,5\n1E400\n\n",
                  {.field = std::nullopt, .strict = true, .asWindow = true}, ",");
    EXPECT_EQ(run.output, "2,02752\n2,5\n1E400\n0\n");
    EXPECT_EQ(run.warnings, (std::vector<std::string>{
                                "wiersz 2: Odczytano: 2 (separatorem dziesiętnym jest kropka); bez zmian",
                                "wiersz 3: poza zakresem; bez zmian"}));
    EXPECT_FALSE(run.converted);
}

} // namespace

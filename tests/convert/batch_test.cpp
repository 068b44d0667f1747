// SPDX-License-Identifier: GPL-3.0-or-later
// Whole streams of delimited text: one field converted, every other byte
// kept, each line answered, and the warnings at the right lines.
#include "stream_driver.h"

#include <gtest/gtest.h>

namespace {

// A spreadsheet's export: a header, quoted fields with the delimiter, a
// doubled quote and a line break inside, line ends of both kinds, an empty
// line, values read in part or not at all, a record short of the field,
// and a last line without its line end.
const std::string inventory = "Poz.,Towar,Korce,Uwagi\r\n"
                              "1,żyto,2,\"sucha, dobra\"\r\n"
                              "2,\"owies \"\"biały\"\"\",\"1.5\",brak\n"
                              "\n"
                              "3,pszenica,2,5,\"notatka\n"
                              "w dwóch wierszach\"\n"
                              "4,jęczmień,ok. 3,\n"
                              "5,groch\n"
                              "6,proso,0.25,koniec";

const convert::NamedUnit& korce() { return unitNamed("korce"); }
const convert::NamedUnit& litry() { return unitNamed("litry"); }

TEST(Batch, ConvertsOneFieldAndKeepsEveryOtherByte) {
    const StreamRun run = runStream(korce(), litry(), inventory, {.field = 2, .header = true}, ",");
    EXPECT_EQ(run.output, "Poz.,Towar,Korce,Uwagi\r\n"
                          "1,żyto,256,\"sucha, dobra\"\r\n"
                          "2,\"owies \"\"biały\"\"\",\"192\",brak\n"
                          "\n"
                          "3,pszenica,256,5,\"notatka\n"
                          "w dwóch wierszach\"\n"
                          "4,jęczmień,0,\n"
                          "5,groch\n"
                          "6,proso,32,koniec");
    EXPECT_EQ(run.warnings, (std::vector<std::string>{"wiersz 7: Nie odczytano liczby, przyjęto 0",
                                                      "wiersz 8: brak pola 3; bez wyniku"}));
    // A record short of the field is not converted.
    EXPECT_FALSE(run.converted);
}

TEST(Batch, AppendsTheResultAsALastField) {
    const StreamRun run =
        runStream(korce(), litry(), "Korce\n2\n\"1,5\"\n", {.field = 0, .append = true, .header = true}, ",");
    // The header names the unit.
    EXPECT_EQ(run.output, "Korce,litry (dm sześć.)\n2,256\n\"1,5\",128\n");
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0], "wiersz 3: Odczytano: 1 (separatorem dziesiętnym jest kropka)");
}

TEST(Batch, QuotesAResultThatHoldsTheDelimiter) {
    const StreamRun run =
        runStream(unitNamed("polskie:funty"), unitNamed("kilogramy"), "a,5,b\n", {.field = 1}, ",");
    EXPECT_EQ(run.output, "a,\"2,02752\",b\n");
    const StreamRun tabs = runStream(unitNamed("polskie:funty"), unitNamed("kilogramy"), "a\t\"5\"\tb\r\n",
                                     {.field = 1, .delimiter = '\t'}, ",");
    EXPECT_EQ(tabs.output, "a\t\"2,02752\"\tb\r\n");
}

// A quote left open at the end of the input ends with its line.
TEST(Batch, AQuoteLeftOpenEndsWithItsLine) {
    const StreamRun run = runStream(korce(), litry(), "1\n\"2\n3\n", {.field = 0});
    EXPECT_EQ(run.output, "128\n\"256\"\n384\n");
}

// Strict, in a quoted field: the field stays quoted, and empty.
TEST(Batch, StrictEmptiesTheField) {
    const StreamRun run = runStream(korce(), litry(), "x,\"2,5\",y\nx,2,y\n", {.field = 1, .strict = true});
    EXPECT_EQ(run.output, "x,\"\",y\nx,256,y\n");
    EXPECT_FALSE(run.converted);
}

// A line beyond the bound is a fault of its own: the lines around it are
// converted and counted as usual, and memory stays within the bound.
TEST(Batch, ALineTooLongFailsAlone) {
    const std::string longLine(convert::recordBound + 10, '7');
    const std::string input = "1\n" + longLine + "\r\n2\n";
    const StreamRun numbers = runStream(korce(), litry(), input, {}, ".", 1 << 16);
    EXPECT_TRUE(numbers.output == "128\n\r\n256\n") << numbers.output.size() << " bytes";
    ASSERT_EQ(numbers.warnings.size(), 1u);
    EXPECT_EQ(numbers.warnings[0].rfind("wiersz 2: ", 0), 0u) << numbers.warnings[0];
    EXPECT_FALSE(numbers.converted);

    // Passed on as it came; compared without printing a megabyte.
    const StreamRun fields = runStream(korce(), litry(), input, {.field = 0}, ".", 1 << 16);
    EXPECT_TRUE(fields.output == "128\n" + longLine + "\r\n256\n") << fields.output.size() << " bytes";
    EXPECT_EQ(fields.warnings, numbers.warnings);
}

// Text the window's box would refuse, and bytes that are no UTF-8.
TEST(Batch, TextTheBoxCannotHold) {
    const std::string tooMany(measures::textBoxMaxLength + 1, '1');
    const StreamRun run = runStream(unitNamed("drożne:mile polskie"), unitNamed("drożne:mile polskie"),
                                    tooMany + "\n5\xff\n", {}, ".", 1 << 16);
    EXPECT_EQ(run.output, "\n5\xef\xbf\xbd\n");
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0].rfind("wiersz 1: ", 0), 0u);
}

} // namespace

namespace {

// Threads convert pieces of the stream side by side: the output, the
// messages and their order are those of one thread.
TEST(Batch, ThreadsChangeNothing) {
    std::string input;
    for (int row = 0; row < 60000; ++row) {
        input += std::to_string(row) + ",\"" + std::to_string(row % 97) + (row % 13 == 0 ? ",5" : "") + "\"";
        input += row % 17 == 0 ? ",\"a\nb\"" : "";
        input += row % 5 == 0 ? "\r\n" : "\n";
        if (row % 1000 == 0) input += "\n";
    }
    const convert::BatchOptions options{.field = 1, .delimiter = ',', .append = false, .header = true};
    const StreamRun one = runStream(korce(), litry(), input, options, ",", 4096, 1);
    const StreamRun four = runStream(korce(), litry(), input, options, ",", 4096, 4);
    EXPECT_TRUE(one.output == four.output);
    EXPECT_EQ(one.warnings, four.warnings);
    // Every 13th row reads in part, the header aside.
    EXPECT_EQ(one.warnings.size(), 59999u / 13);
    EXPECT_EQ(std::count(one.output.begin(), one.output.end(), '\n'),
              std::count(input.begin(), input.end(), '\n'));
}

} // namespace

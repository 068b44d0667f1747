// SPDX-License-Identifier: GPL-3.0-or-later
// Whole streams of delimited text: one field converted, every other byte
// kept, each line answered, and the warnings at the right lines.
#include "stream_driver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>

namespace {

const convert::NamedUnit& korce() { return unitNamed("korce"); }
const convert::NamedUnit& litry() { return unitNamed("litry"); }

// "wiersz 7" of "wiersz 7: brak pola 3; bez zmian".
std::vector<std::string> placesOf(const std::vector<std::string>& warnings) {
    std::vector<std::string> places;
    for (const std::string& warning : warnings)
        places.push_back(warning.substr(0, warning.find(':')));
    return places;
}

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

TEST(Batch, ConvertsOneFieldAndKeepsEveryOtherByte) {
    const StreamRun run = runStream(korce(), litry(), inventory, {.field = 2, .header = true}, ",");
    EXPECT_EQ(run.output, "Poz.,Towar,Korce,Uwagi\r\n"
                          "1,żyto,256,\"sucha, dobra\"\r\n"
                          "2,\"owies \"\"biały\"\"\",\"192\",brak\n"
                          "\n"
                          "3,pszenica,256,5,\"notatka\n"
                          "w dwóch wierszach\"\n"
                          "4,jęczmień,ok. 3,\n"
                          "5,groch\n"
                          "6,proso,32,koniec");
    EXPECT_EQ(
        run.warnings,
        (std::vector<std::string>{
            "wiersz 7: „ok. 3” nie jest w całości liczbą; bez zmian — okno: Nie odczytano liczby, przyjęto 0",
            "wiersz 8: brak pola 3; bez zmian"}));
    EXPECT_FALSE(run.converted);
}

// The cases in which a batch used to give numbers that its document does
// not hold, each by default and as the window reads.
TEST(Batch, NeverInventsANumber) {
    struct Case {
        const char* name;
        std::string input;
        convert::BatchOptions options;
        std::string separator;
        // By default, then as the window reads: the output, the places of
        // the warnings, and whether everything was converted.
        std::string output;
        std::vector<std::string> warned;
        bool converted;
        std::string windowOutput;
        std::vector<std::string> windowWarned;
        bool windowConverted;
    };
    const convert::BatchOptions semicolons{.field = 2, .delimiter = ';'};
    const Case cases[] = {
        {"a decimal comma in a Polish spreadsheet",
         "1790;żyto;\"12,5\"\n1791;owies;12,5\n", semicolons,
         ",", "1790;żyto;\"1600\"\n1791;owies;1600\n",
         {},
         true,  "1790;żyto;\"1536\"\n1791;owies;1536\n",
         {"wiersz 1", "wiersz 2"},
         true },
        {"the decimal comma is the results' separator only",
         "12,5\n",                                 {},
         ".", "12,5\n",
         {"wiersz 1"},
         false, "1536\n",
         {"wiersz 1"},
         true },
        {"a fraction after a space",
         "a;b;3 1/2\n",                            semicolons,
         ",", "a;b;3 1/2\n",
         {"wiersz 1"},
         false, "a;b;3968\n",
         {"wiersz 1"},
         true },
        {"thousands grouped by spaces",
         "1 000,5\n",                              {},
         ",", "128064\n",
         {},
         true,  "128000\n",
         {"wiersz 1"},
         true },
        {"empty fields and lines",
         "a;b;\"\"\na;b;\n\na;b;  \n",             semicolons,
         ",", "a;b;\"\"\na;b;\n\na;b;  \n",
         {},
         true,  "a;b;\"0\"\na;b;0\n\na;b;0\n",
         {},
         true },
        {"a stray quote in one cell",
         "a,1\nq,\"open\nb,2\nc,3\nd,4\n",         {.field = 1},
         ".", "a,128\nq,\"open\nb,256\nc,384\nd,512\n",
         {"wiersz 2", "wiersz 2"},
         false, "a,128\nq,\"open\nb,256\nc,384\nd,512\n",
         {"wiersz 2", "wiersz 2"},
         false},
        {"a byte order mark",
         "\xef\xbb\xbf"
         "2,x\n3,y\n",                             {.field = 0},
         ".", "\xef\xbb\xbf"
         "256,x\n384,y\n",                 {},
         true,  "\xef\xbb\xbf"
         "256,x\n384,y\n",                  {},
         true },
        {"a byte order mark before numbers",
         "\xef\xbb\xbf"
         "2\n",                                    {},
         ".", "\xef\xbb\xbf"
         "256\n",                          {},
         true,  "\xef\xbb\xbf"
         "256\n",                           {},
         true },
        {"carriage returns alone end lines",
         "1,a\r2,\"b\rc\"\r3\rx\r",                {.field = 0},
         ".", "128,a\r256,\"b\rc\"\r384\rx\r",
         {"wiersz 5"},
         false, "128,a\r256,\"b\rc\"\r384\r0\r",
         {"wiersz 5"},
         true },
        {"a short record is kept as it is",
         "1,2\n3\n",                               {.field = 1, .append = true},
         ".", "1,2,256\n3\n",
         {"wiersz 2"},
         false, "1,2,256\n3\n",
         {"wiersz 2"},
         false},
        {"the header is the first record with content",
         "\nKorce\n2\n",                           {.field = 0, .append = true, .header = true},
         ".", "\nKorce,litry (dm sześć.)\n2,256\n",
         {},
         true,  "\nKorce,litry (dm sześć.)\n2,256\n",
         {},
         true },
        {"not read whole, with a new field",
         "ok. 3\n",                                {.field = 0, .append = true},
         ".", "ok. 3,\n",
         {"wiersz 1"},
         false, "ok. 3,0\n",
         {"wiersz 1"},
         true },
        {"beyond the range of doubles",
         "1E400\n",                                {},
         ".", "1E400\n",
         {"wiersz 1"},
         false, "poza zakresem\n",
         {"wiersz 1"},
         true },
    };
    for (const Case& c : cases) {
        const StreamRun run = runStream(korce(), litry(), c.input, c.options, c.separator);
        EXPECT_EQ(run.output, c.output) << c.name;
        EXPECT_EQ(placesOf(run.warnings), c.warned) << c.name;
        EXPECT_EQ(run.converted, c.converted) << c.name;
        convert::BatchOptions window = c.options;
        window.asWindow = true;
        const StreamRun asWindow = runStream(korce(), litry(), c.input, window, c.separator);
        EXPECT_EQ(asWindow.output, c.windowOutput) << c.name << ", as the window reads";
        EXPECT_EQ(placesOf(asWindow.warnings), c.windowWarned) << c.name << ", as the window reads";
        EXPECT_EQ(asWindow.converted, c.windowConverted) << c.name << ", as the window reads";
    }
}

// What the program writes it reads back whole, whatever the separator.
TEST(Batch, ReadsBackWhatItWrites) {
    const std::vector<double> values = {0, 1, -2.5, 1.0 / 3, 12.5, 0.000012345, 1234567.125, 3.5e17, -7e-9};
    std::string numbers;
    for (const double value : values) {
        char text[32];
        numbers.append(text, std::to_chars(text, text + sizeof text, value).ptr);
        numbers += '\n';
    }
    std::size_t pairs = 0;
    for (const std::string separator : {".", ","})
        for (const convert::NamedUnit& from : convert::allUnits())
            for (const convert::NamedUnit& to : convert::allUnits()) {
                if (from.category != to.category) continue;
                ++pairs;
                const std::string pair = from.name() + " -> " + to.name() + " (" + separator + ")";
                const StreamRun there = runStream(from, to, numbers, {}, separator, 4096);
                ASSERT_TRUE(there.converted) << pair << ": " << there.output;
                const StreamRun back = runStream(to, to, there.output, {}, separator, 4096);
                EXPECT_TRUE(back.converted && back.warnings.empty()) << pair << ": " << there.output;
            }
    EXPECT_GT(pairs, 2 * convert::allUnits().size());
}

// Lines of plain numbers are read a piece at a time and converted on a short
// way; each line near that way's edges gives what it gives as the first
// field of a record, which goes the general way.
TEST(Batch, PlainLinesConvertAsAnyField) {
    const std::string lines[] = {
        "5",     "+5",     "-0",
        "007",   "12.50",  "1e5",
        "1E400", "-1E400", "1e-400",
        "1e",    "5.",     ".5",
        "e5",    "+",      ".",
        "--5",   "1.5.3",  "1e5x",
        "1,5",   "&H1F",   " 5",
        "5 ",    "1 000",  "",
        "5\r",   "5\r\r",  std::string(measures::textBoxMaxLength + 1, '1'),
    };
    std::string input;
    for (const std::string& line : lines)
        input += line + "\n";
    // And a last line without its line end.
    input += "7";
    const convert::NamedUnit& mile = unitNamed("drożne:mile polskie");
    for (const std::string separator : {".", ","})
        for (const std::size_t readSize : {7, 1 << 16})
            for (const convert::NamedUnit* to : {&litry(), &mile}) {
                const convert::NamedUnit& from = to == &mile ? mile : korce();
                const StreamRun plain = runStream(from, *to, input, {}, separator, readSize);
                const StreamRun field =
                    runStream(from, *to, input, {.field = 0, .delimiter = ';'}, separator, readSize);
                const std::string what = to->name() + " (" + separator + ")";
                EXPECT_TRUE(plain.output == field.output) << what;
                EXPECT_EQ(plain.warnings, field.warnings) << what;
                EXPECT_FALSE(plain.converted) << what;
            }
}

TEST(Batch, AppendsTheResultAsALastField) {
    const StreamRun run =
        runStream(korce(), litry(), "Korce\n2\n\"1,5\"\n", {.field = 0, .append = true, .header = true}, ",");
    // The header names the unit; with a decimal comma the result is quoted.
    EXPECT_EQ(run.output, "Korce,litry (dm sześć.)\n2,256\n\"1,5\",192\n");
    EXPECT_TRUE(run.warnings.empty());
}

TEST(Batch, QuotesAResultThatHoldsTheDelimiter) {
    const StreamRun run =
        runStream(unitNamed("polskie:funty"), unitNamed("kilogramy"), "a,5,b\n", {.field = 1}, ",");
    EXPECT_EQ(run.output, "a,\"2,02752\",b\n");
    const StreamRun tabs = runStream(unitNamed("polskie:funty"), unitNamed("kilogramy"), "a\t\"5\"\tb\r\n",
                                     {.field = 1, .delimiter = '\t'}, ",");
    EXPECT_EQ(tabs.output, "a\t\"2,02752\"\tb\r\n");
}

// A quoted field over several lines is reported with the lines it stands
// on, and the lines after it are counted on.
TEST(Batch, NamesTheLinesOfAFieldOverSeveralLines) {
    const StreamRun run =
        runStream(korce(), litry(), "1,\"a\nb\"\n\"2\n\n3\",x\r\ny,\"4\r\n5\"\n?\n", {.field = 0}, ".");
    EXPECT_EQ(run.output, "128,\"a\nb\"\n\"2\n\n3\",x\r\ny,\"4\r\n5\"\n?\n");
    EXPECT_EQ(run.warnings, (std::vector<std::string>{
                                "wiersze 3–5: „2↵↵3” nie jest w całości liczbą; bez zmian",
                                "wiersz 6: „y” nie jest w całości liczbą; bez zmian — okno: Nie "
                                "odczytano liczby, przyjęto 0",
                                "wiersz 8: „?” nie jest w całości liczbą; bez zmian — okno: Nie odczytano "
                                "liczby, przyjęto 0"}));
}

// Strict, by default and as the window reads: a text not converted keeps
// its bytes, quotes and all (with a new field, that field is empty), is
// reported, and the stream is not converted.
TEST(Batch, StrictKeepsWhatItDoesNotConvert) {
    struct Case {
        const char* name;
        std::string input;
        convert::BatchOptions options;
        std::string output;
        std::vector<std::string> warnings;
    };
    const std::string notWhole = "„2;5” nie jest w całości liczbą; bez zmian — okno: Odczytano: 2";
    const Case cases[] = {
        {"not read whole",
         "x,\"2;5\",y\nx,2,y\n",                       {.field = 1, .strict = true},
         "x,\"2;5\",y\nx,256,y\n",                        {"wiersz 1: " + notWhole}                                                      },
        {"read in part as the window reads, and out of range",
         "x,\"2.5x\",y\nx,\"1E400\",y\nx,,y\nx,2,y\n", {.field = 1, .strict = true, .asWindow = true},
         "x,\"2.5x\",y\nx,\"1E400\",y\nx,0,y\nx,256,y\n", {"wiersz 1: Odczytano: 2.5; bez zmian", "wiersz 2: poza zakresem; bez zmian"}  },
        {"with a new field",
         "2.5x\n1E400\n2\n",                           {.field = 0, .append = true, .strict = true, .asWindow = true},
         "2.5x,\n1E400,\n2,256\n",                        {"wiersz 1: Odczytano: 2.5; bez wyniku", "wiersz 2: poza zakresem; bez wyniku"}},
        {"line by line",
         "2.5x\n\n2\n",                                {.field = std::nullopt, .strict = true, .asWindow = true},
         "2.5x\n0\n256\n",                                {"wiersz 1: Odczytano: 2.5; bez zmian"}                                        },
    };
    for (const Case& c : cases) {
        const StreamRun run = runStream(korce(), litry(), c.input, c.options);
        EXPECT_EQ(run.output, c.output) << c.name;
        EXPECT_EQ(run.warnings, c.warnings) << c.name;
        EXPECT_FALSE(run.converted) << c.name;
    }
}

// A record beyond the bound is a fault of its own: it goes on as it came,
// to its end as its quotes say, and the lines after it are converted and
// counted as usual.
TEST(Batch, ARecordTooLongFailsAlone) {
    const convert::BatchOptions fields{.field = 1, .bound = 64};
    const std::string openQuote = "x,\"" + std::string(40, 'a') + "\n" + std::string(40, 'b') + "\r\nc\",z\n";
    const std::string input = "1,2\n" + openQuote + "3,4\r\n" + std::string(70, '7') + "\r5,6\n";
    // Found too long before its end is read, or with it.
    for (const std::size_t readSize : {7, 4096}) {
        const StreamRun run = runStream(korce(), litry(), input, fields, ".", readSize);
        EXPECT_EQ(run.output, "1,256\n" + openQuote + "3,512\r\n" + std::string(70, '7') + "\r5,768\n");
        EXPECT_EQ(placesOf(run.warnings), (std::vector<std::string>{"wiersze 2–4", "wiersz 6"}));
        EXPECT_NE(run.warnings[0].find("dłuższy niż 64 bajtów"), std::string::npos) << run.warnings[0];
        EXPECT_FALSE(run.converted);

        // Lines of numbers likewise.
        const StreamRun numbers = runStream(korce(), litry(), "1\n" + std::string(65, '7') + "\r\n2",
                                            {.field = std::nullopt, .bound = 64}, ".", readSize);
        EXPECT_EQ(numbers.output, "128\n" + std::string(65, '7') + "\r\n256");
        EXPECT_EQ(placesOf(numbers.warnings), (std::vector<std::string>{"wiersz 2"}));
    }
}

// The bound counts a record's content: a last record of just that size,
// without a line end, is read whole (and refused by the input box).
TEST(Batch, TheBoundCountsTheContent) {
    const std::string whole(convert::recordBound, '1');
    const StreamRun run = runStream(korce(), litry(), "2\n" + whole, {}, ".", 1 << 16);
    EXPECT_TRUE(run.output == "256\n" + whole) << run.output.size() << " bytes";
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0].rfind("wiersz 2: ponad 32767 znaków", 0), 0u) << run.warnings[0];
}

// Text the window's box would refuse, and bytes that are no UTF-8: both
// keep their bytes.
TEST(Batch, TextTheBoxCannotHold) {
    const std::string tooMany(measures::textBoxMaxLength + 1, '1');
    const std::string input = tooMany + "\n5\xff\n";
    const auto& mile = unitNamed("drożne:mile polskie");
    const StreamRun run = runStream(mile, mile, input, {}, ".", 1 << 16);
    EXPECT_TRUE(run.output == input) << run.output.size() << " bytes";
    EXPECT_EQ(placesOf(run.warnings), (std::vector<std::string>{"wiersz 1", "wiersz 2"}));
    // The window sees U+FFFD for the byte that is no UTF-8.
    const StreamRun window =
        runStream(mile, mile, input, {.field = std::nullopt, .asWindow = true}, ".", 1 << 16);
    EXPECT_TRUE(window.output == tooMany + "\n5\xef\xbf\xbd\n") << window.output.size() << " bytes";
}

// A write that fails says why and ends the batch; a reader that has gone
// is not told.
TEST(Batch, AFailedWriteIsReported) {
    for (const int error : {ENOSPC, EPIPE}) {
        std::vector<std::string> warnings;
        convert::Batch batch(
            korce(), litry(), ".", {}, [&](std::string_view) { return error; },
            [&](std::string_view message) { warnings.emplace_back(message); });
        bool more = true;
        const bool converted = batch.run([&](char* buffer, std::size_t) -> std::ptrdiff_t {
            if (!more) return 0;
            more = false;
            buffer[0] = '1';
            buffer[1] = '\n';
            return 2;
        });
        EXPECT_FALSE(converted);
        if (error == EPIPE)
            EXPECT_TRUE(warnings.empty());
        else
            EXPECT_EQ(warnings, (std::vector<std::string>{"błąd zapisu wyniku: brak miejsca na urządzeniu"}));
    }
}

// Text in UTF-16, as PowerShell's ">" writes it, is refused before
// anything is written: read as bytes, no number in it would be whole.
TEST(Batch, RefusesUtf16) {
    for (const std::string mark : {"\xff\xfe", "\xfe\xff"}) {
        const std::string input = mark + std::string("5\0\r\0\n\0", 6);
        for (const convert::BatchOptions& options :
             {convert::BatchOptions{}, convert::BatchOptions{.field = 0}}) {
            const StreamRun run = runStream(korce(), litry(), input, options, ".", 1);
            EXPECT_EQ(run.output, "");
            ASSERT_EQ(run.warnings.size(), 1u);
            EXPECT_NE(run.warnings[0].find(mark == "\xff\xfe" ? "UTF-16 LE" : "UTF-16 BE"), std::string::npos)
                << run.warnings[0];
            EXPECT_FALSE(run.converted);
        }
    }
    // Two bytes that only begin like a mark are text.
    EXPECT_EQ(runStream(korce(), litry(), "\xff", {}, ".", 1).output, "\xff");
}

// Threads convert pieces of the stream side by side: the output, the
// messages and their order are those of one thread.
TEST(Batch, ThreadsChangeNothing) {
    std::string input = "\xef\xbb\xbf";
    for (int row = 0; row < 60000; ++row) {
        input += std::to_string(row) + ",\"" + std::to_string(row % 97) + (row % 13 == 0 ? " x" : "") + "\"";
        input += row % 17 == 0 ? ",\"a\nb\"" : "";
        input += row % 5 == 0 ? "\r\n" : row % 7 == 0 ? "\r" : "\n";
        if (row % 1000 == 0) input += "\n";
    }
    // A quote that never closes: the last lines are read one by one.
    input += "q,\"5\n1,2\n";
    const convert::BatchOptions options{.field = 1, .delimiter = ',', .append = false, .header = true};
    const StreamRun one = runStream(korce(), litry(), input, options, ",", 4096, 1);
    const StreamRun four = runStream(korce(), litry(), input, options, ",", 4096, 4);
    EXPECT_TRUE(one.output == four.output);
    EXPECT_EQ(one.warnings, four.warnings);
    // Every 13th row is not a number, the header aside, and the quote that
    // never closes is reported with its field.
    EXPECT_EQ(one.warnings.size(), 59999u / 13 + 2);
    EXPECT_EQ(one.warnings.back().rfind("wiersz ", 0), 0u);
    EXPECT_EQ(std::count(one.output.begin(), one.output.end(), '\n'),
              std::count(input.begin(), input.end(), '\n'));
}

} // namespace

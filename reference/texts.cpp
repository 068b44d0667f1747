// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "number_text.h"

#include <stdexcept>

namespace reference {
namespace {

struct Gloss {
    std::string_view listText;
    std::string_view english;
};

constexpr Gloss systemGlosses[] = {
    {"angielskie",    "English"           },
    {"metryczne",     "metric"            },
    {"polskie",       "Polish"            },
    {"rosyjskie",     "Russian"           },
    {"ros. apteczne", "Russian apothecary"},
    {"drożne",       "road distances"    },
};

const Texts polish{
    .code = "pl",
    .decimalSeparator = ",",
    .openQuote = "„",
    .closeQuote = "”",
    .generatedNote =
        "Wygenerowane podczas budowania z tabel jednostek (reference/unit_reference); nie edytować "
        "ręcznie.",
    .title = "Jednostki programu Merotron",
    .manualSection = "JEDNOSTKI",
    .intro =
        "Każda liczba poniżej to wynik tych samych obliczeń, które wykonuje program, zapisany tak jak w "
        "polu wyniku: {digits} cyfr znaczących, przecinek dziesiętny. Podpisy jednostek są takie jak w oknie "
        "programu. Między dwoma różnymi systemami program zawsze przelicza przez jednostkę podstawową "
        "kategorii: wpisaną ilość zamienia na nią, a ją na jednostkę docelową, każdy krok w kolejności "
        "działań z tabeli jednostki. Liczba z literą E ma wykładnik potęgi dziesięciu: 6,5E-05 to "
        "6,5 razy 10 do potęgi −5, czyli 0,000065, a 1E+15 to 10 do potęgi 15.",
    .scalesNote =
        "Skale mają różne zera, więc tabele podają, ile stopni Celsjusza to 0 i 100 na każdej skali, "
        "oraz ile na każdej skali to 0 °C i 100 °C.",
    .baseUnitLine = "Jednostka podstawowa: {base} ({symbol}).",
    .unitColumn = "jednostka",
    .unitInBase = "1 jednostka w {symbol}",
    .baseInUnit = "1 {symbol} w jednostkach",
    .scaleColumn = "skala",
    .scalePointInBase = "{number} na skali w {symbol}",
    .basePointOnScale = "{number} {symbol} na skali",
    .throughBaseLine = "W obrębie systemu: przez {base}, jak między systemami.",
    .ownPathLine = "W obrębie systemu: bezpośrednio, w stosunkach całkowitych, bez jednostki podstawowej; "
                   "program liczy wtedy w jednostkach {unit}:",
    .countedColumn = "1 jednostka w {unit}",
    .copiedLine = "Przepisywane bez czytania (wpisany tekst trafia do pola wyniku bez zmian), gdy ta sama "
                  "jednostka stoi po obu stronach:",
    .glossLine = "",
    .categoryNames = &measures::Category::polishNames,
};

const Texts english{
    .code = "en",
    .decimalSeparator = ".",
    .openQuote = "“",
    .closeQuote = "”",
    .generatedNote =
        "Generated at build time from the unit tables (reference/unit_reference); do not edit by "
        "hand.",
    .title = "Merotron's units",
    .manualSection = "UNITS",
    .intro =
        "Every number below is the result of the same computations that the program runs, written as "
        "the result box writes it: {digits} significant digits, here with a decimal point (the program uses "
        "the separator of the regional settings). Unit captions are those of the program's window. "
        "Between two different systems the program always converts through the category's base unit: "
        "the quantity typed is turned into it, and it into the target unit, each step in the order of "
        "operations of the unit's table. A number with the letter E is in E notation, the number after "
        "the E being a power of ten: 6.5E-05 is 6.5 times 10 to the power −5, that is 0.000065, and "
        "1E+15 is 10 to the power 15.",
    .scalesNote = "The scales have different zeros, so the tables give 0 and 100 of each scale in degrees "
                  "Celsius, and 0 °C and 100 °C on each scale.",
    .baseUnitLine = "Base unit: the {base} ({symbol}).",
    .unitColumn = "unit",
    .unitInBase = "1 unit in {symbol}",
    .baseInUnit = "1 {symbol} in units",
    .scaleColumn = "scale",
    .scalePointInBase = "{number} on the scale in {symbol}",
    .basePointOnScale = "{number} {symbol} on the scale",
    .throughBaseLine = "Within the system: through the {base}, as between systems.",
    .ownPathLine = "Within the system: directly, by whole-number ratios, without the base unit; the program "
                   "then counts in {unit}:",
    .countedColumn = "1 unit in {unit}",
    .copiedLine = "Copied unread (the typed text goes into the result box unchanged) when the same unit "
                  "stands on both sides:",
    .glossLine = "In English: {glosses}.",
    .categoryNames = &measures::Category::englishNames,
};

} // namespace

std::string Texts::systemHeading(std::string_view listText) const {
    if (code == polish.code) return std::string(listText);
    for (const Gloss& gloss : systemGlosses)
        if (gloss.listText == listText)
            return std::string(listText) + " (" + std::string(gloss.english) + ")";
    throw std::runtime_error("no English name for the system \"" + std::string(listText) +
                             "\": add it to systemGlosses in reference/texts.cpp");
}

std::string Texts::introduction() const {
    return fill(intro, "{digits}", std::to_string(measures::significantDigits));
}

std::string Texts::quoted(std::string_view text) const {
    return std::string(openQuote) + std::string(text) + std::string(closeQuote);
}

CategoryTexts Texts::category(int number) const {
    const measures::Category* category = measures::categoryFor(number);
    if (!category) throw std::runtime_error("no words for category " + std::to_string(number));
    const measures::ReferenceNames& names = category->*categoryNames;
    return {names.name, names.baseUnit, category->baseUnitSymbol};
}

const Texts& polishTexts() { return polish; }
const Texts& englishTexts() { return english; }

std::string fill(std::string_view pattern, std::string_view name, std::string_view value) {
    std::string result(pattern);
    for (std::size_t at = result.find(name); at != std::string::npos;
         at = result.find(name, at + value.size()))
        result.replace(at, name.size(), value);
    return result;
}

} // namespace reference

// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"
#include "texts.h"

#include <algorithm>
#include <string>

namespace convert {
namespace {

// Where the options' descriptions begin.
constexpr std::size_t descriptionColumn = 19;

// Ends with a line feed after its last heading, so the option lines can follow directly.
constexpr std::string_view usage = R"(Użycie: merotron-convert [OPCJE] Z NA [LICZBA...]
Przelicza liczby z jednostki Z na jednostkę NA tak samo jak okno programu
Merotron: to samo obliczenie i te same cyfry wyniku.

Jednostkę podaje się jako system:nazwa, tak jak pokazuje je okno, np.
polskie:funty albo „metryczne:litry (dm sześć.)”. Wielkość liter nie ma
znaczenia, a litery polskie można pisać bez znaków (lokcie = łokcie). Nazwę,
którą ma tylko jeden system, można podać bez systemu (korce); nazwa bez
dopisku w nawiasie też wystarczy (litry). Obie jednostki muszą należeć do
jednej kategorii.

Bez LICZB czyta standardowe wejście: jedna liczba w wierszu, jeden wiersz
wyniku na każdy wiersz wejścia, także pusty albo nieczytelny.

Przeliczany jest tylko tekst, który cały (bez spacji na początku i końcu)
jest liczbą: 12.5, -3, 1.5E3, 1 000 (spacja tylko między grupami po trzy
cyfry). Separatorem dziesiętnym jest kropka i separator wyników (przy
polskich ustawieniach przecinek: 12,5). Pusty tekst zostaje pusty. Każdy
inny tekst („3 1/2”, „ok. 3”) zostaje bajt w bajt, na standardowe wyjście
błędów idzie ostrzeżenie z numerem wiersza i podpowiedzią okna, a program
kończy się kodem 1. Z --as-window tekst jest czytany tak jak w oknie.

Opcje:
)";

// Begins with a line feed, which leaves an empty line after the last option.
constexpr std::string_view closing = R"(
Kod wyjścia: 0 gdy przeliczono każdy niepusty tekst, 1 gdy czegoś nie
przeliczono (tekst nie jest liczbą, wynik poza zakresem, za długi wiersz,
brak pola, błąd odczytu albo zapisu), 2 przy błędzie wywołania i przy
wejściu w UTF-16, odrzuconym w całości.

Przykłady:
  merotron-convert polskie:funty metryczne:kilogramy 5 7.5
  merotron-convert --field 3 --delimiter ';' --header --append korce litry < spis.csv
)";

// Built from the table of options, so a new entry there appears in the help without a change here.
std::string optionLines() {
    std::string text;
    for (const OptionSpec& option : options()) {
        std::string head = "  " + std::string(option.name);
        if (!option.argument.empty()) head += " " + std::string(option.argument);
        // Pads the head to the column where descriptions begin, with at least one space: a head of
        // 8 bytes grows to 19, one of 19 to 20, and its description starts further right. Widths
        // are counted in bytes, which match columns while the head is ASCII.
        head.resize(std::max(head.size() + 1, descriptionColumn), ' ');
        text += head;
        for (const char c : option.help) {
            text += c;
            // Indents the next line of a description to the same column. The line feed that ends
            // the entry is added after the loop, so a description should not end with its own.
            if (c == '\n') text += std::string(descriptionColumn, ' ');
        }
        text += '\n';
    }
    return text;
}

} // namespace

std::string_view helpText() {
    // Put together on the first call and kept until the program ends, so the returned view stays
    // valid after the function returns.
    static const std::string text = std::string(usage) + optionLines() + std::string(closing);
    return text;
}

} // namespace convert

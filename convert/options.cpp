// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <array>

namespace convert {
namespace {

// Holds the program's options in one compile-time table and gives it out in two ways: whole, as a
// span, and one entry at a time, looked up by name. The arrays live as long as the program and
// never change, so the spans, the pointers to entries and the texts they view stay valid and can
// be shared between threads. The value lists stand above the table because its entries hold spans
// over them.
constexpr std::array<std::string_view, 3> delimiters{"tab", ",", ";"};
constexpr std::array<std::string_view, 2> separators{".", ","};

// The array's length is deduced, so a new option needs only a new entry here, and a reader of
// options() meets the entries in this order. Each entry fills OptionSpec in the order of its
// members and leaves trailing ones to their defaults; Help has to write {} for `values` to reach
// `alias`. Neighbouring string literals join into one text, so only the \n inside them breaks a
// line of help.
constexpr std::array table{
    OptionSpec{OptionId::Field,                                         "--field",     "N",
               "przelicza pole N (od 1) tekstu rozdzielanego (CSV według\n"
               "RFC 4180, z cudzysłowami; TSV z --delimiter tab); reszta\n"
               "każdego wiersza zostaje bajt w bajt"                                                                                                             },
    OptionSpec{OptionId::Delimiter,                                     "--delimiter", "ZNAK",
               "separator pól: jeden znak albo „tab” (domyślnie „,”;\n"
               "arkusze po polsku zapisują CSV ze średnikiem: „;”)",                                                                                          delimiters},
    OptionSpec{OptionId::Append,                                                       "--append",                                                     "",       "wynik jako nowe, ostatnie pole zamiast w miejsce pola N"       },
    OptionSpec{OptionId::Header,                                                       "--header",                                                     "",
               "pierwszy niepusty wiersz to nagłówek: zostaje bez zmian\n"
               "(z --append dostaje nazwę jednostki docelowej)"},
    OptionSpec{OptionId::Strict,                                                       "--strict",                                                     "",
               "z --as-window odczyt częściowy i wynik poza zakresem nie są\n"
               "przeliczane: tekst zostaje bajt w bajt, z ostrzeżeniem i\n"
               "kodem 1 (bez --as-window tak jest z każdym tekstem, który\n"
               "nie jest w całości liczbą)"       },
    OptionSpec{OptionId::AsWindow,                                                       "--as-window",                                                   "",
               "czyta każdy tekst dokładnie tak jak pole wejściowe okna:\n"
               "początek liczby z ostrzeżeniem, pusty albo nieczytelny\n"
               "tekst to 0, separatorem dziesiętnym jest tylko kropka"},
    OptionSpec{OptionId::Separator,                                                       "--separator",                                                  "ZNAK",
               "separator dziesiętny wyników, czytany też w liczbach: „.”\n"
               "albo „,” (domyślnie ten z ustawień regionalnych: w Linuksie\n"
               "LC_NUMERIC, w Windows ustawienia regionalne systemu)",    separators},
    OptionSpec{OptionId::Threads,                                             "--threads",                                                          "N",
               "liczba wątków przeliczających (domyślnie tyle, ile\n"
               "procesorów, najwyżej 4); wynik jest zawsze ten sam"                                                        },
    OptionSpec{OptionId::List,  "--list",               "",                    "kategorie, systemy i jednostki z nazwami angielskimi"         },
    OptionSpec{OptionId::Names, "--names",              "","nazwy wszystkich jednostek, jedna w wierszu"                                   },
    OptionSpec{OptionId::Help,          "--help",                       "",                              "ten tekst",                                 {}, "-h"},
    OptionSpec{OptionId::Version,                                            "--version",                                                       "",                                        "wersja programu"                                                              },
};

} // namespace

// The span views the table itself; nothing is copied.
std::span<const OptionSpec> options() { return table; }

// A linear search for an exact match: "-h" finds Help through its alias, while "--he" finds
// nothing. The test for an empty alias matters, since without it an empty `name` would match the
// first entry, which has no alias. The pointer leads into the table, so the caller doesn't own it.
const OptionSpec* optionNamed(std::string_view name) {
    for (const OptionSpec& option : table)
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    // An unknown name is an ordinary outcome, so callers must test for nullptr before reading the
    // entry.
    return nullptr;
}

} // namespace convert

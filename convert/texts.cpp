// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "category.h"
#include "command_line.h"
#include "unit_names.h"

namespace convert {

std::string_view helpText() {
    return R"(Użycie: merotron-convert [OPCJE] Z NA [LICZBA...]
Przelicza liczby z jednostki Z na jednostkę NA tak samo jak okno programu
Merotron: te same cyfry wyniku i ta sama reguła czytania liczby.

Jednostkę podaje się jako system:nazwa, tak jak pokazuje je okno, np.
polskie:funty albo „metryczne:litry (dm sześć.)”. Wielkość liter nie ma
znaczenia, a litery polskie można pisać bez znaków (lokcie = łokcie). Nazwę,
którą ma tylko jeden system, można podać bez systemu (korce); nazwa bez
dopisku w nawiasie też wystarczy (litry). Obie jednostki muszą należeć do
jednej kategorii.

Bez LICZB czyta standardowe wejście: jedna liczba w wierszu, jeden wiersz
wyniku na każdy wiersz wejścia, także pusty albo nieczytelny.

Liczba jest czytana jak w oknie: separatorem dziesiętnym jest tylko kropka,
czytanie kończy się na pierwszym znaku, który nie może ciągnąć liczby, a
pusty tekst to 0. Gdy odczytano tylko początek („2,5”, „1.5.3”), wynik jest
taki jak w oknie, a na standardowe wyjście błędów idzie ostrzeżenie z numerem
wiersza i podpowiedzią okna.

Opcje:
  --field N        przelicza pole N (od 1) tekstu rozdzielanego (CSV według
                   RFC 4180, z cudzysłowami; TSV z --delimiter tab); reszta
                   każdego wiersza zostaje bajt w bajt
  --delimiter ZNAK separator pól: jeden znak albo „tab” (domyślnie „,”)
  --append         wynik jako nowe, ostatnie pole zamiast w miejsce pola N
  --header         pierwszy wiersz to nagłówek: zostaje bez zmian (z --append
                   dostaje nazwę jednostki docelowej)
  --strict         odczyt częściowy i wynik poza zakresem to błędy: wynik
                   zostaje pusty, a program kończy się kodem 1
  --separator=.    separator dziesiętny wyników: „.” albo „,” (domyślnie
  --separator=,    ten z ustawień regionalnych, LC_NUMERIC)
  --threads N      liczba wątków przeliczających (domyślnie tyle, ile
                   procesorów, najwyżej 4); wynik jest zawsze ten sam
  --list           kategorie, systemy i jednostki z nazwami angielskimi
  --names          nazwy wszystkich jednostek, jedna w wierszu
  --help           ten tekst
  --version        wersja programu

Kod wyjścia: 0 gdy wszystko przeliczono, 1 gdy czegoś nie przeliczono
(--strict, za długi wiersz, brak pola), 2 przy błędzie wywołania.

Przykłady:
  merotron-convert polskie:funty metryczne:kilogramy 5 7.5
  merotron-convert --field 3 --header --append korce litry < spis.csv
)";
}

std::string unitList() {
    std::string text;
    const NamedUnit* previous = nullptr;
    for (const NamedUnit& unit : allUnits()) {
        const bool newCategory = !previous || unit.category != previous->category;
        if (newCategory) {
            const measures::Category& row = *measures::categoryFor(unit.category);
            if (previous) text += '\n';
            text += categoryWord(unit.category) + " (" + std::string(row.englishNames.name) + ")\n";
        }
        if ((newCategory || unit.system != previous->system) && !unit.system.empty())
            text += "  " + unit.system + "\n";
        text += "    " + unit.name();
        if (!unit.englishName.empty()) text += "  — " + std::string(unit.englishName);
        text += '\n';
        previous = &unit;
    }
    return text;
}

std::string unitNames() {
    std::string text;
    for (const NamedUnit& unit : allUnits())
        text += unit.name() + '\n';
    return text;
}

} // namespace convert

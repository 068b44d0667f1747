// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up floor shows: the main window as it first appears, copied
// here because the floor must not run the program's code. Plain data, no Qt,
// so that a core test (tests/core/start_up_floor_test.cpp) holds it against
// the registry and the model and names this file when they part.
#pragma once

namespace floor_copy {

inline constexpr const char* caption = "Merotron - masa";

// The Measure menu: one item per registry row.
struct MeasureItem {
    const char* caption;
    char shortcutLetter;
};
inline constexpr MeasureItem measureItems[] = {
    {"M&asa",         'M'},
    {"&Długość",   'D'},
    {"Po&wierzchnia", 'P'},
    {"O&bjętość",  'O'},
    {"&Temperatura",  'T'},
};

// The category pictures: place in twips, tool tip, resource name.
struct Picture {
    int left, top;
    const char* toolTip;
    const char* art;
};
inline constexpr Picture pictures[] = {
    {0,    30, "Miary masy",        "mass"       },
    {480,  30, "Miary długości",  "length"     },
    {960,  30, "Miary powierzchni", "area"       },
    {1440, 30, "Miary objętości", "volume"     },
    {1920, 36, "Miary temperatury", "temperature"},
};

// Both lists hold the first category's systems.
inline constexpr const char* systems[] = {"angielskie", "metryczne", "polskie", "rosyjskie", "ros. apteczne"};

// A hidden slot's caption is never seen.
struct Slot {
    const char* caption;
    bool visible;
};
struct Side {
    int system;
    int selectedSlot; // 1 to 8
    Slot options[8];  // not "slots": a Qt keyword
};
inline constexpr Side source = {
    2,
    3,
    {{"grany", true},
      {"łuty", true},
      {"funty", true},
      {"kamienie", true},
      {"centnary", true},
      {"", false},
      {"", false},
      {"sznury miernicze", false}},
};
inline constexpr Side target = {
    1,
    4,
    {{"miligramy", true},
      {"gramy", true},
      {"dekagramy", true},
      {"kilogramy", true},
      {"centnary", true},
      {"tony", true},
      {"", false},
      {"sznury miernicze", false}},
};

} // namespace floor_copy

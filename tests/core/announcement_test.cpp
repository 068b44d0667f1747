// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcement.h"

#include <gtest/gtest.h>

namespace {

// Feeds calculationAnnouncement a result text and a hint text and compares the sentence it
// returns. A result is introduced by "Wynik przeliczenia: ", and a hint follows it after a full
// stop and a space. A hint without a result stands alone, with neither prefix nor separator, and
// two empty texts give an empty announcement.
TEST(CalculationAnnouncement, SaysWhatThereIsInOrder) {
    struct Case {
        const char* name;
        const char* result;
        const char* hint;
        const char* said;
    };
    const Case cases[] = {
        {"result alone",            "2,02752",  "",                                                    "Wynik przeliczenia: 2,02752"},
        {"result and partial read", "0,811008", "Odczytano: 2 (separatorem dziesiętnym jest kropka)",
         "Wynik przeliczenia: 0,811008. Odczytano: 2 (separatorem dziesiętnym jest kropka)"                                        },
        {"no result, only a hint",  "",         "Nie odczytano liczby, przyjęto 0",
         "Nie odczytano liczby, przyjęto 0"                                                                                        },
        {"nothing to say",          "",         "",                                                    ""                           },
    };
    for (const Case& c : cases)
        EXPECT_EQ(measures::calculationAnnouncement(c.result, c.hint), c.said) << c.name;
}

} // namespace

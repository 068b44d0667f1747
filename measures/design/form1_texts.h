// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's texts besides the categories' own: frame titles, the
// names assistive tools hear, the menus and the exit question. "&" marks an
// accelerator letter. Both views read them: the Qt window and the page.
namespace form1 {

inline constexpr const char* sourceFrameTitle = "Z:";
inline constexpr const char* targetFrameTitle = "Na:";

inline constexpr const char* sourceListName = "System jednostek źródłowych";
inline constexpr const char* targetListName = "System jednostek docelowych";
inline constexpr const char* inputBoxName = "Wartość do przeliczenia";
inline constexpr const char* resultBoxName = "Wynik przeliczenia";

// A menu item: its control name, caption and shortcut in portable text
// ("Ctrl+M", "F1"), empty for none.
struct MenuItem {
    const char* name;
    const char* caption;
    const char* shortcut;
};

inline constexpr MenuItem mnuPlik{"mnuPlik", "&Plik", ""};
inline constexpr MenuItem mnuPlikWyj{"mnuPlikWyj", "&Wyjście", ""};
inline constexpr MenuItem mnuMiara{"mnuMiara", "&Miara", ""};
inline constexpr MenuItem mnuPomoc{"mnuPomoc", "P&omoc", ""};
inline constexpr MenuItem mnuPomocO{"mnuPomocO", "O programie", "F1"};

struct ExitQuestionTexts {
    const char* title;
    const char* text;
    const char* yes;
    const char* no;
};
inline constexpr ExitQuestionTexts exitQuestion{"Potwierdź", "Wyjść?", "&Tak", "&Nie"};

} // namespace form1

; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's and the uninstaller's variables: what a run learns at its
; start, and the state that the functions hand each other.
Var CommandLineFolder   ; /D=, for a new installation
Var InstalledFolder     ; the existing installation of the chosen kind, if any
Var InstalledVersion
Var Failed
Var Kind                ; "all" or "current": whose entry and Start menu
Var Item                ; TakeItem: the first item of $Rest, taken off it
Var Rest
Var Char
Var Needle              ; InList: whether $Needle is an item of $Haystack
Var Haystack
Var Found
Var From                ; MoveReplacing, CopyOver
Var To
Var Journal
; What the entry of this kind records for $INSTDIR (ReadRecords).
Var HasEntry
Var Recorded
Var RecordedLevels
Var RecordedSubfolders
Var RecordedShortcut
; What this run creates, adds and replaces (the journal's [Run]).
Var Levels
Var Subfolders
Var Added
Var Backed
Var ShortcutCreated
Var Size
Var WaitFor             ; "yes" in the copy that ends an uninstall in place

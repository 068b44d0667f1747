; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Merotron, for all users (under Program Files, with
; administrator rights) or for the current user only (under the user's own
; programs folder, without them); each kind has its own Add/Remove Programs
; entry, in HKLM or in HKCU. An existing installation is found from its entry
; and updated in its own folder: a newer version replaces it, the same one
; repairs it, an older one is refused.
;
; It touches only what is its own. The entry records the files it installed,
; the folders and the Start-menu shortcut it created; a file of the program's
; names that the entry of this folder does not record is never replaced (the
; install stops before it changes anything), and the uninstaller removes just
; what is recorded, and a folder only if it was created and is now empty.
;
; Every run is a small journal in the installation folder, so that a failure
; or a kill at any instant leaves the old or the new installation whole, and
; the next run finishes or undoes it before anything else (nsis/journal.nsh).
;
; Silent with /S; /ALLUSERS or /CURRENTUSER chooses the kind, /D= the folder of
; a new installation. Exit codes: 0 done, 1 cancelled, 2 a file or registry
; entry could not be written, or a file in the folder is not Merotron's
; (nothing changed), 3 the program is running, 4 a newer version is installed,
; 5 administrator rights are needed.
; Built by the merotron_installer target, which defines VERSION, PUBLISHER,
; HOMEPAGE, STAGE (the files to install), ICON, BITMAP and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
; Like the program, for Windows 10 and later.
ManifestSupportedOS Win10

; The parts, each with one purpose, in nsis/. A part uses only the names,
; macros and variables of the parts above it. (Named with their folder: NSIS
; has headers of the same names.)
!define PARTS "${__FILEDIR__}/nsis"
!include "${PARTS}/names.nsh"      ; keys, working folders, exit codes
!include "${PARTS}/state.nsh"      ; the variables
!include "${PARTS}/kinds.nsh"      ; for all users or for the current user (MultiUser.nsh)
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

Name "Merotron"
OutFile "${OUTFILE}"
BrandingText "Merotron ${VERSION}"
; A file that cannot be written is never skipped: Retry or Cancel only.
AllowSkipFiles off
FileErrorText "Nie można zapisać pliku:$\r$\n$\r$\n$0$\r$\n$\r$\nWybierz „Ponów próbę”, aby spróbować jeszcze raz, lub „Anuluj”, aby przerwać instalację; zainstalowany program pozostanie bez zmian." \
              "Nie można zapisać pliku:$\r$\n$\r$\n$0$\r$\n$\r$\nWybierz „Ponów próbę”, aby spróbować jeszcze raz, lub „Anuluj”, aby przerwać instalację; zainstalowany program pozostanie bez zmian."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Merotron"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Merotron"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GPL-3.0-or-later"

!include "${PARTS}/lists.nsh"      ; the program's files and folders; lists of names
!include "${PARTS}/entry.nsh"      ; the Add/Remove Programs entry and its records
!include "${PARTS}/folders.nsh"    ; atomic replacing, created folders and their removal
!include "${PARTS}/journal.nsh"    ; the journal of a run, and its recovery
!include "${PARTS}/running.nsh"    ; nothing changes while a program of the installation runs
!include "${PARTS}/finishing.nsh"  ; the uninstaller's copy that ends an uninstall, and its removal
!include "${PARTS}/pages.nsh"      ; the pages and their checks
!include "${PARTS}/install.nsh"    ; .onInit and the install section
!include "${PARTS}/uninstall.nsh"  ; the uninstaller

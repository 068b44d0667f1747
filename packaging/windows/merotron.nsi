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
; the next run finishes or undoes it before anything else (see RecoverFolder):
;   ~merotron-new   the new files, being written;
;   ~merotron-old   copies of the files to be replaced or removed, and
;                   journal.ini (what the run adds, creates and replaces, and
;                   the entry as it was), being written;
;   ~merotron-undo  ~merotron-old once complete: the swap is under way (each
;                   file replaced by one atomic rename); undone on recovery;
;   ~merotron-done  ~merotron-undo renamed once files, shortcut and entry are
;                   all in place: the commit point; only cleaning up is left.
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

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Merotron"
!define STAGED "~merotron-new"
!define SAVING "~merotron-old"
!define SWAPPING "~merotron-undo"
!define COMMITTED "~merotron-done"
!define JOURNAL "journal.ini"
; A new installation's folders are recorded here before they are created,
; until its journal records them (see RecoverPendingFolders).
!define PENDING_KEY "Software\Merotron"
!define SHORTCUT "Merotron.lnk"
!define EXIT_FAILED 2
!define EXIT_RUNNING 3
!define EXIT_NEWER_INSTALLED 4
!define EXIT_NEEDS_ADMIN 5

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Merotron"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION InstallModeChosen
!define MULTIUSER_INIT_FUNCTIONQUIT QuitWithoutAdminRights
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Instalacja dla wszystkich użytkowników tego komputera wymaga uprawnień administratora. Bez nich można zainstalować program Merotron tylko dla siebie (/CURRENTUSER)."
; The uninstaller finds its kind from the entry that names its own folder.
!define MULTIUSER_NOUNINSTALL

!include "MultiUser.nsh"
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

Var CommandLineFolder   ; /D=, for a new installation
Var InstalledFolder     ; the existing installation of the chosen kind, if any
Var InstalledVersion
Var Failed

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE RefuseDowngrade
!insertmacro MULTIUSER_PAGE_INSTALLMODE
; An existing installation is updated where it is: no folder to choose.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpdate
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckChosenFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The installer may run elevated; the program it offers to start must not.
; Explorer starts it with the user's own rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Polish"

; Every file of an installation, by its name in the installation folder, one
; a line; PROGRAM_FOLDERS lists the folders that hold them.
!macro FOR_EACH_PROGRAM_FILE MACRO
  !insertmacro ${MACRO} "merotron.exe"
  !insertmacro ${MACRO} "merotron-convert.exe"
  !insertmacro ${MACRO} "LICENSE.txt"
  !insertmacro ${MACRO} "licenses\Qt\LGPL-3.0-only.txt"
  !insertmacro ${MACRO} "licenses\Qt\GPL-2.0-only.txt"
  !insertmacro ${MACRO} "licenses\Qt\GPL-3.0-only.txt"
  !insertmacro ${MACRO} "licenses\Qt\copyright.txt"
!macroend
; The folders of those files, innermost first, as a list "name|name|".
!define PROGRAM_FOLDERS "licenses\Qt|licenses|"
; The same files, with the uninstaller, as one list for the loops below.
!define PROGRAM_FILES ""
!macro ADD_PROGRAM_FILE FILE
  !define /redef PROGRAM_FILES "${PROGRAM_FILES}${FILE}|"
!macroend
!insertmacro FOR_EACH_PROGRAM_FILE ADD_PROGRAM_FILE
!define /redef PROGRAM_FILES "${PROGRAM_FILES}uninstall.exe|"

; The values of the entry, which an undone run puts back as they were.
!macro FOR_EACH_ENTRY_STRING MACRO
  !insertmacro ${MACRO} "DisplayName"
  !insertmacro ${MACRO} "DisplayVersion"
  !insertmacro ${MACRO} "Publisher"
  !insertmacro ${MACRO} "URLInfoAbout"
  !insertmacro ${MACRO} "DisplayIcon"
  !insertmacro ${MACRO} "InstallLocation"
  !insertmacro ${MACRO} "UninstallString"
  !insertmacro ${MACRO} "QuietUninstallString"
  !insertmacro ${MACRO} "InstallDate"
  ; The records: what the installation wrote and created.
  !insertmacro ${MACRO} "InstalledFiles"
  !insertmacro ${MACRO} "CreatedLevels"
  !insertmacro ${MACRO} "CreatedSubfolders"
  !insertmacro ${MACRO} "Shortcut"
  ; The record of installers before the others: the outermost created folder.
  !insertmacro ${MACRO} "CreatedFolder"
!macroend
!macro FOR_EACH_ENTRY_NUMBER MACRO
  !insertmacro ${MACRO} "NoModify"
  !insertmacro ${MACRO} "NoRepair"
  !insertmacro ${MACRO} "EstimatedSize"
!macroend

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

; The running program holds these named mutexes (see window/running_mark.cpp).
; Until it is closed the user may retry or cancel; a silent run ends with
; EXIT_RUNNING. Nothing is touched before this check.
!macro REFUSE_WHILE_RUNNING PREFIX WHAT
  Function ${PREFIX}RefuseWhileRunning
    Push $0
    Push $1
    retry:
      System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "MerotronRunning") p.r0'
      System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\MerotronRunning") p.r1'
      ${If} $0 P= 0
      ${AndIf} $1 P= 0
        Pop $1
        Pop $0
        Return
      ${EndIf}
      System::Call 'kernel32::CloseHandle(p r0)'
      System::Call 'kernel32::CloseHandle(p r1)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Program Merotron jest uruchomiony. Zamknij go i wybierz „Ponów próbę”.$\r$\n$\r$\n„Anuluj” kończy ${WHAT} bez żadnych zmian." \
        /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING "" "instalację"
!insertmacro REFUSE_WHILE_RUNNING "un." "odinstalowanie"

!macro SAVE_STRING NAME
  ClearErrors
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "${NAME}"
  ${IfNot} ${Errors}
    WriteINIStr $Journal "Entry" "${NAME}" $0
  ${EndIf}
!macroend
!macro SAVE_NUMBER NAME
  ClearErrors
  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "${NAME}"
  ${IfNot} ${Errors}
    WriteINIStr $Journal "EntryNumbers" "${NAME}" $0
  ${EndIf}
!macroend
!macro RESTORE_STRING NAME
  ClearErrors
  ReadINIStr $0 $Journal "Entry" "${NAME}"
  ${If} ${Errors}
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "${NAME}"
  ${Else}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "${NAME}" $0
  ${EndIf}
!macroend
!macro RESTORE_NUMBER NAME
  ClearErrors
  ReadINIStr $0 $Journal "EntryNumbers" "${NAME}"
  ${If} ${Errors}
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "${NAME}"
  ${Else}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "${NAME}" $0
  ${EndIf}
!macroend

; What the installer and the uninstaller share: the lists, the records, the
; journal and the recovery of an interrupted run.
!macro SHARED PREFIX
  Function ${PREFIX}TakeItem
    StrCpy $Item ""
    ${Do}
      StrCpy $Char $Rest 1
      StrCpy $Rest $Rest "" 1
      ${If} $Char == "|"
      ${OrIf} $Char == ""
        ${ExitDo}
      ${EndIf}
      StrCpy $Item "$Item$Char"
    ${Loop}
  FunctionEnd


  ; Whether the entry's key exists, values or none: $Found is "yes" if so.
  Function ${PREFIX}EntryExists
    Push $0
    Push $1
    Push $2
    ${If} $Kind == "all"
      StrCpy $0 0x80000002
    ${Else}
      StrCpy $0 0x80000001
    ${EndIf}
    ; KEY_QUERY_VALUE | KEY_WOW64_64KEY
    System::Call 'advapi32::RegOpenKeyExW(p r0, w "${UNINSTALL_KEY}", i 0, i 0x101, *p .r1) i.r2'
    StrCpy $Found ""
    ${If} $2 == 0
      StrCpy $Found "yes"
      System::Call 'advapi32::RegCloseKey(p r1)'
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
  FunctionEnd

  Function ${PREFIX}UseKind
    ${If} $Kind == "all"
      SetShellVarContext all
    ${Else}
      SetShellVarContext current
    ${EndIf}
  FunctionEnd

  ; Both set the error flag when they fail. A rename replaces its target in
  ; one step: the target is always either the old file or the new one.
  Function ${PREFIX}MoveReplacing
    Push $0
    Push $1
    Push $2
    StrCpy $0 $From
    StrCpy $1 $To
    ; MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH
    System::Call 'kernel32::MoveFileExW(w r0, w r1, i 9) i.r2'
    ${IfThen} $2 == 0 ${|} SetErrors ${|}
    Pop $2
    Pop $1
    Pop $0
  FunctionEnd
  Function ${PREFIX}CopyOver
    Push $0
    Push $1
    Push $2
    StrCpy $0 $From
    StrCpy $1 $To
    System::Call 'kernel32::CopyFileW(w r0, w r1, i 0) i.r2'
    ${IfThen} $2 == 0 ${|} SetErrors ${|}
    Pop $2
    Pop $1
    Pop $0
  FunctionEnd

  ; Removes $INSTDIR and the $Levels - 1 folders above it, each only if it is
  ; empty.
  Function ${PREFIX}RemoveLevels
    Push $0
    Push $1
    StrCpy $0 $INSTDIR
    StrCpy $1 0
    ${DoWhile} $1 < $Levels
      RMDir $0
      ${${PREFIX}GetParent} $0 $0
      ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
      IntOp $1 $1 + 1
    ${Loop}
    Pop $1
    Pop $0
  FunctionEnd
  ; Removes the subfolders of $INSTDIR listed in $Rest, innermost first, each
  ; only if it is empty.
  Function ${PREFIX}RemoveSubfolders
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      RMDir "$INSTDIR\$Item"
    ${Loop}
  FunctionEnd

  ; What the entry of this kind records for $INSTDIR. An entry of the
  ; installers before the records stands for the same files, the licence
  ; folders and the shortcut, and names its outermost created folder.
  Function ${PREFIX}ReadRecords
    Push $0
    Push $1
    StrCpy $HasEntry ""
    StrCpy $Recorded ""
    StrCpy $RecordedLevels 0
    StrCpy $RecordedSubfolders ""
    StrCpy $RecordedShortcut ""
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 == $INSTDIR
      StrCpy $HasEntry "yes"
      ClearErrors
      ReadRegStr $Recorded SHCTX "${UNINSTALL_KEY}" "InstalledFiles"
      ${If} ${Errors}
        StrCpy $Recorded "${PROGRAM_FILES}"
        StrCpy $RecordedSubfolders "${PROGRAM_FOLDERS}"
        StrCpy $RecordedShortcut "$SMPROGRAMS\${SHORTCUT}"
        ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "CreatedFolder"
        ${If} $1 != ""
          StrCpy $0 $INSTDIR
          StrCpy $RecordedLevels 1
          ${DoUntil} $0 == $1
            ${${PREFIX}GetParent} $0 $0
            ${If} $0 == ""
            ${OrIf} $RecordedLevels > 64
              StrCpy $RecordedLevels 0
              ${ExitDo}
            ${EndIf}
            IntOp $RecordedLevels $RecordedLevels + 1
          ${Loop}
        ${EndIf}
      ${Else}
        ReadRegStr $RecordedLevels SHCTX "${UNINSTALL_KEY}" "CreatedLevels"
        IntOp $RecordedLevels $RecordedLevels + 0
        ReadRegStr $RecordedSubfolders SHCTX "${UNINSTALL_KEY}" "CreatedSubfolders"
        ReadRegStr $RecordedShortcut SHCTX "${UNINSTALL_KEY}" "Shortcut"
      ${EndIf}
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd

  ; Starts the journal of a run in ~merotron-old, with the folders above
  ; $INSTDIR that the run created first: a UTF-16 file, so that names in any
  ; script survive; then the entry of this kind as it is now.
  Function ${PREFIX}StartJournal
    Push $0
    StrCpy $Journal "$INSTDIR\${SAVING}\${JOURNAL}"
    FileOpen $0 $Journal w
    ${If} ${Errors}
      Pop $0
      Return
    ${EndIf}
    FileWriteUTF16LE /BOM $0 "[Run]$\r$\nCreatedLevels=$Levels$\r$\n"
    FileClose $0
    WriteINIStr $Journal "Run" "Kind" $Kind
    Call ${PREFIX}EntryExists
    ${If} $Found != "yes"
      WriteINIStr $Journal "Run" "EntryExisted" "0"
    ${Else}
      WriteINIStr $Journal "Run" "EntryExisted" "1"
      !insertmacro FOR_EACH_ENTRY_STRING SAVE_STRING
      !insertmacro FOR_EACH_ENTRY_NUMBER SAVE_NUMBER
    ${EndIf}
    ClearErrors
    Pop $0
  FunctionEnd

  ; Copies each file of $Rest into the journal's folder: the old version, for
  ; an undo. Sets the error flag if one cannot be copied.
  Function ${PREFIX}BackUp
    Push $0
    StrCpy $0 ""
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      StrCpy $From "$INSTDIR\$Item"
      StrCpy $To "$INSTDIR\${SAVING}\files\$Item"
      ClearErrors
      Call ${PREFIX}CopyOver
      ${IfThen} ${Errors} ${|} StrCpy $0 "failed" ${|}
    ${Loop}
    ClearErrors
    ${IfThen} $0 != "" ${|} SetErrors ${|}
    Pop $0
  FunctionEnd

  ; Puts back everything that the run of the journal $Journal (in
  ; ~merotron-undo) changed: the old files over the new ones, the added ones
  ; removed, the shortcut and the entry as they were, the folders it created
  ; removed. Each step can be repeated: a kill during the undo is undone again.
  ; The running uninstaller cannot replace or remove itself; the uninstall
  ; that follows removes it.
  Function ${PREFIX}UndoRun
    Push $0
    Push $1
    StrCpy $1 $Kind
    ReadINIStr $Kind $Journal "Run" "Kind"
    Call ${PREFIX}UseKind
    ReadINIStr $Rest $Journal "Run" "Backed"
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      ${If} ${FileExists} "$INSTDIR\${SWAPPING}\files\$Item"
        StrCpy $From "$INSTDIR\${SWAPPING}\files\$Item"
        StrCpy $To "$INSTDIR\$Item"
        ClearErrors
        Call ${PREFIX}MoveReplacing
        ${If} ${Errors}
        ${AndIf} $EXEPATH != $To
          StrCpy $Failed "yes"
        ${EndIf}
      ${EndIf}
    ${Loop}
    ReadINIStr $Rest $Journal "Run" "Added"
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      Delete "$INSTDIR\$Item"
      ${If} ${FileExists} "$INSTDIR\$Item"
      ${AndIf} $EXEPATH != "$INSTDIR\$Item"
        StrCpy $Failed "yes"
      ${EndIf}
    ${Loop}
    ReadINIStr $0 $Journal "Run" "ShortcutCreated"
    ${IfThen} $0 == "1" ${|} Delete "$SMPROGRAMS\${SHORTCUT}" ${|}
    ${If} ${FileExists} "$INSTDIR\${SWAPPING}\${SHORTCUT}"
      StrCpy $From "$INSTDIR\${SWAPPING}\${SHORTCUT}"
      StrCpy $To "$SMPROGRAMS\${SHORTCUT}"
      ClearErrors
      Call ${PREFIX}MoveReplacing
      ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
    ${EndIf}
    ReadINIStr $0 $Journal "Run" "EntryExisted"
    ${If} $0 == "0"
      DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${ElseIf} $0 == "1"
      !insertmacro FOR_EACH_ENTRY_STRING RESTORE_STRING
      !insertmacro FOR_EACH_ENTRY_NUMBER RESTORE_NUMBER
    ${EndIf}
    ReadINIStr $Rest $Journal "Run" "CreatedSubfolders"
    Call ${PREFIX}RemoveSubfolders
    ReadINIStr $Levels $Journal "Run" "CreatedLevels"
    IntOp $Levels $Levels + 0
    StrCpy $Kind $1
    Call ${PREFIX}UseKind
    ${If} $Failed != "yes"
      ; Everything is back: the journal is no longer needed.
      RMDir /r "$INSTDIR\${STAGED}"
      RMDir /r "$INSTDIR\${SWAPPING}"
      Call ${PREFIX}RemoveLevels
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd

  ; Removes the uninstaller. The copy that ends an uninstall in place
  ; ($WaitFor "yes") waits for it: an uninstaller cannot be deleted while it
  ; runs, whatever ended it (a process id or a mutex could mislead).
  Function ${PREFIX}RemoveUninstaller
    Push $0
    StrCpy $0 0
    ${Do}
      Delete "$INSTDIR\uninstall.exe"
      ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${OrIf} $EXEPATH == "$INSTDIR\uninstall.exe"
        ${ExitDo}
      ${EndIf}
      ; Ten minutes for an uninstaller whose last page is still open.
      ${If} $WaitFor == "yes"
        ${IfThen} $0 >= 3000 ${|} ${ExitDo} ${|}
      ${Else}
        ${IfThen} $0 >= 25 ${|} ${ExitDo} ${|}
      ${EndIf}
      Sleep 200
      IntOp $0 $0 + 1
    ${Loop}
    Pop $0
  FunctionEnd

  ; Finishes or undoes an interrupted run in $INSTDIR, before anything else
  ; is done there; $Failed is "yes" if that could not be done.
  Function ${PREFIX}RecoverFolder
    StrCpy $Failed ""
    ${If} ${FileExists} "$INSTDIR\${COMMITTED}\*.*"
      ; Committed: only the cleaning up is left, and for an uninstall the
      ; removal of what stayed (the uninstaller, the emptied folders).
      StrCpy $Journal "$INSTDIR\${COMMITTED}\${JOURNAL}"
      ReadINIStr $Levels $Journal "Run" "RemoveLevels"
      IntOp $Levels $Levels + 0
      ReadINIStr $Rest $Journal "Run" "RemoveSubfolders"
      ReadINIStr $Found $Journal "Run" "Uninstall"
      ${If} $Found == "1"
        Call ${PREFIX}RemoveUninstaller
        ; Still held by a process: the journal stays for the next run.
        ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ${AndIf} $EXEPATH != "$INSTDIR\uninstall.exe"
          StrCpy $Failed "yes"
          Return
        ${EndIf}
        Call ${PREFIX}RemoveSubfolders
      ${EndIf}
      RMDir /r "$INSTDIR\${STAGED}"
      Delete $Journal
      RMDir /r "$INSTDIR\${COMMITTED}"
      ${IfThen} $Found == "1" ${|} Call ${PREFIX}RemoveLevels ${|}
    ${ElseIf} ${FileExists} "$INSTDIR\${SWAPPING}\*.*"
      StrCpy $Journal "$INSTDIR\${SWAPPING}\${JOURNAL}"
      Call ${PREFIX}UndoRun
    ${ElseIf} ${FileExists} "$INSTDIR\${STAGED}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${SAVING}\*.*"
      ; Prepared only: nothing visible has changed yet.
      ReadINIStr $Levels "$INSTDIR\${SAVING}\${JOURNAL}" "Run" "CreatedLevels"
      IntOp $Levels $Levels + 0
      RMDir /r "$INSTDIR\${STAGED}"
      RMDir /r "$INSTDIR\${SAVING}"
      Call ${PREFIX}RemoveLevels
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\${STAGED}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${SAVING}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${SWAPPING}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${COMMITTED}\*.*"
      StrCpy $Failed "yes"
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro SHARED ""
!insertmacro SHARED "un."

; Whether $Needle is an item of the list $Haystack: $Found is "yes" if so.
Function InList
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $Found ""
  StrCpy $0 "|$Haystack"
  StrLen $1 "|$Needle|"
  StrCpy $2 0
  ${Do}
    StrCpy $3 $0 $1 $2
    ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
    ${If} $3 == "|$Needle|"
      StrCpy $Found "yes"
      ${ExitDo}
    ${EndIf}
    IntOp $2 $2 + 1
  ${Loop}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Called by MultiUser.nsh once the kind of installation is chosen, with the
; matching shell context (so SHCTX is HKLM or HKCU) and its default folder.
Function InstallModeChosen
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $Kind "all"
  ${Else}
    StrCpy $Kind "current"
  ${EndIf}
  ReadRegStr $InstalledFolder SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $InstalledVersion SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $InstalledFolder != ""
    StrCpy $INSTDIR $InstalledFolder
  ${ElseIf} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

Function QuitWithoutAdminRights
  SetErrorLevel ${EXIT_NEEDS_ADMIN}
  Quit
FunctionEnd

Function RefuseDowngrade
  ${If} $InstalledVersion != ""
    ${VersionCompare} "${VERSION}" "$InstalledVersion" $0
    ${If} $0 == 2
      MessageBox MB_OK|MB_ICONSTOP \
        "Zainstalowana jest już nowsza wersja programu Merotron ($InstalledVersion) w folderze$\r$\n$InstalledFolder.$\r$\n$\r$\nAby zainstalować wersję ${VERSION}, najpierw odinstaluj tamtą." \
        /SD IDOK
      SetErrorLevel ${EXIT_NEWER_INSTALLED}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function SkipFolderOnUpdate
  ${If} $InstalledFolder != ""
    Abort
  ${EndIf}
FunctionEnd

Function StartAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\merotron.exe"'
FunctionEnd

; The first file of the program's names in $INSTDIR that the entry of this
; folder does not record, in $Item; empty if there is none. Other files may
; be there: only these names are ever written.
Function FindForeignFile
  StrCpy $Rest "${PROGRAM_FILES}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${If} ${FileExists} "$INSTDIR\$Item"
      StrCpy $Needle $Item
      StrCpy $Haystack $Recorded
      Call InList
      ${IfThen} $Found == "" ${|} ${ExitDo} ${|}
    ${EndIf}
  ${Loop}
FunctionEnd

!define FOREIGN_FILE_TEXT "W folderze $INSTDIR jest już plik „$Item”, którego nie zainstalował program Merotron. Instalator nie zastąpi cudzego pliku: wybierz inny folder albo przenieś ten plik."

Function CheckChosenFolder
  Call ReadRecords
  Call FindForeignFile
  ${If} $Item != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "${FOREIGN_FILE_TEXT}" /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Function .onInit
  SetRegView 64
  ; Without an InstallDir, $INSTDIR holds only what /D= gave.
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  Call RefuseWhileRunning
  ; An interrupted run in the installation's folder is finished or undone
  ; first: its entry then names the version that is there.
  ${If} $InstalledFolder != ""
    Call RecoverFolder
    ${If} $Failed == "yes"
      MessageBox MB_OK|MB_ICONSTOP "Nie udało się dokończyć ani cofnąć przerwanej instalacji w folderze $INSTDIR." /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
    Call InstallModeChosen
  ${EndIf}
  Call RefuseDowngrade
FunctionEnd

; The number of folders on the way to $INSTDIR, itself included, that do not
; exist yet and that the installation will create.
Function CountLevelsToCreate
  Push $0
  StrCpy $Levels 0
  StrCpy $0 $INSTDIR
  ${DoUntil} ${FileExists} "$0\*.*"
    IntOp $Levels $Levels + 1
    ${GetParent} $0 $0
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
  ${Loop}
  Pop $0
FunctionEnd

; A run killed after creating the folders of a new installation, before its
; journal's first line, leaves them recorded under PENDING_KEY only: the next
; run finishes or undoes whatever journal that folder holds, then removes
; those of the folders that are still empty, and forgets the record.
Function RecoverPendingFolders
  Push $0
  Push $1
  ClearErrors
  ReadRegStr $0 SHCTX "${PENDING_KEY}" "PendingFolder"
  ReadRegDWORD $1 SHCTX "${PENDING_KEY}" "PendingLevels"
  ${IfNot} ${Errors}
    Push $INSTDIR
    Push $Levels
    StrCpy $INSTDIR $0
    Call RecoverFolder
    ${If} $Failed != "yes"
      StrCpy $Levels $1
      Call RemoveLevels
      Call ForgetPendingFolders
    ${EndIf}
    Pop $Levels
    Pop $INSTDIR
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
Function ForgetPendingFolders
  DeleteRegValue SHCTX "${PENDING_KEY}" "PendingFolder"
  DeleteRegValue SHCTX "${PENDING_KEY}" "PendingLevels"
  DeleteRegKey /ifempty SHCTX "${PENDING_KEY}"
FunctionEnd

; A failed or cancelled installation takes away what it had begun.
Function .onInstFailed
  Call RecoverFolder
  Call RecoverPendingFolders
FunctionEnd

!macro FAIL_INSTALL TEXT
  Call RecoverFolder
  Call RecoverPendingFolders
  DetailPrint "${TEXT}"
  MessageBox MB_OK|MB_ICONSTOP "${TEXT}$\r$\nNiczego nie zmieniono." /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Abort
!macroend

!macro WRITE_NEW FILE
  File "/oname=$INSTDIR\${STAGED}\${FILE}" "${STAGE}\${FILE}"
!macroend

; The entry, with the records of this installation: its files, the folders
; it created (those of an earlier version included), its shortcut. Sets the
; error flag if a value cannot be written.
Function WriteEntry
  ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
  StrCpy $3 "$2$1$0"
  ${IfThen} $HasEntry == "yes" ${|} IntOp $Levels $RecordedLevels + 0 ${|}
  StrCpy $4 ""
  StrCpy $Rest "${PROGRAM_FOLDERS}$RecordedSubfolders"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrCpy $Needle $Item
    StrCpy $Haystack $4
    Call InList
    ${IfThen} $Found == "yes" ${|} ${Continue} ${|}
    StrCpy $Haystack "$RecordedSubfolders$Subfolders"
    Call InList
    ${IfThen} $Found == "yes" ${|} StrCpy $4 "$4$Item|" ${|}
  ${Loop}
  StrCpy $5 ""
  ${If} $ShortcutCreated == "1"
  ${OrIf} $RecordedShortcut != ""
    StrCpy $5 "$SMPROGRAMS\${SHORTCUT}"
  ${EndIf}
  DeleteRegValue SHCTX "${UNINSTALL_KEY}" "CreatedFolder"
  DeleteRegValue SHCTX "${UNINSTALL_KEY}" "Shortcut"
  ClearErrors
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Merotron"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\merotron.exe$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run in place (_?=), the uninstaller is waited for and ends with its own
  ; outcome; its copy in the temporary folder then removes it.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\" _?=$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S _?=$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$3"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size is for Add/Remove Programs to show; it decides nothing.
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $Size
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstalledFiles" "${PROGRAM_FILES}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "CreatedLevels" "$Levels"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "CreatedSubfolders" "$4"
  ${IfThen} $5 != "" ${|} WriteRegStr SHCTX "${UNINSTALL_KEY}" "Shortcut" "$5" ${|}
FunctionEnd

; Whether the entry can be written, tried before anything else is: a value
; written and removed again, and the key too if it was not there.
Function CheckEntryWritable
  StrCpy $Failed ""
  Call EntryExists
  ClearErrors
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "WriteCheck" ""
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  DeleteRegValue SHCTX "${UNINSTALL_KEY}" "WriteCheck"
  ${IfThen} $Found != "yes" ${|} DeleteRegKey SHCTX "${UNINSTALL_KEY}" ${|}
FunctionEnd

Section "Merotron"
  ; The program may have been started since the installer was.
  Call RefuseWhileRunning
  Call RecoverPendingFolders
  Call RecoverFolder
  ${If} $Failed == "yes"
    !insertmacro FAIL_INSTALL "Nie udało się dokończyć ani cofnąć przerwanej instalacji w folderze $INSTDIR."
  ${EndIf}
  Call ReadRecords
  Call FindForeignFile
  ${If} $Item != ""
    !insertmacro FAIL_INSTALL "${FOREIGN_FILE_TEXT}"
  ${EndIf}
  Call CheckEntryWritable
  ${If} $Failed == "yes"
    !insertmacro FAIL_INSTALL "Nie można zapisać wpisu programu Merotron w rejestrze."
  ${EndIf}

  ; What this run will create, add and replace.
  Call CountLevelsToCreate
  StrCpy $Subfolders ""
  StrCpy $Rest "${PROGRAM_FOLDERS}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfNotThen} ${FileExists} "$INSTDIR\$Item\*.*" ${|} StrCpy $Subfolders "$Subfolders$Item|" ${|}
  ${Loop}
  StrCpy $Added ""
  StrCpy $Rest "${PROGRAM_FILES}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfNotThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Added "$Added$Item|" ${|}
  ${Loop}
  StrCpy $Backed ""
  StrCpy $Rest $Recorded
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Backed "$Backed$Item|" ${|}
  ${Loop}
  ; A shortcut of this name that is already there is left as it is.
  StrCpy $ShortcutCreated "0"
  ${IfNotThen} ${FileExists} "$SMPROGRAMS\${SHORTCUT}" ${|} StrCpy $ShortcutCreated "1" ${|}

  ; 1. The journal, copies of the old files and the new files, beside the
  ;    installation: nothing visible changes yet. A file that cannot be
  ;    written offers Retry and Cancel; Cancel ends in .onInstFailed.
  ClearErrors
  ${If} $Levels > 0
    WriteRegStr SHCTX "${PENDING_KEY}" "PendingFolder" $INSTDIR
    WriteRegDWORD SHCTX "${PENDING_KEY}" "PendingLevels" $Levels
    ${If} ${Errors}
      Call ForgetPendingFolders
      !insertmacro FAIL_INSTALL "Nie można zapisać wpisu programu Merotron w rejestrze."
    ${EndIf}
  ${EndIf}
  CreateDirectory "$INSTDIR\${SAVING}\files"
  Call StartJournal
  ; From its first line, the journal records the created folders.
  ${If} $Levels > 0
  ${AndIf} ${FileExists} $Journal
    Call ForgetPendingFolders
  ${EndIf}
  WriteINIStr $Journal "Run" "CreatedSubfolders" $Subfolders
  WriteINIStr $Journal "Run" "Added" $Added
  WriteINIStr $Journal "Run" "Backed" $Backed
  WriteINIStr $Journal "Run" "ShortcutCreated" $ShortcutCreated
  StrCpy $Rest "${PROGRAM_FOLDERS}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    CreateDirectory "$INSTDIR\${STAGED}\$Item"
    CreateDirectory "$INSTDIR\${SAVING}\files\$Item"
  ${Loop}
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}
  !insertmacro FOR_EACH_PROGRAM_FILE WRITE_NEW
  WriteUninstaller "$INSTDIR\${STAGED}\uninstall.exe"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}
  StrCpy $Rest $Backed
  Call BackUp
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się skopiować plików zainstalowanego programu w folderze $INSTDIR."
  ${EndIf}
  ${GetSize} "$INSTDIR\${STAGED}" "/S=0K" $Size $0 $1
  ClearErrors
  Rename "$INSTDIR\${SAVING}" "$INSTDIR\${SWAPPING}"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}
  StrCpy $Journal "$INSTDIR\${SWAPPING}\${JOURNAL}"

  ; 2. The swap: each new file replaces the old one in one rename, the files
  ;    an earlier version had and this one has not go, then the shortcut
  ;    and the entry. Whatever fails is undone from the journal.
  StrCpy $Failed ""
  ClearErrors
  StrCpy $Rest $Subfolders
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    CreateDirectory "$INSTDIR\$Item"
  ${Loop}
  StrCpy $Rest "${PROGRAM_FILES}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrCpy $From "$INSTDIR\${STAGED}\$Item"
    StrCpy $To "$INSTDIR\$Item"
    Call MoveReplacing
  ${Loop}
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  StrCpy $Rest $Backed
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrCpy $Needle $Item
    StrCpy $Haystack "${PROGRAM_FILES}"
    Call InList
    ${If} $Found == ""
      Delete "$INSTDIR\$Item"
      ${IfThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Failed "yes" ${|}
    ${EndIf}
  ${Loop}
  ClearErrors
  ${IfThen} $ShortcutCreated == "1" ${|} CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\merotron.exe" ${|}
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  Call WriteEntry
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  ${If} $Failed == "yes"
    !insertmacro FAIL_INSTALL "Nie udało się zastąpić plików w folderze $INSTDIR, zapisać skrótu w menu Start lub wpisu w rejestrze."
  ${EndIf}

  ; 3. The commit point: from here on the new installation stands.
  ClearErrors
  Rename "$INSTDIR\${SWAPPING}" "$INSTDIR\${COMMITTED}"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zastąpić plików w folderze $INSTDIR."
  ${EndIf}
  Call RecoverFolder
SectionEnd

; The uninstaller's kind: that of the entry which names its folder. Without
; one, only the files of the program's names in its folder are removed.
Function un.onInit
  SetRegView 64
  ; Started by an uninstall that ran in place, as its copy in a temporary
  ; folder (see un.FinishInPlace): removes the uninstaller and the emptied
  ; folders once that uninstall has ended.
  ${GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/FINISH" $1
  ${IfNot} ${Errors}
    SetSilent silent
    StrCpy $WaitFor "yes"
    Call un.RecoverFolder
    ; The copy itself goes when Windows next starts, where it may.
    Delete /REBOOTOK $EXEPATH
    ${un.GetParent} $EXEPATH $0
    RMDir /REBOOTOK $0
    Quit
  ${EndIf}
  Call un.ChooseKind
  Call un.RefuseWhileRunning
FunctionEnd

; The kind of the entry that names this folder, after any recovery too.
Function un.ChooseKind
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    UserInfo::GetAccountType
    Pop $2
    ${If} $2 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "Program Merotron zainstalowano dla wszystkich użytkowników tego komputera: odinstalowanie wymaga uprawnień administratora." /SD IDOK
      SetErrorLevel ${EXIT_NEEDS_ADMIN}
      Quit
    ${EndIf}
    StrCpy $Kind "all"
  ${Else}
    StrCpy $Kind "current"
  ${EndIf}
  Call un.UseKind
FunctionEnd

; Run in place, the uninstaller cannot remove itself: a copy of it in a
; folder of its own under the temporary folder does, once this process has
; ended. The copy is started from there, and in the temporary folder: a copy
; that never got going, its starter killed as it started it, then holds
; nothing of the installation's, so that the next run can finish.
Function un.FinishInPlace
  Push $0
  GetTempFileName $0
  Delete $0
  CreateDirectory $0
  CopyFiles /SILENT "$EXEPATH" "$0\merotron-uninstall.exe"
  ${If} ${FileExists} "$0\merotron-uninstall.exe"
    SetOutPath $TEMP
    Exec '"$0\merotron-uninstall.exe" /S /FINISH _?=$INSTDIR'
  ${EndIf}
  Pop $0
FunctionEnd

!macro FAIL_UNINSTALL
  Call un.RecoverFolder
  DetailPrint "Nie udało się usunąć plików z folderu $INSTDIR."
  MessageBox MB_OK|MB_ICONSTOP "Nie udało się usunąć plików z folderu $INSTDIR.$\r$\nProgram Merotron pozostał zainstalowany." /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Abort
!macroend

; Only what the entry records is removed: a folder the user chose keeps
; anything else in it. Copies of the files and the shortcut are kept in the
; journal until all of them are gone, so that a file that cannot go leaves
; the installation whole and registered.
Section "Uninstall"
  Call un.RefuseWhileRunning
  ; An uninstall that was stopped after its commit point needs only the end
  ; that its copy in the temporary folder does.
  ReadINIStr $0 "$INSTDIR\${COMMITTED}\${JOURNAL}" "Run" "Uninstall"
  ${If} $0 == "1"
  ${AndIf} $EXEPATH == "$INSTDIR\uninstall.exe"
    Call un.FinishInPlace
    Return
  ${EndIf}
  Call un.RecoverFolder
  ${If} $Failed == "yes"
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
  ; An undone run may have put back the entry that names this folder.
  Call un.ChooseKind
  Call un.ReadRecords
  ${If} $HasEntry == ""
    StrCpy $Recorded "${PROGRAM_FILES}"
    StrCpy $RecordedSubfolders "${PROGRAM_FOLDERS}"
  ${EndIf}
  ; The running uninstaller is removed last, after the commit.
  StrCpy $Backed ""
  StrCpy $Rest $Recorded
  ${Do}
    Call un.TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfThen} $Item == "uninstall.exe" ${|} ${Continue} ${|}
    ${IfThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Backed "$Backed$Item|" ${|}
  ${Loop}

  ClearErrors
  StrCpy $Levels 0
  CreateDirectory "$INSTDIR\${SAVING}\files"
  Call un.StartJournal
  ; Without this folder's entry, no entry is touched.
  ${IfThen} $HasEntry == "" ${|} WriteINIStr $Journal "Run" "EntryExisted" "untouched" ${|}
  WriteINIStr $Journal "Run" "Uninstall" "1"
  WriteINIStr $Journal "Run" "Backed" $Backed
  WriteINIStr $Journal "Run" "RemoveLevels" $RecordedLevels
  WriteINIStr $Journal "Run" "RemoveSubfolders" $RecordedSubfolders
  StrCpy $Rest "${PROGRAM_FOLDERS}$RecordedSubfolders"
  ${Do}
    Call un.TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    CreateDirectory "$INSTDIR\${SAVING}\files\$Item"
  ${Loop}
  ${If} ${Errors}
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
  StrCpy $Rest $Backed
  Call un.BackUp
  ${If} ${Errors}
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
  ${If} $RecordedShortcut != ""
  ${AndIf} ${FileExists} $RecordedShortcut
    StrCpy $From $RecordedShortcut
    StrCpy $To "$INSTDIR\${SAVING}\${SHORTCUT}"
    Call un.CopyOver
    ${If} ${Errors}
      !insertmacro FAIL_UNINSTALL
    ${EndIf}
  ${EndIf}
  Rename "$INSTDIR\${SAVING}" "$INSTDIR\${SWAPPING}"
  ${If} ${Errors}
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
  StrCpy $Journal "$INSTDIR\${SWAPPING}\${JOURNAL}"

  ; The removal, merotron.exe last: until then the program still starts.
  StrCpy $Failed ""
  StrCpy $Rest "$Backed"
  ${Do}
    Call un.TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfThen} $Item == "merotron.exe" ${|} ${Continue} ${|}
    Delete "$INSTDIR\$Item"
    ${IfThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Failed "yes" ${|}
  ${Loop}
  ${If} ${FileExists} "$INSTDIR\${SWAPPING}\${SHORTCUT}"
    Delete $RecordedShortcut
    ${IfThen} ${FileExists} $RecordedShortcut ${|} StrCpy $Failed "yes" ${|}
  ${EndIf}
  ${If} $HasEntry == "yes"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    Call un.EntryExists
    ${IfThen} $Found == "yes" ${|} StrCpy $Failed "yes" ${|}
  ${EndIf}
  ${If} $Failed != "yes"
    Delete "$INSTDIR\merotron.exe"
    ${IfThen} ${FileExists} "$INSTDIR\merotron.exe" ${|} StrCpy $Failed "yes" ${|}
  ${EndIf}
  ${If} $Failed == "yes"
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
  ; The commit point.
  ClearErrors
  Rename "$INSTDIR\${SWAPPING}" "$INSTDIR\${COMMITTED}"
  ${If} ${Errors}
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
  ${If} $EXEPATH == "$INSTDIR\uninstall.exe"
    Call un.FinishInPlace
  ${Else}
    Call un.RecoverFolder
  ${EndIf}
SectionEnd

; SPDX-License-Identifier: GPL-3.0-or-later
; The uninstall: its kind from the entry that names its folder, the removal
; of what the entry records through the same journal, and the copy in the
; temporary folder that removes the uninstaller once this one has ended.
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

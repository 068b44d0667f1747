; SPDX-License-Identifier: GPL-3.0-or-later
; The uninstall: its kind from the entry that names its folder, the removal
; of what the entry records through the same journal, and the copy in the
; temporary folder that removes the uninstaller once this one has ended
; (finishing.nsh).
; The uninstaller's kind: that of the entry which names its folder. Without
; one, only the files of the program's names in its folder are removed.
Function un.onInit
  SetRegView 64
  ; Started by an uninstall that ran in place, as its copy in a temporary
  ; folder (see finishing.nsh), with the kind of the installation, whose
  ; entry is gone by then: ends that uninstall once it has ended.
  ${GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/FINISH=" $1
  ${IfNot} ${Errors}
    SetSilent silent
    StrCpy $WaitFor "yes"
    StrCpy $Kind $1
    Call un.UseKind
    Call un.ArrangeOwnRemoval
    Call un.FinishUninstall
    ; Without the command processor, the copy goes when Windows next
    ; starts, where it may.
    ${If} $Found != "yes"
      Delete /REBOOTOK $EXEPATH
      RMDir /REBOOTOK $EXEDIR
    ${EndIf}
    Quit
  ${EndIf}
  Call un.ChooseKind
  Call un.RefuseWhileRunning
FunctionEnd

; The end of a committed uninstall in $INSTDIR: uninstall.exe, the emptied
; folders and the working folder, then, last, the record that there was
; work left.
Function un.FinishUninstall
  Call un.RecoverFolder
  ${IfThen} $Failed != "yes" ${|} Call un.RecoverPendingFolders ${|}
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

!macro FAIL_UNINSTALL
  Call un.RecoverFolder
  ${IfThen} $Failed != "yes" ${|} Call un.ForgetPendingFolders ${|}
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
  Call un.RemoveFinishingLeftovers
  ; An uninstall that was stopped after its commit point needs only the end
  ; that its copy in the temporary folder does, of the kind it recorded.
  ReadINIStr $0 "$INSTDIR\${COMMITTED}\${JOURNAL}" "Run" "Uninstall"
  ${If} $0 == "1"
  ${AndIf} $EXEPATH == "$INSTDIR\uninstall.exe"
    ReadINIStr $Kind "$INSTDIR\${COMMITTED}\${JOURNAL}" "Run" "Kind"
    Call un.UseKind
    Call un.StartFinishingCopy
    Return
  ${EndIf}
  ; A run of this kind left unfinished elsewhere, or here, first.
  Call un.RecoverPendingFolders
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

  ; Before anything changes, this folder is recorded as one with work left:
  ; once the entry is gone, only the record tells a later run that a kill
  ; stopped the end. The finishing copy removes it last.
  StrCpy $Levels $RecordedLevels
  Call un.RecordFolder
  ${If} ${Errors}
    !insertmacro FAIL_UNINSTALL
  ${EndIf}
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
    Call un.StartFinishingCopy
  ${Else}
    Call un.FinishUninstall
  ${EndIf}
SectionEnd

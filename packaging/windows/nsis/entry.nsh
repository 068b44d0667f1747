; SPDX-License-Identifier: GPL-3.0-or-later
; The Add/Remove Programs entry of the chosen kind: its values, which a
; journal saves and an undo puts back; the records of what an installation
; wrote and created, read for $INSTDIR; a file of the program's names that
; they do not record, which is not the installer's to replace; and the entry
; written by an install, after a check that it can be.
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

!macro ENTRY_FUNCTIONS PREFIX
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
!macroend
!insertmacro ENTRY_FUNCTIONS ""
!insertmacro ENTRY_FUNCTIONS "un."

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

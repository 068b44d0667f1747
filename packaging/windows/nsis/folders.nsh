; SPDX-License-Identifier: GPL-3.0-or-later
; Files and folders: each file replaced by one atomic rename, copies, the
; removal of the folders a run created (each only once empty), and the
; folders of a new installation, recorded in the registry before they are
; created so that a run killed before its journal began can be finished.
!macro FOLDER_FUNCTIONS PREFIX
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
!macroend
!insertmacro FOLDER_FUNCTIONS ""
!insertmacro FOLDER_FUNCTIONS "un."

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

; Whether every path that a run writes in $INSTDIR fits in the 260
; characters (MAX_PATH) that Windows and most programs allow, the deepest
; copy in a working folder included (a folder name in 248): $Found is "yes"
; if so. Checked before anything is created, so that a folder too deep
; changes nothing.
Function FolderPathsFit
  Push $0
  StrCpy $Found "yes"
  StrCpy $Rest "${PROGRAM_FILES}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrLen $0 "$INSTDIR\${COMMITTED}\files\$Item"
    ${IfThen} $0 > 259 ${|} StrCpy $Found "" ${|}
  ${Loop}
  StrCpy $Rest "${PROGRAM_FOLDERS}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrLen $0 "$INSTDIR\${COMMITTED}\files\$Item"
    ${IfThen} $0 > 247 ${|} StrCpy $Found "" ${|}
  ${Loop}
  Pop $0
FunctionEnd
!define FOLDER_TOO_LONG_TEXT "Ścieżka folderu $INSTDIR jest za długa: pliki programu Merotron nie zmieszczą się w 260 znakach, na które pozwala system Windows. Wybierz folder o krótszej ścieżce."

; The record of a folder with work left, under PENDING_KEY of the run's kind
; (PendingFolder, PendingLevels: the folder and how many levels, itself and
; those above it, a finished run removes once empty). A new install records
; its folders before it creates them, until its journal's first line holds
; the same; an uninstall records its folder before it changes anything, and
; its finishing copy removes the record last, once everything else is gone.
; So a run killed before its journal began, or a committed uninstall whose
; end was killed, is finished by the next run of the installer or the
; uninstaller: it finishes or undoes whatever journal that folder holds,
; removes those of the recorded folders that are empty, and then the record.
!macro PENDING_FUNCTIONS PREFIX
  ; Records $INSTDIR with $Levels. Sets the error flag if it cannot be
  ; written, or if another folder's record still stands (its recovery failed).
  Function ${PREFIX}RecordFolder
    Push $0
    ClearErrors
    ReadRegStr $0 SHCTX "${PENDING_KEY}" "PendingFolder"
    ${If} ${Errors}
    ${OrIf} $0 == $INSTDIR
      ClearErrors
      WriteRegStr SHCTX "${PENDING_KEY}" "PendingFolder" $INSTDIR
      WriteRegDWORD SHCTX "${PENDING_KEY}" "PendingLevels" $Levels
    ${Else}
      SetErrors
    ${EndIf}
    Pop $0
  FunctionEnd

  Function ${PREFIX}RecoverPendingFolders
    Push $0
    Push $1
    ClearErrors
    ReadRegStr $0 SHCTX "${PENDING_KEY}" "PendingFolder"
    ReadRegDWORD $1 SHCTX "${PENDING_KEY}" "PendingLevels"
    ${IfNot} ${Errors}
      Push $INSTDIR
      Push $Levels
      StrCpy $INSTDIR $0
      Call ${PREFIX}RecoverFolder
      ${If} $Failed != "yes"
        StrCpy $Levels $1
        Call ${PREFIX}RemoveLevels
        Call ${PREFIX}ForgetPendingFolders
      ${EndIf}
      Pop $Levels
      Pop $INSTDIR
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd

  ; Removes the record, if it names $INSTDIR.
  Function ${PREFIX}ForgetPendingFolders
    Push $0
    ClearErrors
    ReadRegStr $0 SHCTX "${PENDING_KEY}" "PendingFolder"
    ${If} $0 == $INSTDIR
    ${AndIfNot} ${Errors}
      DeleteRegValue SHCTX "${PENDING_KEY}" "PendingFolder"
      DeleteRegValue SHCTX "${PENDING_KEY}" "PendingLevels"
      DeleteRegKey /ifempty SHCTX "${PENDING_KEY}"
    ${EndIf}
    Pop $0
  FunctionEnd
!macroend
!insertmacro PENDING_FUNCTIONS ""
!insertmacro PENDING_FUNCTIONS "un."

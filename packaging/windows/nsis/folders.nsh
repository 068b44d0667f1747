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

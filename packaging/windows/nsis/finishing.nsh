; SPDX-License-Identifier: GPL-3.0-or-later
; The copy that ends an uninstall run in place. An uninstaller cannot delete
; itself while it runs: after the commit point it puts a copy of itself into
; a folder of its own under the temporary folder (merotron-finish-<number>)
; and starts it there; the copy removes uninstall.exe once that has ended,
; then the emptied folders, then the record of the folder (RecoverFolder,
; RecoverPendingFolders).
;
; The copy arranges its own removal first: a command processor that waits
; on a pipe that only the copy holds open, so until the copy has ended,
; however it ends, and then removes the copy's folder. Its command line holds
; nothing from outside: only that folder's name, which is the uninstaller's
; own (digits), from the temporary folder as its working folder. NSIS's own
; temporary files of the copy go into the same folder. A folder left all the
; same (its uninstaller or copy killed before that command processor
; started) is removed by the next run of the installer or the uninstaller.
!define FINISH_FOLDER "merotron-finish-"
!define FINISH_COPY "merotron-uninstall.exe"

!macro FINISHING_LEFTOVERS PREFIX
  ; Removes the finishing folders in the temporary folder whose copy no
  ; longer runs (a running program's file cannot be deleted).
  Function ${PREFIX}RemoveFinishingLeftovers
    Push $0
    Push $1
    ClearErrors
    FindFirst $0 $1 "$TEMP\${FINISH_FOLDER}*"
    ${DoWhile} $1 != ""
      ${If} ${FileExists} "$TEMP\$1\*.*"
      ${AndIf} "$TEMP\$1" != $EXEDIR
        Delete "$TEMP\$1\${FINISH_COPY}"
        ${IfNotThen} ${FileExists} "$TEMP\$1\${FINISH_COPY}" ${|} RMDir /r "$TEMP\$1" ${|}
      ${EndIf}
      FindNext $0 $1
    ${Loop}
    FindClose $0
    ClearErrors
    Pop $1
    Pop $0
  FunctionEnd
!macroend
!insertmacro FINISHING_LEFTOVERS ""
!insertmacro FINISHING_LEFTOVERS "un."

; Run in place, after the commit point: the copy, started in the temporary
; folder. A copy that never got going (its starter killed as it started it)
; then holds nothing of the installation's, so that the next run can finish.
Function un.StartFinishingCopy
  Push $0
  Push $1
  System::Call 'kernel32::GetCurrentProcessId() i.r0'
  StrCpy $1 "$TEMP\${FINISH_FOLDER}$0"
  ${DoWhile} ${FileExists} $1
    IntOp $0 $0 + 1
    StrCpy $1 "$TEMP\${FINISH_FOLDER}$0"
  ${Loop}
  CreateDirectory $1
  CopyFiles /SILENT "$EXEPATH" "$1\${FINISH_COPY}"
  ${If} ${FileExists} "$1\${FINISH_COPY}"
    System::Call 'kernel32::SetEnvironmentVariableW(w "TMP", w r1)'
    System::Call 'kernel32::SetEnvironmentVariableW(w "TEMP", w r1)'
    SetOutPath $TEMP
    Exec '"$1\${FINISH_COPY}" /S /FINISH=$Kind _?=$INSTDIR'
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; In the copy, before anything else: the command processor that removes the
; copy's folder once the copy has ended. $Found is "yes" once it is started.
Function un.ArrangeOwnRemoval
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $Found ""
  ${un.GetFileName} $EXEDIR $0
  ${un.GetParent} $EXEDIR $1
  ; Only a folder named as the uninstaller names it goes on a command line.
  StrLen $2 "${FINISH_FOLDER}"
  StrCpy $2 $0 $2
  ${If} $2 == "${FINISH_FOLDER}"
    StrLen $2 "${FINISH_FOLDER}"
    StrCpy $2 $0 "" $2
    IntOp $2 $2 + 0
    ${If} "${FINISH_FOLDER}$2" == $0
      ; The pipe's one end, held until this process ends
      ; (PIPE_ACCESS_OUTBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE).
      System::Call 'kernel32::CreateNamedPipeW(w "\\.\pipe\$0", i 0x80002, i 0, i 1, i 0, i 0, i 0, p 0) p.r2'
      ${If} $2 P<> -1
        ; The command processor reads the pipe until the copy has ended,
        ; then removes the folder; a few more tries, for the moment
        ; between a process's handles closing and its file's release. It
        ; runs without a window (CREATE_NO_WINDOW) and inherits nothing.
        System::Alloc 104
        Pop $3
        System::Call '*$3(i 104)'
        System::Alloc 24
        Pop $4
        StrCpy $6 `cmd.exe /d /q /c "set /p merotron= <\\.\pipe\$0 & rmdir /s /q $0 2>nul & if exist $0 for /l %i in (1,1,5000) do @rmdir /s /q $0 2>nul"`
        System::Call 'kernel32::CreateProcessW(w "$SYSDIR\cmd.exe", w r6, p 0, p 0, i 0, i 0x08000000, p 0, w r1, p r3, p r4) i.r5'
        ${If} $5 != 0
          StrCpy $Found "yes"
          System::Call '*$4(p .r5, p .r6)'
          System::Call 'kernel32::CloseHandle(p r5)'
          System::Call 'kernel32::CloseHandle(p r6)'
        ${EndIf}
        System::Free $3
        System::Free $4
        SetOutPath $1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

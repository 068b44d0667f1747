; SPDX-License-Identifier: GPL-3.0-or-later
; Nothing changes while a program of the installation runs: the window
; (which holds the named mutex of window/running_mark.cpp, wherever it was
; started from) or any program file in $INSTDIR that a process runs or holds.
; Until it is closed the user may retry or cancel; a silent run ends with
; EXIT_RUNNING. Nothing is touched before this check.
;
; A running program's file is mapped by its process, and Windows refuses to
; open such a file for writing, whatever the sharing (ERROR_SHARING_VIOLATION):
; the test asks exactly what the swap will need. (The Restart Manager would
; also name the process, but under wine it reports no process for any file.)
!define ERROR_SHARING_VIOLATION 32

; The program's name for the question, by its file.
!macro FOR_EACH_PROGRAM MACRO
  !insertmacro ${MACRO} "merotron.exe" "Merotron"
  !insertmacro ${MACRO} "merotron-convert.exe" "merotron-convert"
!macroend

!macro PROGRAM_FILE_IN_USE FILE NAME
  ${If} $1 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${FILE}"
    ; GENERIC_WRITE, every kind of sharing, OPEN_EXISTING
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${FILE}", i 0x40000000, i 7, p 0, i 3, i 0, p 0) p.r0 ?e'
    Pop $2
    ${If} $0 P<> -1
      System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $2 == ${ERROR_SHARING_VIOLATION}
      StrCpy $1 "${NAME}"
    ${EndIf}
  ${EndIf}
!macroend

!macro REFUSE_WHILE_RUNNING PREFIX WHAT
  ; $1: the name of the first program found running, or empty.
  Function ${PREFIX}ProgramRunning
    Push $0
    Push $2
    StrCpy $1 ""
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "MerotronRunning") p.r0'
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\MerotronRunning") p.r2'
    ${If} $0 P<> 0
    ${OrIf} $2 P<> 0
      StrCpy $1 "Merotron"
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    System::Call 'kernel32::CloseHandle(p r2)'
    !insertmacro FOR_EACH_PROGRAM PROGRAM_FILE_IN_USE
    Pop $2
    Pop $0
  FunctionEnd

  Function ${PREFIX}RefuseWhileRunning
    Push $1
    retry:
      Call ${PREFIX}ProgramRunning
      ${If} $1 == ""
        Pop $1
        Return
      ${EndIf}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Program $1 jest uruchomiony. Zamknij go i wybierz „Ponów próbę”.$\r$\n$\r$\n„Anuluj” kończy ${WHAT} bez żadnych zmian." \
        /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING "" "instalację"
!insertmacro REFUSE_WHILE_RUNNING "un." "odinstalowanie"

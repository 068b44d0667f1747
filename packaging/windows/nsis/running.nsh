; SPDX-License-Identifier: GPL-3.0-or-later
; Nothing is changed while the program runs: the running program holds these
; named mutexes (see window/running_mark.cpp).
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

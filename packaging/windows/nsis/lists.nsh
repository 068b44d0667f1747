; SPDX-License-Identifier: GPL-3.0-or-later
; The files and folders of an installation, and the "name|name|" lists that
; the functions pass around: TakeItem takes the first item off $Rest, InList
; finds $Needle in $Haystack.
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

!macro LIST_FUNCTIONS PREFIX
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
!macroend
!insertmacro LIST_FUNCTIONS ""
!insertmacro LIST_FUNCTIONS "un."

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

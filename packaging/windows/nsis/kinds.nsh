; SPDX-License-Identifier: GPL-3.0-or-later
; The two kinds of installation, through NSIS's MultiUser.nsh (set up before
; MUI2.nsh, as it asks): for all users (HKLM, Program Files, administrator
; rights) or for the current user (HKCU, the user's own programs folder).
; An existing installation of the chosen kind is updated in its own folder;
; /D= names a new one's.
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
!include "LogicLib.nsh"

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

!macro KIND_FUNCTIONS PREFIX
  Function ${PREFIX}UseKind
    ${If} $Kind == "all"
      SetShellVarContext all
    ${Else}
      SetShellVarContext current
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro KIND_FUNCTIONS ""
!insertmacro KIND_FUNCTIONS "un."

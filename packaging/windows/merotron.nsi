; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Merotron, for all users (under Program Files, with
; administrator rights) or for the current user only (under the user's own
; programs folder, without them); each kind has its own Add/Remove Programs
; entry, in HKLM or in HKCU. An existing installation is found from its entry
; and updated in its own folder: a newer version replaces it, the same one
; repairs it, an older one is refused.
;
; Nothing is changed while the program runs, and a failure leaves the old
; installation as it was: the new files are written into a folder of their
; own first, and only then swapped in, with the old ones kept aside until the
; swap has worked.
;
; Silent with /S; /ALLUSERS or /CURRENTUSER chooses the kind, /D= the folder of
; a new installation. Exit codes: 0 done, 1 cancelled, 2 a file or registry
; entry could not be written (nothing changed), 3 the program is running,
; 4 a newer version is installed, 5 administrator rights are needed.
; Built by the merotron_installer target, which defines VERSION, PUBLISHER,
; HOMEPAGE, STAGE (the files to install), ICON, BITMAP and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
; Like the program, for Windows 10 and later.
ManifestSupportedOS Win10

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Merotron"
!define NEW_FILES "~merotron-new"
!define OLD_FILES "~merotron-old"
!define EXIT_FAILED 2
!define EXIT_RUNNING 3
!define EXIT_NEWER_INSTALLED 4
!define EXIT_NEEDS_ADMIN 5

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
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

Name "Merotron"
OutFile "${OUTFILE}"
BrandingText "Merotron ${VERSION}"
; A file that cannot be written is never skipped: Retry or Cancel only.
AllowSkipFiles off
FileErrorText "Nie można zapisać pliku:$\r$\n$\r$\n$0$\r$\n$\r$\nWybierz „Ponów próbę”, aby spróbować jeszcze raz, lub „Anuluj”, aby przerwać instalację; zainstalowany program pozostanie bez zmian." \
              "Nie można zapisać pliku:$\r$\n$\r$\n$0$\r$\n$\r$\nWybierz „Ponów próbę”, aby spróbować jeszcze raz, lub „Anuluj”, aby przerwać instalację; zainstalowany program pozostanie bez zmian."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Merotron"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Merotron"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GPL-3.0-or-later"

Var CommandLineFolder   ; /D=, for a new installation
Var InstalledFolder     ; the existing installation of the chosen kind, if any
Var InstalledVersion
Var CreatedFolder       ; the outermost folder that this installation created
Var Failed

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE RefuseDowngrade
!insertmacro MULTIUSER_PAGE_INSTALLMODE
; An existing installation is updated where it is: no folder to choose.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpdate
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The installer may run elevated; the program it offers to start must not.
; Explorer starts it with the user's own rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Polish"

; Every file of an installation, by its name in the installation folder.
!macro FOR_EACH_PROGRAM_FILE MACRO
  !insertmacro ${MACRO} "merotron.exe"
  !insertmacro ${MACRO} "merotron-convert.exe"
  !insertmacro ${MACRO} "LICENSE.txt"
  !insertmacro ${MACRO} "licenses\Qt\LGPL-3.0-only.txt"
  !insertmacro ${MACRO} "licenses\Qt\GPL-2.0-only.txt"
  !insertmacro ${MACRO} "licenses\Qt\GPL-3.0-only.txt"
  !insertmacro ${MACRO} "licenses\Qt\copyright.txt"
!macroend

; The running program holds these named mutexes (see window/running_mark.cpp).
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

; Called by MultiUser.nsh once the kind of installation is chosen, with the
; matching shell context (so SHCTX is HKLM or HKCU) and its default folder.
Function InstallModeChosen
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

Function RefuseDowngrade
  ${If} $InstalledVersion != ""
    ${VersionCompare} "${VERSION}" "$InstalledVersion" $0
    ${If} $0 == 2
      MessageBox MB_OK|MB_ICONSTOP \
        "Zainstalowana jest już nowsza wersja programu Merotron ($InstalledVersion) w folderze$\r$\n$InstalledFolder.$\r$\n$\r$\nAby zainstalować wersję ${VERSION}, najpierw odinstaluj tamtą." \
        /SD IDOK
      SetErrorLevel ${EXIT_NEWER_INSTALLED}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function SkipFolderOnUpdate
  ${If} $InstalledFolder != ""
    Abort
  ${EndIf}
FunctionEnd

Function StartAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\merotron.exe"'
FunctionEnd

Function .onInit
  SetRegView 64
  ; Without an InstallDir, $INSTDIR holds only what /D= gave.
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  Call RefuseWhileRunning
  Call RefuseDowngrade
FunctionEnd

; The outermost folder on the way to $INSTDIR that does not exist yet, which
; the installation will create; empty when $INSTDIR exists.
Function FindFolderToCreate
  Push $0
  Push $1
  StrCpy $CreatedFolder ""
  StrCpy $0 $INSTDIR
  ${DoUntil} ${FileExists} "$0\*.*"
    StrCpy $CreatedFolder $0
    ${GetParent} $0 $1
    ${If} $1 == ""
    ${OrIf} $1 == $0
      ${ExitDo}
    ${EndIf}
    StrCpy $0 $1
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd

; Removes $INSTDIR if empty, and the empty folders above it up to the
; outermost one the installation created. Only ever empty folders.
!macro REMOVE_CREATED_FOLDERS PREFIX
  Function ${PREFIX}RemoveCreatedFolders
    Push $0
    Push $1
    RMDir "$INSTDIR"
    StrLen $1 $CreatedFolder
    StrCpy $0 $INSTDIR $1
    ${If} $CreatedFolder != ""
    ${AndIf} $0 == $CreatedFolder
      StrCpy $0 $INSTDIR
      ${DoUntil} $0 == $CreatedFolder
        ${${PREFIX}GetParent} $0 $0
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
        RMDir $0
      ${Loop}
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd
!macroend
!insertmacro REMOVE_CREATED_FOLDERS ""
!insertmacro REMOVE_CREATED_FOLDERS "un."

!macro WRITE_NEW FILE
  File "/oname=$INSTDIR\${NEW_FILES}\${FILE}" "${STAGE}\${FILE}"
!macroend
!macro MOVE_OLD_ASIDE FILE
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    Rename "$INSTDIR\${FILE}" "$INSTDIR\${OLD_FILES}\${FILE}"
  ${EndIf}
!macroend
!macro MOVE_NEW_IN FILE
  Rename "$INSTDIR\${NEW_FILES}\${FILE}" "$INSTDIR\${FILE}"
!macroend
; Undoes the swap of one file, whichever step it reached.
!macro PUT_OLD_BACK FILE
  ${IfNot} ${FileExists} "$INSTDIR\${NEW_FILES}\${FILE}"
    Delete "$INSTDIR\${FILE}"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\${OLD_FILES}\${FILE}"
    Rename "$INSTDIR\${OLD_FILES}\${FILE}" "$INSTDIR\${FILE}"
  ${EndIf}
!macroend

Function PutOldFilesBack
  !insertmacro FOR_EACH_PROGRAM_FILE PUT_OLD_BACK
  !insertmacro PUT_OLD_BACK "uninstall.exe"
FunctionEnd

; A failed or cancelled installation takes away what it had begun.
Function .onInstFailed
  RMDir /r "$INSTDIR\${NEW_FILES}"
  RMDir /r "$INSTDIR\${OLD_FILES}"
  RMDir "$INSTDIR\licenses\Qt"
  RMDir "$INSTDIR\licenses"
  Call RemoveCreatedFolders
FunctionEnd

!macro FAIL_INSTALL TEXT
  DetailPrint "${TEXT}"
  MessageBox MB_OK|MB_ICONSTOP "${TEXT}$\r$\nZainstalowany program pozostał bez zmian." /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Abort
!macroend

Section "Merotron"
  ; The program may have been started since the installer was.
  Call RefuseWhileRunning
  Call FindFolderToCreate
  ${If} $CreatedFolder == ""
    ReadRegStr $CreatedFolder SHCTX "${UNINSTALL_KEY}" "CreatedFolder"
  ${EndIf}
  ; Leftovers of an interrupted run are this installer's own.
  RMDir /r "$INSTDIR\${NEW_FILES}"
  RMDir /r "$INSTDIR\${OLD_FILES}"

  ; 1. The new files, beside the old ones. A file that cannot be written
  ;    offers Retry and Cancel; Cancel ends in .onInstFailed.
  ClearErrors
  CreateDirectory "$INSTDIR\${NEW_FILES}\licenses\Qt"
  !insertmacro FOR_EACH_PROGRAM_FILE WRITE_NEW
  WriteUninstaller "$INSTDIR\${NEW_FILES}\uninstall.exe"
  SetOutPath "$INSTDIR"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}

  ; 2. The swap: old files aside, new files in. Renames within one folder.
  ;    (Testing the error flag clears it: the outcome is kept in $Failed.)
  StrCpy $Failed ""
  ClearErrors
  CreateDirectory "$INSTDIR\${OLD_FILES}\licenses\Qt"
  CreateDirectory "$INSTDIR\licenses\Qt"
  !insertmacro FOR_EACH_PROGRAM_FILE MOVE_OLD_ASIDE
  !insertmacro MOVE_OLD_ASIDE "uninstall.exe"
  ${If} ${Errors}
    StrCpy $Failed "yes"
  ${Else}
    !insertmacro FOR_EACH_PROGRAM_FILE MOVE_NEW_IN
    !insertmacro MOVE_NEW_IN "uninstall.exe"
    ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  ${EndIf}
  ${If} $Failed == "yes"
    Call PutOldFilesBack
    !insertmacro FAIL_INSTALL "Nie udało się zastąpić plików w folderze $INSTDIR."
  ${EndIf}

  ; 3. The Start-menu entry and the Add/Remove Programs entry.
  ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
  StrCpy $3 "$2$1$0"
  ClearErrors
  CreateShortcut "$SMPROGRAMS\Merotron.lnk" "$INSTDIR\merotron.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Merotron"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\merotron.exe$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$3"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} $CreatedFolder != ""
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "CreatedFolder" "$CreatedFolder"
  ${EndIf}
  ${If} ${Errors}
    Call PutOldFilesBack
    !insertmacro FAIL_INSTALL "Nie udało się zapisać skrótu w menu Start lub wpisu w rejestrze."
  ${EndIf}
  RMDir /r "$INSTDIR\${NEW_FILES}"
  RMDir /r "$INSTDIR\${OLD_FILES}"
  ; The size is for Add/Remove Programs to show; it decides nothing.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; The uninstaller's kind: that of the entry which names its folder. Without
; one, only the files in its folder are removed.
Var Entry

Function un.onInit
  SetRegView 64
  StrCpy $Entry ""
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
    SetShellVarContext all
    StrCpy $Entry "yes"
  ${ElseIf} $1 == $INSTDIR
    SetShellVarContext current
    StrCpy $Entry "yes"
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ${If} $Entry == "yes"
    ReadRegStr $CreatedFolder SHCTX "${UNINSTALL_KEY}" "CreatedFolder"
  ${EndIf}
  Call un.RefuseWhileRunning
FunctionEnd

!macro UN_PUT_BACK FILE
  ${If} ${FileExists} "$INSTDIR\${OLD_FILES}\${FILE}"
    Rename "$INSTDIR\${OLD_FILES}\${FILE}" "$INSTDIR\${FILE}"
  ${EndIf}
!macroend

; Only what the installer put there is removed: a folder the user chose keeps
; anything else in it. The files are first moved aside, all or none, so that
; a file that cannot go leaves the installation whole and registered.
Section "Uninstall"
  Call un.RefuseWhileRunning
  RMDir /r "$INSTDIR\${OLD_FILES}"
  ClearErrors
  CreateDirectory "$INSTDIR\${OLD_FILES}\licenses\Qt"
  !insertmacro FOR_EACH_PROGRAM_FILE MOVE_OLD_ASIDE
  StrCpy $Failed ""
  ${If} ${Errors}
    StrCpy $Failed "yes"
  ${Else}
    RMDir /r "$INSTDIR\${OLD_FILES}"
    ${IfThen} ${FileExists} "$INSTDIR\${OLD_FILES}\*.*" ${|} StrCpy $Failed "yes" ${|}
  ${EndIf}
  ${If} $Failed == "yes"
    !insertmacro FOR_EACH_PROGRAM_FILE UN_PUT_BACK
    RMDir /r "$INSTDIR\${OLD_FILES}"
    DetailPrint "Nie udało się usunąć plików z folderu $INSTDIR."
    MessageBox MB_OK|MB_ICONSTOP "Nie udało się usunąć plików z folderu $INSTDIR.$\r$\nProgram Merotron pozostał zainstalowany." /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Abort
  ${EndIf}
  ; The Start-menu entry and the registry entry are those of this folder's
  ; installation only.
  ${If} $Entry == "yes"
    Delete "$SMPROGRAMS\Merotron.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
  ; Run in place (_?=), the uninstaller is the one file still in use.
  Delete "$INSTDIR\uninstall.exe"
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  ${EndIf}
  RMDir "$INSTDIR\licenses\Qt"
  RMDir "$INSTDIR\licenses"
  Call un.RemoveCreatedFolders
SectionEnd

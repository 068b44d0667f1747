; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's and the uninstaller's pages, in Polish, and what the
; installer's pages check: a newer installed version is refused, an existing
; installation keeps its folder, a chosen folder may hold no file of the
; program's names that is not its own, and the program offered at the end
; starts with the user's own rights.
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
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckChosenFolder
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

Function CheckChosenFolder
  Call FolderPathsFit
  ${If} $Found != "yes"
    MessageBox MB_OK|MB_ICONEXCLAMATION "${FOLDER_TOO_LONG_TEXT}" /SD IDOK
    Abort
  ${EndIf}
  Call ReadRecords
  Call FindForeignFile
  ${If} $Item != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "${FOREIGN_FILE_TEXT}" /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

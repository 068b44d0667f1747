; SPDX-License-Identifier: GPL-3.0-or-later
; The install: .onInit (the kind, the running program, an interrupted run,
; a newer version), then its one section: the journal and the new files
; beside the installation, the swap, and the commit.
Function .onInit
  SetRegView 64
  ; Without an InstallDir, $INSTDIR holds only what /D= gave.
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  Call RefuseWhileRunning
  ; An interrupted run in the installation's folder is finished or undone
  ; first: its entry then names the version that is there.
  ${If} $InstalledFolder != ""
    Call RecoverFolder
    ${If} $Failed == "yes"
      MessageBox MB_OK|MB_ICONSTOP "Nie udało się dokończyć ani cofnąć przerwanej instalacji w folderze $INSTDIR." /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
    Call InstallModeChosen
  ${EndIf}
  Call RefuseDowngrade
FunctionEnd

; A failed or cancelled installation takes away what it had begun.
Function .onInstFailed
  Call RecoverFolder
  Call RecoverPendingFolders
FunctionEnd

!macro FAIL_INSTALL TEXT
  Call RecoverFolder
  Call RecoverPendingFolders
  DetailPrint "${TEXT}"
  MessageBox MB_OK|MB_ICONSTOP "${TEXT}$\r$\nNiczego nie zmieniono." /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Abort
!macroend

!macro WRITE_NEW FILE
  File "/oname=$INSTDIR\${STAGED}\${FILE}" "${STAGE}\${FILE}"
!macroend

Section "Merotron"
  ; The program may have been started since the installer was.
  Call RefuseWhileRunning
  Call RemoveFinishingLeftovers
  Call RecoverPendingFolders
  Call RecoverFolder
  ${If} $Failed == "yes"
    !insertmacro FAIL_INSTALL "Nie udało się dokończyć ani cofnąć przerwanej instalacji w folderze $INSTDIR."
  ${EndIf}
  Call FolderPathsFit
  ${If} $Found != "yes"
    !insertmacro FAIL_INSTALL "${FOLDER_TOO_LONG_TEXT}"
  ${EndIf}
  Call ReadRecords
  Call FindForeignFile
  ${If} $Item != ""
    !insertmacro FAIL_INSTALL "${FOREIGN_FILE_TEXT}"
  ${EndIf}
  Call CheckEntryWritable
  ${If} $Failed == "yes"
    !insertmacro FAIL_INSTALL "Nie można zapisać wpisu programu Merotron w rejestrze."
  ${EndIf}

  ; What this run will create, add and replace.
  Call CountLevelsToCreate
  StrCpy $Subfolders ""
  StrCpy $Rest "${PROGRAM_FOLDERS}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfNotThen} ${FileExists} "$INSTDIR\$Item\*.*" ${|} StrCpy $Subfolders "$Subfolders$Item|" ${|}
  ${Loop}
  StrCpy $Added ""
  StrCpy $Rest "${PROGRAM_FILES}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfNotThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Added "$Added$Item|" ${|}
  ${Loop}
  StrCpy $Backed ""
  StrCpy $Rest $Recorded
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    ${IfThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Backed "$Backed$Item|" ${|}
  ${Loop}
  ; A shortcut of this name that is already there is left as it is.
  StrCpy $ShortcutCreated "0"
  ${IfNotThen} ${FileExists} "$SMPROGRAMS\${SHORTCUT}" ${|} StrCpy $ShortcutCreated "1" ${|}

  ; 1. The journal, copies of the old files and the new files, beside the
  ;    installation: nothing visible changes yet. A file that cannot be
  ;    written offers Retry and Cancel; Cancel ends in .onInstFailed.
  ClearErrors
  ${If} $Levels > 0
    Call RecordFolder
    ${If} ${Errors}
      Call ForgetPendingFolders
      !insertmacro FAIL_INSTALL "Nie można zapisać wpisu programu Merotron w rejestrze."
    ${EndIf}
  ${EndIf}
  CreateDirectory "$INSTDIR\${SAVING}\files"
  Call StartJournal
  ; From its first line, the journal records the created folders.
  ${If} $Levels > 0
  ${AndIf} ${FileExists} $Journal
    Call ForgetPendingFolders
  ${EndIf}
  WriteINIStr $Journal "Run" "CreatedSubfolders" $Subfolders
  WriteINIStr $Journal "Run" "Added" $Added
  WriteINIStr $Journal "Run" "Backed" $Backed
  WriteINIStr $Journal "Run" "ShortcutCreated" $ShortcutCreated
  StrCpy $Rest "${PROGRAM_FOLDERS}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    CreateDirectory "$INSTDIR\${STAGED}\$Item"
    CreateDirectory "$INSTDIR\${SAVING}\files\$Item"
  ${Loop}
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}
  !insertmacro FOR_EACH_PROGRAM_FILE WRITE_NEW
  WriteUninstaller "$INSTDIR\${STAGED}\uninstall.exe"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}
  StrCpy $Rest $Backed
  Call BackUp
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się skopiować plików zainstalowanego programu w folderze $INSTDIR."
  ${EndIf}
  ${GetSize} "$INSTDIR\${STAGED}" "/S=0K" $Size $0 $1
  ClearErrors
  Rename "$INSTDIR\${SAVING}" "$INSTDIR\${SWAPPING}"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zapisać nowych plików w folderze $INSTDIR."
  ${EndIf}
  StrCpy $Journal "$INSTDIR\${SWAPPING}\${JOURNAL}"

  ; 2. The swap: each new file replaces the old one in one rename, the files
  ;    an earlier version had and this one has not go, then the shortcut
  ;    and the entry. Whatever fails is undone from the journal.
  StrCpy $Failed ""
  ClearErrors
  StrCpy $Rest $Subfolders
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    CreateDirectory "$INSTDIR\$Item"
  ${Loop}
  StrCpy $Rest "${PROGRAM_FILES}"
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrCpy $From "$INSTDIR\${STAGED}\$Item"
    StrCpy $To "$INSTDIR\$Item"
    Call MoveReplacing
  ${Loop}
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  StrCpy $Rest $Backed
  ${Do}
    Call TakeItem
    ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
    StrCpy $Needle $Item
    StrCpy $Haystack "${PROGRAM_FILES}"
    Call InList
    ${If} $Found == ""
      Delete "$INSTDIR\$Item"
      ${IfThen} ${FileExists} "$INSTDIR\$Item" ${|} StrCpy $Failed "yes" ${|}
    ${EndIf}
  ${Loop}
  ClearErrors
  ${IfThen} $ShortcutCreated == "1" ${|} CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\merotron.exe" ${|}
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  Call WriteEntry
  ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
  ${If} $Failed == "yes"
    !insertmacro FAIL_INSTALL "Nie udało się zastąpić plików w folderze $INSTDIR, zapisać skrótu w menu Start lub wpisu w rejestrze."
  ${EndIf}

  ; 3. The commit point: from here on the new installation stands.
  ClearErrors
  Rename "$INSTDIR\${SWAPPING}" "$INSTDIR\${COMMITTED}"
  ${If} ${Errors}
    !insertmacro FAIL_INSTALL "Nie udało się zastąpić plików w folderze $INSTDIR."
  ${EndIf}
  Call RecoverFolder
SectionEnd

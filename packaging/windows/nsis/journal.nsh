; SPDX-License-Identifier: GPL-3.0-or-later
; The journal of a run, so that a failure or a kill at any instant leaves the
; old or the new installation whole: which working folder exists in $INSTDIR
; says how far the run got, and RecoverFolder finishes or undoes it before
; anything else is done there.
;   ~merotron-new   the new files, being written;
;   ~merotron-old   copies of the files to be replaced or removed, and
;                   journal.ini (what the run adds, creates and replaces, and
;                   the entry as it was), being written;
;   ~merotron-undo  ~merotron-old once complete: the swap is under way (each
;                   file replaced by one atomic rename); undone on recovery;
;   ~merotron-done  ~merotron-undo renamed once files, shortcut and entry are
;                   all in place: the commit point; only cleaning up is left.
!macro JOURNAL_FUNCTIONS PREFIX
  ; Starts the journal of a run in ~merotron-old, with the folders above
  ; $INSTDIR that the run created first: a UTF-16 file, so that names in any
  ; script survive; then the entry of this kind as it is now.
  Function ${PREFIX}StartJournal
    Push $0
    StrCpy $Journal "$INSTDIR\${SAVING}\${JOURNAL}"
    FileOpen $0 $Journal w
    ${If} ${Errors}
      Pop $0
      Return
    ${EndIf}
    FileWriteUTF16LE /BOM $0 "[Run]$\r$\nCreatedLevels=$Levels$\r$\n"
    FileClose $0
    WriteINIStr $Journal "Run" "Kind" $Kind
    Call ${PREFIX}EntryExists
    ${If} $Found != "yes"
      WriteINIStr $Journal "Run" "EntryExisted" "0"
    ${Else}
      WriteINIStr $Journal "Run" "EntryExisted" "1"
      !insertmacro FOR_EACH_ENTRY_STRING SAVE_STRING
      !insertmacro FOR_EACH_ENTRY_NUMBER SAVE_NUMBER
    ${EndIf}
    ClearErrors
    Pop $0
  FunctionEnd

  ; Copies each file of $Rest into the journal's folder: the old version, for
  ; an undo. Sets the error flag if one cannot be copied.
  Function ${PREFIX}BackUp
    Push $0
    StrCpy $0 ""
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      StrCpy $From "$INSTDIR\$Item"
      StrCpy $To "$INSTDIR\${SAVING}\files\$Item"
      ClearErrors
      Call ${PREFIX}CopyOver
      ${IfThen} ${Errors} ${|} StrCpy $0 "failed" ${|}
    ${Loop}
    ClearErrors
    ${IfThen} $0 != "" ${|} SetErrors ${|}
    Pop $0
  FunctionEnd

  ; Puts back everything that the run of the journal $Journal (in
  ; ~merotron-undo) changed: the old files over the new ones, the added ones
  ; removed, the shortcut and the entry as they were, the folders it created
  ; removed. Each step can be repeated: a kill during the undo is undone again.
  ; The running uninstaller cannot replace or remove itself; the uninstall
  ; that follows removes it.
  Function ${PREFIX}UndoRun
    Push $0
    Push $1
    StrCpy $1 $Kind
    ReadINIStr $Kind $Journal "Run" "Kind"
    Call ${PREFIX}UseKind
    ReadINIStr $Rest $Journal "Run" "Backed"
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      ${If} ${FileExists} "$INSTDIR\${SWAPPING}\files\$Item"
        StrCpy $From "$INSTDIR\${SWAPPING}\files\$Item"
        StrCpy $To "$INSTDIR\$Item"
        ClearErrors
        Call ${PREFIX}MoveReplacing
        ${If} ${Errors}
        ${AndIf} $EXEPATH != $To
          StrCpy $Failed "yes"
        ${EndIf}
      ${EndIf}
    ${Loop}
    ReadINIStr $Rest $Journal "Run" "Added"
    ${Do}
      Call ${PREFIX}TakeItem
      ${IfThen} $Item == "" ${|} ${ExitDo} ${|}
      Delete "$INSTDIR\$Item"
      ${If} ${FileExists} "$INSTDIR\$Item"
      ${AndIf} $EXEPATH != "$INSTDIR\$Item"
        StrCpy $Failed "yes"
      ${EndIf}
    ${Loop}
    ReadINIStr $0 $Journal "Run" "ShortcutCreated"
    ${IfThen} $0 == "1" ${|} Delete "$SMPROGRAMS\${SHORTCUT}" ${|}
    ${If} ${FileExists} "$INSTDIR\${SWAPPING}\${SHORTCUT}"
      StrCpy $From "$INSTDIR\${SWAPPING}\${SHORTCUT}"
      StrCpy $To "$SMPROGRAMS\${SHORTCUT}"
      ClearErrors
      Call ${PREFIX}MoveReplacing
      ${IfThen} ${Errors} ${|} StrCpy $Failed "yes" ${|}
    ${EndIf}
    ReadINIStr $0 $Journal "Run" "EntryExisted"
    ${If} $0 == "0"
      DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${ElseIf} $0 == "1"
      !insertmacro FOR_EACH_ENTRY_STRING RESTORE_STRING
      !insertmacro FOR_EACH_ENTRY_NUMBER RESTORE_NUMBER
    ${EndIf}
    ReadINIStr $Rest $Journal "Run" "CreatedSubfolders"
    Call ${PREFIX}RemoveSubfolders
    ReadINIStr $Levels $Journal "Run" "CreatedLevels"
    IntOp $Levels $Levels + 0
    StrCpy $Kind $1
    Call ${PREFIX}UseKind
    ${If} $Failed != "yes"
      ; Everything is back: the journal is no longer needed.
      RMDir /r "$INSTDIR\${STAGED}"
      RMDir /r "$INSTDIR\${SWAPPING}"
      Call ${PREFIX}RemoveLevels
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd

  ; Removes the uninstaller. The copy that ends an uninstall in place
  ; ($WaitFor "yes") waits for it: an uninstaller cannot be deleted while it
  ; runs, whatever ended it (a process id or a mutex could mislead).
  Function ${PREFIX}RemoveUninstaller
    Push $0
    StrCpy $0 0
    ${Do}
      Delete "$INSTDIR\uninstall.exe"
      ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${OrIf} $EXEPATH == "$INSTDIR\uninstall.exe"
        ${ExitDo}
      ${EndIf}
      ; Ten minutes for an uninstaller whose last page is still open.
      ${If} $WaitFor == "yes"
        ${IfThen} $0 >= 3000 ${|} ${ExitDo} ${|}
      ${Else}
        ${IfThen} $0 >= 25 ${|} ${ExitDo} ${|}
      ${EndIf}
      Sleep 200
      IntOp $0 $0 + 1
    ${Loop}
    Pop $0
  FunctionEnd

  ; Finishes or undoes an interrupted run in $INSTDIR, before anything else
  ; is done there; $Failed is "yes" if that could not be done.
  Function ${PREFIX}RecoverFolder
    StrCpy $Failed ""
    ${If} ${FileExists} "$INSTDIR\${COMMITTED}\*.*"
      ; Committed: only the cleaning up is left, and for an uninstall the
      ; removal of what stayed (the uninstaller, the emptied folders). The
      ; uninstaller goes first: the record of the folder (removed by the
      ; caller, last) tells a later run that a kill stopped this end.
      StrCpy $Journal "$INSTDIR\${COMMITTED}\${JOURNAL}"
      ReadINIStr $Levels $Journal "Run" "RemoveLevels"
      IntOp $Levels $Levels + 0
      ReadINIStr $Rest $Journal "Run" "RemoveSubfolders"
      ReadINIStr $Found $Journal "Run" "Uninstall"
      ${If} $Found == "1"
        Call ${PREFIX}RemoveUninstaller
        ; Still held by a process: the journal stays for the next run.
        ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ${AndIf} $EXEPATH != "$INSTDIR\uninstall.exe"
          StrCpy $Failed "yes"
          Return
        ${EndIf}
        Call ${PREFIX}RemoveSubfolders
      ${EndIf}
      RMDir /r "$INSTDIR\${STAGED}"
      Delete $Journal
      RMDir /r "$INSTDIR\${COMMITTED}"
      ${IfThen} $Found == "1" ${|} Call ${PREFIX}RemoveLevels ${|}
    ${ElseIf} ${FileExists} "$INSTDIR\${SWAPPING}\*.*"
      StrCpy $Journal "$INSTDIR\${SWAPPING}\${JOURNAL}"
      Call ${PREFIX}UndoRun
    ${ElseIf} ${FileExists} "$INSTDIR\${STAGED}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${SAVING}\*.*"
      ; Prepared only: nothing visible has changed yet.
      ReadINIStr $Levels "$INSTDIR\${SAVING}\${JOURNAL}" "Run" "CreatedLevels"
      IntOp $Levels $Levels + 0
      RMDir /r "$INSTDIR\${STAGED}"
      RMDir /r "$INSTDIR\${SAVING}"
      Call ${PREFIX}RemoveLevels
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\${STAGED}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${SAVING}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${SWAPPING}\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\${COMMITTED}\*.*"
      StrCpy $Failed "yes"
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro JOURNAL_FUNCTIONS ""
!insertmacro JOURNAL_FUNCTIONS "un."

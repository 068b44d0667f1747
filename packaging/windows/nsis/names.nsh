; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's names: its registry keys, the working folders and the
; journal of a run (see journal.nsh), the Start-menu shortcut, and the exit
; codes.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Merotron"
!define STAGED "~merotron-new"
!define SAVING "~merotron-old"
!define SWAPPING "~merotron-undo"
!define COMMITTED "~merotron-done"
!define JOURNAL "journal.ini"
; A new installation's folders are recorded here before they are created,
; until its journal records them (see RecoverPendingFolders).
!define PENDING_KEY "Software\Merotron"
!define SHORTCUT "Merotron.lnk"
!define EXIT_FAILED 2
!define EXIT_RUNNING 3
!define EXIT_NEWER_INSTALLED 4
!define EXIT_NEEDS_ADMIN 5

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer check's display: a virtual X server of its own, real keys
# typed with xdotool, texts read from the clipboard (Qt's text boxes and
# message boxes copy theirs with Ctrl+C, and wine hands the clipboard to X),
# and the installed program and the installer with its window started on it.
# A scenario that needs the program running, or closed, says so with
# need_program_running or need_program_closed, so that it can run alone.
# Sourced by scripts/windows-installer-check.sh and by each scenario.
# shellcheck source=SCRIPTDIR/prefix.sh
source "${BASH_SOURCE[0]%/*}/prefix.sh"

# start_display: the X server, on the first free display number.
start_display() {
  exec 8>"$work/display"
  Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}
end_display() { kill "$xvfb_pid" 2>/dev/null || true; }

window_named() {
  timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
keys() {
  xdotool key --delay 60 "$@"
  sleep 0.5
}
clipboard() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
# Copies the text of whatever has the focus until the clipboard matches the
# pattern (the program may take a moment), and prints what it holds.
copied_matching() {
  local text=""
  for _ in $(seq 10); do
    keys ctrl+c
    text="$(clipboard)"
    # shellcheck disable=SC2053 # the pattern is meant to match as a pattern
    if [[ "$text" == $1 ]]; then
      printf '%s' "$text"
      return 0
    fi
  done
  printf '%s' "$text"
  return 1
}
start_program() {
  wine "$1" >>"$work/merotron.log" 2>&1 &
  program_pid=$!
  main_window="$(window_named '^Merotron - masa$')" || true
  [ -n "$main_window" ] || fail "the installed program shows no window \"Merotron - masa\""
  xdotool windowfocus --sync "$main_window"
  sleep 1
}
program='C:\Program Files\Merotron\merotron.exe'
# For a scenario run alone: the installed program running, with the focus.
need_program_running() {
  if [ -z "${program_pid:-}" ] || ! kill -0 "$program_pid" 2>/dev/null; then
    start_program "$program"
  fi
}
# For a scenario run alone: the program closed.
need_program_closed() {
  if [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid"
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    wineserver --wait
  fi
}

# shellcheck disable=SC2034 # the scenarios, which source this file, use what it sets
# The installer with its window (the newer version, over whatever is
# installed), with the given arguments.
gui_installer() {
  wine 'C:\installer-check\newer-setup.exe' "$@" >>"$work/commands.log" 2>&1 &
  installer_pid=$!
  sleep 2
  installer_window="$(window_named '^Instalator Merotron$')" || true
  [ -n "$installer_window" ] || fail "the installer shows no window"
}
# Anuluj (Escape) on the installer's question to close a running program:
# the installer must end with exit code 3 and change nothing since the state
# saved in the file $1; $2 names the case for the message.
cancel_close_question() {
  xdotool windowfocus --sync "$installer_window"
  keys Escape
  local status=0
  wait "$installer_pid" || status=$?
  [ "$status" = 3 ] || fail "Anuluj ended the installer with exit code $status, not 3"
  unchanged_since "$1" "$2"
}
window_height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x//p'; }

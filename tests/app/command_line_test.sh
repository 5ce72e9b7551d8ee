#!/usr/bin/env bash
# The program answers --help and --version on standard output and refuses
# what it does not know on standard error with status 2, all before its GUI
# starts: it runs here with no display and no Qt platform chosen, where
# starting the GUI would abort.
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program="$1" version="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENT...: the patterns are
# extended regular expressions over the whole output; "" means no output.
expect() {
  local want_status="$1" want_out="$2" want_err="$3"
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  local out err
  out="$(cat "$tmp/out")" err="$(cat "$tmp/err")"
  local what="strakewright $*"
  if [ "$status" -ne "$want_status" ]; then
    echo "$what: exit status $status, expected $want_status"; failures=$((failures + 1))
  fi
  if ! [[ "$out" =~ ^${want_out}$ ]]; then
    echo "$what: standard output was [$out]"; failures=$((failures + 1))
  fi
  if ! [[ "$err" =~ ^${want_err}$ ]]; then
    echo "$what: standard error was [$err]"; failures=$((failures + 1))
  fi
}

v="${version//./\\.}"
help='Usage: strakewright \[--help \| --version\]'$'\n''.*--version.*'
expect 0 "strakewright $v" "" --version
expect 0 "strakewright $v" "" -v
expect 0 "$help" "" --help
expect 0 "$help" "" -h
try=$'\n'"Try 'strakewright --help'\."
expect 2 "" "strakewright: unknown option '--bogus'$try" --bogus
expect 2 "" "strakewright: unknown option '--version=2'$try" --version=2
expect 2 "" "strakewright: unknown option '-platform'$try" -platform offscreen
expect 2 "" "strakewright: unexpected argument 'Hull One'$try" "Hull One"
# A command takes nothing after it.
expect 2 "" "strakewright: unknown option '--bogus'$try" --version --bogus
expect 2 "" "strakewright: unexpected argument 'extra'$try" --help extra

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "--help, --version and unknown arguments answered without a display"

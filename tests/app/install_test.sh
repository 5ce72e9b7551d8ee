#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a packager gets:
# the program, its desktop entry and the icon the entry names.
# Usage: install_test.sh CMAKE BUILD-FOLDER VERSION
set -euo pipefail
cmake="$1" build="$2" version="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*"; exit 1; }
program="$prefix/bin/strakewright"
entry="$prefix/share/applications/strakewright.desktop"
[ -x "$program" ] || fail "no program at bin/strakewright"
[ -f "$entry" ] || fail "no desktop entry at share/applications/strakewright.desktop"

exec_line="$(sed -n 's/^Exec=//p' "$entry")"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the entry starts '$exec_line', which is not installed in bin/"
icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the entry's icon '$icon' is not installed"
grep -qx 'Type=Application' "$entry" || fail "the entry is not an application's"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi

[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)" = "strakewright $version" ] ||
  fail "the installed program does not answer --version with $version"
echo "installs the program, its desktop entry and icon"

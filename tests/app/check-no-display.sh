#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line and ends with status 1,
# instead of Qt's abort. Usage: check-no-display.sh PROGRAM
set -uo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 </dev/null)
status=$?
fail() { echo "no-display check: $*" >&2; echo "it printed: $out" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "status $status, not 1"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "more than one line"
[[ "$out" == "moltrena: nessuno schermo disponibile"* ]] || fail "not the expected line"
echo "no display: ok ($out)"

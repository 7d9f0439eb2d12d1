#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line that names what it
# tried, and ends with status 1 instead of Qt's abort (status 134). Each row starts it with a
# clean environment plus the row's settings. Usage: check-no-display.sh PROGRAM
set -uo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# A display number that no X server of this machine serves.
n=$((7000 + RANDOM % 2000))
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
free_display=:$n
advice='avvia Moltrena da una sessione grafica'

# reason | settings (none to many NAME=VALUE) | what was tried, as the line names it
cases=(
    "nothing set: Qt's default, X11|
     |X11: DISPLAY non è impostata"
    "a stale DISPLAY, such as one left from a closed Xvfb or an SSH session|
     DISPLAY=$free_display|X11: nessun server X risponde su \"$free_display\""
    "a WAYLAND_DISPLAY whose socket does not exist: Wayland, then X11|
     XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=moltrena-missing|Wayland: nessun compositore risponde su \"$runtime/moltrena-missing\"; X11: DISPLAY non è impostata"
    "an absolute WAYLAND_DISPLAY that names no socket|
     WAYLAND_DISPLAY=$runtime/absent|Wayland: nessun compositore risponde su \"$runtime/absent\"; X11: DISPLAY non è impostata"
    "WAYLAND_DISPLAY with no XDG_RUNTIME_DIR to find it in|
     WAYLAND_DISPLAY=wayland-0|Wayland: XDG_RUNTIME_DIR non è impostata; X11: DISPLAY non è impostata"
    "a Wayland session without a compositor: Qt tries wayland-0|
     XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime|Wayland: nessun compositore risponde su \"$runtime/wayland-0\"; X11: DISPLAY non è impostata"
    "both variables stale: each is named|
     DISPLAY=$free_display XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=gone|Wayland: nessun compositore risponde su \"$runtime/gone\"; X11: nessun server X risponde su \"$free_display\""
    "xcb forced with no X server|
     QT_QPA_PLATFORM=xcb|QT_QPA_PLATFORM=xcb; X11: DISPLAY non è impostata"
    "wayland forced with no compositor, though DISPLAY is set: X11 is not tried|
     QT_QPA_PLATFORM=wayland DISPLAY=$free_display XDG_RUNTIME_DIR=$runtime|QT_QPA_PLATFORM=wayland; Wayland: nessun compositore risponde su \"$runtime/wayland-0\""
    "a forced platform that Qt does not have: Qt's own verdict, its messages held back|
     QT_QPA_PLATFORM=nessuna|QT_QPA_PLATFORM=nessuna; piattaforma Qt \"nessuna\" non si avvia"
    "a forced platform that loads but finds no screen: it gives up only at the first window|
     QT_QPA_PLATFORM=linuxfb:fb=$runtime/fb0|QT_QPA_PLATFORM=linuxfb:fb=$runtime/fb0; piattaforma Qt \"linuxfb:fb=$runtime/fb0\" non si avvia"
)

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r reason settings expected <<<"${row//$'\n'/}"
    read -ra settings <<<"$settings"
    out=$(env -i PATH="$PATH" "${settings[@]}" timeout 10 "$program" 2>&1 </dev/null)
    status=$?
    problem=
    if [ "$status" -ne 1 ]; then
        problem="status $status, not 1"
    elif [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ]; then
        problem="more than one line"
    elif [ "$out" != "moltrena: nessuno schermo disponibile ($expected): $advice" ]; then
        problem="not the line that names: $expected"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $reason: $problem; it printed:" >&2
        printf '%s\n' "$out" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    else
        echo "ok   $reason: $out"
    fi
done
[ "$failures" -eq 0 ] || { echo "no-display check: $failures of ${#cases[@]} cases failed" >&2; exit 1; }
echo "no display: ${#cases[@]} cases ok"

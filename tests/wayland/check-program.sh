#!/usr/bin/env bash
# The program itself on the Wayland display of WAYLAND_DISPLAY, with no QT_QPA_PLATFORM: Qt's
# own choice takes the wayland platform, the start-up's look at the display lets it through, and
# the window is given its title and drawn; then the program is stopped by a signal.
# Usage: run-on-weston.sh check-program.sh PROGRAM LOG
set -euo pipefail
program=$1 log=$2
env -u QT_QPA_PLATFORM WAYLAND_DEBUG=client QT_DEBUG_PLUGINS=1 "$program" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# The title, then a buffer attached to a surface and committed: the window is on screen.
drawn() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Moltrena")' "$log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log"; }
for _ in $(seq 200); do
    drawn && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
fail() { grep -v '^\[' "$log" | head -20 >&2; echo "wayland: $*" >&2; exit 1; }
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
drawn || fail "no window titled Moltrena was drawn"
grep -q 'platforms/libqwayland-generic.so" loaded library' "$log" || fail "not on Qt's wayland platform"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 143 ] || fail "ended with status $status, not by the signal"
echo "wayland: the program drew its window natively"

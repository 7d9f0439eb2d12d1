#!/usr/bin/env bash
# Start-up of the program against the plain Qt window with the same controls, to the first mapped
# window, on a private X display. Usage: bench/startup.sh [RUNS], from any folder: it runs the
# programs of the default build tree beside this script's folder (build/), or of $MOLTRENA_BUILD.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${MOLTRENA_BUILD:-$here/../build}
runs=${1:-20}
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bench/moltrena_startup" "$runs" \
    "$build/app/moltrena" "$build/bench/moltrena_minimal_window"

#!/usr/bin/env bash
# The web page's benchmark, from the default build's folder (build/ unless given): the time until
# the page is interactive from a local web server, the time of one "Calcola" and of a band of 2000
# frequencies in WebAssembly against the native build's, how long the page's thread is held and
# how long the page takes while it computes that band (in its workers, and in slices where no
# worker starts) against the native band on as many threads, how long a chooser of 48 000
# frequencies takes to open, and how long the networks' box holds the page's thread at each
# action. The time to interactive is set against two hello pages of a hello program (hello.cpp),
# built here with the same emscripten: the smallest page, hello.html with its module, and the page
# that emscripten itself writes around it; on this machine as it is, and on a slow link and
# machine.
# Usage: bench/web/bench-web.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
hello="$(mktemp -d)"
trap 'rm -rf "$hello"' EXIT
mkdir "$hello/smallest" "$hello/emscripten-page"
NODE_PATH=/usr/share/nodejs em++ -O3 -sFILESYSTEM=0 --pre-js "$here/hello-ready.js" \
    "$here/hello.cpp" -o "$hello/smallest/hello.js"
cp "$here/hello.html" "$hello/smallest/"
NODE_PATH=/usr/share/nodejs em++ -O3 -sFILESYSTEM=0 -sMINIFY_HTML=0 \
    --pre-js "$here/hello-ready.js" "$here/hello.cpp" -o "$hello/emscripten-page/hello.html"
for slow in 0 1; do
    MOLTRENA_SLOW=$slow /usr/bin/python3 "$here/time-to-interactive.py" "$build/web/moltrena-web" \
        20 "$hello/smallest" "$hello/emscripten-page"
done
node "$here/command-time.js" "$build/tests/web/moltrena_reference_cases" \
    "$build/web/tests/moltrena-cases.js" "$build/web/moltrena-web/moltrena-wasm.js"
node "$here/band-time.js" "$build/tests/web/moltrena_reference_cases" \
    "$build/web/tests/moltrena-cases.js" "$build/web/moltrena-web/moltrena-wasm.js"
/usr/bin/python3 "$here/band-page.py" "$build/web/moltrena-web" 2000 \
    "$build/tests/web/moltrena_reference_cases"
/usr/bin/python3 "$here/chooser-page.py" "$build/web/moltrena-web"
/usr/bin/python3 "$here/matching-page.py" "$build/web/moltrena-web"

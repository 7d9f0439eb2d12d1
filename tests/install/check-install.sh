#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs of it: the program,
# its .desktop entry, its AppStream metadata and its icons, each valid and pointing at the others.
# The files it must hold, under the prefix, are listed in installed-files.txt.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
id=org.moltrena.moltrena

cmake --install "$build" --prefix "$prefix" >/dev/null

actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(sort "$(dirname "$0")/installed-files.txt")
if [ "$actual" != "$wanted" ]; then
    echo "installed files differ from the expected list:"
    diff <(echo "$wanted") <(echo "$actual") || true
    exit 1
fi
[ -x "$prefix/bin/moltrena" ] || { echo "bin/moltrena is not executable"; exit 1; }

/usr/bin/python3 "$(dirname "$0")/../package/check-metadata.py" "$prefix"

grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
grep -qx "Exec=moltrena" "$prefix/share/applications/$id.desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/32x32/apps/$id.png" | tr -s ' ')
[ "$size" = " 0 0 0 32 0 0 0 32" ] || { echo "the 32x32 icon is not 32x32:$size"; exit 1; }
echo "install layout: ok"

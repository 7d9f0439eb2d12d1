#!/usr/bin/env bash
# Writes the upstream tarball that the Debian source package (debian/, format 3.0 (quilt)) is
# built from: OUT_DIR/moltrena_<version>.orig.tar.xz, the source tree without debian/, build
# trees, git data or Python's caches, its top folder moltrena-<version>/. The version is
# debian/changelog's without the Debian revision, and must be the project's (CMakeLists.txt) and
# app/doc/changelog's. The archive is the same byte for byte from the same sources: sorted names,
# owner root, modes 0755 or 0644, every time app/doc/changelog's date.
# Usage: tools/orig-tarball.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
fail() { echo "orig-tarball: $*" >&2; exit 1; }

debian_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
version=${debian_version%-*}
[ "$version" != "$debian_version" ] || fail "debian/changelog's version $debian_version has no Debian revision"
project_version=$(sed -n 's/^project(moltrena VERSION \([^ )]*\).*/\1/p' "$source/CMakeLists.txt")
upstream_version=$(dpkg-parsechangelog -l "$source/app/doc/changelog" -SVersion)
[ "$version" = "$project_version" ] || fail "debian/changelog says $version, CMakeLists.txt $project_version"
[ "$version" = "$upstream_version" ] || fail "debian/changelog says $version, app/doc/changelog $upstream_version"
date=$(dpkg-parsechangelog -l "$source/app/doc/changelog" -STimestamp)

tarball=$out/moltrena_$version.orig.tar.xz
tar -C "$source" --exclude=./debian --exclude='./build*' --exclude=./.git --exclude=./.cache \
    --exclude=__pycache__ \
    --transform="s|^\.|moltrena-$version|" --sort=name --mtime="@$date" --owner=0 --group=0 \
    --numeric-owner --mode=u=rwX,go=rX -cf - . | xz -9 -T1 >"$tarball"
echo "$tarball"

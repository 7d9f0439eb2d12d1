#!/usr/bin/env bash
# Checks a built or packaged program with Debian's hardening-check. PIE, stack protector, full
# RELRO and BIND_NOW must be reported "yes". Two lines may say "no" only for the reasons checked
# here, which are the system's, not the build's:
# - Fortify Source: hardening-check says yes only when it finds a fortified call (__memcpy_chk
#   and the like). The compiler fortifies a call only where it knows the destination's size and
#   cannot prove the copy fits; the program's own copies are proven to fit, and the remaining
#   memcpy, memmove and memset calls are libstdc++'s and Qt's inline copies and fills of string,
#   vector and array buffers whose size is known only at run time (std::string::resize fills
#   with memset). So: every compile command of the program has -D_FORTIFY_SOURCE=2 with
#   optimisation, and the unfortified calls are only those three.
# - Control flow integrity: the program's code is compiled with -fcf-protection (its endbr64
#   instructions), but the linker keeps the IBT/SHSTK mark only when every object carries it, and
#   this system's C start files (Scrt1.o, crti.o) do not.
# Usage: check-hardening.sh PROGRAM BUILD_DIR
set -euo pipefail
program=$1 build=$2
fail() { echo "hardening: $*" >&2; exit 1; }

report=$(hardening-check --verbose "$program" 2>&1) || true
line() { printf '%s\n' "$report" | grep "^ $1:" | sed 's/^[^:]*: //'; }
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    [ "$(line "$feature")" = yes ] || { echo "$report"; fail "$feature: $(line "$feature")"; }
done

fortify=$(line "Fortify Source functions")
if [ "$fortify" != yes ]; then
    [ "$fortify" = "no, only unprotected functions found!" ] || { echo "$report"; fail "Fortify: $fortify"; }
    unprotected=$(printf '%s\n' "$report" | sed -n 's/^\tunprotected: //p' | sort | tr '\n' ' ')
    for call in $unprotected; do
        case $call in
        memcpy | memmove | memset) ;;
        *) fail "unfortified calls beyond the library copies and fills: $unprotected" ;;
        esac
    done
    compiles=$(ninja -C "$build" -t commands app/moltrena | grep -- ' -c ')
    [ -n "$compiles" ] || fail "no compile commands for app/moltrena in $build"
    [ "$(printf '%s\n' "$compiles" | grep -cv -- ' -D_FORTIFY_SOURCE=2 ')" -eq 0 ] ||
        fail "some of the program's sources are compiled without -D_FORTIFY_SOURCE=2"
    [ "$(printf '%s\n' "$compiles" | grep -cvE -- ' -O[123s] ')" -eq 0 ] ||
        fail "some of the program's sources are compiled without optimisation, where Fortify does nothing"
fi

cfi=$(line "Control flow integrity")
if [ "$cfi" != yes ]; then
    [ "$(objdump -d "$program" | grep -c endbr64)" -gt 0 ] || fail "not compiled with -fcf-protection"
    start_files=$(g++ -print-file-name=Scrt1.o)
    if [ "$(readelf -n "$start_files" | grep -c 'x86 feature: IBT, SHSTK')" -gt 0 ]; then
        fail "control flow integrity: $cfi, though $start_files carries the IBT/SHSTK mark"
    fi
fi
echo "hardening: ok ($(basename "$program"): Fortify $fortify; control flow integrity $cfi)"

#!/usr/bin/env bash
# Builds the calculation and its bit-pinned tests (calc_bits_tests) again with the flags a
# distribution may use for a newer CPU (-O2 -march=x86-64-v3) and the compiler given, and runs
# them: the results must be the same bits as in every other build. Skipped (status 77) on a CPU
# without AVX2, which cannot run that code.
# Usage: check-bits.sh SOURCE_DIR WORK_DIR COMPILER GENERATOR
set -euo pipefail
source=$1 work=$2 compiler=$3 generator=$4
if ! grep -qw avx2 /proc/cpuinfo; then
    echo "skipped: this CPU has no AVX2, so code built for x86-64-v3 cannot run here"
    exit 77
fi
command -v "$compiler" >/dev/null || { echo "no compiler $compiler" >&2; exit 1; }
rm -rf "$work"
cmake -G "$generator" -S "$source" -B "$work" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="-O2 -march=x86-64-v3" -DMOLTRENA_WINDOW=OFF \
    -DMOLTRENA_FLAG_BUILDS=OFF >"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
cmake --build "$work" --target calc_bits_tests -j 2 >>"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
exec "$work/tests/calc_bits_tests" --gtest_brief=1

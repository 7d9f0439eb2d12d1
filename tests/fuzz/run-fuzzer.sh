#!/usr/bin/env bash
# Runs one fuzzer for a fixed number of inputs from its committed seeds, with the random seed it
# is given, so that a run can be repeated. New inputs it finds go to WORK_DIR/corpus, never into
# the seeds; an input that breaks a property is saved in WORK_DIR, and its path is printed.
# DICTIONARY is a file, or "none" for a fuzzer that takes raw bytes.
# Usage: run-fuzzer.sh FUZZER SEED_DIR DICTIONARY RUNS RANDOM_SEED WORK_DIR
set -euo pipefail
fuzzer=$1 seeds=$2 dictionary=$3 runs=$4 random_seed=$5 work=$6
rm -rf "$work"
mkdir -p "$work/corpus"
dict=()
[ "$dictionary" = none ] || dict=(-dict="$dictionary")
exec "$fuzzer" -runs="$runs" -seed="$random_seed" "${dict[@]}" -max_len=4096 -timeout=20 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$seeds"

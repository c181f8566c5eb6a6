#!/usr/bin/env bash
# usage: run.sh [SECONDS [TARGET...]]
# Fuzzes each target for that long (300), four at a time. The logs, the inputs that reached new code and
# the findings are left in build/fuzz/runs/TARGET; a mended finding belongs in findings/TARGET here.
set -euo pipefail
cd "$(dirname "$0")/../.."
export seconds=${1-300}

scripts/setup.sh clang libclang-rt-dev llvm
cmake --preset fuzz
cmake --build --preset fuzz

fuzz() {
    local work=build/fuzz/runs/$1 inputs=("build/fuzz/tests/fuzz/seeds/$1") outcome="nothing found" status=0
    [[ ! -d tests/fuzz/findings/$1 ]] || inputs+=("tests/fuzz/findings/$1")
    mkdir -p "$work/corpus"
    "build/fuzz/tests/fuzz/$1_fuzz" -max_total_time="$seconds" -timeout=10 -len_control=0 \
        -print_final_stats=1 -dict=tests/fuzz/words.dict -artifact_prefix="$work/" \
        "$work/corpus" "${inputs[@]}" &>"$work/log" || { outcome="FAILED, see $work/log" status=1; }
    echo "$1: $(awk '/number_of_executed_units/ { print $2 }' "$work/log") runs, $outcome"
    return $status
}
export -f fuzz

targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(ls build/fuzz/tests/fuzz/seeds)
printf '%s\n' "${targets[@]}" | xargs -n 1 -P 4 bash -c 'fuzz "$0"'

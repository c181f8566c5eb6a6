#!/usr/bin/env bash
# Builds and runs the benchmarks on a desktop of their own. Each line gives Orvanta's cost, that of what
# it is measured against, their ratio and its limit. Takes options such as --benchmark_filter=start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target benchmarks

# A real desktop keeps its runtime directory, where the lock file lies, in memory.
export TMPDIR=/dev/shm
source tests/end_to_end/desktop.sh
open_desktop
build/bench/benchmarks "$@"

#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test. No display is needed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"

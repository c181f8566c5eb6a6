#!/usr/bin/env bash
# Installs what is missing, builds the main program into build/bin/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target ORVMAIN
exec build/bin/ORVMAIN "$@"

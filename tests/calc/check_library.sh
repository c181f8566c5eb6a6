#!/usr/bin/env bash
# The library exports its seven functions and needs nothing but the standard library.
set -euo pipefail
library=$1

exports=$(nm --dynamic --defined-only --format=just-symbols "$library" | LC_ALL=C sort | xargs)
expected="ERMITT_BERECHNEN ERMITT_DRUCK_PRUEFEN SETUPPROZ VORSORGE_BERECHNEN YINIT YKINDER YSTEUERBER"
if [[ $exports != "$expected" ]]; then
    echo "exports: $exports"
    exit 1
fi

needed=$(objdump --private-headers "$library" | awk '$1 == "NEEDED" { print $2 }')
if grep -Ev '^lib(stdc\+\+|gcc_s|c|m|asan|ubsan)\.so' <<<"$needed"; then
    echo "is no part of the standard library"
    exit 1
fi

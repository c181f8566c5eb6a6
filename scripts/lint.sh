#!/usr/bin/env bash
# Checks that includes point one way, and runs clang-tidy on the product. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# may_include FOLDERS ALLOWED: besides its own headers, a folder includes only those of ALLOWED.
may_include() {
    local folder
    for folder in $1; do
        if grep -rnE '#include ("|<orvcalc/)' "$folder" | grep -vE "#include [\"<]($folder|$2)/"; then
            echo "$folder may not include these." >&2
            exit 1
        fi
    done
}

store='orvcalc|platform'
fields="$store|app/store"
dialogs="$fields|app/fields"
may_include calc orvcalc
may_include 'platform install' platform
may_include app/store "$store"
may_include app/fields "$fields"
may_include 'app/cases app/settings input/personal input/income input/employment input/deductions input/property' "$dialogs"
may_include app/printing "$dialogs|app/cases|app/settings"
may_include app/calculators "$dialogs|app/printing"
may_include input/form "$dialogs|input"
may_include app/shell "$store|app|input/form"

find calc platform app input install -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet 2> >(grep -v ' generated\.$' >&2)

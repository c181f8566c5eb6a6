#!/usr/bin/env bash
# Runs a command as an ordinary user: the one who runs this, or, for root, nobody, who may write in the
# system's temporary folder. Some tests need a user whom a file's permissions stop.
# Usage: as_ordinary_user.sh COMMAND [ARGUMENT...]
set -euo pipefail
if ((EUID != 0)); then
    exec "$@"
fi
exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"

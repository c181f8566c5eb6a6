#!/usr/bin/env bash
# Runs a command as an ordinary user: the one who runs this, or, for root, nobody, who may write in the
# system's temporary folder. Some tests need a user whom a file's permissions stop. This tree may lie
# where nobody cannot reach it, such as root's home: he runs a copy of the program.
# Usage: as_ordinary_user.sh PROGRAM [ARGUMENT...]
set -euo pipefail
if ((EUID != 0)); then
    exec "$@"
fi
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
chmod 755 "$copies"
cp "$1" "$copies/"
setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$copies/$(basename "$1")" "${@:2}"

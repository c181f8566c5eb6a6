#!/usr/bin/env bash
# The installer as an ordinary user meets it, by real key presses on a copy of the disk: a shared folder
# where another user left a record, files of ours that the user changed, ORVMAIN running from the folder
# to be removed, and a folder that may not be written. Root runs it as nobody, and leaves the other
# user's files as root; anyone else leaves a record of their own that anyone may write.
# Usage: shared_install.sh DISK_DIR LOCALE_DIR
set -euo pipefail

if ((EUID == 0)); then
    shared=$(mktemp -d)
    trap 'rm -rf "$shared"' EXIT
    chmod 1777 "$shared"
    echo 'Liesmich eines anderen' >"$shared/liesmich"
    printf 'liesmich\nsteuer.cnf\n' >"$shared/zvsetup.lst"
    chmod 644 "$shared/liesmich" "$shared/zvsetup.lst"
    # This tree may lie where nobody cannot reach it, such as root's home: he runs a copy of what he needs.
    copies=$(mktemp -d)
    trap 'rm -rf "$shared" "$copies"' EXIT
    chmod 755 "$copies"
    cp -r "$(dirname "$0")" "$copies/scripts"
    cp -r "$1" "$copies/disk"
    cp -r "$2" "$copies/locales"
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- env ORVANTA_SHARED_FOLDER="$shared" \
        "$copies/scripts/$(basename "$0")" "$copies/disk" "$copies/locales"
    exit
fi

readonly disk=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/installer.sh"

open_desktop
cp -r "$disk" "$HOME/Diskette"
menu=$HOME/.local/share/applications
shared=${ORVANTA_SHARED_FOLDER-}
if [[ -z $shared ]]; then
    shared=$scratch/Gemeinsam
    mkdir -m 1777 "$shared"
    echo 'Liesmich eines anderen' >"$shared/liesmich"
    printf 'liesmich\nsteuer.cnf\n' >"$shared/zvsetup.lst"
    chmod 666 "$shared/zvsetup.lst"
fi
echo 'Meine Konfiguration' >"$shared/steuer.cnf"

start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$installer"
# The record is another's, so neither the user's steuer.cnf nor the other's liesmich counts as ours.
choose alt+i "$shared"
answer alt+n alt+n alt+a # steuer.cnf: Ersetzen? Nein; liesmich: Ersetzen? Nein; unvollständig: Abbrechen
[[ $(<"$shared/steuer.cnf") == 'Meine Konfiguration' && $(<"$shared/liesmich") == 'Liesmich eines anderen' ]] ||
    fail "a file of the shared folder was replaced"
[[ -x $shared/ORVMAIN ]] || fail 'ORVMAIN was not installed into the shared folder'

# The user changes files of ours, and Enter keeps them.
# shellcheck disable=SC2088 # typed as the user types it
choose alt+i '~/Re'
answer alt+j alt+o # Erstellen? Ja; Setup Fertig: OK
(cd "$HOME/Re" && sha256sum -c --quiet zvsetup.lst) || fail 'the record does not hold the checksums'
cp "$HOME/Re/steuer.cnf" "$scratch/delivered.cnf"
echo '# meine Änderung' >>"$HOME/Re/form.out"
sed -i 's/^Passwort_aktiv: .*/Passwort_aktiv: 1/' "$HOME/Re/steuer.cnf"
cp "$HOME/Re/form.out" "$scratch/changed.out"
# shellcheck disable=SC2088
choose alt+i '~/Re'
# form.out: geändert. Ersetzen? Enter, which is Nein; steuer.cnf: Ja; unvollständig: OK
answer Return alt+j alt+o
cmp -s "$HOME/Re/form.out" "$scratch/changed.out" || fail 'Enter replaced the changed form.out'
cmp -s "$HOME/Re/steuer.cnf" "$scratch/delivered.cnf" || fail 'Ja did not reset steuer.cnf'
press Escape
expect_end

# ORVMAIN runs from the folder: the removal waits for it.
start de_DE.UTF-8 "$HOME/Re/ORVMAIN"
in_window 'Orvanta Plus'
orvmain=$program
start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$installer"
# shellcheck disable=SC2088
choose alt+d '~/Re'
answer alt+o alt+a # Gruppe löschen: OK; läuft noch: Abbrechen
[[ -e $HOME/Re/zvhelp.hlp && -e $menu/orvanta-Orvanta-ORVMAIN.desktop ]] ||
    fail 'the removal went on while ORVMAIN ran'
# shellcheck disable=SC2088
choose alt+d '~/Re'
in_window "$box" # Gruppe löschen
press alt+o
in_window "$box" # läuft noch
kill "$orvmain"
wait "$orvmain" 2>/dev/null || true
press Return     # Wiederholen
answer Return alt+o # form.out: geändert. Löschen? Enter, which is Nein; erfolgreich: OK
[[ ! -e $HOME/Re/ORVMAIN && $(sed 's/^[0-9a-f]*  //' "$HOME/Re/zvsetup.lst") == form.out ]] ||
    fail 'the removal left files of ours, or its record forgot the form.out that stayed'
cmp -s "$HOME/Re/form.out" "$scratch/changed.out" || fail 'the removal deleted the changed form.out'
[[ -z $(ls -A "$menu") ]] || fail 'the menu kept an entry'

# A folder that may not be written keeps its files, and the menu keeps their entries.
# shellcheck disable=SC2088
choose alt+i '~/ro2'
answer alt+j alt+o # Erstellen? Ja; Setup Fertig: OK
await 'the menu entry of ORVMAIN' test -e "$menu/orvanta-Orvanta-ORVMAIN.desktop"
chmod 555 "$HOME/ro2"
# shellcheck disable=SC2088
choose alt+d '~/ro2'
answer alt+o alt+o # Gruppe löschen: OK; nicht gelöscht: OK
[[ $(find "$HOME/ro2" -type f | wc -l) == 14 ]] || fail 'a file of the folder that may not be written went'
[[ -e $menu/orvanta-Orvanta-ORVMAIN.desktop && -e $menu/orvanta-Orvanta-liesmich.desktop ]] ||
    fail 'the menu lost the entries of the files that stayed'
chmod 755 "$HOME/ro2"
# shellcheck disable=SC2088
choose alt+d '~/ro2'
answer alt+o alt+o # Gruppe löschen: OK; erfolgreich: OK
[[ -z $(ls -A "$HOME/ro2") && -z $(ls -A "$menu") ]] || fail 'the second removal left something'
press Escape
expect_end

#!/usr/bin/env bash
# The installer as an unlucky user meets it, by real key presses on a copy of the disk: a damaged
# program file, the disk's own folder as target, a file as target, a home with files of the same names as
# those on the disk, a lost record, and two installations in two folders. The home's files are compared
# before and after by their checksums.
# Usage: unlucky_install.sh DISK_DIR LOCALE_DIR
set -euo pipefail
readonly disk=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/installer.sh"

# The checksums of the home's files, apart from those of the menu.
home_sums() {
    (cd "$HOME" && find . -path ./.local -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)
}

expect_home_as() {
    diff "$1" <(home_sums) >&2 || fail "the home changed ($2)"
}

open_desktop
cp -r "$disk" "$HOME/Diskette"
echo 'Meine Notizen' >"$HOME/liesmich"
echo 'Mein Skript' >"$HOME/install"
home_sums >"$scratch/untouched"

start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$installer"
# shellcheck disable=SC2088 # typed as the user types it
choose alt+i '~/Diskette' # liegt auf der Diskette
answer alt+o
# shellcheck disable=SC2088
choose alt+d '~/Diskette/' # liegt auf der Diskette
answer alt+o
# shellcheck disable=SC2088
choose alt+i '~/liesmich' # ist eine Datei
answer alt+o
expect_home_as "$scratch/untouched" 'the disk or a file as target'

# Into the home: the user keeps both files of their own.
choose alt+i '~'
answer alt+n alt+n alt+o # Ersetzen? Nein, Nein; unvollständig: OK
[[ $(<"$HOME/liesmich") == 'Meine Notizen' && $(<"$HOME/install") == 'Mein Skript' ]] ||
    fail "the user's own files were replaced"
[[ -x $HOME/ORVMAIN ]] || fail 'ORVMAIN was not installed'
menu=$HOME/.local/share/applications
[[ -e $menu/orvanta-Orvanta-ORVMAIN.desktop && ! -e $menu/orvanta-Orvanta-liesmich.desktop ]] ||
    fail "the menu's entries are not those of the installed files"

# Out of the home again: the user's own files stay.
choose alt+d '~'
answer alt+o alt+n alt+n alt+o # Gruppe löschen: OK; Löschen? Nein, Nein; erfolgreich: OK
expect_home_as "$scratch/untouched" 'after removing the installation from the home'
[[ -z $(ls -A "$menu") ]] || fail 'the menu kept an entry'

# The record lost: every file is asked about, and the user's own files stay.
choose alt+i '~'
answer alt+n alt+n alt+o # Ersetzen? Nein, Nein; unvollständig: OK
await 'the menu entry of ORVMAIN' test -e "$menu/orvanta-Orvanta-ORVMAIN.desktop"
rm "$HOME/zvsetup.lst"
choose alt+d '~'
# Gruppe löschen: OK; Löschen? Ja for the ten files before liesmich, Nein for liesmich and install, Ja for
# zvsetup.ini; erfolgreich: OK
answer alt+o alt+j alt+j alt+j alt+j alt+j alt+j alt+j alt+j alt+j alt+j alt+n alt+n alt+j alt+o
expect_home_as "$scratch/untouched" 'after removing an installation without its record'
[[ -z $(ls -A "$menu") ]] || fail 'the menu kept an entry'

# Two installations: the menu leads into the later one, and removing the earlier one leaves it.
for folder in Erste Zweite; do
    # shellcheck disable=SC2088
    choose alt+i "~/$folder"
    answer alt+j alt+o # Erstellen? Ja; Setup Fertig: OK
    await "the menu of ~/$folder" grep -qs "^Path=$HOME/$folder\$" "$menu/orvanta-Orvanta-ORVMAIN.desktop"
done
# shellcheck disable=SC2088
choose alt+d '~/Erste'
answer alt+o alt+o # Dateien löschen: OK; erfolgreich: OK
[[ ! -e $HOME/Erste/ORVMAIN ]] || fail 'the removal of ~/Erste left its program'
grep -qs "^Path=$HOME/Zweite\$" "$menu/orvanta-Orvanta-ORVMAIN.desktop" ||
    fail 'the removal of ~/Erste took the menu of ~/Zweite'
# shellcheck disable=SC2088
choose alt+d '~/Zweite'
answer alt+o alt+o # Gruppe löschen: OK; erfolgreich: OK
[[ -z $(ls -A "$menu") && ! -e $HOME/Zweite/ORVMAIN ]] || fail 'the removal of ~/Zweite left its menu'

# A damaged program file is no program: it is reported, and neither installed nor in the menu.
printf X | dd of="$HOME/Diskette/ORVMAI_" bs=1 count=1 conv=notrunc status=none
# shellcheck disable=SC2088
choose alt+i '~/Orvanta'
answer alt+j alt+j alt+o # Erstellen? Ja; Error copying file: Ja; unvollständig: OK
[[ ! -e $HOME/Orvanta/ORVMAIN ]] || fail 'the damaged ORVMAIN was installed'
[[ -e $menu/orvanta-Orvanta-liesmich.desktop && ! -e $menu/orvanta-Orvanta-ORVMAIN.desktop ]] ||
    fail 'the menu leads to a program that was not installed'
press Escape
expect_end

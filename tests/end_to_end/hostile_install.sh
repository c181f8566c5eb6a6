#!/usr/bin/env bash
# The installer against a hostile target and a damaged disk, by real key presses on a copy of the disk:
# links in the target where its files and its record go, a program file changed without a change of
# length, a cancelled removal, a removal from a folder that holds no installation, and settings cut short.
# Usage: hostile_install.sh DISK_DIR LOCALE_DIR
set -euo pipefail
readonly disk=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/installer.sh"

# Every file and folder of the home with its size, apart from the menu.
home_listing() {
    (cd "$HOME" && find . -path ./.local -prune -o -printf '%p %s %l\n' | sort)
}

expect_untouched() {
    [[ $(<"$HOME/wichtig") == 'Wichtig' && $(<"$HOME/notizen.txt") == 'Notiz' && ! -e $HOME/Eigenes/neu ]] ||
        fail "a file outside the target was written ($1)"
}

open_desktop
cp -r "$disk" "$HOME/Diskette"
target=$HOME/Orvanta menu=$HOME/.local/share/applications
echo 'Wichtig' >"$HOME/wichtig"
echo 'Notiz' >"$HOME/notizen.txt"
mkdir "$HOME/Eigenes" "$HOME/Leer" "$target"
ln -s "$HOME/wichtig" "$target/ORVMAIN"
ln -s "$HOME/Eigenes/neu" "$target/liesmich"
ln -s "$HOME/notizen.txt" "$target/zvsetup.lst"
# Three bytes within the compressed data: the length stays, the program differs.
size=$(stat -c %s "$HOME/Diskette/ORVMAI_")
printf 'XYZ' | dd of="$HOME/Diskette/ORVMAI_" bs=1 seek=$((size / 2)) conv=notrunc status=none

start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$installer"
# shellcheck disable=SC2088 # typed as the user types it
choose alt+i '~/Orvanta'
# ORVMAIN, a link: Ersetzen? Ja; Error copying file: Ja; liesmich, a link: Ersetzen? Ja; unvollständig: OK
answer alt+j alt+j alt+j alt+o
expect_untouched 'install over links'
[[ -L $target/ORVMAIN && -f $target/liesmich && ! -L $target/liesmich && ! -L $target/zvsetup.lst ]] ||
    fail 'the links in the target are not as they should be'
{ grep -qE '^[0-9a-f]{64}  liesmich$' "$target/zvsetup.lst" && ! grep -q '  ORVMAIN$' "$target/zvsetup.lst"; } ||
    fail 'the record does not name the installed files'
# The group is made once the last box has closed.
await 'the menu entry of liesmich' test -e "$menu/orvanta-Orvanta-liesmich.desktop"
[[ ! -e $menu/orvanta-Orvanta-ORVMAIN.desktop ]] || fail 'the menu leads to a program that was not installed'

# Abbrechen at the removal's first question removes nothing.
# shellcheck disable=SC2088
choose alt+d '~/Orvanta'
answer alt+a # Gruppe löschen: Abbrechen
[[ -f $target/liesmich && -e $menu/orvanta-Orvanta-liesmich.desktop ]] || fail 'a cancelled removal removed'

# A folder without an installation: said so, and the menu stays.
# shellcheck disable=SC2088
choose alt+d '~/Leer'
answer alt+o # keine Installation: OK
[[ -e $menu/orvanta-Orvanta-liesmich.desktop ]] || fail 'a removal from an empty folder removed the menu'
press Escape
expect_end

# Settings cut before the files: refused at once, nothing written.
sed -i '/^\[Disk1\]/,$d' "$HOME/Diskette/zvsetup.ini"
before=$(home_listing)
start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$installer"
press alt+i
answer alt+o # zvsetup.ini ist beschädigt: OK
[[ $(home_listing) == "$before" ]] ||
    fail 'damaged settings changed the home'
press Escape
expect_end

# The installed installer removes what it installed and asks about the link.
start de_DE.UTF-8 "$target/install"
in_window "$installer"
press alt+d
in_window 'Bitte den Pfad eingeben'
press Return
answer alt+o alt+n alt+o # Gruppe löschen: OK; ORVMAIN, a link: Löschen? Nein; erfolgreich: OK
expect_untouched 'removal'
[[ -L $target/ORVMAIN && ! -e $target/liesmich && ! -e $target/zvsetup.lst && -z $(ls -A "$menu") ]] ||
    fail 'the removal did not remove what was installed, and only that'
press Escape
expect_end

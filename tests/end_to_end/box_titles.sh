#!/usr/bin/env bash
# The installer's short boxes show their whole title. A window manager shortens a title that does not fit
# and tells no one, so the title bars are looked at as they are drawn: a box's title must be as wide as
# the same title drawn where it has room, in the installer's own window.
# Usage: box_titles.sh DISK_DIR LOCALE_DIR
set -euo pipefail
readonly disk=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"

readonly installer='Orvanta Installation/Deinstallation' box='Orvanta Install/Deinstall'

drawn=0       # how wide the title that was looked at last is drawn
whole_title=0 # how wide the boxes' title is drawn in full

# title_label WINDOW: "X Y WIDTH HEIGHT" of the label that holds the window's title. The window manager
# puts the title bar and the borders into a frame around the window; the label is the largest of the
# windows within them that lie above it.
title_label() {
    local top frame
    top=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ { print $4 }')
    frame=$(xwininfo -id "$1" -tree | awk '/Parent window id:/ { print $4 }')
    xwininfo -id "$frame" -tree | awk -v top="$top" '
        /^        0x/ {
            split($(NF - 1), size, /[x+]/)
            split($NF, at, "+")
            if (at[3] + size[2] <= top && size[1] * size[2] > largest) {
                largest = size[1] * size[2]
                label = at[2] " " at[3] " " size[1] " " size[2]
            }
        }
        END { if (!label) exit 1; print label }'
}

# drawn_width X Y WIDTH HEIGHT: from the first to the last column of the area in which a row differs
# from its most common colour.
drawn_width() {
    local -a header
    # The image's header is of 32-bit numbers: its own size, and among them the bits of a pixel (11), the
    # bytes of a row (12) and the number of colours (19), which take 12 bytes each before the pixels.
    read -r -a header < <(od -An -v -w80 -tu4 --endian=big -N 80 "$screen_image")
    local pixel=$((header[11] / 8)) row
    local start=$((header[0] + header[19] * 12 + $1 * pixel))
    for ((row = $2; row < $2 + $4; ++row)); do
        od -An -v -w"$pixel" -tx1 -j $((start + row * header[12])) -N $(($3 * pixel)) "$screen_image" |
            awk '{ colour[NR] = $0; ++count[$0] }
                 END {
                     for (each in count) if (count[each] > most) { most = count[each]; plain = each }
                     for (column in colour) if (colour[column] != plain) print column
                 }'
    done | sort -n | awk 'NR == 1 { first = $1 } { last = $1 } END { print NR ? last - first + 1 : 0 }'
}

# Two looks agree, so the window manager has finished drawing the title.
title_drawn_over() {
    local place first
    place=$(title_label "$1") || return 1
    # shellcheck disable=SC2086 # the four numbers of the place
    first=$(drawn_width $place) && ((first > 0)) && (($(drawn_width $place) == first)) && drawn=$first
}

title_changed_from() {
    title_drawn_over "$window" && ((drawn != $1))
}

# The installer's window is wide enough for the boxes' title, and drawn as a box is while it is active.
measure_whole_title() {
    await "the title of \"$installer\"" title_drawn_over "$window"
    xdotool set_window --name "$box" "$window"
    await "the title \"$box\" over \"$installer\"" title_changed_from "$drawn"
    whole_title=$drawn
    xdotool set_window --name "$installer" "$window"
}

shows_whole_title() {
    title_drawn_over "$window" && ((drawn == whole_title))
}

# expect_whole_title TEXT: the box with that text.
expect_whole_title() {
    await "the title drawn $whole_title pixels wide over \"$1\"" shows_whole_title
}

open_desktop
cp -r "$disk" "$HOME/Diskette"
rm "$HOME/Diskette/ORVCALC.s_"
start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$installer"
measure_whole_title
press alt+i
in_window 'Bitte den Pfad eingeben'
press Return
in_window "$box" # Erstellen?
press alt+j
in_window "$box" # Bitte Diskette 1
press Escape
in_window "$box"
expect_whole_title 'Installation wird abgebrochen'
press alt+o
in_window "$installer"
press Escape
expect_end

rm "$HOME/Diskette/zvsetup.ini"
start de_DE.UTF-8 "$HOME/Diskette/install"
in_window "$box"
expect_whole_title 'Failed to find Initialization file'
press alt+o
await "the installer to end" has_ended

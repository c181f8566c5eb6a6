#!/usr/bin/env bash
# Wherever the window manager puts a window, its title bar stays on the screen, so that the user can reach
# it; the other edges may lie off the screen where the user moves them. Qt asks for such a place itself
# when a window grows while the window manager is still framing it: a file dialog that fits its columns
# to the folder that it has just read landed with its title bar above the screen. Such a window goes back
# to where the program put it.
# Usage: title_bars.sh PROGRAM_DIR LOCALE_DIR
set -euo pipefail
readonly programs=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"

readonly main_window='Orvanta Plus' file_dialog='Gespeicherten Fall ändern'

# frame_at WINDOW: "X Y" of the window manager's frame around the window.
frame_at() {
    local frame
    frame=$(xwininfo -id "$1" -tree | awk '/Parent window id:/ { print $4 }')
    xwininfo -id "$frame" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x, $4 }'
}

title_bar_on_screen() {
    local place
    place=$(frame_at "$window")
    ((${place#* } >= 0))
}

frame_moved_from() {
    [[ $(frame_at "$window") != "$1" ]]
}

# put WINDOW_X WINDOW_Y: asks the window manager to move the window there, as Qt does, and waits until it
# has been moved.
put() {
    local before
    before=$(frame_at "$window")
    xdotool windowmove "$window" "$1" "$2"
    await "the window moved from $before towards $1,$2" frame_moved_from "$before"
}

# expect_title_bar_on_screen WINDOW_X WINDOW_Y: the window was put there.
expect_title_bar_on_screen() {
    put "$1" "$2"
    await "the title bar of \"$(xdotool getwindowname "$window")\" back on the screen from $1,$2" \
        title_bar_on_screen
}

frame_is() {
    [[ $(frame_at "$window") == "$1" ]]
}

open_desktop
cp -r "$programs" "$HOME/Orvanta"
start de_DE.UTF-8 "$HOME/Orvanta/ORVMAIN"
in_window "$main_window"
put 300 200
expect_title_bar_on_screen 100 -50

press alt+s d
in_window "$file_dialog"
shown=$(frame_at "$window")
# The window itself at the top left corner, its frame above; then all of it above. Each time the file
# dialog goes back to where it was shown, over the main window, not into the corner.
for place in '0 0' '200 -300'; do
    # Off the screen to the right and below is where the user may want it.
    put 900 500
    await "the file dialog at 900,500" test "$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { print x "," $4 }')" = 900,500
    # shellcheck disable=SC2086 # two numbers
    put $place
    await "the file dialog back at $shown from $place" frame_is "$shown"
done
press Escape
in_window "$main_window"
press alt+s e
expect_end

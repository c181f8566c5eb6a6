#!/usr/bin/env bash
# Wherever the window manager puts a window, its title bar stays on the screen, so that the user can reach
# it; the other edges may lie off the screen where the user moves them. A window that the user drags above
# the screen keeps its left edge, and only its title bar comes down. Qt asks for such a place itself when a
# window grows while the window manager is still framing it: a file dialog that fits its columns to the
# folder that it has just read landed with its title bar above the screen. Such a window goes back to where
# the program put it.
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

# window_at WINDOW: "X,Y" of the window itself.
window_at() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x "," $4 }'
}

# left_edge_kept X: the window itself has its left edge at X, and its frame's top at the top of the screen.
left_edge_kept() {
    [[ $(window_at "$window") == "$1",* && $(frame_at "$window") == *" 0" ]]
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

# misplace WINDOW_X WINDOW_Y: asks the window manager to move the window there, as Qt does while the window
# is being framed, and waits until the window manager has told the window so: the program may move it
# back at once.
misplace() {
    local moves=$scratch/moves watcher
    : >"$moves"
    xev -id "$window" -event structure >"$moves" &
    watcher=$!
    # A request to stay is answered too, once xev is listening.
    until grep -qs ConfigureNotify "$moves"; do
        xdotool windowmove "$window" "$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ { print $4 }')" \
            "$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ { print $4 }')"
        sleep 0.05
    done
    xdotool windowmove "$window" "$1" "$2"
    await "the window at $1,$2" grep -qsF ", ($1,$2), width" "$moves"
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
}

# drag_by DX DY: the user drags the window by a point inside it, with Alt and the mouse, as openbox lets
# them, since the pointer cannot follow a title bar above the screen.
drag_by() {
    local x y
    read -r x y <<<"$(frame_at "$window")"
    # One step each: chained in one call, the press reaches openbox without Alt.
    xdotool mousemove $((x + 300)) $((y + 300))
    xdotool keydown alt
    xdotool mousedown 1
    xdotool mousemove $((x + 300 + $1 / 2)) $((y + 300 + $2 / 2))
    xdotool mousemove $((x + 300 + $1)) $((y + 300 + $2))
    xdotool mouseup 1
    xdotool keyup alt
}

open_desktop
cp -r "$programs" "$HOME/Orvanta"
start de_DE.UTF-8 "$HOME/Orvanta/ORVMAIN"
in_window "$main_window"
put 300 200
expect_title_bar_on_screen 100 -50
# Dragged above the screen, it keeps the left edge where the user let it go, every time.
put 300 200
read -r x y <<<"$(frame_at "$window")"
drag_by 200 -350
await "the main window dragged to $((x + 200)),$((y - 350)) at $((x + 200)),0" frame_is "$((x + 200)) 0"
drag_by -300 200
await "the main window dragged to $((x - 100)),200" frame_is "$((x - 100)) 200"
drag_by 0 -300
await "the main window dragged to $((x - 100)),-100 at $((x - 100)),0" frame_is "$((x - 100)) 0"

# As the file dialog opens, the window itself at the top left corner, its frame above; the next time, all
# of it above. Each time it goes back to where it was shown, over the main window, not into the corner.
for place in '0 0' '200 -300'; do
    press alt+s d
    in_window "$file_dialog"
    shown=$(frame_at "$window")
    # shellcheck disable=SC2086 # two numbers
    misplace $place
    await "the file dialog back at $shown from $place" frame_is "$shown"
    press Escape
    in_window "$main_window"
done
# Once the user has worked in it, it is where the user moves it: with its left edge kept above the screen,
# and off the screen to the right and below.
press alt+s d
in_window "$file_dialog"
type_text x
put 200 -300
await "the file dialog moved to 200,-300 with its title bar brought down" left_edge_kept 200
put 900 500
await "the file dialog at 900,500" test "$(window_at "$window")" = 900,500
press Escape
in_window "$main_window"
press alt+s e
expect_end

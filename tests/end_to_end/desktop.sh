# shellcheck shell=bash
# To be sourced: a desktop of its own, with a screen, a window manager and a fresh home, and the program
# that the user works with on it. All that is started in the background and all that is written goes
# away when the script ends.

readonly patience_seconds=60

scratch=$(mktemp -d)
readonly scratch
# What the screen shows, as an XWD image that the server keeps up to date.
# shellcheck disable=SC2034 # for a test that looks at what is drawn
readonly screen_image=$scratch/Xvfb_screen0

program=0 # the process that the user is working with
window=0  # the window that had the focus last

trap close_desktop EXIT
trap 'exit 1' HUP INT TERM

close_desktop() {
    local pid
    # The screen was started first and goes last.
    for pid in $(jobs -p | tac); do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}

fail() {
    local window
    echo "FAILED: $1"
    echo "Open windows, * with the focus:"
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [[ $window == "$(xdotool getwindowfocus)" ]] && printf '* ' || printf '  '
        xdotool getwindowname "$window"
    done
    exit 1
} >&2

# await WHAT COMMAND...: returns as soon as the command succeeds.
await() {
    local deadline=$((SECONDS + patience_seconds))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

open_desktop() {
    local variable
    for variable in "${!XDG_@}" "${!QT_@}" "${!LC_@}" LANGUAGE WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER; do
        unset "$variable"
    done
    export HOME="$scratch/Jürgen Groß" XDG_RUNTIME_DIR=$scratch/run LANG=C.UTF-8
    export CUPS_SERVER=$scratch/no-spooler DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus
    mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

    # Without -r, a busy machine would make a key repeat before it is released.
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset -r -fbdir "$scratch" 3>"$scratch/display" \
        2>/dev/null &
    await "the screen (Xvfb)" grep -qs . "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY

    openbox --startup "touch '$scratch/managed'" >/dev/null &
    await "the window manager" test -e "$scratch/managed"
}

# start LOCALE PROGRAM, with the locales of the directory `locales`, which the test sets.
start() {
    # shellcheck disable=SC2154
    LOCPATH=$locales LC_ALL=$1 "$2" &
    program=$!
    window=0
}

has_ended() {
    ! kill -0 "$program" 2>/dev/null
}

expect_end() {
    await "the program to end" has_ended
    wait "$program" || fail "the program ended with status $?"
}

focus_moved_to() {
    local focus
    ! has_ended || fail "the program ended before it showed \"$1\""
    focus=$(xdotool getwindowfocus -f 2>/dev/null) && [[ $focus != "$window" ]] &&
        [[ $(xdotool getwindowpid "$focus" getwindowname "$focus" 2>/dev/null) == "$program"$'\n'"$1" ]] &&
        window=$focus
}

# Keys reach a window in their order, so only a change of window has to be waited for.
in_window() {
    await "the window \"$1\" (line ${BASH_LINENO[0]})" focus_moved_to "$1"
}

press() {
    xdotool key "$@"
}

# type_text TEXT: types it; it must be printable ASCII. A character that the keyboard lacks is mapped to a
# key only while it is typed, and a busy program may read the key after that and drop the character.
type_text() {
    local LC_ALL=C
    [[ $1 =~ ^[[:print:]]*$ ]] || fail "\"$1\" cannot be typed reliably"
    xdotool type "$1"
}

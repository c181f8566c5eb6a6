# shellcheck shell=bash
# The installer's windows, and its two ways of being worked by keys; sourced by the installer's tests after
# desktop.sh.

readonly installer='Orvanta Installation/Deinstallation' box='Orvanta Install/Deinstall'

# choose KEY TARGET: a button of the main window, which has the focus, and the target typed for it, the
# home as "~".
choose() {
    press "$1"
    in_window 'Bitte den Pfad eingeben'
    type_text "$2"
    press Return
}

# answer KEY...: one key for each box in turn, and back in the main window. Each is the key of the button
# meant, never Return: a question in place of a message, or a message in place of a question, then stays
# open and the test fails, where Return would have said Ja or OK to it.
answer() {
    local key
    for key in "$@"; do
        in_window "$box"
        press "$key"
    done
    in_window "$installer"
}

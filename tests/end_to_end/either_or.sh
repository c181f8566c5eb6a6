#!/usr/bin/env bash
# The property dialog by real keys on a real desktop. Abbruch takes back what its sub-dialogs stored. While
# it shows both home subsidies, no way out closes it, neither Abbruch, Esc nor the window manager's close;
# once the allowance is cleared it closes, and leaves the case as it was when it opened.
# Usage: either_or.sh PROGRAM_DIR LOCALE_DIR
set -euo pipefail
readonly programs=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"

readonly main_window='Orvanta Plus' box='Orvanta'
readonly form='Eingabe, Alles richtig, falls alles eingegeben'
readonly allowance='Eigenheimzulage' deduction='Sonderausgaben nach §7b/10e EStG'
# The property dialog has no caption, and its title bar shows a blank.
readonly property=' '

# Types the text and presses Enter.
enter() {
    type_text "$1"
    press Return
}

# From the § 10e amount of the property dialog: the purchase prices 300000 and 100000, with OK in the
# depreciation dialog and the § 10e dialog.
enter_prices() {
    press F2
    in_window "$deduction"
    press Return Return # the interest before and after moving in
    press F2
    in_window 'AfA insgesamt'
    enter 300000
    enter 100000
    press alt+o
    in_window "$deduction"
    press alt+o
    in_window "$property"
}

open_desktop
cp -r "$programs" "$HOME/Orvanta"
start de_DE.UTF-8 "$HOME/Orvanta/ORVMAIN"
in_window "$main_window"
press alt+s n
in_window "$form"
# The four pages of Grundangaben, then the taxpayer's Verm.u.Verp/FW on Einnahmen/Werb.K.
press ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
press --repeat 10 Return
press F2
in_window "$property"

# The purchase prices for § 10e of a home bought in 1996, typed over the new case's date, then Abbruch.
enter 010396
press Return # past the two-years mark
enter_prices
press alt+a
in_window "$form"

# The allowance alone, with nothing left of those prices: the same home, for 300000 with Vorkosten of 30000.
press F2
in_window "$property"
enter 010396
press Return Return # the two-years mark, the § 10e amount
press F2
in_window "$allowance"
enter 30000
enter 300000
press alt+o
in_window "$property"
press alt+o
in_window "$form"

# Reopened, the purchase prices of the same home for § 10e, with OK in both dialogs.
press F2
in_window "$property"
press Return Return
enter_prices

for key in alt+a Escape alt+F4; do
    press "$key"
    in_window "$box" # Bitte entweder Daten für Sonderausgaben oder für Eigenheimzulage eingeben
    press alt+o
    in_window "$property"
done

# The focus is back on the § 10e amount; the allowance is the next field.
press Return F2
in_window "$allowance"
enter 0
enter 0
press alt+o
in_window "$property"
press alt+F4
in_window "$form"

press alt+r
in_window "$box" # Eingabe beenden?
press alt+j
in_window "$main_window"
press alt+a Down Down Return
in_window 'Memo-Daten abspeichern'
enter haus
in_window "$main_window"
await 'the report haus.aus' test -s "$HOME/Orvanta/haus.aus"

# The allowance as it was stored: § 10i EStG takes Vorkosten up to 3500 + 22500. Nothing of § 10e stayed.
report=$(tr -d '\r' <"$HOME/Orvanta/haus.aus" | sed -E 's/ +/ /g; s/^ | $//g')
grep -qFx -- '-Vorkosten bei Eigenheimzulage 26000 0' <<<"$report" || fail "no Vorkosten of 26000:"$'\n'"$report"
! grep -qF -- '-Sonderausgaben 10e EstG' <<<"$report" || fail "a § 10e deduction stayed:"$'\n'"$report"
press alt+a Up Return # Genug gesehen
in_window "$box"      # Fall geändert- Abspeichern?
press alt+n
in_window "$main_window"
press alt+s e
expect_end

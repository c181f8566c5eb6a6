#!/usr/bin/env bash
# The shipped programs from outside, by real key presses: install from the disk, key the household of
# the manual's "Eingabebeispiel", save it, and get the same report from the saved case in a second run.
# Usage: household.sh DISK_DIR LOCALE_DIR
set -euo pipefail
readonly disk=$1 locales=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop.sh"

readonly installer='Orvanta Installation/Deinstallation' installer_box='Orvanta Install/Deinstall'
readonly main_window='Orvanta Plus' box='Orvanta'
readonly form='Eingabe, Alles richtig, falls alles eingegeben'
readonly employment='Einkünfte/Werb.Kosten bei Nichtselbständiger Tätigkeit'

# Presses Enter so many times.
move_on() {
    press --repeat "$1" Return
}

# Types the text and presses Enter.
enter() {
    type_text "$1"
    press Return
}

install_from_disk() {
    cp -r "$disk" "$HOME/Diskette für 1996"
    start de_DE.UTF-8 "$HOME/Diskette für 1996/install"
    in_window "$installer"
    press alt+i
    in_window 'Bitte den Pfad eingeben'
    press Return
    in_window "$installer_box" # Erstellen?
    press alt+j
    in_window "$installer_box" # the program group
    press alt+o
    in_window "$installer"
    press Escape
    expect_end
    rm -r "$HOME/Diskette für 1996"
}

# The steps are those of help topic 274; what changes here changes there.
key_household() {
    # 1. Grundangaben
    press alt+s n
    in_window "$form"
    enter Berger
    enter 215/5123/0456
    press Down Return # Verheiratet
    press Return      # Steuerklasse
    enter 140360
    enter 020962

    # 2. Das Kind
    press ctrl+Tab
    press Down # Voll: 1
    move_on 14
    enter 2400
    press ctrl+Tab
    in_window "$box" # Kinderzahl für alle 12 Monate übernehmen?
    press alt+j
    in_window "$form"

    # 3. Der Arbeitslohn
    press ctrl+Tab ctrl+Tab
    move_on 6
    press F2
    in_window "$employment"
    enter 60000
    enter 6428
    enter 422,28
    move_on 3
    enter 351,90

    # 4. Der Weg zur Arbeit
    press ctrl+Tab F2
    in_window 'Fahrten zur Arbeit'
    press Return # Auto
    enter 220
    enter 25
    press alt+o
    in_window "$employment"
    press alt+o
    in_window "$form"

    # 5. Die Versicherungen
    press ctrl+Tab
    move_on 2
    press F2
    in_window Sonderausgaben
    enter 12135
    move_on 3
    enter 180
    enter 1800
    enter 640
    press alt+o
    in_window "$form"

    # 6. Das Ergebnis
    press alt+r
    in_window "$box"
    press alt+j
    in_window "$main_window"
}

# 7. Speichern
save_case() {
    press alt+a Down Return
    in_window 'Fall:Neuer Fall abspeichern'
    enter "$1"
    in_window "$main_window"
    await "the case file $1.s96" test -s "$HOME/Orvanta/$1.s96"
}

save_report() {
    press alt+a Down Down Return
    in_window 'Memo-Daten abspeichern'
    enter "$1"
    in_window "$main_window"
    await "the report $1.aus" test -s "$HOME/Orvanta/$1.aus"
}

compute_stored_case() {
    press alt+s b
    in_window 'Gespecherten Fall berechnen'
    enter "$1"
    in_window "$main_window"
}

# "Genug gesehen" and "Ende". A question about unsaved changes would keep the program from ending.
end_program() {
    press alt+a Up Return
    press alt+s e
    expect_end
}

expect_second_start_refused() {
    local first=$program
    start de_DE.UTF-8 "$HOME/Orvanta/ORVMAIN"
    in_window "$box" # Orvanta läuft bereits
    press alt+o
    expect_end
    program=$first
    in_window "$main_window"
}

# The report without its date, which changes at midnight, and with single blanks.
report() {
    tr -d '\r' <"$HOME/Orvanta/$1.aus" | sed -E '1s/ [A-Z][a-z]{2} +[0-9]+ [0-9]{4}//; s/ +/ /g; s/^ | $//g'
}

# By hand, in DM:
#   Werbungskosten    220 days x 25 km x 0.70 = 3850, which leaves 60000 - 3850 = 56150
#   Sonderausgaben    the church tax paid, 422.28, rounded up: 423
#   Vorsorge          paid 12135 + 180 + 1800 + 640 = 14755. Vorwegabzug 12000 - 16 % of 60000 = 2400,
#                     Grundhöchstbetrag 5220, half of the other 7135 but at most 2610: 10230
#   taxable           56150 - 423 - 10230 = 45497. Half of it, down to a multiple of 54, is 22734
#   income tax        y = (22734 - 12042) / 10000; (86.63 y + 2590) y = 2868; twice that is 5736
#   with the child    45497 - 6264 = 39233; 19602 gives y = 0.756 and 2007; twice that is 4014
#   church tax        9 % of 4014 = 361.26
#   surcharge         7.5 % of 4014 = 301.05, but at most 20 % of 4014 - 2664: 270
#   refund            (6428 - 5736) + (422.28 - 361.26) + (351.90 - 270) = 834.92
#   Kindergeld        4014 + 2400 - 5736 = 678 better than the allowance
check_figures() {
    local text line
    text=$(report "$1")
    while read -r line; do
        grep -qFx -- "$line" <<<"$text" || fail "the report lacks the line \"$line\":"$'\n'"$text"
    done <<'END'
Steuerberechnung fuer 1996 <Orvanta> Berger
Steuernummer: 215/5123/0456
Bruttoarbeitslohn 60000 0
- Werbungskosten/Pauschbetrag 3850 0
Gesamtbetrag der Einkuenfte 56150
-Sonderausgaben/Unbeschr. ohne Spenden 423
An Vorsorgeaufwendungen wurden beruecksichtigt: 14755
-Vorsorgeaufwendungen 10230
Zu versteuerndes Einkommen 45497
Festzusetzende ESt 5736
Zu verst. Eink. (KiSt,Solid): 39233.00 DM
Festzusetzende KiSt rk 361.26
Solid.Zuschlag. 270
Erstattungsbetrag: 834.92 DM
Fuer Sie ist das Kindergeld um DM 678.00 guenstiger
END
}

open_desktop
install_from_disk

start de_DE.UTF-8 "$HOME/Orvanta/ORVMAIN"
in_window "$main_window"
key_household
save_case berger
save_report vorher
check_figures vorher
expect_second_start_refused
end_program

start C "$HOME/Orvanta/ORVMAIN"
in_window "$main_window"
compute_stored_case berger
save_report nachher
end_program
diff <(report vorher) <(report nachher) || fail "the saved case gives another report"

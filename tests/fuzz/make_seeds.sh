#!/usr/bin/env bash
# usage: make_seeds.sh DIRECTORY
# Writes the inputs that the targets start from, in a folder for each.
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
rm -rf "$1"
mkdir -p "$1"/{attachments,case_file,config_file,form_template,library,lz_expand,record,settings}
cd "$1"

# case_lines AMOUNTS TEXT: a whole case with the same in every slot.
case_lines() {
    for _ in {1..660}; do printf '%s\r\n' "$1"; done
    for _ in {1..77}; do printf '%s\r\n' "$2"; done
}
case_lines '1 2' 250496 >case_file/codes
case_lines '2 1' _ | tr -d '\r' | tr '\n' ' ' >case_file/tokens
case_lines '5e4 -.5' $'J\x81rgen@W' >case_file/amounts
case_lines '1e308 -9e9' '%s@_' >case_file/extremes
head -n 12 case_file/amounts >case_file/cut

cp "$root/data/steuer.cnf" config_file/delivered
cut -d: -f2 config_file/delivered >config_file/without_labels

cp "$root/data/form.out" form_template/delivered
printf '#a0\nTitel\n1 2 0 a 659\n3 4 5 C 155\n-6 7 8 s 76\n9 9 0 E 77\n' >form_template/small

cp "$root/data/anlagen.dat" attachments/delivered
head -n 25 attachments/delivered >attachments/small

cp "$root/install/disk/zvsetup.ini.in" settings/delivered
printf '[General]\nNumDisks=2\n[Disk2]\na.b=0\n[SubDirs]\n0=c\\.d/e.\n' >settings/sub_directory
# The checks run inside Qt, where libFuzzer sees no progress, so it starts a byte away from an escape.
printf '[SubDirs]\n0=...\\a\n1=a/.../..b\n2=.\\b\n' >settings/nearly_outside
printf '[Disk1]\n...=i\n..a=i\n[PMGroup]\n.a=i\n' >settings/nearly_no_file

printf '%064d  ORVMAIN\n%064d  HILFE/zvhelp.hlp\nliesmich\n../draussen\n/etc/passwd\n' 0 1 >record/lines
printf 'form.out\r\n%s  a/./../b\r\n\x1a' "$(printf '%064x' 0 | tr 0 f)" >record/dos

head -c 300 "$root/data/steuer.cnf" >lz_expand/file
mscompress lz_expand/file

# The steps are those of library.cpp.
printf '\0\0\0\2\1\2\3\4\5\6' >library/every_export
printf '\11\0\14\1\0\11\1\14\2\0\11\5\14\3\0\11\6\14\4\0\0\1\0\2' >library/extremes
printf '\11\0\7\1\0\11\1\7\2\0\11\5\3\3\0\12\1\01001.02.30\12\37\006010296' >library/full_case
printf '\7\6\24\0\5\7\5\25\0\2' >library/postscript_journal

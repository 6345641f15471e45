#!/usr/bin/env bash
# Writes src/cli/hot-functions.txt: the linker names of the functions of qorexport-cli that a
# conversion and a read run, which the link puts side by side at the start of the program's code.
# The kernel maps a program's code in blocks of 64 KB around each page first run, so code that
# runs spread over the whole program makes the whole program resident; gathered, it takes a few
# blocks. Run it after changes to what these commands run (Valgrind's callgrind, from the
# memcheck group); a name that is no longer in the program is passed over by the link.
#   hot-functions.sh BUILD     BUILD: a build folder with bin/qorexport-cli
set -euo pipefail

build=${1:?build folder}
cli=$build/bin/qorexport-cli
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Ten sweeps of frequency;level;phase lines with three decimals, as the system exports them.
source=$work/source.txt
awk 'BEGIN {
  printf "//Parameters\r\nSweep 20 Hz - 20 kHz\r\n//HEADLINE1\r\nWoofer\r\n//DATA\r\nHz;dB;deg\r\n"
  for (curve = 1; curve <= 10; ++curve) {
    printf "//VAL%02d Measurement %d\r\n", curve, curve
    for (row = 0; row < 1001; ++row) {
      f = 20 * 2 ^ (10 * row / 1001)
      printf "%.3f;%.3f;%.3f\r\n", f, 80 + curve + 6 * sin(row / 50), 180 * cos(row / 70)
    }
  }
}' >"$source"

profile() {
  valgrind -q --tool=callgrind --demangle=no --callgrind-out-file="$work/callgrind.$1" \
    "$cli" "${@:2}" >/dev/null
}
profile convert convert laud-frd "$source" "$work/out.frd"
profile split convert --split --comma mlssa-fmp "$source" "$work/split.fmp"
profile read read "$source"

# callgrind_annotate prints "cost (share) file:name [object]" for each function that ran; code
# without a name (an address, "(below main)") is left out.
functions_of() {
  callgrind_annotate --threshold=100 "$work/callgrind.$1" | grep -F "[$(realpath "$cli")]" |
    sed -E 's/^ *[0-9,]+ +\([ 0-9.%]+\) +//; s/^[^:]*://; s/ \[[^]]*\]$//; s/'"'"'[0-9]+$//' |
    grep -Ev '^(\(|0x)' | LC_ALL=C sort -u
}

# The conversion's functions first and together, then those that only the split adds, then
# those that only the read adds: each command's code lies in as few blocks as it can.
hot=src/cli/hot-functions.txt
: >"$hot"
for command in convert split read; do
  functions_of "$command" | LC_ALL=C comm -23 - <(LC_ALL=C sort "$hot") >"$work/new"
  cat "$work/new" >>"$hot"
done
wc -l "$hot"

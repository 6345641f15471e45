#!/usr/bin/env bash
# Runs qorexport-cli under Valgrind's memcheck over the example sources in tests/data (and one
# generated source past the reader's capacity): read, convert in several formats with and
# without split, a batch, plot, and the failures that end a command. Every run must show no
# memory error and no leak, and end with the exit code it should.
set -euo pipefail

cli=${1:?path to qorexport-cli}
cd "$(dirname "$0")/.."
data=tests/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# More lines than the raw list takes, so the read is cut short.
big=$work/big.txt
{ echo "//VAL01 big"; for ((n = 0; n < 70000; n++)); do echo "$n.5;1.25;-3.5"; done; } >"$big"

failed=0
runs=0
check() {
  local expected=$1
  shift
  local log=$work/valgrind.log status=0
  valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect,possible \
    --log-file="$log" "$cli" "$@" >/dev/null 2>"$work/stderr" || status=$?
  runs=$((runs + 1))
  if [ -s "$log" ] || [ "$status" -ne "$expected" ]; then
    echo "FAILED (exit $status, expected $expected): qorexport-cli $*"
    cat "$log" "$work/stderr"
    failed=1
  else
    echo "clean: qorexport-cli $*"
  fi
}

out=$work/out
mkdir -p "$out"
check 0 read "$data/example.txt"
check 0 read "$data/impedance-lf.txt"
check 0 read "$big"
check 0 convert laud-frd "$data/example.txt" "$out/Kurve"
check 0 convert mlssa-fmp "$data/example.txt" "$out/Kurve.fmp" --split
check 0 convert imp-zfr "$data/example.txt" "$out/Kurve.zfr" --comma
check 0 convert clio-spl "$data/example.txt" "$out/Kurve.txt" --split --comma
check 0 convert mlssa-fm "$data/impedance-lf.txt" "$out/Imp.fm" --split
check 0 convert clio-imp "$data/impedance-lf.txt" "$out/Imp.txt" --split
check 0 convert laud-zma "$big" "$out/Big.zma" --split
check 0 convert imp-frd --out-dir "$out" "$data/example.txt" "$data/impedance-lf.txt"
check 0 plot "$data/example.txt" "$out/Kurve.plt"
check 0 plot "$data/impedance-lf.txt" "$out/Imp" --comma --xmax 20000 --ymax 20
# Failures: too many values for two columns, an invalid number, a missing directory, bad usage.
check 1 convert mlssa-fm "$data/example.txt" "$out/Kurve.fm" --lang en
check 1 convert laud-frd "$data/invalid-number.txt" "$out/Invalid.frd"
check 1 plot "$data/invalid-number.txt" "$out/Invalid.plt"
check 1 convert clio-spl "$data/example.txt" "$work/missing/Kurve.txt"
check 1 read "$work/missing.txt"
check 2 convert no-such-format "$data/example.txt" "$out/x"

if [ "$failed" -ne 0 ]; then
  echo "memcheck: errors found"
  exit 1
fi
echo "memcheck: $runs runs clean"

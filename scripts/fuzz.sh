#!/usr/bin/env bash
# Runs the libFuzzer targets of a fuzzing build.
#   fuzz.sh run BUILD     each target for FUZZ_SECONDS (default 60) on its saved corpus
#                         (fuzz/corpus/<target>); new inputs go to BUILD/corpus/<target>, so the
#                         repository is not touched. Ends with a line of figures per target.
#   fuzz.sh replay BUILD  runs every saved input of each target once (libFuzzer -runs=0): the
#                         clang build's check that `make test` makes, in seconds
#   fuzz.sh merge BUILD   minimises the saved corpus with what the runs found (libFuzzer
#                         -merge=1): the seeds, then only inputs that reach new coverage.
# A crash or a failed property stops the run; its input is kept under BUILD/artifacts/.
set -euo pipefail

mode=${1:?run, replay or merge}
build=${2:?fuzzing build directory}
seconds=${FUZZ_SECONDS:-60}
cd "$(dirname "$0")/.."

summary=()
for target in "$build"/fuzz/*Fuzz; do
  name=$(basename "$target")
  saved=fuzz/corpus/$name
  found=$build/corpus/$name
  mkdir -p "$saved" "$found" "$build/artifacts"
  options=(-artifact_prefix="$build/artifacts/$name-")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  log=$build/$name.log
  case $mode in
    run)
      echo "== $name: ${seconds} s"
      # Inputs beyond 4 KB only slow the search down; the larger saved seeds (capacity, long
      # lines) still run whole in the test suite's replay.
      "$target" "${options[@]}" -max_len=4096 -max_total_time="$seconds" -print_final_stats=1 \
        "$found" "$saved" >"$log" 2>&1 || { tail -n 40 "$log"; echo "$name failed: see $log"; exit 1; }
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
      last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
      cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
      ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
      corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<<"$last")
      summary+=("$name: $runs runs in ${seconds} s, coverage $cov edges, $ft features, corpus $corp")
      ;;
    replay)
      "$target" "${options[@]}" -runs=0 "$saved" >"$log" 2>&1 \
        || { tail -n 40 "$log"; echo "$name failed: see $log"; exit 1; }
      echo "$name: $(ls "$saved" | wc -l) saved inputs replayed"
      ;;
    merge)
      # The hand-made seeds and regression inputs stay; of all other inputs, saved or found,
      # only as many are kept as reach the code they add to those (edges, not hit counts,
      # which keeps the saved corpus to a few dozen inputs per target).
      kept=$(mktemp -d)
      find "$saved" -maxdepth 1 -type f \( -name 'seed-*' -o -name 'regression-*' \) \
        -exec cp {} "$kept" \;
      "$target" "${options[@]}" -merge=1 -use_counters=0 "$kept" "$saved" "$found" >"$log" 2>&1 \
        || { tail -n 40 "$log"; rm -rf "$kept"; exit 1; }
      rm -rf "$saved"
      mv "$kept" "$saved"
      chmod 755 "$saved"
      echo "$name: $(ls "$saved" | wc -l) saved inputs, $(du -sh --apparent-size "$saved" | cut -f1)"
      ;;
    *) echo "unknown mode $mode" >&2; exit 2 ;;
  esac
done
[ ${#summary[@]} -eq 0 ] || printf '%s\n' "${summary[@]}"

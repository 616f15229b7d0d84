#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz/ for SECONDS each (default 60) from a seed corpus made of the
# shipped assets (and fuzz/seeds/), and keeps what crashes one in fuzz/found/READER/, where the test
# suite reads it again. Says what each found; exits 1 when anything crashed.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
found_any=0
for reader in scene template clip prefs replay raster; do
  corpus=build-fuzz/corpus/$reader
  found=fuzz/found/$reader
  mkdir -p "$corpus" "$found"
  case $reader in
    scene) seeds=(assets/scenes) ;;
    template) seeds=(assets/templates) ;;
    clip) mapfile -t seeds < <(find assets/clips -type d) ;;
    *) seeds=(fuzz/seeds/$reader) ;;
  esac
  before=$(ls "$found" | wc -l)
  log=build-fuzz/$reader.log
  # -seed fixes the run for a given corpus; -close_fd_mask keeps the game's own lines out.
  build-fuzz/fuzz-$reader -max_total_time="$seconds" -seed=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$found/" -close_fd_mask=1 -print_final_stats=1 "$corpus" "${seeds[@]}" \
    > "$log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  new=$(( $(ls "$found" | wc -l) - before ))
  if [ "$status" -ne 0 ] || [ "$new" -gt 0 ]; then
    found_any=1
    echo "fuzz: $reader: FOUND $new failing input(s) in $found/ after ${runs:-?} runs (see $log):"
    grep -m3 -E 'ERROR|SUMMARY|abort|==[0-9]+==' "$log" | sed 's/^/  /'
  else
    echo "fuzz: $reader: nothing found in ${runs:-?} runs over ${seconds} s (coverage ${cov:-?} edges, corpus $(ls "$corpus" | wc -l) inputs)"
  fi
done
exit $found_any

#!/usr/bin/env bash
# Loads every scene of an asset folder in the game and runs it briefly; prints each refusal or fault.
# usage: tools/check_scenes.sh [ASSETS_DIR] [BINARY]
set -uo pipefail
assets=${1:-assets}
bin=${2:-build/first-numbers}
home=$(mktemp -d)
prefs=$home/prefs.json
trap 'rm -rf "$home"' EXIT
status=0
for f in "$assets"/scenes/*.json; do
  name=$(basename "$f" .json)
  out=$("$bin" --headless --assets "$assets" --scene "$name" --frames 30 --prefs "$prefs" 2>&1 >/dev/null)
  rc=$?
  faults=$(grep -E '^scene: ' <<<"$out")
  if [ $rc -ne 0 ] || [ -n "$faults" ]; then
    echo "$name: FAILED (exit $rc)"; echo "$out" | sed 's/^/  /'; status=1
  else
    echo "$name: ok"
  fi
done
exit $status

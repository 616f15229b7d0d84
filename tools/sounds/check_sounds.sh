#!/usr/bin/env bash
# Checks the clips that tools/make_sounds.sh built: every clip the game
# loads is there, decodes, is mono at 22050 Hz, is short, and peaks at its
# level without clipping. Run from the repository root.
set -euo pipefail

dir=assets/sounds
effects="alkis bravo cokakillisin locked ding rise rise05 upmid rise03 coin coin2
  coin3 slide bell show warning balon fail yuru jump fall sihir knock exclamation"
spoken=" bravo cokakillisin exclamation "
failures=0

fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

# check FILE LEVEL MAX_SECONDS
check() {
  local file=$1 level=$2 longest=$3 stats rate channels length peak
  if [[ ! -s $file ]]; then
    fail "$file" "missing or empty"
    return
  fi
  if ! stats=$(sox "$file" -n stats 2>&1); then
    fail "$file" "does not decode: $stats"
    return
  fi
  rate=$(soxi -r "$file")
  channels=$(soxi -c "$file")
  length=$(soxi -D "$file")
  peak=$(awk '$1 == "Pk" && $2 == "lev" { print $4 }' <<< "$stats")
  [[ $(soxi -t "$file") == vorbis ]] || fail "$file" "not OGG Vorbis"
  [[ $rate == 22050 ]] || fail "$file" "rate $rate Hz, want 22050"
  [[ $channels == 1 ]] || fail "$file" "$channels channels, want mono"
  awk -v d="$length" -v m="$longest" 'BEGIN { exit !(d > 0.05 && d <= m) }' ||
    fail "$file" "lasts $length s, want 0.05 to $longest s"
  # within half a dB above the level (no clipping) and not far below it
  awk -v p="$peak" -v l="$level" 'BEGIN { exit !(p <= l + 0.5 && p >= l - 1.5) }' ||
    fail "$file" "peaks at $peak dBFS, want about $level"
}

for lang in tr en; do
  for n in $(seq 1 30); do
    check "$dir/$lang/$n.ogg" -1 2
  done
done
for name in $effects; do
  if [[ $spoken == *" $name "* ]]; then
    check "$dir/fx/$name.ogg" -1 3
  elif [[ $name == alkis ]]; then
    check "$dir/fx/$name.ogg" -3 4
  else
    check "$dir/fx/$name.ogg" -3 3
  fi
done

expected=$((2 * 30 + $(wc -w <<< "$effects")))
found=$(find "$dir" -name '*.ogg' | wc -l)
[[ $found == "$expected" ]] || fail "$dir" "holds $found clips, want $expected"

if ((failures)); then
  echo "$failures problems in $dir" >&2
  exit 1
fi
echo "all $expected clips in $dir look right"

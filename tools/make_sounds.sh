#!/usr/bin/env bash
# Builds every voice and sound effect of the game into assets/sounds/.
# Run from the repository root:  bash tools/make_sounds.sh
#
# Needs these Debian packages:  espeak-ng sox libsox-fmt-all
#   apt-get install espeak-ng sox libsox-fmt-all
#
# The build is reproducible: sox runs with -R, so the same tools give the
# same bytes on every run.
set -euo pipefail

if [[ ! -d tools/sounds ]]; then
  echo "make_sounds.sh: run me from the repository root (tools/sounds not found)" >&2
  exit 1
fi
for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null; then
    echo "make_sounds.sh: '$tool' missing; apt-get install espeak-ng sox libsox-fmt-all" >&2
    exit 1
  fi
done
if ! sox --help 2>/dev/null | grep -q 'AUDIO FILE FORMATS:.* vorbis'; then
  echo "make_sounds.sh: sox cannot write OGG Vorbis; apt-get install libsox-fmt-all" >&2
  exit 1
fi

OUT=assets/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source tools/sounds/lib.sh
source tools/sounds/voices.sh
source tools/sounds/effects.sh

# Start clean so a clip dropped from the recipes cannot linger.
mkdir -p "$OUT/tr" "$OUT/en" "$OUT/fx"
rm -f "$OUT"/tr/*.ogg "$OUT"/en/*.ogg "$OUT"/fx/*.ogg

make_numbers
make_spoken_fx
make_effects

echo "made $(find "$OUT" -name '*.ogg' | wc -l) clips in $OUT"

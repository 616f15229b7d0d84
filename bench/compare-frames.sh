#!/usr/bin/env bash
# compare-frames.sh BASE NEW: compares each PNG under BASE with the one at the same place under NEW
# (as bench/capture-frames.sh writes them), printing the count of differing pixels of each; where
# they differ it writes a diff picture (the differing pixels in red over a faded BASE) to the same
# place under DIFF (default NEW.diff). Exits 0 when every picture is identical, 1 otherwise.
set -u
if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "usage: compare-frames.sh BASE NEW (two folders of PNGs)" >&2
  exit 2
fi
base=${1%/} new=${2%/}
diff=${DIFF:-$new.diff}
command -v compare >/dev/null || { echo "compare-frames.sh: needs ImageMagick (compare, identify)" >&2; exit 2; }

same=0 differ=0
while IFS= read -r file; do
  if [ ! -f "$new/$file" ]; then
    printf '%-44s missing in %s\n' "$file" "$new"
    differ=$((differ + 1))
    continue
  fi
  sizes=$(identify -format '%wx%h\n' "$base/$file" "$new/$file" 2>/dev/null | sort -u | paste -sd' ')
  if [ "$(wc -w <<<"$sizes")" -ne 1 ]; then
    printf '%-44s sizes differ: %s\n' "$file" "$sizes"
    differ=$((differ + 1))
    continue
  fi
  mkdir -p "$diff/$(dirname "$file")"
  # compare writes the count on its error stream; 0 identical, 1 different, 2 not comparable.
  count=$(compare -metric AE "$base/$file" "$new/$file" "$diff/$file" 2>&1)
  status=$?
  if [ $status -eq 0 ] && [ "$count" = 0 ]; then
    rm -f "$diff/$file"
    same=$((same + 1))
    continue
  fi
  [ $status -gt 1 ] && count="not comparable: $count"
  printf '%-44s %s\n' "$file" "$count"
  differ=$((differ + 1))
done < <(cd "$base" && find . -name '*.png' | sed 's|^\./||' | sort)
while IFS= read -r file; do
  [ -f "$base/$file" ] || { printf '%-44s only in %s\n' "$file" "$new"; differ=$((differ + 1)); }
done < <(cd "$new" && find . -name '*.png' | sed 's|^\./||' | sort)
[ -d "$diff" ] && find "$diff" -type d -empty -delete
where=
[ -d "$diff" ] && where=" (diff pictures under $diff)"
echo "identical: $same, different: $differ$where"
[ $differ -eq 0 ]

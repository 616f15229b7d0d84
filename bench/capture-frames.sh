#!/usr/bin/env bash
# capture-frames.sh OUTDIR: the window's pictures at fixed frames, to compare two builds of the game
# with bench/compare-frames.sh. For each window size, the menu and every level left untouched, and
# every level in play (its autoplay, seed 7), writes OUTDIR/SIZE/SCENE-MODE/frame-NNNN.png (MODE
# "still" or "play") at frames 1, 30, 120 and 400; a level whose autoplay ends sooner has no later
# frames. Every run starts from empty stored values in Turkish and from one picture cache of the
# capture's own, filled first by one frame of each scene, so each case starts warm whatever runs
# before it. Runs one case after another in one window: about ten minutes for the whole set.
#
# Parts of it: SIZES="1280x720 1920x1080 1024x768", SCENES="menu 1 2 ... 12", MODES="still play",
# FRAMES=1,30,120,400, BUILD=build (the build folder: of this tree, unless a full path). With no
# DISPLAY it starts its own Xvfb of 1920x1080; a display given must hold the largest window.
set -u
if [ $# -ne 1 ]; then
  echo "usage: capture-frames.sh OUTDIR" >&2
  exit 2
fi
out=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build}
[[ $build = /* ]] || build=$root/$build
tool=$build/bench/window-frames
sizes=${SIZES:-1280x720 1920x1080 1024x768}
scenes=${SCENES:-menu 1 2 3 4 5 6 7 8 9 10 11 12}
modes=${MODES:-still play}
frames=${FRAMES:-1,30,120,400}
[ -x "$tool" ] || { echo "capture-frames.sh: no $tool; run make build first" >&2; exit 2; }

scratch=$(mktemp -d /tmp/fn-capture-frames.XXXXXX)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 139); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
    export DISPLAY=:$n
    echo "display: started Xvfb on :$n"
    break
  done
fi
screen=$(xwininfo -root 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
for size in $sizes; do
  if [ "${size%x*}" -gt "${screen%x*}" ] || [ "${size#*x}" -gt "${screen#*x}" ]; then
    echo "capture-frames.sh: the display ${DISPLAY:-} ($screen) cannot hold a $size window" >&2
    exit 2
  fi
done
export XDG_CACHE_HOME=$scratch/cache

for size in $sizes; do
  for scene in $scenes; do
    "$tool" "$scratch/warm" 1 -- --scene "$scene" --window "$size" --lang tr --seed 7 >/dev/null 2>&1
  done
done

failed=0
for size in $sizes; do
  for scene in $scenes; do
    for mode in $modes; do
      [ "$scene" = menu ] && [ "$mode" = play ] && continue # the menu has no autoplay
      dir=$out/$size/$scene-$mode
      rm -rf "$dir"
      mkdir -p "$dir"
      args=(--scene "$scene" --window "$size" --lang tr --seed 7)
      [ "$mode" = play ] && args+=(--autoplay)
      if ! "$tool" "$dir" "$frames" -- "${args[@]}" >"$dir/run.log" 2>&1; then
        echo "capture-frames.sh: $size $scene-$mode failed (see $dir/run.log)" >&2
        failed=1
      fi
      echo "$size $scene-$mode: $(cd "$dir" && ls ./*.png 2>/dev/null | wc -l) frames"
    done
  done
done
exit $failed

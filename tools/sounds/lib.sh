# shellcheck shell=bash
# Shared helpers for tools/make_sounds.sh (sourced; expects $work and $OUT).

RATE=22050        # every clip ships at this rate
SYNTH_RATE=88200  # effects are built at 4x, so waveform overtones do not
                  # fold back as audible aliases before the final resample
SPEECH_LEVEL=-1   # dBFS peak of spoken clips
SPEECH_SPEED=130  # words a minute: slow enough for small children
SPEECH_PITCH=50   # espeak's middle pitch; clips that need more pass -p
FX_LEVEL=-3       # dBFS peak of effects: headroom for the game's mixer
QUALITY=6         # Vorbis quality of effects; lower settings smear clicks audibly
SPEECH_QUALITY=3  # of spoken clips: a voice has no clicks to smear, and its
                  # clips come out a quarter smaller

# sox with fixed random seed; any clipping warning fails the build, since a
# clipped intermediate would be baked into the clip.
sx() {
  local err
  err=$(sox -R "$@" 2>&1 >/dev/null) || { echo "sox $*: $err" >&2; return 1; }
  if [[ $err == *clipped* ]]; then
    echo "sox $*: $err" >&2
    return 1
  fi
  [[ -z $err ]] || echo "sox $*: $err" >&2
}

# gen NAME CHANNELS SYNTH-AND-EFFECTS...  -> $work/NAME.wav
# With CHANNELS > 1 each synth tone gets its own channel; end with a remix.
gen() {
  local name=$1 channels=$2
  shift 2
  sx -r "$SYNTH_RATE" -c "$channels" -n "$work/$name.wav" "$@"
}

# layer NAME PART@SECONDS...  -> $work/NAME.wav, parts mixed at their offsets
layer() {
  local name=$1 part inputs=()
  shift
  for part in "$@"; do
    inputs+=("|sox -R $work/${part%@*}.wav -p pad ${part#*@}")
  done
  sx -m "${inputs[@]}" "$work/$name.wav"
}

# encode SRC DEST LEVEL [EFFECTS...]  -> mono OGG peaking at LEVEL dBFS, at
# the Vorbis quality $quality (speech) or else $QUALITY
# Vorbis overshoots the peak it is fed by up to a dB or so; each retry aims
# lower by the overshoot so the decoded clip keeps its headroom.
encode() {
  local src=$1 dest=$2 level=$3 aim=$3 peak
  shift 3
  for _ in 1 2 3 4; do
    sx "$src" -c 1 -r "$RATE" -C "${quality:-$QUALITY}" "$dest" "$@" norm "$aim"
    peak=$(sox "$dest" -n stats 2>&1 | awk '$1 == "Pk" && $2 == "lev" { print $4 }')
    aim=$(awk -v p="$peak" -v l="$level" -v a="$aim" 'BEGIN { if (p - l > 0.1) printf "%.2f", a - (p - l) }')
    [[ -n $aim ]] || return 0
  done
}

# finish NAME DEST LEVEL  -> $work/NAME.wav encoded into DEST
finish() {
  encode "$work/$1.wav" "${@:2}"
}

# speak DEST VOICE TEXT [ESPEAK-OPTIONS...] [-- SOX-EFFECTS...]
# TEXT may be espeak phonemes in [[...]] where the spelling stresses badly.
# Silence is trimmed at 0.1%: a higher threshold clips soft word endings.
speak() {
  # encode sees this quality (bash scopes locals dynamically)
  local dest=$1 voice=$2 text=$3 options=() quality=$SPEECH_QUALITY
  shift 3
  while (($#)) && [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  (($#)) && shift
  espeak-ng -v "$voice" -s "$SPEECH_SPEED" -p "$SPEECH_PITCH" "${options[@]}" -w "$work/speech.wav" "$text"
  encode "$work/speech.wav" "$dest" "$SPEECH_LEVEL" "$@" \
    silence 1 0.01 0.1% reverse silence 1 0.01 0.1% reverse
}

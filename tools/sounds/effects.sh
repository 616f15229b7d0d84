# shellcheck shell=bash
# Synthesised effects. Each recipe builds its parts in $work with gen and
# layer and ends in fx; volumes inside a recipe only balance its parts.

fx() { finish "$1" "$OUT/fx/$1.ogg" "$FX_LEVEL"; }

# secs MILLISECONDS: the time as sox wants it, e.g. 1050 -> 1.050
secs() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# ping NAME FREQ MILLISECONDS: a struck sine note that dies away
ping() {
  gen "$1" 1 synth "$(secs "$3")" sine "$2" fade l 0.004 "$(secs "$3")" "$(secs $(($3 - 4)))"
}

# tone NAME MILLISECONDS FREQ [FADE...]: a sine with a quiet octave above,
# round like a flute; FREQ may be a sweep such as 392:784
tone() {
  local name=$1 length=$2 freq=$3 octave
  shift 3
  if [[ $freq == *:* ]]; then
    octave="$((${freq%:*} * 2)):$((${freq#*:} * 2))"
  else
    octave=$((freq * 2))
  fi
  gen "$name" 2 synth "$(secs "$length")" sine "$freq" sine "$octave" remix 1v0.8,2v0.2 "$@"
}

applause() {
  local centres=(900 1100 1300 1500 1700 1900 2100 2300 1200 1600 2000 1400)
  local periods=(230 250 210 270 240 220 260 280 200 245 215 265)  # ms between claps
  local people=() i
  for i in "${!centres[@]}"; do
    # one clapper: a filtered noise burst repeated at their own pace
    gen "clap$i" 1 synth 0.04 whitenoise band "${centres[$i]}" 900 \
      vol 0.5 fade l 0.001 0.04 0.036 pad 0 "$(secs $((periods[i] - 40)))"
    sx "$work/clap$i.wav" "$work/person$i.wav" vol "0.$((6 + i % 4))" repeat 20 trim 0 3.6
    people+=("person$i@$(secs $((i * 70 % 100)))")
  done
  layer alkis_raw "${people[@]}"
  sx "$work/alkis_raw.wav" "$work/alkis.wav" highpass 300 lowpass 5500 \
    reverb 30 50 40 channels 1 fade h 0.15 3.5 1.3
  fx alkis
}

taps() {
  # locked: a small catch, then the piece seating with a soft thump
  gen catch 2 synth 0.015 sine 2800 whitenoise remix 1v0.5,2v0.3 highpass 1500 \
    fade l 0 0.015 0.014
  gen seat 2 synth 0.05 sine 1500 sine 190 remix 1v0.35,2v0.7 fade l 0.001 0.05 0.048
  gen seat_click 1 synth 0.01 whitenoise band 2500 1200 vol 0.4 fade l 0 0.01 0.009
  layer locked catch@0 seat@0.055 seat_click@0.055
  fx locked

  # knock: cup on cup, a hollow wooden tok with a small bounce
  gen tok 3 synth 0.09 sine 620 sine 1480 sine 210 remix 1v0.6,2v0.25,3v0.5 \
    fade l 0.001 0.09 0.085
  gen tok_click 1 synth 0.008 whitenoise band 1800 1000 vol 0.35 fade l 0 0.008 0.007
  gen bounce 1 synth 0.06 sine 650 vol 0.25 fade l 0.001 0.06 0.055
  layer knock tok@0 tok_click@0 bounce@0.085
  fx knock

  # balon: a bright burst with a dull body, gone within a tenth of a second
  gen pop_burst 1 synth 0.1 whitenoise vol 0.7 lowpass 6000 fade l 0.0005 0.1 0.095
  gen pop_body 1 synth 0.06 sine 160 vol 0.6 fade l 0.001 0.06 0.055
  layer balon pop_burst@0 pop_body@0
  fx balon

  # yuru: four soft steps, the two feet slightly different
  gen step_l 1 synth 0.07 brownnoise lowpass 800 highpass 60 fade l 0.003 0.07 0.065
  gen step_r 1 synth 0.07 brownnoise lowpass 600 highpass 60 fade l 0.003 0.07 0.065
  layer yuru step_l@0 step_r@0.28 step_l@0.56 step_r@0.84
  fx yuru
}

chimes() {
  # ding: a bright note with two overtones
  gen ding 3 synth 0.8 sine 1568 sine 3136 sine 4704 remix 1v0.7,2v0.2,3v0.06 \
    fade l 0.003 0.8 0.79
  fx ding

  # bell: bell partials (hum, fundamental, minor third, fifth, octave, and a
  # high shimmer) ringing in a little room
  gen bell 6 synth 1.8 sine 392 sine 784 sine 941 sine 1176 sine 1568 sine 2352 \
    remix 1v0.3,2v0.6,3v0.25,4v0.2,5v0.25,6v0.1 fade t 0.002 1.8 1.79 pad 0 0.3 \
    reverb 25 50 30 channels 1
  fx bell

  # coins: the familiar double blip up a fourth, at three heights; odd
  # overtones give the metal
  local coin low high
  for coin in coin:988:1319 coin2:1175:1568 coin3:784:1047; do
    IFS=: read -r coin low high <<< "$coin"
    gen blip_low 3 synth 0.07 sine "$low" sine $((low * 3)) sine $((low * 5)) \
      remix 1v0.6,2v0.25,3v0.15 fade t 0.002 0.07 0.005
    gen blip_high 3 synth 0.32 sine "$high" sine $((high * 3)) sine $((high * 5)) \
      remix 1v0.6,2v0.25,3v0.15 fade l 0.002 0.32 0.31
    layer "$coin" blip_low@0 blip_high@0.07
    fx "$coin"
  done

  # sihir: a quick sparkle up through C major, left to ring in a small hall
  local notes=(1047 1319 1568 2093 2637 3136) parts=() i
  for i in "${!notes[@]}"; do
    ping "spark$i" "${notes[$i]}" 300
    parts+=("spark$i@$(secs $((i * 50)))")
  done
  layer sihir_dry "${parts[@]}"
  sx "$work/sihir_dry.wav" "$work/sihir.wav" pad 0 0.6 reverb 70 50 80 channels 1
  fx sihir

  # show: a shimmering upward sweep that opens onto high twinkles
  gen sweep 3 synth 1.0 sine 300:1200 sine 450:1800 sine 600:2400 \
    remix 1v0.5,2v0.3,3v0.2 tremolo 16 50 fade h 0.4 1.0 0.3
  ping twinkle1 2093 350
  ping twinkle2 2637 350
  ping twinkle3 3136 400
  layer show_dry sweep@0 twinkle1@0.8 twinkle2@0.9 twinkle3@1.0
  sx "$work/show_dry.wav" "$work/show.wav" pad 0 0.4 reverb 60 50 70 channels 1
  fx show
}

rises() {
  # rise: a ringing C major arpeggio
  local notes=(523 659 784 1047) parts=() i
  for i in "${!notes[@]}"; do
    tone "arp$i" 300 "${notes[$i]}" fade l 0.005 0.3 0.29
    parts+=("arp$i@$(secs $((i * 80)))")
  done
  layer rise "${parts[@]}"
  fx rise

  # rise05: a smooth half-second glide up an octave
  tone rise05 500 392:784 fade h 0.03 0.5 0.12
  fx rise05

  # upmid: two notes up a fourth in the middle range
  tone up_low 160 392 fade h 0.01 0.16 0.05
  tone up_high 280 523 fade h 0.01 0.28 0.15
  layer upmid up_low@0 up_high@0.14
  fx upmid

  # rise03: a quick, higher chirp
  tone rise03 300 660:1320 fade h 0.02 0.3 0.08
  fx rise03

  # jump: a boing, a fast upward sweep with a springy flutter on it
  tone jump 420 180:720 tremolo 24 60 fade h 0.005 0.42 0.15
  fx jump
}

falls() {
  # fall: a whistle sliding down
  gen fall 1 synth 0.9 sine 1800:450 tremolo 8 15 fade h 0.03 0.9 0.15
  fx fall

  # slide: a soft swish, pink noise swelling and fading in the mid band
  gen slide 1 synth 0.4 pinknoise band 1500 1200 lowpass 4000 vol 0.5 \
    fade h 0.15 0.4 0.22
  fx slide

  # warning: a low, rounded "uh-oh"
  tone uh 180 330 lowpass 1500 fade h 0.02 0.18 0.06
  tone oh 360 262 lowpass 1500 fade h 0.02 0.36 0.2
  layer warning uh@0 oh@0.22
  fx warning

  # fail: sad trombone, three falling "wah"s and a long wobbling last one
  local steps=(311 294 277) parts=() i
  for i in "${!steps[@]}"; do
    gen "wah$i" 1 synth 0.34 sawtooth "${steps[$i]}" vol 0.5 lowpass 900 \
      fade h 0.07 0.34 0.14
    parts+=("wah$i@$(secs $((i * 360)))")
  done
  gen wah_last 1 synth 0.95 sawtooth 262 vol 0.5 lowpass 900 tremolo 5 35 \
    fade h 0.07 0.95 0.35
  layer fail "${parts[@]}" wah_last@1.08
  fx fail
}

make_effects() {
  applause
  taps
  chimes
  rises
  falls
}

# shellcheck shell=bash
# Spoken clips: numbers 1-30 in Turkish and English, and the spoken effects.

TR_VOICE=tr+f3
EN_VOICE=en-us+f3

# Turkish reads digits with the right stress except 11 and 12, which espeak
# stresses on "on"; they rise to the last syllable like 13-19 do.
# English teens get the stress on "-teen" so 13 and 30 sound apart.
declare -A TR_SAY=([11]="[[,onb'iR]]" [12]="[[,onic'i]]")
declare -A EN_SAY=(
  [13]="[[T,3:t'i:n]]" [14]="[[f,o@t'i:n]]" [15]="[[f,Ift'i:n]]"
  [16]="[[s,Ikst'i:n]]" [17]="[[s,Ev@nt'i:n]]" [18]="[[,eIt'i:n]]"
  [19]="[[n,aInt'i:n]]"
)

make_numbers() {
  local n
  for n in $(seq 1 30); do
    speak "$OUT/tr/$n.ogg" "$TR_VOICE" "${TR_SAY[$n]:-$n}"
    speak "$OUT/en/$n.ogg" "$EN_VOICE" "${EN_SAY[$n]:-$n}"
  done
}

make_spoken_fx() {
  speak "$OUT/fx/bravo.ogg" "$TR_VOICE" "Bravo!" -p 70 -s 140
  # "Çok akıllısın!": the -sın ending takes no stress, so akıllı keeps it on
  # -lı; espeak would stress the ending
  speak "$OUT/fx/cokakillisin.ogg" "$TR_VOICE" "[[tS'Ok ak@LL'@s@n]]!" -p 65
  # espeak lets "Oh!" only fall; the bend lifts its start into a surprised
  # rise and fall
  speak "$OUT/fx/exclamation.ogg" "$EN_VOICE" "Oh!" -p 70 -- gain -8 bend 0,+700,0.15
}

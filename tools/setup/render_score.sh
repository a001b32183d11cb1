#!/usr/bin/env bash
# render_score.sh track|effect SCORE.abc OUT.wav
# A track is cut at its last bar line, with the ring-out folded onto its start so that it loops without a gap, and
# brought to one loudness. An effect loses its silence and is brought to a soft peak, or to the one in its
# score's line "% peak -15 dB".
set -euo pipefail
export LC_ALL=C
kind=$1 score=$2 out=$3

SOUND_FONT=/usr/share/sounds/sf2/TimGM6mb.sf2
RATE=44100
TRACK_RMS_DB=-21
EFFECT_PEAK_DB=-9
EFFECT_RING=0.18

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the samples up to the end of the score's last note; for a track, up to the bar line after it.
# A score keeps one tempo and one metre.
score_samples() {
    mftext "$work/score.mid" | awk -v rate=$RATE -v kind="$kind" '
        { split($1, field, "="); time = field[2] }
        /division=/ { sub(/.*division=/, ""); division = $0 + 0 }
        /Tempo/ { sub(/.*=/, ""); quarter = $0 / 1e6 }
        /Time signature=/ { sub(/.*signature=/, ""); split($1, metre, "/") }
        /Note off/ { if (time + 0 > last) last = time + 0 }
        END {
            if (kind == "track") {
                bar = division * 4 * metre[1] / metre[2]
                last = (int((last - 8) / bar) + 1) * bar
            }
            printf "%.0f\n", last / division * quarter * rate
        }'
}

finish_track() {
    local samples gain
    samples=$(score_samples)
    sox -V1 "$work/raw.wav" "$work/tune.wav" pad 0 4 trim 0 "${samples}s"
    sox -V1 "$work/raw.wav" "$work/tail.wav" pad 0 4 trim "${samples}s" 3
    sox -V1 -m -v 1 "$work/tune.wav" -v 1 "$work/tail.wav" "$work/loop.wav"
    gain=$(sox "$work/loop.wav" -n stats 2>&1 | awk -v want=$TRACK_RMS_DB '/RMS lev dB/ { print want - $4 }')
    sox -V1 -R "$work/loop.wav" -b 16 -e signed "$work/out.wav" gain "$gain"
}

# Bells and cymbals would ring for seconds after their notes end.
finish_effect() {
    local peak
    peak=$(awk '/^% peak / { print $3 }' "$score")
    sox -V1 -R "$work/raw.wav" -b 16 -e signed "$work/out.wav" pad 0 1 trim 0 "$(score_samples)s+$EFFECT_RING" \
        fade h 0 -0 $EFFECT_RING gain -n "${peak:-$EFFECT_PEAK_DB}" silence 1 1s 0.1% \
        reverse silence 1 1s 0.05% fade t 0.02 reverse
}

# abc2midi reports a faulty score but exits with success.
report=$(abc2midi "$score" -o "$work/score.mid")
if grep -E 'Error|Warning' <<<"$report" >&2; then
    echo "$score is faulty" >&2
    exit 1
fi
[[ $kind == track ]] && reverb=1 || reverb=0
fluidsynth -niq -g 0.3 -r $RATE -R $reverb -o synth.reverb.room-size=0.55 -C 0 -O float \
    -F "$work/raw.wav" "$SOUND_FONT" "$work/score.mid" >/dev/null
"finish_$kind"
mkdir -p "$(dirname "$out")"
mv "$work/out.wav" "$out"

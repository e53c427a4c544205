# Four kinds of bird, near and far, over a stir of leaves.
seconds=28
emphasis=-2
room=(reverb 55 40 100 100 25 -4)

# chirp START OFFSET PEAK_DB SECONDS HERTZ[/HERTZ] [SOX_EFFECT...]
chirp() {
    local slope
    slope=$(calculate "$4 * 0.4")
    tone "$(calculate "$1 + $2")" "$3" "$4" sine "${@:5}" fade h "$slope" -0 "$slope"
}

# Each song takes START PEAK_DB.
warble() {
    chirp "$1" 0 "$2" 0.16 1900/2500
    chirp "$1" 0.2 "$2" 0.09 2900/2300
    chirp "$1" 0.33 "$2" 0.2 2100/2250 tremolo 38 60
    chirp "$1" 0.6 "$2" 0.08 2600/3400
    chirp "$1" 0.72 "$2" 0.18 3100/2200
}

seesaw() {
    local offset
    for offset in 0 0.36 0.72; do
        chirp "$1" "$offset" "$2" 0.09 4500/4100
        chirp "$1" "$offset + 0.13" "$2" 0.14 3200/3050
    done
}

trill() {
    local note
    for note in {0..9}; do
        chirp "$1" "$note * 0.07" $(($2 - note)) 0.05 $((4800 - note * 110))/$((3500 - note * 90))
    done
}

dove() {
    chirp "$1" 0 "$2" 0.25 480/540
    chirp "$1" 0.35 "$2" 0.5 560/490 tremolo 22 30
    chirp "$1" 1.05 "$2" 0.3 500/470
}

bed -17 pink bandpass 900 0.4q lowpass 4000
noise 5 -19 8 pink bandpass 3000 0.7q fade h 4 -0 4
noise 18 -20 9 pink bandpass 2500 0.7q fade h 4 -0 5

warble 0.9 -2
seesaw 3.8 -11
trill 6.7 -6
dove 8.6 -14
warble 11.2 -12
chirp 13.4 0 -8 0.07 3300/4600
chirp 13.4 0.25 -9 0.07 3400/4700
seesaw 15.6 -5
warble 18.9 -5
trill 20.7 -13
dove 22.9 -16
seesaw 25.4 -16

# A low fire: the breath of the flames, crackling twigs and a log that pops now and then.
seconds=24
emphasis=-1
room=(reverb 20 70 25)

# crackle START PEAK_DB HERTZ
crackle() {
    noise "$1" "$2" 0.03 white bandpass "$3" 1.2q lowpass 7000 fade l 0.0005 -0 0.029
}

# pop START HERTZ
pop() {
    noise "$1" 0 0.09 pink bandpass "$2" 2.5q fade l 0.001 -0 0.089
    crackle "$(calculate "$1 + 0.06")" -8 2600
    crackle "$(calculate "$1 + 0.15")" -13 3400
}

bed -10 brown lowpass 380 tremolo 0.25 25 tremolo 5.5 20
bed -29 pink bandpass 2400 0.5q tremolo 0.375 40 tremolo 11 30

RANDOM=7
for ((millisecond = 40; millisecond < seconds * 1000; millisecond += 15 + wait * wait)); do
    wait=$((RANDOM % 23))
    crackle "$(printf '%d.%03d' $((millisecond / 1000)) $((millisecond % 1000)))" \
        $((-4 - RANDOM % 18)) $((1300 + RANDOM % 3400))
done

pop 2.7 900
pop 8.1 1250
pop 13.9 760
pop 15.2 1400
pop 20.6 1050

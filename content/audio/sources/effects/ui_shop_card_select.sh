# A bargain is struck: small coins and a plucked chord.
seconds=0.85
emphasis=-2
room=(reverb 25 60 30)

coin() {
    tone "$1" -6 0.5 sine "$2" fade l 0.001 -0 0.499
    tone "$1" -16 0.25 sine $(($2 * 23 / 10)) fade l 0.001 -0 0.249
}

coin 0 1976
coin 0.07 2637
coin 0.17 2349
coin 0.23 3136
phrase 0 0

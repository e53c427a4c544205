# A card is picked: a tap and one bright chord.
seconds=0.7
emphasis=-2
room=(reverb 25 60 30)

noise 0 -7 0.04 pink bandpass 1700 1q fade l 0.001 -0 0.039
phrase 0 0

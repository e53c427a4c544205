# Red settles out of the air: a shimmer that falls and lands.
seconds=1.0
emphasis=-3
room=(reverb 55 50 70)

noise 0 -18 0.35 pink bandpass 4200 2q fade h 0.28 -0 0.07
phrase 0 0
tone 0.3 -6 0.16 sine 300/196 fade l 0.002 -0 0.158

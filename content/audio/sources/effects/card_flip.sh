# A card turns over: a flick of air, then its edge on the board. Several may turn at once.
seconds=0.22
emphasis=-4

noise 0 -3 0.12 pink bandpass 2200 0.8q lowpass 6000 fade h 0.07 -0 0.05
noise 0.1 0 0.06 pink bandpass 1100 1q fade l 0.001 -0 0.059
tone 0.1 -9 0.08 sine 330/240 fade l 0.001 -0 0.079

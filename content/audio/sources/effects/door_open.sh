# A latch lifts, a hinge creaks and the door swings wide.
seconds=1.15
emphasis=-2
room=(reverb 25 60 30)

noise 0 -6 0.05 white bandpass 1900 5q fade l 0.001 -0 0.049
noise 0.09 -4 0.08 white bandpass 1250 5q fade l 0.001 -0 0.079
tone 0.09 -6 0.14 sine 260/190 fade l 0.001 -0 0.139
tone 0.22 -1 0.55 sawtooth 38/105 bandpass 780 5q lowpass 2400 fade h 0.15 -0 0.2
tone 0.22 -7 0.55 sawtooth 38/105 bandpass 1500 8q lowpass 3000 fade h 0.3 -0 0.2
noise 0.45 -13 0.55 pink bandpass 500 0.8q fade h 0.25 -0 0.3

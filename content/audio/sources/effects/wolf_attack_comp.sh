# The Wolf's blow: a growl, a swipe, a thud and the page tearing.
seconds=2.4
emphasis=1
room=(reverb 55 50 70)

tone 0 -5 0.7 sawtooth 62/96 tremolo 27 75 bandpass 420 1.5q lowpass 1600 fade h 0.2 -0 0.2
noise 0 -10 0.7 pink bandpass 700 2q tremolo 31 90 fade h 0.3 -0 0.2
noise 0.45 -4 0.3 pink bandpass 1700 0.8q fade h 0.24 -0 0.06
tone 0.72 0 0.7 sine 150/50 fade l 0.002 -0 0.698
noise 0.74 -7 0.4 pink bandpass 2600 0.9q tremolo 58 90 tremolo 13 50 fade h 0.01 -0 0.3
phrase 0.72 -2

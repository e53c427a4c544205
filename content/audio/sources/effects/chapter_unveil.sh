# The curtain rises on a chapter: a sweep of the harp and a lingering chord.
seconds=3.4
room=(reverb 55 50 70)

noise 0 -20 0.9 pink bandpass 1500 0.7q fade h 0.4 -0 0.5
phrase 0 0

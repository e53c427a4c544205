# A card slides up to be read.
seconds=0.7
emphasis=-3
room=(reverb 25 60 30)

noise 0 -7 0.2 pink bandpass 1900 0.8q lowpass 6000 fade h 0.13 -0 0.07
phrase 0.08 0

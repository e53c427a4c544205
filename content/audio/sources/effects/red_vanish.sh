# Red is whisked away: a puff and a shimmer that rises.
seconds=0.9
emphasis=-3
room=(reverb 55 50 70)

noise 0 -10 0.35 pink bandpass 1600 1q fade h 0.03 -0 0.32
phrase 0 0

# A paper figure pops up.
seconds=0.24
emphasis=-1
room=(reverb 25 60 30)

tone 0 0 0.13 sine 330/784 fade h 0.01 -0 0.09
noise 0 -16 0.06 pink bandpass 1800 1q fade h 0.01 -0 0.05

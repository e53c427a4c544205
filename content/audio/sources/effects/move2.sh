# The pawn's right foot on card.
seconds=0.16
emphasis=-1

tone 0 0 0.15 sine 300/205 fade l 0.002 -0 0.135
noise 0 -5 0.07 pink bandpass 950 1.2q fade l 0.002 -0 0.068
noise 0.035 -20 0.08 pink bandpass 1900 1q fade h 0.02 -0 0.06

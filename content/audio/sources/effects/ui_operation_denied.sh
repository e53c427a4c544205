# No: two low, muffled nudges.
seconds=0.36

tone 0 0 0.11 square 247 lowpass 1000 fade h 0.008 -0 0.07
tone 0.14 0 0.18 square 208 lowpass 900 fade h 0.008 -0 0.13

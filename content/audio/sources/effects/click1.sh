# A wooden button.
seconds=0.16
emphasis=-1

tone 0 0 0.15 sine 880/700 fade l 0.001 -0 0.14
tone 0 -10 0.04 sine 2100 fade l 0.001 -0 0.039
noise 0 -12 0.02 pink bandpass 2500 1q fade l 0.001 -0 0.019

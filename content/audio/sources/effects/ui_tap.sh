# A fingertip on paper.
seconds=0.12
emphasis=-3

tone 0 0 0.11 sine 560/450 fade l 0.001 -0 0.1
noise 0 -6 0.03 pink bandpass 1500 1q fade l 0.001 -0 0.029

# A page is lifted, flutters over and settles.
seconds=0.42
emphasis=-1

noise 0 -7 0.14 pink bandpass 3200 0.9q lowpass 7000 tremolo 45 55 fade h 0.05 -0 0.08
noise 0.08 0 0.24 pink bandpass 1500 0.7q lowpass 6000 tremolo 24 35 fade h 0.12 -0 0.12
noise 0.27 -5 0.12 pink bandpass 700 1q fade l 0.004 -0 0.116

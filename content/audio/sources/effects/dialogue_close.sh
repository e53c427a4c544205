# The book is shut softly on a conversation.
seconds=0.9
emphasis=-3
room=(reverb 25 60 30)

noise 0 -12 0.16 pink bandpass 900 0.8q fade h 0.12 -0 0.04
tone 0.14 -3 0.2 sine 210/130 fade l 0.002 -0 0.198
phrase 0.14 0

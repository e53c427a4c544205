# Yes: a rising fourth on the music box.
seconds=0.8
emphasis=-2
room=(reverb 25 60 30)

phrase 0 0

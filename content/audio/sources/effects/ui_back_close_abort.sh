# Two plucked notes step back down.
seconds=0.5
emphasis=-2

phrase 0 0

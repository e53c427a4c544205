# The music box plays the theme in the minor and runs down.
seconds=4.2
room=(reverb 55 50 70)

phrase 0 0

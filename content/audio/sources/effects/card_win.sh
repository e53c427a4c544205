# A confrontation is won: the first notes of the theme, rising.
seconds=1.7
room=(reverb 55 50 70)

phrase 0 0

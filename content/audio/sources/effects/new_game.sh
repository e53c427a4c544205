# Once upon a time: the theme sets out.
seconds=2.6
room=(reverb 55 50 70)

phrase 0 0

# A confrontation is lost: the bassoon sags by half steps.
seconds=1.7
room=(reverb 25 60 30)

phrase 0 0

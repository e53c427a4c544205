# Low wind that swells in gusts, some of them whistling through the branches.
seconds=30

# gust START PEAK_DB SECONDS HERTZ: the higher bands come later and leave sooner, as the air speeds up.
gust() {
    local half=$(($3 / 2))
    noise "$1" "$2" "$3" pink bandpass "$4" 1.2q fade h "$half" -0 "$half"
    noise $(($1 + 1)) $(($2 - 6)) $(($3 - 2)) pink bandpass $(($4 * 2)) 2q \
        fade h $((half - 1)) -0 $((half - 1))
}

# whistle START PEAK_DB HERTZ: rises by a third and sinks again.
whistle() {
    noise "$1" "$2" 6 white bandpass "$3" 18q bandpass "$3" 18q \
        bend 0.2,350,2.6 0.1,-450,2.8 fade h 3 -0 3
}

bed -5 pink bandpass 260 0.7q lowpass 1500
gust 1 -2 10 420
gust 9 -5 8 560
gust 15 0 12 480
gust 25 -5 8 360
whistle 3 -9 620
whistle 18 -7 740

# One second of 440 Hz, mono at 22050 Hz, in MPEG layer III: "tone" has the tag and the header frame that an encoder
# writes, which tells the number of frames; "bare" is nothing but its frames. "long" is a loop of four minutes in Ogg
# Vorbis, mono at 8000 Hz: the same tone for a second, then silence.
set(sounds ${PROJECT_BINARY_DIR}/fixtures/sound)
file(MAKE_DIRECTORY ${sounds})
set(tone -f lavfi -i sine=frequency=440:duration=1:sample_rate=22050 -ac 1 -c:a libmp3lame -b:a 32k)
set(long -f lavfi -i sine=frequency=440:duration=1:sample_rate=8000 -af apad=whole_dur=240 -c:a libvorbis -q:a 0)
add_custom_command(OUTPUT ${sounds}/tone.mp3 ${sounds}/bare.mp3 ${sounds}/long.ogg
    COMMAND ${encode} ${tone} ${sounds}/tone.mp3
    COMMAND ${encode} ${tone} -write_xing 0 -id3v2_version 0 ${sounds}/bare.mp3
    COMMAND ${encode} ${long} ${sounds}/long.ogg
    COMMENT "Encoding the test sounds" VERBATIM)
add_custom_target(lumenfold_test_sounds DEPENDS ${sounds}/tone.mp3 ${sounds}/bare.mp3 ${sounds}/long.ogg)
add_dependencies(lumenfold-tests lumenfold_test_sounds)

# Two seconds of 20 x 16 pixels at 10 frames a second. The top half of frame n is grey 10 n, the bottom half is red.
# "tones" has two audio tracks, of 440 Hz and of 1000 Hz; "silent" has none.
find_program(FFMPEG ffmpeg REQUIRED)

set(clips ${PROJECT_BINARY_DIR}/fixtures/video)
file(MAKE_DIRECTORY ${clips})
set(grey "'if(lt(Y,8),10*N,0)'")
set(encode ${FFMPEG} -nostdin -loglevel error -y)
add_custom_command(OUTPUT ${clips}/tones.mp4 ${clips}/silent.mp4
    COMMAND ${encode}
        -f lavfi -i "color=size=20x16:rate=10:duration=2,format=gbrp,geq=r='if(lt(Y,8),10*N,255)':g=${grey}:b=${grey}"
        -f lavfi -i sine=frequency=440:duration=2 -f lavfi -i sine=frequency=1000:duration=2:sample_rate=48000
        -map 0 -map 1 -map 2 -c:v mpeg4 -q:v 1 -g 6 -bf 2 -c:a aac -movflags +faststart ${clips}/tones.mp4
    COMMAND ${encode} -i ${clips}/tones.mp4 -an -c:v copy ${clips}/silent.mp4
    COMMENT "Encoding the test clips" VERBATIM)
add_custom_target(lumenfold_test_clips DEPENDS ${clips}/tones.mp4 ${clips}/silent.mp4)
add_dependencies(lumenfold-tests lumenfold_test_clips)

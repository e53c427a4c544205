# Content that is made rather than committed. The game sees this folder and content/ as one.
set(GENERATED_CONTENT ${PROJECT_BINARY_DIR}/content)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art ${PROJECT_SOURCE_DIR}/content/art)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
list(FILTER drawings EXCLUDE REGEX "(^|/)common/")

set(pictures)
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing PARENT_PATH folder)
    cmake_path(REPLACE_EXTENSION drawing .png OUTPUT_VARIABLE picture)
    set(picture ${GENERATED_CONTENT}/art/${picture})
    file(GLOB shared_pieces ${art}/${folder}/common/*.svg)
    file(MAKE_DIRECTORY ${GENERATED_CONTENT}/art/${folder})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --output ${picture} ${art}/${drawing}
        DEPENDS ${art}/${drawing} ${shared_pieces}
        COMMENT "Rasterizing ${drawing}" VERBATIM)
    list(APPEND pictures ${picture})
endforeach()

add_custom_target(lumenfold_content ALL DEPENDS ${pictures})

# The fonts that tools/setup installs.
file(GLOB fetched_fonts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/build/fonts/*/*.woff)
find_path(DYSLEXIC_FONTS OpenDyslexic-Regular.otf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/opendyslexic opendyslexic OTF)
if(NOT fetched_fonts OR NOT DYSLEXIC_FONTS)
    message(FATAL_ERROR "Fonts are missing: run tools/setup, which ./play and ./test do for you.")
endif()
file(GLOB dyslexic_fonts ${DYSLEXIC_FONTS}/OpenDyslexic-*.otf)
file(COPY ${fetched_fonts} ${dyslexic_fonts} DESTINATION ${GENERATED_CONTENT}/fonts)

# An executable in the build folder finds content/ through this link; an installed one finds both merged.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/source-content SYMBOLIC)

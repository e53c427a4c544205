# The installed game finds its content in ../share/lumenfold, wherever the prefix is moved to.
install(TARGETS lumenfold)
install(DIRECTORY content/ ${GENERATED_CONTENT}/ DESTINATION share/lumenfold
    PATTERN *.svg EXCLUDE PATTERN *.md EXCLUDE PATTERN common EXCLUDE PATTERN sources EXCLUDE)

install(FILES cmake/lumenfold.desktop DESTINATION share/applications)
install(FILES content/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lumenfold.svg)
install(FILES ${GENERATED_CONTENT}/art/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME lumenfold.png)

set(licences share/doc/lumenfold/licences)
foreach(family lora alegreya-sans alegreya-sans-sc)
    install(FILES build/fonts/${family}/LICENSE DESTINATION ${licences} RENAME ${family}.txt)
endforeach()
install(FILES /usr/share/doc/fonts-opendyslexic/copyright DESTINATION ${licences} RENAME opendyslexic.txt OPTIONAL)

# The game finds `data` and `baked` beside itself, so the three share a folder, and the command is a link into it.
set(game_folder lib/henfall)
install(TARGETS henfall DESTINATION ${game_folder})
install(DIRECTORY data ${PROJECT_BINARY_DIR}/baked DESTINATION ${game_folder})

set(command_link ${PROJECT_BINARY_DIR}/launcher/henfall)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/henfall ${command_link} SYMBOLIC)
install(FILES ${command_link} DESTINATION bin)

install(FILES packaging/henfall.desktop DESTINATION share/applications)
install(FILES packaging/henfall.png DESTINATION share/icons/hicolor/256x256/apps)

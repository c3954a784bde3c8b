# The four music tracks, copied next to the game in the build folder.

# The music is looked for in the working directory, so the tracks go next to
# the game, where scripts/play.sh runs it. A track the player has replaced
# there with a newer file of the same name is left alone.
set(RUK_TRACKS Phantom.sn2 Pcorn.sn2 gb.sn2 y.sn2)
set(RUK_TRACK_COPIES)
foreach(track IN LISTS RUK_TRACKS)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${track}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/music/${track}
                ${PROJECT_BINARY_DIR}/${track}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/${track}
        COMMENT "Copying ${track}")
    list(APPEND RUK_TRACK_COPIES ${PROJECT_BINARY_DIR}/${track})
endforeach()
add_custom_target(ruk_music ALL DEPENDS ${RUK_TRACK_COPIES})

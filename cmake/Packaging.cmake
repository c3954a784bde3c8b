# What "cmake --install" puts where, the menu entry, and the Debian package made of it.
# Needs the game's targets and RUK_TRACKS from Music.cmake.

set(RUK_APP_ID cz.ruk.Ruk)
# The menu starts the game through a small step that gives it a data folder of
# its own; typed as "ruk" it runs where it is started, as it always did.
set(RUK_BINARY ${CMAKE_INSTALL_FULL_BINDIR}/ruk)
set(RUK_MUSIC_DIR ${CMAKE_INSTALL_FULL_DATADIR}/${RUK_APP_ID}/music)
set(RUK_MENU_START ${CMAKE_INSTALL_FULL_LIBEXECDIR}/ruk/menu-start)
configure_file(${PROJECT_SOURCE_DIR}/packaging/ruk-menu-start.in
    ${PROJECT_BINARY_DIR}/packaging/menu-start @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${RUK_APP_ID}.desktop.in
    ${PROJECT_BINARY_DIR}/packaging/${RUK_APP_ID}.desktop @ONLY)

install(TARGETS ruk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ruk-multimedia LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/ruk)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/menu-start
    DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/ruk)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${RUK_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${RUK_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/ruk.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${RUK_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/ruk-48.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME ${RUK_APP_ID}.png)
list(TRANSFORM RUK_TRACKS PREPEND ${PROJECT_SOURCE_DIR}/assets/music/ OUTPUT_VARIABLE RUK_TRACK_SOURCES)
install(FILES ${RUK_TRACK_SOURCES} DESTINATION ${CMAKE_INSTALL_DATADIR}/${RUK_APP_ID}/music)

# "cpack" in the build folder makes a Debian package of the same install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruk)
set(CPACK_PACKAGE_VENDOR "The RUK developers")
set(CPACK_PACKAGE_CONTACT "The RUK developers <ruk@ruk.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Logic game: invert rows, columns and diagonals of X and O")
# scripts/package.sh configures with the prefix /usr, which the paths in the
# menu entry and its start step are made for.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt and GStreamer libraries come from the binaries' own links; what they
# load at run time (the sound plugins, the fonts it was designed for, Qt's SVG
# image plugin that draws the pictures on screens of uncommon pixel ratios) is
# named here. The music module builds GStreamer's playbin, which is in
# plugins-base with the Ogg Vorbis decoder the four tracks need; plugins-good
# holds the sound outputs (PulseAudio and the automatic choice among them) and
# the WAV and MP3 readers, so without it nothing is heard.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation2, libqt6svg6")
# MIDI and tracker music (MOD, S3M, XM, IT) under the track names: -bad holds
# GStreamer's MIDI parser, FluidSynth and OpenMPT. MIDI needs a General MIDI
# sound font; TimGM6mb is 6 MB and what FluidSynth asks for by default.
# Qt's own texts (a text box's menu, a message box's buttons) in Czech come from Qt's catalogues.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, gstreamer1.0-plugins-bad, timgm6mb-soundfont | sf2-soundfont-gm")
include(CPack)

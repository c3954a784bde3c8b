# What "cmake --install" puts where, the menu entry, the manual page, the documents Debian
# asks of a package, and the Debian package made of it.
# Needs the game's targets and RUK_TRACKS from Music.cmake.

set(RUK_APP_ID cz.ruk.Ruk)
# Debian keeps games apart from other programs, in /usr/games, which a root
# shell's PATH leaves out; players start the game from the menu or type it.
set(RUK_GAMES_DIR games)
# The menu starts the game through a small step that gives it a data folder of
# its own; typed as "ruk" it runs where it is started, as it always did.
set(RUK_BINARY ${CMAKE_INSTALL_PREFIX}/${RUK_GAMES_DIR}/ruk)
set(RUK_MUSIC_DIR ${CMAKE_INSTALL_FULL_DATADIR}/${RUK_APP_ID}/music)
set(RUK_MENU_START ${CMAKE_INSTALL_FULL_LIBEXECDIR}/ruk/menu-start)
# The game loads its music module by this full path (src/desktop), wherever the game itself lies.
set(RUK_SOUND_MODULE ${CMAKE_INSTALL_FULL_LIBDIR}/ruk/ruk-multimedia.so)
set(RUK_DESKTOP_ENTRY ${CMAKE_INSTALL_FULL_DATADIR}/applications/${RUK_APP_ID}.desktop)
set(RUK_COPYRIGHT_FILE ${CMAKE_INSTALL_FULL_DOCDIR}/copyright)
set(RUK_MAINTAINER "The RUK developers <ruk@ruk.cz>")
set(RUK_METAINFO ${PROJECT_SOURCE_DIR}/packaging/${RUK_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/ruk-menu-start.in
    ${PROJECT_BINARY_DIR}/packaging/menu-start @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${RUK_APP_ID}.desktop.in
    ${PROJECT_BINARY_DIR}/packaging/${RUK_APP_ID}.desktop @ONLY)

# A package holds the library versions of the release it was built on, so it is for that release
# alone: "+deb12" or "+deb13" in its version and file name says which, and sorts a Debian 13
# build above a Debian 12 one on a system upgraded from the one to the other.
set(RUK_PACKAGE_VERSION ${PROJECT_VERSION})
set(RUK_DISTRIBUTION unstable)
file(STRINGS /etc/os-release RUK_OS_DEBIAN REGEX "^ID=\"?debian\"?$")
file(STRINGS /etc/os-release RUK_OS_VERSION REGEX "^VERSION_ID=")
file(STRINGS /etc/os-release RUK_OS_CODENAME REGEX "^VERSION_CODENAME=")
if(RUK_OS_DEBIAN AND RUK_OS_VERSION MATCHES "([0-9]+)")
    set(RUK_PACKAGE_VERSION ${PROJECT_VERSION}+deb${CMAKE_MATCH_1})
    if(RUK_OS_CODENAME MATCHES "=\"?([a-z]+)")
        set(RUK_DISTRIBUTION ${CMAKE_MATCH_1})
    endif()
endif()

# The package's long description and its changelog are read from the AppStream text, which
# says the same to software centres: one place to write them.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RUK_METAINFO})
file(READ ${RUK_METAINFO} RUK_METAINFO_TEXT)
# A list would split the text at its semicolons; XML cannot hold this control character.
string(ASCII 31 RUK_SEMICOLON)
string(REPLACE ";" "${RUK_SEMICOLON}" RUK_METAINFO_TEXT "${RUK_METAINFO_TEXT}")

# The English paragraphs (those without xml:lang) of a piece of AppStream text as a list, each
# on one line. A paragraph with markup inside would be lost here, so it stops the configure.
function(ruk_english_paragraphs xml out)
    string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${xml}")
    string(REGEX MATCHALL "<p>" opened "${xml}")
    list(LENGTH paragraphs found)
    list(LENGTH opened expected)
    if(NOT found EQUAL expected)
        message(FATAL_ERROR "${RUK_METAINFO}: a paragraph holds markup the package description cannot carry")
    endif()
    list(TRANSFORM paragraphs REPLACE "^<p>[ \t\r\n]*(.*[^ \t\r\n])[ \t\r\n]*</p>$" "\\1")
    list(TRANSFORM paragraphs REPLACE "[ \t\r\n]+" " ")
    set(${out} "${paragraphs}" PARENT_SCOPE)
endfunction()

# A paragraph broken into lines of at most 72 bytes, the first prefixed with first and the rest
# with indent; the XML escapes undone and the semicolons back.
function(ruk_wrap paragraph first indent out)
    string(REPLACE " " ";" words "${paragraph}")
    set(text "")
    set(line "${first}")
    set(empty TRUE)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(empty)
            string(APPEND line "${word}")
            set(empty FALSE)
        elseif(length GREATER 72)
            string(APPEND text "${line}\n")
            set(line "${indent}${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND text "${line}")
    string(REPLACE "${RUK_SEMICOLON}" ";" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The component's own description comes before its releases.
string(FIND "${RUK_METAINFO_TEXT}" "<releases>" RUK_RELEASES_AT)
string(SUBSTRING "${RUK_METAINFO_TEXT}" 0 ${RUK_RELEASES_AT} RUK_COMPONENT_TEXT)
string(SUBSTRING "${RUK_METAINFO_TEXT}" ${RUK_RELEASES_AT} -1 RUK_RELEASES_TEXT)
ruk_english_paragraphs("${RUK_COMPONENT_TEXT}" RUK_DESCRIPTION_PARAGRAPHS)
set(RUK_DESCRIPTION "")
foreach(paragraph IN LISTS RUK_DESCRIPTION_PARAGRAPHS)
    ruk_wrap("${paragraph}" "" "" lines)
    if(RUK_DESCRIPTION)
        string(APPEND RUK_DESCRIPTION "\n\n")
    endif()
    string(APPEND RUK_DESCRIPTION "${lines}")
endforeach()

# A native package's changelog in Debian's format, one entry per AppStream release, newest
# first as AppStream lists them. The newest is this version, under the package's version.
string(REPLACE "</release>" ";" RUK_RELEASES "${RUK_RELEASES_TEXT}")
list(FILTER RUK_RELEASES INCLUDE REGEX "<release ")
set(RUK_CHANGELOG "")
foreach(release IN LISTS RUK_RELEASES)
    string(REGEX MATCH "<release [^>]*version=\"([^\"]+)\"" found "${release}")
    set(version ${CMAKE_MATCH_1})
    string(REGEX MATCH "<release [^>]*date=\"([^\"]+)\"" found "${release}")
    set(date ${CMAKE_MATCH_1})
    if(NOT version OR NOT date)
        message(FATAL_ERROR "${RUK_METAINFO}: a release without its version or date")
    endif()
    if(NOT RUK_CHANGELOG)
        if(NOT version STREQUAL PROJECT_VERSION)
            message(FATAL_ERROR "${RUK_METAINFO}: the newest release is ${version}, "
                "the project ${PROJECT_VERSION}: list this release first")
        endif()
        set(version ${RUK_PACKAGE_VERSION})
    endif()
    execute_process(COMMAND date --utc --rfc-email --date=${date}
        OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    ruk_english_paragraphs("${release}" notes)
    if(NOT notes)
        set(notes "RUK ${version}.")
    endif()
    string(APPEND RUK_CHANGELOG "ruk (${version}) ${RUK_DISTRIBUTION}; urgency=medium\n\n")
    foreach(note IN LISTS notes)
        ruk_wrap("${note}" "  * " "    " lines)
        string(APPEND RUK_CHANGELOG "${lines}\n")
    endforeach()
    string(APPEND RUK_CHANGELOG "\n -- ${RUK_MAINTAINER}  ${when}\n\n")
endforeach()
string(REGEX REPLACE "\n\n$" "\n" RUK_CHANGELOG "${RUK_CHANGELOG}")
# Written only when it changes, so that a configure alone compresses nothing again.
set(RUK_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/packaging/changelog)
if(EXISTS ${RUK_CHANGELOG_FILE})
    file(READ ${RUK_CHANGELOG_FILE} RUK_CHANGELOG_WRITTEN)
endif()
if(NOT RUK_CHANGELOG_WRITTEN STREQUAL RUK_CHANGELOG)
    file(WRITE ${RUK_CHANGELOG_FILE} "${RUK_CHANGELOG}")
endif()

# The manual pages name the installed paths.
configure_file(${PROJECT_SOURCE_DIR}/docs/man/ruk.6.in ${PROJECT_BINARY_DIR}/man/ruk.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/man/cs/ruk.6.in ${PROJECT_BINARY_DIR}/man/cs/ruk.6 @ONLY)
# Compressed as Debian wants them: at most, and without a name or time that would make two
# builds differ.
set(RUK_COMPRESSED_DOCUMENTS "")
foreach(document IN ITEMS packaging/changelog man/ruk.6 man/cs/ruk.6)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${document}.gz
        COMMAND gzip -9 -n -k -f ${PROJECT_BINARY_DIR}/${document}
        DEPENDS ${PROJECT_BINARY_DIR}/${document} VERBATIM)
    list(APPEND RUK_COMPRESSED_DOCUMENTS ${PROJECT_BINARY_DIR}/${document}.gz)
endforeach()
add_custom_target(ruk-documents ALL DEPENDS ${RUK_COMPRESSED_DOCUMENTS})

install(TARGETS ruk RUNTIME DESTINATION ${RUK_GAMES_DIR})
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
install(FILES ${PROJECT_BINARY_DIR}/man/ruk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/man/cs/ruk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man6)
# A native package (one whose version has no Debian revision) keeps its one changelog as changelog.gz.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# "cpack" in the build folder makes a Debian package of the same install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruk)
set(CPACK_PACKAGE_VENDOR "The RUK developers")
set(CPACK_PACKAGE_CONTACT "${RUK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Logic game: invert rows, columns and diagonals of X and O")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${RUK_DESCRIPTION}")
# scripts/package.sh configures with the prefix /usr, which the paths in the
# menu entry and its start step are made for.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_PACKAGE_VERSION ${RUK_PACKAGE_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The game and its music module are stripped; their debug symbols go to a package of their own
# beside it, ruk-dbgsym_<version>_<architecture>.ddeb, as Debian ships them: installed, gdb finds
# them by the binaries' build ids. scripts/package.sh builds with -g for them. CPack's own
# debug package (CPACK_DEBIAN_DEBUGINFO_PACKAGE, CMake 3.25) lists its files in md5sums by the
# staging folder's absolute paths, so the split is done here.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebugSymbols.cmake)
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
# Qt's SVG image plugin is in libqt6svg6 up to Qt 6.7 (Debian 12) and in a package of its own
# since (qt6-svg-plugins on Debian 13): named by whichever package holds it here.
execute_process(COMMAND dpkg-query -S ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/imageformats/libqsvg.so
    OUTPUT_VARIABLE RUK_SVG_PLUGIN_OWNER RESULT_VARIABLE RUK_SVG_PLUGIN_STATUS ERROR_QUIET)
if(RUK_SVG_PLUGIN_STATUS EQUAL 0 AND RUK_SVG_PLUGIN_OWNER MATCHES "^([^:,]+)")
    if(NOT CMAKE_MATCH_1 STREQUAL "libqt6svg6")
        string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
    endif()
endif()
# MIDI and tracker music (MOD, S3M, XM, IT) under the track names: -bad holds
# GStreamer's MIDI parser, FluidSynth and OpenMPT. MIDI needs a General MIDI
# sound font; TimGM6mb is 6 MB and what FluidSynth asks for by default.
# Qt's own texts (a text box's menu, a message box's buttons) in Czech come from Qt's catalogues.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, gstreamer1.0-plugins-bad, timgm6mb-soundfont | sf2-soundfont-gm")
include(CPack)

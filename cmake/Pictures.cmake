# The game's pictures: built into a target's resources as drawn and as stored ready to show.

# Paths below assets/, which are also the names the game asks for.
set(RUK_PICTURES
    arrows/e.svg
    arrows/ne.svg
    arrows/nw.svg
    arrows/s.svg
    arrows/se.svg
    arrows/sw.svg
    buttons/about.svg
    buttons/blesk.svg
    buttons/disketa.svg
    buttons/dotaz_konec.svg
    buttons/dotaz_novahra.svg
    buttons/history.svg
    buttons/hodiny.svg
    buttons/kolbar.svg
    buttons/konec.svg
    buttons/nacist.svg
    buttons/napoveda.svg
    buttons/novahra.svg
    buttons/pohar.svg
    buttons/sipka_vlevo.svg
    buttons/ulozit.svg
    buttons/vykricnik.svg
    icons/ruk-48.png
    icons/ruk.svg
    pictures/background.png
    pictures/background@2x.png
    pictures/logo.png
    pictures/logo@2x.png
    pictures/starfield.png
    pictures/starfield@2x.png
)
# A picture missing from the list would be missing from the game.
ruk_require_listed(${PROJECT_SOURCE_DIR}/assets *.svg ${RUK_PICTURES})
ruk_require_listed(${PROJECT_SOURCE_DIR}/assets *.png ${RUK_PICTURES})

# Every picture is also stored ready to show, under /raw: decoding the main
# window's background and drawing its arrows and buttons took most of the
# time it spent building itself. Drawings are kept at pixel ratios 1 and 2.
add_executable(ruk_rawpicture ${PROJECT_SOURCE_DIR}/tools/rawpicture.cpp)
target_link_libraries(ruk_rawpicture PRIVATE Qt6::Gui Qt6::Svg)
target_compile_options(ruk_rawpicture PRIVATE ${RUK_WARNINGS})

# Stores one picture ready to show as <raw> below the build's rawpictures folder
# and adds that file to the list named by <list_name>.
function(ruk_raw_picture list_name picture raw)
    set(raw ${PROJECT_BINARY_DIR}/rawpictures/${raw})
    get_filename_component(raw_folder ${raw} DIRECTORY)
    add_custom_command(OUTPUT ${raw}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${raw_folder}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:ruk_rawpicture> ${PROJECT_SOURCE_DIR}/assets/${picture} ${raw}
                ${ARGN}
        DEPENDS ruk_rawpicture ${PROJECT_SOURCE_DIR}/assets/${picture}
        COMMENT "Storing ${picture} ready to show ${ARGN}")
    set(${list_name} ${${list_name}} ${raw} PARENT_SCOPE)
endfunction()

# Builds the pictures into <target>: as drawn under /, ready to show under /raw.
# Called from the target's own folder, since a generated file can only be a
# source of targets in the folder whose commands make it.
function(ruk_add_pictures target)
    set(pictures)
    set(raw_pictures)
    foreach(picture IN LISTS RUK_PICTURES)
        list(APPEND pictures ${PROJECT_SOURCE_DIR}/assets/${picture})
        if(picture MATCHES "\\.png$")
            ruk_raw_picture(raw_pictures ${picture} ${picture}.raw)
        elseif(picture MATCHES "^(.*)\\.svg$")
            ruk_raw_picture(raw_pictures ${picture} ${picture}.raw 1)
            ruk_raw_picture(raw_pictures ${picture} ${CMAKE_MATCH_1}@2x.svg.raw 2)
        endif()
    endforeach()
    # The program icon at the sizes window managers and task bars ask for
    # (48 is its own hinted picture), so none has to be drawn at run time.
    foreach(size 16 24 32 64 128)
        ruk_raw_picture(raw_pictures icons/ruk.svg icons/ruk-${size}.png.raw ${size}px)
    endforeach()
    qt_add_resources(${target} "assets"
        PREFIX "/"
        BASE ${PROJECT_SOURCE_DIR}/assets
        FILES ${pictures}
    )
    qt_add_resources(${target} "rawpictures"
        PREFIX "/raw"
        BASE ${PROJECT_BINARY_DIR}/rawpictures
        FILES ${raw_pictures}
        OPTIONS --no-compress
    )
endfunction()

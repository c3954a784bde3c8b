# The player's texts in other languages: translations/ruk_<language>.ts compiled by lrelease
# into .qm catalogues that are built into a target's resources.

# Every language besides Czech, the one the texts are written in. A new language is one more
# word here and its translations/ruk_<language>.ts (made by scripts/translations.sh).
set(RUK_LANGUAGES en)

# lrelease only: lupdate, which collects the texts into the .ts files, is for whoever changes
# texts (scripts/translations.sh). Debian keeps both outside PATH.
find_program(RUK_LRELEASE NAMES lrelease
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(RUK_LRELEASE NAMES lrelease-qt6 lrelease)
if(NOT RUK_LRELEASE)
    message(FATAL_ERROR "lrelease (Qt 6) is missing: scripts/deps.sh installs qt6-l10n-tools")
endif()

# Builds each language's catalogue into <target> under /translations. Called from the target's
# own folder, since a generated file can only be a source of targets in the folder whose
# commands make it.
function(ruk_add_translations target)
    set(catalogues)
    foreach(language IN LISTS RUK_LANGUAGES)
        set(source ${PROJECT_SOURCE_DIR}/translations/ruk_${language}.ts)
        set(catalogue ${PROJECT_BINARY_DIR}/translations/ruk_${language}.qm)
        add_custom_command(OUTPUT ${catalogue}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations
            COMMAND ${RUK_LRELEASE} -silent ${source} -qm ${catalogue}
            DEPENDS ${source}
            COMMENT "Compiling the ${language} translation")
        list(APPEND catalogues ${catalogue})
    endforeach()
    # Stored as they are: a compressed catalogue is unpacked into memory at start (some
    # 300 KiB for the English one); stored as it is, the translator reads it in place.
    qt_add_resources(${target} "translations"
        PREFIX "/translations"
        BASE ${PROJECT_BINARY_DIR}/translations
        FILES ${catalogues}
        OPTIONS --no-compress
    )
endfunction()

# Collects the texts from src/ into the .ts files again, after texts were added or changed.
add_custom_target(update_translations
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/translations.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    USES_TERMINAL)

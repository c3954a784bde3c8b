# Run by CPack on the staged install before it packs (cmake/Packaging.cmake): strips the game's
# binaries as Debian strips its own and moves their debug symbols into a package of their own,
# <name>-dbgsym_<version>_<architecture>.ddeb beside the game's, laid out as Debian's are.

find_program(RUK_OBJCOPY objcopy REQUIRED)
find_program(RUK_STRIP strip REQUIRED)
find_program(RUK_READELF readelf REQUIRED)
find_program(RUK_DPKG_DEB dpkg-deb REQUIRED)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(package ${CPACK_PACKAGE_NAME}-dbgsym)
set(version ${CPACK_DEBIAN_PACKAGE_VERSION})
set(tree ${CPACK_TOPLEVEL_DIRECTORY}/${package})
file(REMOVE_RECURSE ${tree})

file(GLOB_RECURSE staged LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
set(build_ids "")
set(md5sums "")
set(installed_kib 0)
foreach(path IN LISTS staged)
    if(IS_SYMLINK ${path})
        continue()
    endif()
    file(READ ${path} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    # Installed, gdb finds a binary's symbols under its build id.
    execute_process(COMMAND ${RUK_READELF} --notes ${path} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${path} has no build id to file its debug symbols under")
    endif()
    set(debug usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
    list(APPEND build_ids ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
    get_filename_component(folder ${tree}/${debug} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${RUK_OBJCOPY} --only-keep-debug --compress-debug-sections
        ${path} ${tree}/${debug} COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD ${tree}/${debug} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # As dh_strip does: a shared object keeps the symbols others link by, a program none.
    set(keep "")
    if(path MATCHES "\\.so(\\.[0-9.]+)?$")
        set(keep --strip-unneeded)
    endif()
    execute_process(COMMAND ${RUK_STRIP} --remove-section=.comment --remove-section=.note ${keep}
        ${path} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${RUK_OBJCOPY} --add-gnu-debuglink=${tree}/${debug} ${path}
        COMMAND_ERROR_IS_FATAL ANY)
    file(MD5 ${tree}/${debug} md5)
    string(APPEND md5sums "${md5}  ${debug}\n")
    file(SIZE ${tree}/${debug} bytes)
    math(EXPR installed_kib "${installed_kib} + (${bytes} + 1023) / 1024")
endforeach()
if(NOT build_ids)
    message(FATAL_ERROR "no binary in the package to take debug symbols from")
endif()

# Its documents are the game's: the folder is a link to the game's, which it depends on.
file(MAKE_DIRECTORY ${tree}/DEBIAN ${tree}/usr/share/doc)
file(CREATE_LINK ${CPACK_PACKAGE_NAME} ${tree}/usr/share/doc/${package} SYMBOLIC)
list(JOIN build_ids " " build_ids)
file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")
file(WRITE ${tree}/DEBIAN/control "Package: ${package}
Version: ${version}
Auto-Built-Package: debug-symbols
Architecture: ${architecture}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${installed_kib}
Depends: ${CPACK_PACKAGE_NAME} (= ${version})
Section: debug
Priority: optional
Description: debug symbols for ${CPACK_PACKAGE_NAME}
Build-Ids: ${build_ids}
")
execute_process(COMMAND ${RUK_DPKG_DEB} --root-owner-group --build ${tree}
    ${CPACK_PACKAGE_DIRECTORY}/${package}_${version}_${architecture}.ddeb
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Checks the library search paths written into the game and its music module:
# an empty entry makes the loader look in whatever folder the player starts the
# game from, and so does any entry that is neither absolute nor $ORIGIN-based.
# Called with READELF and BINARIES (a list of files).
set(failures 0)
foreach(binary IN LISTS BINARIES)
    execute_process(COMMAND ${READELF} -d ${binary}
        OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${binary}: readelf failed")
        math(EXPR failures "${failures} + 1")
        continue()
    endif()
    string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
        # An empty entry stands for the current folder; CMake keeps empty list elements.
        string(REPLACE ":" ";" folders "${path}")
        if(path STREQUAL "")
            set(folders ";") # empty entries, as the loader reads them
        endif()
        foreach(folder IN LISTS folders)
            if(NOT folder MATCHES "^(/|\\$(ORIGIN|\\{ORIGIN\\})(/|$))")
                message(SEND_ERROR "${binary}: search path \"${path}\" has the entry \"${folder}\"")
                math(EXPR failures "${failures} + 1")
            endif()
        endforeach()
    endforeach()
    message(STATUS "${binary}: ${entries}")
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} unsafe library search path entries")
endif()

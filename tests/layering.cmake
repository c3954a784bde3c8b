# Checks that each layer's include root keeps out what it must not see:
# a forbidden include has to fail to compile, an allowed one has to work.
# Called with COMPILER, INCLUDE_ROOT (the build's include folder) and QT_INCLUDES.
set(cases
    "rukrules:forms/form.h:fail"
    "rukrules:desktop/timers.h:fail"
    "rukrules:windows/mainwindow.h:fail"
    "rukrules:files/savedgame.h:fail"
    "rukrules:board/board.h:pass"
    "rukrules:game/game.h:pass"
    "rukfiles:forms/form.h:fail"
    "rukfiles:desktop/timers.h:fail"
    "rukfiles:windows/mainwindow.h:fail"
    "rukfiles:board/board.h:fail"
    "rukfiles:game/game.h:fail"
    "rukfiles:files/savedgame.h:pass"
    "rukdesktop:forms/form.h:fail"
    "rukdesktop:windows/mainwindow.h:fail"
    "rukdesktop:desktop/timers.h:pass"
    "rukforms:windows/mainwindow.h:fail"
    "rukforms:forms/form.h:pass"
    "rukforms:desktop/timers.h:pass"
)
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE ":" ";" parts ${case})
    list(GET parts 0 layer)
    list(GET parts 1 header)
    list(GET parts 2 expected)
    set(includes -I${INCLUDE_ROOT}/${layer})
    foreach(dir IN LISTS QT_INCLUDES)
        list(APPEND includes -I${dir})
    endforeach()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E echo "#include \"${header}\""
        OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/layering_probe.cpp)
    execute_process(
        COMMAND ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${includes}
                ${CMAKE_CURRENT_BINARY_DIR}/layering_probe.cpp
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if((expected STREQUAL "fail" AND result EQUAL 0) OR (expected STREQUAL "pass" AND NOT result EQUAL 0))
        message(SEND_ERROR "${layer} including ${header}: expected to ${expected}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "layer boundaries hold")
endif()

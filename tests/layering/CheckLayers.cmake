# Fails when a source file includes from a folder that is not below its own: every arrow between
# the program's folders points down this list, and features on one level do not see each other.
# It covers what no link catches: the windows' libraries, which are only ever linked together, and
# code in headers. That the rules and data use no widget is left to the link of tst_quizrules.
#   cmake -DSOURCE_DIR=<checkout> -P CheckLayers.cmake
set(levels
    "framework"
    "base"
    "import"
    "wordlist;scores;help;update;progress"
    "quiz"
    "app")

function(level_of folder result)
    set(level 0)
    foreach(folders IN LISTS levels)
        string(REPLACE ";" "|" pattern "${folders}")
        if(folder MATCHES "^(${pattern})$")
            set(${result} ${level} PARENT_SCOPE)
            return()
        endif()
        math(EXPR level "${level} + 1")
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()

set(wrong "")
foreach(folders IN LISTS levels)
    foreach(folder IN LISTS folders)
        level_of(${folder} own)
        file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" includes REGEX "^#include \"[a-z]+/")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" included "${line}")
                level_of(${included} theirs)
                if(NOT included STREQUAL folder AND theirs GREATER_EQUAL own)
                    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
                    list(APPEND wrong "${name}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(wrong)
    list(JOIN wrong "\n  " shown)
    message(FATAL_ERROR "Includes against the folders' order:\n  ${shown}")
endif()

# Each library and program of ours sees its own headers and those of what it links, never the whole
# tree, so that using a library it did not declare fails to build. Every header a target lists is
# linked into an include folder of that target's own, at the path it has in the tree: an include
# still names the file (`#include "framework/core/Files.h"`), and it is found only where the library
# that lists it is linked. A library passes its folder on to what links it, as it does its Qt modules.

# The targets defined in folder and below it.
function(lexorino_targets_below folder result)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        lexorino_targets_below(${subfolder} below)
        list(APPEND targets ${below})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(lexorino_expose_own_headers)
    set(root ${PROJECT_BINARY_DIR}/include)
    # Made anew at each configure, so that a header a target no longer lists is no longer found.
    file(REMOVE_RECURSE ${root})
    lexorino_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(headers ${sources})
        list(FILTER headers INCLUDE REGEX "\\.h$")
        if(NOT headers)
            continue()
        endif()
        foreach(header IN LISTS headers)
            cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${source_dir})
            cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE in_tree)
            cmake_path(GET in_tree PARENT_PATH folder)
            file(MAKE_DIRECTORY ${root}/${target}/${folder})
            file(CREATE_LINK ${header} ${root}/${target}/${in_tree} SYMBOLIC)
        endforeach()
        if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY")
            target_include_directories(${target} PUBLIC ${root}/${target})
        else()
            target_include_directories(${target} PRIVATE ${root}/${target})
        endif()
    endforeach()
endfunction()

# Run with `cmake -P`: refuses an include that points upward or sideways in the table of Folders.cmake, and a library
# other than fmt under src/game/.
cmake_minimum_required(VERSION 3.25)

set(src "${CMAKE_CURRENT_LIST_DIR}/../src")
cmake_path(NORMAL_PATH src)

function(folder name)
    cmake_parse_arguments(arg "" "" ON ${ARGN})
    set(reach ${name})
    foreach(base IN LISTS arg_ON)
        if(NOT DEFINED reach_${base})
            message(SEND_ERROR "${name} builds on ${base}, which does not stand before it")
        endif()
        list(APPEND reach ${reach_${base}})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set(reach_${name} ${reach} PARENT_SCOPE)
    list(JOIN reach "|" allowed)

    file(GLOB_RECURSE files RELATIVE "${src}" "${src}/${name}/*.h" "${src}/${name}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${src}/${file}" includes REGEX "^#include")
        foreach(line IN LISTS includes)
            if(line MATCHES "^#include \"" AND (NOT line MATCHES "^#include \"(${allowed})/" OR line MATCHES "\\.\\./"))
                message(SEND_ERROR "src/${file}: ${line} reaches outside what ${name} builds on")
            elseif(name MATCHES "^game/" AND line MATCHES "^#include <.*[./]" AND NOT line MATCHES "<fmt/")
                message(SEND_ERROR "src/${file}: ${line} is a library; the game reaches those through the engine")
            endif()
        endforeach()
    endforeach()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/Folders.cmake")

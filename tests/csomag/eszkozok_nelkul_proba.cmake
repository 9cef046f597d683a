# Configures rac's source tree RAC_FORRAS in DIR as on a machine without the
# tools of the test groups: the folders REJTETT, where this build found them,
# are hidden from find_program (CMAKE_IGNORE_PATH); GoogleTest is the installed
# library, whose files are elsewhere. Run with cmake -P:
#   MOD sima      a plain configure names each missing tool and goes on.
#   MOD kotelezo  with RAC_TESTS_REQUIRED, as the test presets set it, the
#                 configure fails, naming each missing tool.
#   NEVEK         the tools whose absence must be named
#   CXX, GENERATOR, MAKE_PROGRAM   the compiler and the build tool (full paths,
#                 so that hiding their folders does not hide them)

file(REMOVE_RECURSE "${DIR}")
# A folder is hidden under every name it has on the search path: on a merged
# /usr, /bin is /usr/bin.
set(rejtett "")
foreach(mappa IN LISTS REJTETT)
    file(REAL_PATH "${mappa}" valodi)
    list(APPEND rejtett "${mappa}")
    string(REPLACE ":" ";" ut "$ENV{PATH}")
    foreach(masik IN LISTS ut)
        if(IS_DIRECTORY "${masik}")
            file(REAL_PATH "${masik}" masik_valodi)
            if(masik_valodi STREQUAL valodi)
                list(APPEND rejtett "${masik}")
            endif()
        endif()
    endforeach()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/hiany_opciok.cmake")
# Quoted, so that the list of folders stays one argument.
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${RAC_FORRAS}" -B "${DIR}" -G "${GENERATOR}" ${opciok}
        "-DCMAKE_IGNORE_PATH=${rejtett}"
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE ki)

if(MOD STREQUAL "kotelezo" AND allapot EQUAL 0)
    message(FATAL_ERROR "with RAC_TESTS_REQUIRED and no ${NEVEK}, configuring succeeded:\n${ki}")
elseif(NOT MOD STREQUAL "kotelezo" AND NOT allapot EQUAL 0)
    message(FATAL_ERROR "configuring without ${NEVEK} failed (${allapot}):\n${ki}")
endif()
foreach(nev IN LISTS NEVEK)
    string(REPLACE "+" "\\+" minta "${nev}")
    if(NOT ki MATCHES "${minta} not found")
        message(FATAL_ERROR "configuring without ${nev} did not say so:\n${ki}")
    endif()
endforeach()
if(MOD STREQUAL "kotelezo" AND NOT ki MATCHES "CMake Error")
    message(FATAL_ERROR "with RAC_TESTS_REQUIRED the missing tools were no error:\n${ki}")
endif()

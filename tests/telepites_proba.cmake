# Installs the build tree BUILD into PREFIX, as a user does with
# cmake --install BUILD --prefix PREFIX, and checks what lands there: the
# library as librac.a, its header, the CMake package files, rac.pc, the
# calculator and its manual page, and not the demonstration rac. Run with
# cmake -P, with CONFIG the build configuration and LIBDIR the library folder.

file(REMOVE_RECURSE "${PREFIX}")
set(config_opcio "")
if(CONFIG)
    set(config_opcio --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" ${config_opcio}
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE ki)
if(NOT allapot EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${allapot}):\n${ki}")
endif()

set(hianyzik "")
foreach(fajl
        "${LIBDIR}/librac.a"
        include/rac/Rac.h
        "${LIBDIR}/cmake/rac/racConfig.cmake"
        "${LIBDIR}/cmake/rac/racConfigVersion.cmake"
        "${LIBDIR}/cmake/rac/racTargets.cmake"
        "${LIBDIR}/pkgconfig/rac.pc"
        bin/racszamolo
        share/man/man1/racszamolo.1)
    if(NOT EXISTS "${PREFIX}/${fajl}")
        string(APPEND hianyzik "  ${fajl}\n")
    endif()
endforeach()
if(hianyzik)
    message(FATAL_ERROR "not installed:\n${hianyzik}")
endif()
if(EXISTS "${PREFIX}/bin/rac")
    message(FATAL_ERROR "the demonstration rac was installed")
endif()
file(GLOB_RECURSE mind RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT mind)
list(JOIN mind "\n  " mind)
message(STATUS "installed:\n  ${mind}")

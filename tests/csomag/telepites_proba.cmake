# Installs the build tree BUILD into PREFIX, as a user does with
# cmake --install BUILD --prefix PREFIX, and checks what lands there: the
# library as librac.a, its header, the CMake package files, rac.pc, the
# calculator and its manual page, the copyright file and the changelog, and
# not the demonstration rac. The manual page and the changelog are compressed
# where the build found gzip, GZIP (empty or ...-NOTFOUND if not): the page
# must then unpack to OLDAL, the configured page. Run with cmake -P, with
# CONFIG the build configuration and LIBDIR the library folder. FMT true: the
# build found fmt, so <rac/RacFmt.h> is installed too, and else it is not.
# SZAMOLO OFF: a build without the calculator, whose files are then not
# looked for.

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

if(NOT DEFINED SZAMOLO)
    set(SZAMOLO ON)
endif()
set(szamolo_fajlok "")
if(SZAMOLO)
    set(szamolo_fajlok bin/racszamolo)
endif()
set(fmt_fejlec "")
if(FMT)
    set(fmt_fejlec include/rac/RacFmt.h)
elseif(EXISTS "${PREFIX}/include/rac/RacFmt.h")
    message(FATAL_ERROR "<rac/RacFmt.h> was installed, though the build did not find fmt")
endif()
set(hianyzik "")
foreach(fajl
        "${LIBDIR}/librac.a"
        include/rac/Rac.h
        ${fmt_fejlec}
        "${LIBDIR}/cmake/rac/racConfig.cmake"
        "${LIBDIR}/cmake/rac/racConfigVersion.cmake"
        "${LIBDIR}/cmake/rac/racTargets.cmake"
        "${LIBDIR}/pkgconfig/rac.pc"
        ${szamolo_fajlok}
        share/doc/rac/copyright)
    if(NOT EXISTS "${PREFIX}/${fajl}")
        string(APPEND hianyzik "  ${fajl}\n")
    endif()
endforeach()
if(GZIP)
    set(tomoritett .gz)
else()
    set(tomoritett "")
endif()
set(tomoritett_fajlok share/doc/rac/changelog)
if(SZAMOLO)
    list(APPEND tomoritett_fajlok share/man/man1/racszamolo.1)
endif()
foreach(fajl ${tomoritett_fajlok})
    if(NOT EXISTS "${PREFIX}/${fajl}${tomoritett}")
        string(APPEND hianyzik "  ${fajl}${tomoritett}\n")
    endif()
endforeach()
if(hianyzik)
    message(FATAL_ERROR "not installed:\n${hianyzik}")
endif()
if(GZIP AND SZAMOLO)
    execute_process(COMMAND "${GZIP}" -dc "${PREFIX}/share/man/man1/racszamolo.1.gz"
        RESULT_VARIABLE allapot OUTPUT_VARIABLE oldal ERROR_VARIABLE hiba)
    file(READ "${OLDAL}" forras)
    if(NOT allapot EQUAL 0 OR NOT oldal STREQUAL forras)
        message(FATAL_ERROR "the installed racszamolo.1.gz does not unpack to ${OLDAL} (${allapot}): ${hiba}")
    endif()
endif()
file(STRINGS "${PREFIX}/share/doc/rac/copyright" elso LIMIT_COUNT 1)
if(NOT elso STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    message(FATAL_ERROR "the copyright file is not in Debian's machine-readable format: ${elso}")
endif()
if(EXISTS "${PREFIX}/bin/rac")
    message(FATAL_ERROR "the demonstration rac was installed")
endif()
file(GLOB_RECURSE mind RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT mind)
list(JOIN mind "\n  " mind)
message(STATUS "installed:\n  ${mind}")

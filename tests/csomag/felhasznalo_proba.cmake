# Builds and runs the consumer project as another project would, then checks
# that the program exits with status 0, prints exactly VARHATO and a newline,
# and writes nothing to standard error. Run with cmake -P:
#   MOD          find_package, add_subdirectory, FetchContent or pkg-config
#   FORRAS, DIR  the consumer's sources and the folder this test builds in
#   CXX          the compiler
#   GENERATOR, MAKE_PROGRAM, CONFIG   for the CMake modes (CONFIG empty: no build type)
#   PREFIX, LIBDIR   where rac is installed, for find_package and pkg-config
#   RAC_FORRAS   rac's source tree, for add_subdirectory and FetchContent
#   EXE_FLAGS    extra link flags for the program
#   TOOLCHAIN    the toolchain file of the CMake modes, if any
#   CXX_FLAGS    the compiler flags that choose the target or the dialect
#                (-m32, -fno-exceptions), in every mode
#   PKG_CONFIG   the pkg-config program, for MOD pkg-config
#   VARHATO      the expected output line

function(lepes leiras)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE ki)
    if(NOT allapot EQUAL 0)
        message(FATAL_ERROR "${leiras} failed (${allapot}):\n${ki}")
    endif()
endfunction()

file(MAKE_DIRECTORY "${DIR}")

if(MOD STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
    execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs rac
        RESULT_VARIABLE allapot OUTPUT_VARIABLE jelzok ERROR_VARIABLE hiba
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT allapot EQUAL 0)
        message(FATAL_ERROR "pkg-config --cflags --libs rac failed (${allapot}):\n${hiba}")
    endif()
    separate_arguments(jelzok UNIX_COMMAND "${jelzok}")
    separate_arguments(exe_jelzok UNIX_COMMAND "${EXE_FLAGS}")
    separate_arguments(cel_jelzok UNIX_COMMAND "${CXX_FLAGS}")
    # The shared library with rac's flags, then the program on it (which
    # includes the header too).
    lepes("building the shared library"
        "${CXX}" ${cel_jelzok} -std=c++17 -fPIC -shared "${FORRAS}/megosztott.cpp" ${jelzok}
        -o "${DIR}/libfelhasznalo_megosztott.so")
    lepes("building the program"
        "${CXX}" ${cel_jelzok} -std=c++17 "${FORRAS}/main.cpp" "-L${DIR}" -lfelhasznalo_megosztott ${jelzok}
        "-Wl,-rpath,${DIR}" ${exe_jelzok} -o "${DIR}/felhasznalo")
    set(program "${DIR}/felhasznalo")
else()
    set(opciok
        "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DCMAKE_BUILD_TYPE=${CONFIG}"
        "-DCMAKE_PREFIX_PATH=${PREFIX}"
        "-DRAC_MOD=${MOD}"
        "-DRAC_FORRAS=${RAC_FORRAS}")
    if(MAKE_PROGRAM)
        list(APPEND opciok "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
    endif()
    if(EXE_FLAGS)
        list(APPEND opciok "-DCMAKE_EXE_LINKER_FLAGS=${EXE_FLAGS}")
    endif()
    if(TOOLCHAIN)
        list(APPEND opciok "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
    endif()
    if(CXX_FLAGS)
        list(APPEND opciok "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
    endif()
    # --fresh: settings cached by an earlier run of this test do not carry over.
    lepes("configuring" "${CMAKE_COMMAND}" --fresh -S "${FORRAS}" -B "${DIR}" -G "${GENERATOR}" ${opciok})
    # With no build type there is no configuration to name: --config "" is an error.
    set(config_opcio "")
    if(CONFIG)
        set(config_opcio --config "${CONFIG}")
    endif()
    lepes("building" "${CMAKE_COMMAND}" --build "${DIR}" ${config_opcio})
    # Single-configuration generators put the program at the top of the tree.
    set(program "${DIR}/felhasznalo")
    if(NOT EXISTS "${program}" AND NOT EXISTS "${program}.exe")
        set(program "${DIR}/${CONFIG}/felhasznalo")
    endif()
endif()

execute_process(COMMAND "${program}"
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba)
if(NOT allapot STREQUAL "0" OR NOT ki STREQUAL "${VARHATO}\n" OR NOT hiba STREQUAL "")
    message(FATAL_ERROR "the consumer program gave\n  status: ${allapot}\n  output: [${ki}]\n"
        "  error: [${hiba}]\nexpected status 0 and output [${VARHATO}\n], nothing on standard error")
endif()
message(STATUS "${MOD}: ${ki}")

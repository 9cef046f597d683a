# Makes the source package with CPack from the build tree BUILD into DIR,
# without a warning, unpacks it there and checks that it holds the sources and
# no build tree or version control. Run with cmake -P, with CPACK the cpack program.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND "${CPACK}" --config "${BUILD}/CPackSourceConfig.cmake" -B "${DIR}"
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba)
if(NOT allapot EQUAL 0)
    message(FATAL_ERROR "cpack of the source package failed (${allapot}):\n${ki}${hiba}")
endif()
# cpack reads the configuration CMake wrote; a warning there (a backslash not
# escaped for it, say) is an error in later CMake versions.
if(hiba MATCHES "CMake (Warning|Error)")
    message(FATAL_ERROR "cpack warned about its configuration:\n${hiba}")
endif()
file(GLOB csomagok "${DIR}/*.tar.gz")
list(LENGTH csomagok db)
if(NOT db EQUAL 1)
    message(FATAL_ERROR "expected one .tar.gz in ${DIR}, found: ${csomagok}")
endif()
file(MAKE_DIRECTORY "${DIR}/ki")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xzf "${csomagok}" WORKING_DIRECTORY "${DIR}/ki"
    RESULT_VARIABLE allapot)
if(NOT allapot EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${csomagok}")
endif()
get_filename_component(nev "${csomagok}" NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" gyoker "${nev}")
foreach(f CMakeLists.txt CMakePresets.json src/Rac.h src/Rac.cpp src/belso/RacBelso.h szamolo/racszamolo.1.in
          tests/CMakeLists.txt tests/csomag/felhasznalo/main.cpp cmake/rac.pc.in README.md)
    if(NOT EXISTS "${DIR}/ki/${gyoker}/${f}")
        message(FATAL_ERROR "not in the source package: ${f}")
    endif()
endforeach()
foreach(f build .git)
    if(EXISTS "${DIR}/ki/${gyoker}/${f}")
        message(FATAL_ERROR "the source package holds ${f}")
    endif()
endforeach()

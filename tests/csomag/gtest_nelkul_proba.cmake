# Configures rac's source tree RAC_FORRAS in DIR as on a machine without
# GoogleTest: a FindGTest module ahead of CMake's own finds nothing, as CMake's
# finds nothing there. Run with cmake -P:
#   MOD epit      a plain configure says so and goes on; the build and the
#                 install (into DIR/prefix) then work, without the tests.
#   MOD kotelezo  with RAC_TESTS_REQUIRED, as the test presets set it, the
#                 configure fails.
#   CXX, GENERATOR, MAKE_PROGRAM   the compiler and the build tool

file(REMOVE_RECURSE "${DIR}")
file(WRITE "${DIR}/modulok/FindGTest.cmake" [=[
include(FindPackageHandleStandardArgs)
set(GTEST_INCLUDE_DIR GTEST_INCLUDE_DIR-NOTFOUND)
find_package_handle_standard_args(GTest REQUIRED_VARS GTEST_INCLUDE_DIR)
]=])
include("${CMAKE_CURRENT_LIST_DIR}/hiany_opciok.cmake")
list(APPEND opciok "-DCMAKE_MODULE_PATH=${DIR}/modulok")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${RAC_FORRAS}" -B "${DIR}/build" -G "${GENERATOR}" ${opciok}
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE ki)

if(MOD STREQUAL "kotelezo")
    if(allapot EQUAL 0 OR NOT ki MATCHES "Could NOT find GTest")
        message(FATAL_ERROR "with RAC_TESTS_REQUIRED and no GoogleTest, configuring gave "
            "status ${allapot}, expected a failure naming GTest:\n${ki}")
    endif()
    return()
endif()

if(NOT allapot EQUAL 0)
    message(FATAL_ERROR "configuring without GoogleTest failed (${allapot}):\n${ki}")
endif()
if(NOT ki MATCHES "GoogleTest not found: building without the tests")
    message(FATAL_ERROR "configuring without GoogleTest gave no message about it:\n${ki}")
endif()
foreach(lepes "--build;${DIR}/build" "--install;${DIR}/build;--prefix;${DIR}/prefix")
    execute_process(COMMAND "${CMAKE_COMMAND}" ${lepes} RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE ki)
    if(NOT allapot EQUAL 0)
        message(FATAL_ERROR "cmake ${lepes} without GoogleTest failed (${allapot}):\n${ki}")
    endif()
endforeach()
if(EXISTS "${DIR}/build/tests")
    message(FATAL_ERROR "the tests were configured without GoogleTest")
endif()

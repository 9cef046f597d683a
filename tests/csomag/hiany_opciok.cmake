# The options of a configure of rac's source tree by a test script: the
# compiler CXX, the build tool MAKE_PROGRAM if given, and with MOD kotelezo
# RAC_TESTS_REQUIRED. Included by the script; sets `opciok`.
set(opciok "-DCMAKE_CXX_COMPILER=${CXX}")
if(MAKE_PROGRAM)
    list(APPEND opciok "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(MOD STREQUAL "kotelezo")
    list(APPEND opciok -DRAC_TESTS_REQUIRED=ON)
endif()

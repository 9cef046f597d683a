# Built without C++ exceptions (the no-exceptions preset): the library's tests
# that need none, among them that a failing throwing form writes its text and
# aborts; the demonstration; and the consumer project, built the same way,
# against the library installed. Included by CMakeLists.txt, whose functions
# and settings it uses.

add_executable(rac_kivetel_nelkul_tests rac/RacJelentoTest.cpp rac/RacKarakterTest.cpp)
target_link_libraries(rac_kivetel_nelkul_tests PRIVATE rac_lib rac_options rac_tesztek_kozos GTest::gtest_main)
gtest_discover_tests(rac_kivetel_nelkul_tests ${rac_teszt_nevek})
rac_fmt_tesztek()

add_test(NAME demo_kivetel_nelkul COMMAND rac_demo)
set_tests_properties(demo_kivetel_nelkul PROPERTIES PASS_REGULAR_EXPRESSION "^\\(5/6\\)\n\\(-1/6\\)\n$")

set(felhasznalo_dir "${CMAKE_CURRENT_BINARY_DIR}/felhasznalo")
set(felhasznalo_prefix "${felhasznalo_dir}/prefix")
add_test(NAME felhasznalo_telepites
    COMMAND ${CMAKE_COMMAND} "-DBUILD=${PROJECT_BINARY_DIR}" "-DPREFIX=${felhasznalo_prefix}"
        "-DCONFIG=$<CONFIG>" "-DLIBDIR=${CMAKE_INSTALL_LIBDIR}" "-DGZIP=${RAC_GZIP}" "-DFMT=${fmt_FOUND}"
        -DSZAMOLO=OFF -P "${CMAKE_CURRENT_SOURCE_DIR}/csomag/telepites_proba.cmake")
set_tests_properties(felhasznalo_telepites PROPERTIES FIXTURES_SETUP rac_telepitve LABELS felhasznalo)
find_program(RAC_PKG_CONFIG NAMES pkg-config pkgconf)
foreach(mod find_package pkg-config)
    if(mod STREQUAL "pkg-config" AND NOT RAC_PKG_CONFIG)
        rac_eszkoz_hianyzik(pkg-config pkg-config "no felhasznalo_pkg-config test")
        continue()
    endif()
    add_test(NAME felhasznalo_${mod}
        COMMAND ${CMAKE_COMMAND} "-DMOD=${mod}" "-DFORRAS=${CMAKE_CURRENT_SOURCE_DIR}/csomag/felhasznalo"
            "-DDIR=${felhasznalo_dir}/${mod}" "-DCXX=${CMAKE_CXX_COMPILER}" "-DGENERATOR=${CMAKE_GENERATOR}"
            "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}" "-DCONFIG=$<CONFIG>" "-DPREFIX=${felhasznalo_prefix}"
            "-DLIBDIR=${CMAKE_INSTALL_LIBDIR}" "-DRAC_FORRAS=${PROJECT_SOURCE_DIR}" "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
            "-DPKG_CONFIG=${RAC_PKG_CONFIG}" "-DVARHATO=${felhasznalo_kimenet}"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/csomag/felhasznalo_proba.cmake")
    set_tests_properties(felhasznalo_${mod} PROPERTIES FIXTURES_REQUIRED rac_telepitve LABELS felhasznalo)
endforeach()

# Installation and packaging, included at the end of the top-level
# CMakeLists.txt where RAC_INSTALL is on. RAC_GZIP, found there before the
# tests, compresses the documents.

# Installation: the library and its header, the calculator and its manual
# page, a package configuration for find_package(rac <version>) and a pkg-config
# file. The demonstration rac stays in the build tree.
include(CMakePackageConfigHelpers)
set(rac_cmake_dir "${CMAKE_INSTALL_LIBDIR}/cmake/rac")
set(rac_pkgconfig_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# The file set's destination, include/rac, is exported as an include
# folder, for "Rac.h"; include/ itself, for <rac/Rac.h>, is set with the library.
install(TARGETS rac_lib EXPORT rac-targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rac)
if(TARGET racszamolo)
    install(TARGETS racszamolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT rac-targets NAMESPACE rac:: FILE racTargets.cmake DESTINATION ${rac_cmake_dir})
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/racConfig.cmake.in" "${PROJECT_BINARY_DIR}/racConfig.cmake"
    INSTALL_DESTINATION ${rac_cmake_dir})
write_basic_package_version_file("${PROJECT_BINARY_DIR}/racConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/racConfig.cmake" "${PROJECT_BINARY_DIR}/racConfigVersion.cmake"
    DESTINATION ${rac_cmake_dir})

# rac.pc finds the prefix from its own place (${pcfiledir}), so it is right
# for whatever prefix the install picks (cmake --install --prefix, DESTDIR,
# an unpacked package). A directory given as an absolute path stays as given.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(rac_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH rac_pc_fel "/${rac_pkgconfig_dir}" "/")
    string(REGEX REPLACE "/$" "" rac_pc_fel "${rac_pc_fel}")
    set(rac_pc_prefix "\${pcfiledir}/${rac_pc_fel}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(rac_pc_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(rac_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
# An instrumented library needs the sanitizer runtimes wherever it is linked.
list(JOIN rac_sanitizer_flags " " rac_pc_sanitizer)
string(STRIP "-L\${libdir} -lrac ${rac_pc_sanitizer}" rac_pc_libs)
configure_file("${CMAKE_CURRENT_LIST_DIR}/rac.pc.in" "${PROJECT_BINARY_DIR}/rac.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/rac.pc" DESTINATION ${rac_pkgconfig_dir})

# The documents of an install, in the forms Debian asks for: the manual page
# and the changelog compressed with gzip -9n (no file name or time stamp, so a
# build gives the same bytes every time), the licence as a machine-readable
# copyright file, both in share/doc/rac. Without gzip they stay uncompressed.
set(RAC_PACKAGE_MAINTAINER "rac maintainers <rac-maintainers@example.org>"
    CACHE STRING "The Maintainer field of the Debian package, and the changelog's signature")
set(rac_doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/rac")

# The file `forras` as it is installed: `cel` in the build tree, or cel.gz.
function(rac_tomoritve forras cel kimenet)
    if(RAC_GZIP)
        add_custom_command(OUTPUT "${cel}.gz"
            COMMAND "${CMAKE_COMMAND}" -E copy "${forras}" "${cel}"
            COMMAND "${RAC_GZIP}" -9nf "${cel}"
            DEPENDS "${forras}" VERBATIM)
        set(${kimenet} "${cel}.gz" PARENT_SCOPE)
    else()
        set(${kimenet} "${forras}" PARENT_SCOPE)
    endif()
endfunction()

# The copyright file carries LICENSE's holder and text, in Debian's form:
# the text indented by a space, an empty line as " .".
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" rac_licenc)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${rac_licenc}")
set(rac_szerzoi_jog "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" rac_licenc "${rac_licenc}")
string(STRIP "${rac_licenc}" rac_licenc)
string(REGEX REPLACE "\n\n" "\n.\n" rac_licenc "${rac_licenc}")
string(REPLACE "\n" "\n " rac_licenc " ${rac_licenc}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/copyright.in" "${PROJECT_BINARY_DIR}/doc/copyright" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${PROJECT_BINARY_DIR}/doc/changelog-forras" @ONLY)
rac_tomoritve("${PROJECT_BINARY_DIR}/doc/changelog-forras" "${PROJECT_BINARY_DIR}/doc/changelog" rac_changelog)
set(rac_dokumentumok "${rac_changelog}")
install(FILES "${PROJECT_BINARY_DIR}/doc/copyright" DESTINATION ${rac_doc_dir})
install(FILES "${rac_changelog}" DESTINATION ${rac_doc_dir})
if(TARGET racszamolo)
    rac_tomoritve("${PROJECT_BINARY_DIR}/racszamolo.1" "${PROJECT_BINARY_DIR}/doc/racszamolo.1"
        rac_kezikonyv)
    list(APPEND rac_dokumentumok "${rac_kezikonyv}")
    install(FILES "${rac_kezikonyv}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
add_custom_target(rac_dokumentumok ALL DEPENDS ${rac_dokumentumok})

# A Debian package of what is installed: cmake --workflow --preset package.
if(PROJECT_IS_TOP_LEVEL)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME rac)
    if(NOT PROJECT_VERSION_PATCH)
        set(PROJECT_VERSION_PATCH 0)
    endif()
    set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
    # The changelog's latest entry is this version's.
    file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/changelog.in" rac_changelog_fej LIMIT_COUNT 1)
    if(NOT rac_changelog_fej MATCHES "^rac \\(${CPACK_PACKAGE_VERSION}\\) ")
        message(FATAL_ERROR "cmake/changelog.in starts with '${rac_changelog_fej}', "
            "not with an entry for version ${CPACK_PACKAGE_VERSION}")
    endif()
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact 32-bit fractions: a C++17 library and a calculator")
    set(CPACK_PACKAGE_DESCRIPTION [=[
Rac is an exact fraction type for C++17: a 32-bit numerator and denominator,
arithmetic that never rounds, and an exception instead of a wrong result.

The package holds the static library librac.a with its header Rac.h, for
CMake (find_package(rac)) and for pkg-config (rac.pc), and racszamolo, a
calculator that evaluates expressions of fractions with names, powers and
decimal fractions, and edits lines at a terminal.]=])
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RAC_PACKAGE_MAINTAINER}")
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    # Depends from the binaries, by dpkg-shlibdeps (Debian's dpkg-dev).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    # The binaries without their symbol tables, as Debian's packages have them.
    set(CPACK_STRIP_FILES ON)
    # The source package (cmake --build <tree> --target package_source): the
    # tracked tree as a .tar.gz, without build trees and version control.
    set(CPACK_SOURCE_GENERATOR TGZ)
    set(CPACK_SOURCE_PACKAGE_FILE_NAME "rac-${CPACK_PACKAGE_VERSION}")
    # The patterns are regular expressions on full paths: anchored at the
    # source tree, so that a checkout inside a folder named build still packs.
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" rac_forras_minta "${PROJECT_SOURCE_DIR}")
    set(CPACK_SOURCE_IGNORE_FILES "^${rac_forras_minta}/\\.git/" "^${rac_forras_minta}/\\.git$"
        "^${rac_forras_minta}/build/" "^${rac_forras_minta}/\\.cache/")
    # The values reach cpack exactly as set here: CPack escapes them when it
    # writes its configuration files, so the patterns' backslashes survive
    # cpack's reading of those files, which would otherwise take them as
    # (invalid) escape sequences.
    set(CPACK_VERBATIM_VARIABLES ON)
    include(CPack)
endif()

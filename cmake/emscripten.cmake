# WebAssembly (emscripten), included by the top-level CMakeLists.txt before
# any target is made.
#
# C++ exceptions are caught only where every compile and the link ask for
# them, and Rac reports its failures by throwing, so this holds for every
# target, GoogleTest's too. Programs run under node to their end (main's
# status is node's), and the heap grows as needed.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# Boost's header-only libraries (Boost.Multiprecision's cpp_int) serve
# WebAssembly as they are, but emscripten's toolchain finds packages in its
# own sysroot alone, and the host's include folder itself must stay out, or
# its C headers would come before emscripten's. The host's boost/ folder is
# linked into a folder of its own, and find_package(Boost) is pointed there.
find_path(RAC_HOST_BOOST boost/version.hpp PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(RAC_HOST_BOOST)
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/boost-fejlecek")
    file(CREATE_LINK "${RAC_HOST_BOOST}/boost" "${PROJECT_BINARY_DIR}/boost-fejlecek/boost" SYMBOLIC)
    set(Boost_INCLUDE_DIR "${PROJECT_BINARY_DIR}/boost-fejlecek" CACHE PATH "Boost's headers" FORCE)
    set(Boost_NO_BOOST_CMAKE ON)
endif()

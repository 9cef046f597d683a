# A 32-bit x86 target for the host's GNU-style compiler (g++ or clang++ with
# -m32; on Debian, g++-multilib). It chooses the target only: every flag the
# project adds stays on its targets. Used by the m32 preset.

set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

# pkg-config looks in the 32-bit library folder (Debian's multiarch one) alone,
# so that it offers no 64-bit library, such as libedit, to this target.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")

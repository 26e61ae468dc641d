# Shared part of the mingw-w64 cross toolchains. The including file sets
# TERVOL_MINGW_TRIPLET (i686-w64-mingw32 or x86_64-w64-mingw32) first.
#
# The posix thread model of Debian's mingw-w64: mncalc uses std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${TERVOL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TERVOL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TERVOL_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${TERVOL_MINGW_TRIPLET}-dlltool)
set(CMAKE_OBJDUMP ${TERVOL_MINGW_TRIPLET}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${TERVOL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthread) is linked in
# statically: the programs and tervol.dll need nothing but system DLLs.
# (-static picks the static archives; the system DLLs have import libraries
# only.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Tests run under Wine (cmake/windows/WineEmulator.cmake); the including file
# sets TERVOL_WINDOWS_ARCHITECTURE (x86 or x64).

# 64-bit Windows (x86-64) with Debian's mingw-w64, posix thread model.
set(TERVOL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TERVOL_WINDOWS_ARCHITECTURE x64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

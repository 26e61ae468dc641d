# 32-bit Windows (i686) with Debian's mingw-w64, posix thread model.
set(TERVOL_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TERVOL_WINDOWS_ARCHITECTURE x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# SSE2 arithmetic, not the x87 unit: x87 keeps intermediates in 80 bits and
# rounds them when it spills, so results would differ from every other
# platform (in a sample of 3,000 random gases, 1,218 differed, by up to 7.5
# methane-number units, 4 in their status code). Windows only promises a
# 4-byte aligned stack on entry (spreadsheet hosts do call like that), so the
# compiler realigns it where SSE spills need 16 bytes.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")

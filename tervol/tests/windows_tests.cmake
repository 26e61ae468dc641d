# Tests of the Windows build (under Wine; see cmake/windows/wine-run.sh).

# The export table of tervol.dll, read with objdump (no Wine needed).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(expected_exports _DLLVER@12 _METHAN@16 _MZVEKS@88 DLLVER METHAN MZVEKS)
  set(windows_architecture x86)
else()
  set(expected_exports DLLVER METHAN MZVEKS)
  set(windows_architecture x64)
endif()
add_test(NAME tervol.exports
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/capi/check_exports.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:tervol>
          ${expected_exports})

# A C program that calls the entries through the import library and, on
# Windows, binds them by name; its results and report against the Linux
# build's.
add_executable(tervol_entry_bits capi/entry_bits.c)
target_link_libraries(tervol_entry_bits PRIVATE tervol::tervol)
target_compile_options(tervol_entry_bits PRIVATE -Wall -Wextra $<$<BOOL:${TERVOL_WARNINGS_AS_ERRORS}>:-Werror>)
set(TERVOL_LINUX_BUILD_DIR ${PROJECT_SOURCE_DIR}/build/release CACHE PATH
  "Linux build of the same sources whose results the Windows build must reproduce bit for bit")
add_test(NAME tervol.entry_bits_as_on_linux
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/capi/compare_entry_bits.sh
          ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tervol_entry_bits>
          ${TERVOL_LINUX_BUILD_DIR}/tervol/tests/tervol_entry_bits
          ${CMAKE_CURRENT_BINARY_DIR}/entry_bits)
set_tests_properties(tervol.entry_bits_as_on_linux PROPERTIES SKIP_RETURN_CODE 77)

# 32-bit: the project's code computes with SSE2, not the x87 unit. (This one
# needs no Wine: machines that cannot run 32-bit programs still check it.)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_test(NAME tervol.sse_arithmetic_only
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_sse_arithmetic.sh ${CMAKE_OBJDUMP}
            $<TARGET_FILE:tervol> $<TARGET_FILE:tervol_entry_bits>
            $<$<TARGET_EXISTS:mncalc>:$<TARGET_FILE:mncalc>>)
endif()

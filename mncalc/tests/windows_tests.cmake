# mncalc.exe against the Linux mncalc of the same sources, on a few thousand
# random gases (under Wine; about half a minute).
set(TERVOL_LINUX_BUILD_DIR ${PROJECT_SOURCE_DIR}/build/release CACHE PATH
  "Linux build of the same sources whose results the Windows build must reproduce bit for bit")
add_test(NAME mncalc.same_bytes_as_linux
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/compare_with_linux.sh
          ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:mncalc>
          ${TERVOL_LINUX_BUILD_DIR}/mncalc/mncalc ${CMAKE_CURRENT_BINARY_DIR}/same_bytes 3000)
set_tests_properties(mncalc.same_bytes_as_linux PROPERTIES SKIP_RETURN_CODE 77)

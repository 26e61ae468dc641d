# The release archive of a Windows build (CPack, ZIP):
#   cpack --config build/windows-x64/CPackConfig.cmake -B build/windows-x64/package
# gives tervol-2.0.1-windows-x64.zip with the DLL, its import library and
# module-definition file, the C header, mncalc.exe, a README
# for Windows users and the licences.
install(FILES ${TERVOL_EXPORTS_DEF} DESTINATION ${CMAKE_INSTALL_LIBDIR} RENAME tervol.def)
install(FILES
  ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES
  DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(tervol_windows_architecture x86)
else()
  set(tervol_windows_architecture x64)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tervol)
set(CPACK_PACKAGE_VENDOR "tervol")
set(CPACK_PACKAGE_FILE_NAME tervol-${PROJECT_VERSION}-windows-${tervol_windows_architecture})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)

# libcsv for the Windows builds: its one source file, fetched from the Debian
# archive into the build tree at configure time, built as its own DLL
# libcsv.dll. libcsv is LGPL-2.1+: shipped as a separate DLL beside
# mncalc.exe, with its licence text, users can replace it.
set(TERVOL_LIBCSV_SOURCE_DIR ${PROJECT_BINARY_DIR}/third_party/libcsv CACHE PATH
  "libcsv sources (libcsv.c, csv.h); fetched there when missing")
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-libcsv-source.sh ${TERVOL_LIBCSV_SOURCE_DIR}
  RESULT_VARIABLE fetched)
if(NOT fetched EQUAL 0)
  message(FATAL_ERROR "Could not fetch the libcsv sources into ${TERVOL_LIBCSV_SOURCE_DIR}")
endif()

add_library(libcsv SHARED ${TERVOL_LIBCSV_SOURCE_DIR}/libcsv.c)
target_include_directories(libcsv SYSTEM PUBLIC ${TERVOL_LIBCSV_SOURCE_DIR})
# libcsv.dll with the import library libcsv.dll.a; every function exported.
set_target_properties(libcsv PROPERTIES PREFIX "" IMPORT_PREFIX "" OUTPUT_NAME libcsv C_VISIBILITY_PRESET default)
target_link_options(libcsv PRIVATE "LINKER:--export-all-symbols")

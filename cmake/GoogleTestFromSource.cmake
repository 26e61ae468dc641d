# GoogleTest for a cross build: the distribution's packaged libraries are for
# the build machine, so the tests build it from its sources (Debian's
# libgtest-dev ships them in /usr/src/googletest).
set(TERVOL_GTEST_SOURCE_DIR /usr/src/googletest/googletest CACHE PATH
  "GoogleTest sources, built along when cross-compiling")
if(NOT EXISTS ${TERVOL_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${TERVOL_GTEST_SOURCE_DIR} "
    "(install libgtest-dev, or set TERVOL_GTEST_SOURCE_DIR)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${TERVOL_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(target gtest gtest_main)
  if(NOT TARGET GTest::${target})
    add_library(GTest::${target} ALIAS ${target})
  endif()
endforeach()

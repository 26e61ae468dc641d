# Checks that web/package.json names the library's version (CMake's
# PROJECT_VERSION): the page's package carries it as a literal.
#   cmake -DPROJECT_VERSION=X.Y.Z -DPACKAGE_JSON=web/package.json -P package_version.cmake
file(READ "${PACKAGE_JSON}" package)
string(JSON package_version GET "${package}" version)
if(NOT package_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${PACKAGE_JSON}: version \"${package_version}\", the project's is \"${PROJECT_VERSION}\"")
endif()
message(STATUS "${PACKAGE_JSON}: version ${package_version}, as the project's")

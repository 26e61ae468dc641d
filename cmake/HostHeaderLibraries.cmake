# The header-only libraries of mncalc (nlohmann_json, CLI11) in a cross build:
# the build machine's packages hold them, but their CMake packages would add
# the machine's whole /usr/include to the cross compiler's search path (and
# with it the machine's C library headers). So only their own folders are
# linked into a folder of the build tree, which the targets name instead.
set(tervol_host_headers ${PROJECT_BINARY_DIR}/host_headers)
foreach(library nlohmann_json CLI11)
  if(library STREQUAL nlohmann_json)
    set(folder nlohmann)
    set(probe nlohmann/json.hpp)
  else()
    set(folder CLI)
    set(probe CLI/CLI.hpp)
  endif()
  find_path(${library}_HOST_INCLUDE_DIR ${probe} NO_CMAKE_FIND_ROOT_PATH REQUIRED
    PATHS /usr/include /usr/local/include)
  file(MAKE_DIRECTORY ${tervol_host_headers})
  file(CREATE_LINK ${${library}_HOST_INCLUDE_DIR}/${folder} ${tervol_host_headers}/${folder} SYMBOLIC)
  add_library(${library}::${library} INTERFACE IMPORTED)
  target_include_directories(${library}::${library} SYSTEM INTERFACE ${tervol_host_headers})
endforeach()

# Tests of a Windows cross build run under Wine. The emulator is one word,
# a small script in the build tree that names the architecture and the build
# tree to wine-run.sh (which keeps its answers there).
set(tervol_wine_run ${PROJECT_BINARY_DIR}/wine-run)
file(WRITE ${tervol_wine_run}
  "#!/bin/sh\nexec '${CMAKE_CURRENT_LIST_DIR}/wine-run.sh' ${TERVOL_WINDOWS_ARCHITECTURE} '${PROJECT_BINARY_DIR}' \"$@\"\n")
file(CHMOD ${tervol_wine_run} PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${tervol_wine_run})

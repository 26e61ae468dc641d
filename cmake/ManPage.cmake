# Manual pages made by help2man from a program's --help and --version at
# build time, so that they follow the help text.
#
#   tervol_add_man_page(TARGET PROGRAM_TARGET NAME "one-line summary"
#                       [INCLUDE FILE.h2m] [COMMANDS command...] COMPONENT component)
#
# gives PROGRAM.1.gz (gzip -9n), installed to share/man/man1. COMMANDS adds
# a section COMMANDS with the --help of each command (`PROGRAM COMMAND
# --help`). Without help2man (or in a cross build) there is no page.
find_program(TERVOL_HELP2MAN help2man)
find_program(TERVOL_GZIP gzip)

function(tervol_add_man_page program_target)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "NAME;INCLUDE;COMPONENT" "COMMANDS")
  if(CMAKE_CROSSCOMPILING OR NOT TERVOL_HELP2MAN OR NOT TERVOL_GZIP)
    message(STATUS "No manual page for ${program_target}: help2man or gzip not found")
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${program_target}.1.gz)
  set(include_files "")
  if(page_INCLUDE)
    set(include_files ${CMAKE_CURRENT_SOURCE_DIR}/${page_INCLUDE})
  endif()
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND}
            -DHELP2MAN=${TERVOL_HELP2MAN} -DGZIP=${TERVOL_GZIP}
            -DPROGRAM=$<TARGET_FILE:${program_target}> -DSUMMARY=${page_NAME}
            "-DINCLUDE=${include_files}" "-DCOMMANDS=${page_COMMANDS}"
            -DOUTPUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    DEPENDS ${program_target} ${include_files} ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMENT "Writing the manual page ${program_target}(1)"
    VERBATIM)
  add_custom_target(${program_target}_man_page ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${page_COMPONENT})
endfunction()

# cmake -DHELP2MAN=... -DGZIP=... -DPROGRAM=PATH -DSUMMARY=TEXT [-DINCLUDE=FILE]
#       [-DCOMMANDS=a;b] -DOUTPUT=NAME.1.gz -P make_man_page.cmake
# Run by tervol_add_man_page (ManPage.cmake) at build time.
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(program_name ${PROGRAM} NAME)
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
set(page ${output_dir}/${program_name}.1)

# The help of each command as it is printed, in a no-fill block.
set(help2man_includes "")
if(INCLUDE)
  list(APPEND help2man_includes --include ${INCLUDE})
endif()
if(COMMANDS)
  set(section "[COMMANDS]\n")
  foreach(command IN LISTS COMMANDS)
    execute_process(COMMAND ${PROGRAM} ${command} --help
      OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${program_name} ${command} --help: exit status ${status}")
    endif()
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(APPEND section ".SS \"${program_name} ${command}\"\n.nf\n${help}.fi\n")
  endforeach()
  file(WRITE ${output_dir}/${program_name}-commands.h2m "${section}")
  list(APPEND help2man_includes --include ${output_dir}/${program_name}-commands.h2m)
endif()

# The program by its bare name, as a user calls it (the usage lines show
# the name the program was started by).
set(ENV{PATH} "${program_dir}:$ENV{PATH}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --name ${SUMMARY}
          ${help2man_includes} --output ${page} ${program_name}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man ${program_name}: exit status ${status}")
endif()
execute_process(COMMAND ${GZIP} -9n -c ${page} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${page}: exit status ${status}")
endif()

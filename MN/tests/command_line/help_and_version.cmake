# cmake -DFRONTEND=PROGRAM -P help_and_version.cmake
function(run_frontend option out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0
            ${FRONTEND} ${option}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 30)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "frontend ${option}: exit status ${status}\n${out}${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_frontend(--version version)
if(NOT version MATCHES "^frontend [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "frontend --version printed \"${version}\", not one line \"frontend X.Y.Z\"")
endif()

run_frontend(--help help)
foreach(part "Methane Number Calculation" "--help" "--version" "TEMP")
  string(FIND "${help}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "frontend --help lacks \"${part}\":\n${help}")
  endif()
endforeach()

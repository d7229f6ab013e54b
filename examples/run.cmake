# Builds and runs the example program through the compile manager mqrv, with
# the build tree's translator, error lister, run-time library and system
# directory: first the module numbers, then the program demo, which is run.
# Called by the build target "example" with BIN, SYS, SRC and WORK set.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SRC}/numbers.p ${SRC}/demo.p DESTINATION ${WORK})

set(ENV{PATH} "${BIN}:$ENV{PATH}")
set(ENV{PQRV_SYS} "${SYS}/")
unset(ENV{PQRV_LIB})
# A settings file of the user's own (under PQRV_USR or HOME) could name other
# file extensions; the example runs with the built-in settings.
unset(ENV{PQRV_USR})
set(ENV{HOME} "${WORK}")

foreach(args "numbers" "_x;demo")
  string(REPLACE ";" " " shown "${args}")
  message(STATUS "mqrv ${shown}")
  execute_process(COMMAND ${BIN}/mqrv ${args} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mqrv ${shown} ended with status ${status}")
  endif()
endforeach()

# The platform layer's file replacement, and the rule that keeps the layer
# the one place where files are written and programs started.
pqrv_test(replace_test SOURCES replace_test.cc LIBS platform_replace)

# Every object file of the tool set outside platform/ (the programs, their
# libraries, the build helpers of the package) may call none of the system's
# functions that create or write a file by name or start a program: those go
# through replace.h and process.h. The run-time library is the translated
# program's, not the tool set's, and is not looked at.
set(_pqrv_tool_objects "")
foreach(_dir settings manager configure install translator patcher packaging)
  get_property(_targets DIRECTORY ${PROJECT_SOURCE_DIR}/${_dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY" OR _type STREQUAL "EXECUTABLE")
      string(APPEND _pqrv_tool_objects "$<JOIN:$<TARGET_OBJECTS:${_t}>,\n>\n")
    endif()
  endforeach()
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/toolobjects.txt CONTENT "${_pqrv_tool_objects}")
add_test(NAME ToolSet.FilesAreWrittenAndProgramsStartedOnlyThroughThePlatform
         COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIST=${CMAKE_CURRENT_BINARY_DIR}/toolobjects.txt
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/platformcalls.cmake)

# Run-time library: unit tests of its modules (linked with rtslib, built with
# the build's flags) and black-box runs of small C programs built at test time
# with the build's C compiler against the header and the plain pqrvrt.a.
add_library(rtsprog STATIC rtsprog.cc)
target_link_libraries(rtsprog PUBLIC testutil)
target_compile_definitions(rtsprog PUBLIC
  RTS_CC="${CMAKE_C_COMPILER}"
  RTS_INCLUDE="${PROJECT_SOURCE_DIR}/rts"
  RTS_LIB="$<TARGET_FILE:pqrvrt>")
add_dependencies(rtsprog pqrvrt)

foreach(module IN ITEMS rtswrite rtserr rtsfile rtsheap rtsshadow rtsset rtsstr rtsmath)
  pqrv_test(${module}_test SOURCES ${module}_test.cc LIBS rtslib rtsprog)
endforeach()
# Reading runs one script interpreter in the test and in the built programs.
pqrv_test(rtsread_test SOURCES rtsread_test.cc rtsscript.c LIBS rtslib rtsprog)

# The corpus of Pascal test programs (tests/pascal), built through the built
# mqrv with the build tree's translator and run-time library, and the
# differential test against Free Pascal. Each program is one test, found
# when the tests are listed; a new program makes the next build relink the
# runners, so that ctest lists them again.
set(PQRV_STANDARD_OPTION "+std" CACHE STRING "Translator option of the standard mode, for the corpus")
file(GLOB corpus_programs CONFIGURE_DEPENDS pascal/*/*.p pascal/module/*/build)
set_property(SOURCE corpus.cc APPEND PROPERTY OBJECT_DEPENDS ${corpus_programs})
add_library(corpus STATIC corpus.cc)
target_link_libraries(corpus PUBLIC testutil)

foreach(t corpus_test fpcdiff_test)
  add_executable(${t} ${t}.cc)
  target_link_libraries(${t} PRIVATE corpus GTest::gtest_main)
  add_dependencies(${t} mqrv pqrv eqrv pqrvrt)
  gtest_discover_tests(${t} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endforeach()
target_compile_definitions(corpus_test PRIVATE PQRV_STANDARD_OPTION="${PQRV_STANDARD_OPTION}")

# Translator: unit tests of its modules (linked with the transl library),
# black-box runs of pqrv and eqrv, and whole builds through the built mqrv.

# Translations in memory and the build's C compiler on what they give.
add_library(transltest STATIC translfixture.cc)
target_link_libraries(transltest PUBLIC testutil transl)
target_compile_definitions(transltest PRIVATE TRANSL_CC="${CMAKE_C_COMPILER}")
# The C of the tests is compiled against the build's system directory.
add_dependencies(transltest pqrvrt)

foreach(module IN ITEMS lex parse cgen gcheck intf diag types)
  pqrv_test(${module}_test SOURCES ${module}_test.cc LIBS transltest)
endforeach()
# The checker's limits are timed only by this: 200,000 case labels and the
# other large sources must be checked well within it, also in the sanitizer
# build, which runs about ten times slower.
pqrv_test(check_test SOURCES check_test.cc LIBS transltest TIMEOUT 120)
# The same for C names: hundreds of thousands of names must be given well
# within it (trying a name again for each name given takes hours).
pqrv_test(names_test SOURCES names_test.cc LIBS transltest TIMEOUT 60)
# Every kind of nesting at its limit, translated and compiled, and one
# level over it.
pqrv_test(nesting_test SOURCES nesting_test.cc LIBS transltest TIMEOUT 120)
# The corpus of programs whose C is compiled (and some run), and the large
# programs of the Pascal corpus.
target_compile_definitions(cgen_test PRIVATE CGEN_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/cgen"
  LARGE_PROGRAMS="${CMAKE_CURRENT_SOURCE_DIR}/pascal/programs")

pqrv_test(pqrv_test SOURCES pqrv_test.cc)
add_dependencies(pqrv_test pqrv)
pqrv_test(eqrv_test SOURCES eqrv_test.cc)
add_dependencies(eqrv_test eqrv pqrvcfg)
# Whole builds through the built mqrv with the build tree's translator, error
# lister and run-time library.
pqrv_test(pipeline_test SOURCES pipeline_test.cc)
add_dependencies(pipeline_test mqrv pqrv eqrv pqrvrt)
# Every option and setting of the editor, written with the built pqrvcfg and
# seen in a whole build through mqrv; each case a test of its own.
pqrv_test(options_test SOURCES options_test.cc)
add_dependencies(options_test mqrv pqrv eqrv pqrvcfg pqrvrt)

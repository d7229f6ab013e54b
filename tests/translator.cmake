# Stand-in translator: unit tests of its modules, black-box runs of pqrv and
# eqrv, and whole builds through the built mqrv.
pqrv_test(lex_test SOURCES lex_test.cc LIBS transl)
pqrv_test(pars_test SOURCES pars_test.cc LIBS transl)
# Builds translated programs with gcc and the run-time library of the build tree.
pqrv_test(cgen_test SOURCES cgen_test.cc LIBS transl)
add_dependencies(cgen_test rts)

# Stand-in translator: unit tests of its modules, black-box runs of pqrv and
# eqrv, and whole builds through the built mqrv.
pqrv_test(lex_test SOURCES lex_test.cc LIBS transl)
pqrv_test(pars_test SOURCES pars_test.cc LIBS transl)
# Builds translated programs with gcc and the run-time library of the build tree.
pqrv_test(cgen_test SOURCES cgen_test.cc LIBS transl)
add_dependencies(cgen_test rts)
# Black-box runs of the built translator and error lister.
pqrv_test(pqrv_test SOURCES pqrv_test.cc)
add_dependencies(pqrv_test pqrv)
pqrv_test(eqrv_test SOURCES eqrv_test.cc)
add_dependencies(eqrv_test eqrv)
# Whole builds through the built mqrv with the build tree's translator, error
# lister and run-time library.
pqrv_test(pipeline_test SOURCES pipeline_test.cc)
add_dependencies(pipeline_test mqrv pqrv eqrv rts)
pqrv_test(diag_test SOURCES diag_test.cc LIBS transl)
pqrv_test(intf_test SOURCES intf_test.cc LIBS transl)

# Stand-in translator: unit tests of its modules, black-box runs of pqrv and
# eqrv, and whole builds through the built mqrv.
pqrv_test(lex_test SOURCES lex_test.cc LIBS transl)
pqrv_test(pars_test SOURCES pars_test.cc LIBS transl)

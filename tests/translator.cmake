# Translator: black-box runs of pqrv and eqrv, and whole builds through the
# built mqrv.
pqrv_test(pqrv_test SOURCES pqrv_test.cc)
add_dependencies(pqrv_test pqrv)
pqrv_test(eqrv_test SOURCES eqrv_test.cc)
add_dependencies(eqrv_test eqrv)
# Whole builds through the built mqrv with the build tree's translator, error
# lister and run-time library.
pqrv_test(pipeline_test SOURCES pipeline_test.cc)
add_dependencies(pipeline_test mqrv pqrv eqrv pqrvrt)

# Compile manager: unit tests of its modules and black-box runs of the built mqrv.
pqrv_test(sysutil_test SOURCES sysutil_test.cc LIBS manager)

# The installer: its DOS-services layer, its dialogue and steps, and the
# command processor it starts.
pqrv_test(dos_test SOURCES dos_test.cc LIBS platform_dos)

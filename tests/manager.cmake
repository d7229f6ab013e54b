# Compile manager: unit tests of its modules and black-box runs of the built mqrv.
pqrv_test(sysutil_test SOURCES sysutil_test.cc LIBS manager)
# The process layer is replaced by the recording fake in depend_test.cc.
pqrv_test(depend_test SOURCES depend_test.cc LIBS manager)
# Black-box runs of the built program; the stand-ins are in tests/standin.
pqrv_test(mqrv_test SOURCES mqrv_test.cc)
add_dependencies(mqrv_test mqrv)
# The process layer itself, and the times of files.
pqrv_test(process_test SOURCES process_test.cc LIBS platform_process)
pqrv_test(filetime_test SOURCES filetime_test.cc LIBS platform_file)

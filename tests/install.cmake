# The installer: its DOS-services layer, its dialogue and steps, and the
# command processor it starts.
pqrv_test(dos_test SOURCES dos_test.cc LIBS platform_dos)

# Label decoding and steps against a fake DOS layer, and black-box runs of the
# built installer and command processor.
pqrv_test(install_test SOURCES install_test.cc LIBS installer ${PQRV_ZIP_LIBRARY})
target_include_directories(install_test PRIVATE ${PQRV_ZIP_INCLUDE_DIR})
add_dependencies(install_test qrvinstall qrvcmd)

# The relocation of the installed files in-process, over the real drive layer.
pqrv_test(relocate_test SOURCES relocate_test.cc LIBS installer platform_dos)
add_dependencies(relocate_test mqrv pqrvpatch)

# The command processor's pieces in-process, and the program run as the installer runs it.
pqrv_test(cmdproc_test SOURCES cmdproc_test.cc LIBS cmdproc)

pqrv_test(qrvcmd_test SOURCES qrvcmd_test.cc LIBS ${PQRV_ZIP_LIBRARY})
target_include_directories(qrvcmd_test PRIVATE ${PQRV_ZIP_INCLUDE_DIR})
add_dependencies(qrvcmd_test qrvcmd)

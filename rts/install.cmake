# Puts the run-time library where translated programs are built against it,
# for the switch from the old translator's library (included from the top
# level then, in place of translator/'s rules for rts.a and pqrvrts.h):
# the build's system directory and the installed one get the header and
# rts.a, a GNU ld linker script that names pqrvrt.a and libm. Programs are
# linked with "gcc -o prog @lqrv.opt", whose last line names rts.a; ld reads
# an input file that is not an archive as a script, so the link line stays
# as it is and the user never adds -lm.

# The build's system directory, for the tests and the example.
configure_file(${CMAKE_CURRENT_LIST_DIR}/pqrvrts.h ${PQRV_BUILD_SYSDIR}/pqrvrts.h COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/r47rts.i ${PQRV_BUILD_SYSDIR}/r47rts.i COPYONLY)
file(CONFIGURE OUTPUT ${PQRV_BUILD_SYSDIR}/rts.a
     CONTENT "GROUP ( \"${PQRV_BUILD_SYSDIR}/pqrvrt.a\" -lm )\n")

# The installed system directory: the script names the archive where it is
# installed (DESTDIR only stages it, so it is left out).
set(_pqrv_rtsscript ${CMAKE_CURRENT_BINARY_DIR}/rts-installed.a)
file(CONFIGURE OUTPUT ${_pqrv_rtsscript} CONTENT "GROUP ( \"${PQRV_SYSDIR}pqrvrt.a\" -lm )\n")
install(TARGETS pqrvrt ARCHIVE DESTINATION ${PQRV_SYSDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pqrvrts.h ${CMAKE_CURRENT_LIST_DIR}/r47rts.i DESTINATION ${PQRV_SYSDIR})
install(FILES ${_pqrv_rtsscript} DESTINATION ${PQRV_SYSDIR} RENAME rts.a)

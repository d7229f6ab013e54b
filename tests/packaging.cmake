# Packaging: the patch-area tool, the manual pages, the install rules, the
# distribution disk and the Debian package.
pqrv_test(patchfile_test SOURCES patchfile_test.cc LIBS patcher)
pqrv_test(progfile_test SOURCES progfile_test.cc LIBS patcher)

# Black-box runs of pqrvpatch on the built programs, then of the patched programs.
pqrv_test(pqrvpatch_test SOURCES pqrvpatch_test.cc)
target_compile_definitions(pqrvpatch_test PRIVATE CONFIGURED_SYSDIR="${PQRV_SYSDIR}")
add_dependencies(pqrvpatch_test pqrvpatch mqrv pqrvcfg)

# What a user installs: the staged install of a nested build, the disk, the .deb.
pqrv_test(packaging_test SOURCES packaging_test.cc)
target_compile_definitions(packaging_test PRIVATE
  SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  CONFIGURED_SYSDIR="${PQRV_SYSDIR}"
  DISK_DIR="${PQRV_DISK_DIR}/"
  MAN_DIR="${CMAKE_BINARY_DIR}/packaging/man/"
  CMAKE_EXE="${CMAKE_COMMAND}"
  CPACK_EXE="${CMAKE_CPACK_COMMAND}"
  CPACK_CONFIG="${CMAKE_BINARY_DIR}/CPackConfig.cmake"
  NESTED_GENERATOR="${CMAKE_GENERATOR}"
  NESTED_CXX="${CMAKE_CXX_COMPILER}"
  NESTED_C="${CMAKE_C_COMPILER}"
  STATIC_PROGRAMS=$<BOOL:${PQRV_STATIC_PROGRAMS}>)
add_dependencies(packaging_test disk manpages mqrv pqrvcfg pqrvpatch)

# Programs of many modules built by make and CMake with the rules of the
# system directory, by the build's translator and run-time library.
pqrv_test(buildrules_test SOURCES buildrules_test.cc)
target_compile_definitions(buildrules_test PRIVATE CMAKE_EXE="${CMAKE_COMMAND}" NESTED_C="${CMAKE_C_COMPILER}")
add_dependencies(buildrules_test pqrv pqrvrt)

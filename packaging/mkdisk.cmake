# Assembles the distribution disk as a folder (cmake -P). Given:
#   DISK      the folder to fill (emptied first)
#   BUILD     the build tree, whose install rules give what the disk carries
#   SYSDIR    the system directory the build is configured for
#   BINDIR, LIBEXECDIR, MANDIR   where the install rules put programs, the
#             installer with its command processor, and manual pages
#   READMES   the README files named by the installer's closing notes ('|'-separated)
#   MKENV     helper that writes the settings file into its working directory
#   MKRELOC   helper that lists the files naming the system directory
# The disk holds the installer and its command processor, the READMEs, the
# volume label (file .label) and zipfile.zip. The archive unpacks into the
# installed system directory: the files the build installs there, the
# programs in bin/, the manual pages in man/ (uncompressed), a settings file r47.env, and
# relocate.lst, the files that name SYSDIR, which the installer rewrites for
# the directory it installs into. The label is "PSa_b_1P": disk set P, full
# installation (S), a.b megabytes needed, disk 1 of its set, product
# PASCAL-QRV (P).
string(REPLACE "|" ";" READMES "${READMES}")

file(REMOVE_RECURSE "${DISK}")
file(MAKE_DIRECTORY "${DISK}")
set(stage "${DISK}.stage")
set(tree "${DISK}.zip-contents")
file(REMOVE_RECURSE "${stage}" "${tree}")
file(MAKE_DIRECTORY "${tree}")

# A staged install of the whole build, stripped as a disk carries no
# debugging information; the prefix stands apart from any system directory.
set(prefix "/pqrv-disk-prefix")
set(ENV{DESTDIR} "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" --strip
                OUTPUT_QUIET RESULT_VARIABLE rc)
unset(ENV{DESTDIR})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the staged install for the disk failed: ${rc}")
endif()

file(GLOB programs "${stage}${prefix}/${LIBEXECDIR}/*")
foreach(f IN LISTS programs READMES)
  file(COPY "${f}" DESTINATION "${DISK}" USE_SOURCE_PERMISSIONS)
endforeach()

file(GLOB sysfiles "${stage}${SYSDIR}*")
foreach(f IN LISTS sysfiles)
  file(COPY "${f}" DESTINATION "${tree}" USE_SOURCE_PERMISSIONS)
endforeach()
file(COPY "${stage}${prefix}/${BINDIR}/" DESTINATION "${tree}/bin" USE_SOURCE_PERMISSIONS)
file(COPY "${stage}${prefix}/${MANDIR}/" DESTINATION "${tree}/man" USE_SOURCE_PERMISSIONS)
file(REMOVE_RECURSE "${stage}")
# The manual pages name the system directory: uncompressed, they are text
# files that the installer rewrites for the one it installs into.
file(GLOB_RECURSE compressed "${tree}/man/*.gz")
if(compressed)
  execute_process(COMMAND gzip -d ${compressed} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "uncompressing the manual pages for the disk failed: ${rc}")
  endif()
endif()

execute_process(COMMAND "${MKENV}" WORKING_DIRECTORY "${tree}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the settings file for the disk failed: ${rc}")
endif()
execute_process(COMMAND "${MKRELOC}" "${tree}" "${SYSDIR}" OUTPUT_FILE "${tree}/relocate.lst"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the files to relocate failed: ${rc}")
endif()

# Stored times are fixed and the files are named in order, so the same build
# makes the same archive; unpacking makes the directories on their way.
file(GLOB_RECURSE packed RELATIVE "${tree}" "${tree}/*")
list(SORT packed)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${DISK}/zipfile.zip" --format=zip
                        "--mtime=2000-01-01 00:00:00 UTC" ${packed}
                WORKING_DIRECTORY "${tree}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing zipfile.zip failed: ${rc}")
endif()

# Space the installation takes: the disk's files as copied, and the archive's
# contents unpacked (the archive itself is erased), in tenths of a megabyte
# rounded up.
set(bytes 0)
file(GLOB ondisk "${DISK}/*")
list(REMOVE_ITEM ondisk "${DISK}/zipfile.zip")
list(TRANSFORM packed PREPEND "${tree}/")
foreach(f IN LISTS ondisk packed)
  file(SIZE "${f}" size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
# The label has one figure on each side of the point: an installation that
# needs more (the instrumented programs of a sanitizer build) is given 9.9.
math(EXPR tenths "(${bytes} * 10 + 1048575) / 1048576")
if(tenths GREATER 99)
  message(WARNING "the installation needs ${tenths} tenths of a megabyte; the label shows 9.9, its largest figure")
  set(tenths 99)
endif()
math(EXPR whole "${tenths} / 10")
math(EXPR part "${tenths} % 10")
file(WRITE "${DISK}/.label" "PS${whole}_${part}_1P\n")
file(REMOVE_RECURSE "${tree}")

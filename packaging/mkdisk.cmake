# Assembles the distribution disk as a folder (cmake -P). Given, '|'-separated:
#   DISK      the folder to fill (emptied first)
#   PROGRAMS  files copied onto the disk as they are (installer, command processor)
#   READMES   the README files named by the installer's closing notes
#   SYSFILES  files of the system directory, packed into zipfile.zip
#   MKENV     helper that writes the editor's settings file into its working directory
#   STRIP     the strip program, for the programs on the disk (may be empty)
# The volume label (file .label) is "PSa_b_1P": disk set P, full installation
# (S), a.b megabytes needed, disk 1 of its set, product PASCAL-QRV (P).
foreach(var DISK PROGRAMS READMES SYSFILES MKENV)
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

file(REMOVE_RECURSE "${DISK}")
file(MAKE_DIRECTORY "${DISK}")
set(stage "${DISK}.zip-contents")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")

foreach(f IN LISTS PROGRAMS READMES)
  file(COPY "${f}" DESTINATION "${DISK}" USE_SOURCE_PERMISSIONS)
endforeach()
# A disk carries no debugging information.
foreach(f IN LISTS PROGRAMS)
  if(STRIP)
    get_filename_component(name "${f}" NAME)
    execute_process(COMMAND "${STRIP}" "${DISK}/${name}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "stripping ${name} failed: ${rc}")
    endif()
  endif()
endforeach()

foreach(f IN LISTS SYSFILES)
  file(COPY "${f}" DESTINATION "${stage}")
endforeach()
execute_process(COMMAND "${MKENV}" WORKING_DIRECTORY "${stage}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the settings file for the disk failed: ${rc}")
endif()

# Stored times are fixed, so the same build makes the same archive.
file(GLOB packed RELATIVE "${stage}" "${stage}/*")
list(SORT packed)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${DISK}/zipfile.zip" --format=zip
                        "--mtime=2000-01-01 00:00:00 UTC" ${packed}
                WORKING_DIRECTORY "${stage}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing zipfile.zip failed: ${rc}")
endif()

# Space the installation takes: the disk's files as copied, and the archive's
# contents unpacked (the archive itself is erased), in tenths of a megabyte
# rounded up.
set(bytes 0)
file(GLOB ondisk "${DISK}/*")
list(REMOVE_ITEM ondisk "${DISK}/zipfile.zip")
list(TRANSFORM packed PREPEND "${stage}/")
foreach(f IN LISTS ondisk packed)
  file(SIZE "${f}" size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR tenths "(${bytes} * 10 + 1048575) / 1048576")
if(tenths GREATER 99)
  message(FATAL_ERROR "the installation needs ${tenths} tenths of a megabyte; the label shows at most 9.9")
endif()
math(EXPR whole "${tenths} / 10")
math(EXPR part "${tenths} % 10")
file(WRITE "${DISK}/.label" "PS${whole}_${part}_1P\n")
file(REMOVE_RECURSE "${stage}")

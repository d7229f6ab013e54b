cmake_minimum_required(VERSION 3.25)
# Run by CTest: the object files listed in LIST (one a line) call none of the
# system's functions that create or write a file by name or start a program,
# as nm, the tool chain's own reader of object files (NM), sees their calls.
# What is called, not what the text says: no macro or spelling hides a call.
set(calls
  # files made, written or moved by name
  open open64 openat openat64 creat creat64 fopen fopen64 freopen freopen64
  rename renameat renameat2 link linkat symlink symlinkat truncate truncate64
  mkstemp mkstemp64 mkstemps mkostemp mkostemps mkdtemp tmpfile tmpfile64 tmpnam
  mkfifo mkfifoat mknod mknodat
  # programs started
  system popen posix_spawn posix_spawnp fork vfork execv execve execvp execvpe
  execl execle execlp fexecve
  # around all of them
  syscall)
# the C++ library's ways to the same (demangled names)
set(patterns
  "^std::basic_ofstream<" "^std::basic_fstream<" "^std::basic_filebuf<.*>::open\\("
  "^std::filesystem::(__cxx11::)?(copy|copy_file|rename|create_symlink|create_hard_link|create_directory_symlink|resize_file)\\(")

if(NOT NM OR NOT LIST)
  message(FATAL_ERROR "usage: cmake -DNM=nm -DLIST=objects.txt -P platformcalls.cmake")
endif()
file(STRINGS ${LIST} objects)
list(LENGTH objects count)
if(count EQUAL 0)
  message(FATAL_ERROR "no object files listed in ${LIST}")
endif()
set(found "")
foreach(obj IN LISTS objects)
  execute_process(COMMAND ${NM} --undefined-only --demangle ${obj}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${obj}: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*U[ \t]+" "" sym "${line}")
    string(REGEX REPLACE "@.*$" "" sym "${sym}")
    if(sym STREQUAL "")
      continue()
    endif()
    set(bad FALSE)
    if(sym IN_LIST calls)
      set(bad TRUE)
    endif()
    foreach(p IN LISTS patterns)
      if(sym MATCHES "${p}")
        set(bad TRUE)
      endif()
    endforeach()
    if(bad)
      string(APPEND found "  ${obj}: ${sym}\n")
    endif()
  endforeach()
endforeach()
if(NOT found STREQUAL "")
  message(FATAL_ERROR "outside the platform layer, a file is written or a program "
                      "started other than through replace.h or process.h:\n${found}")
endif()
message(STATUS "${count} object files call only through the platform layer")

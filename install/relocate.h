// The installer's last step: the package's files that name the system
// directory it was built for are rewritten for the one it is installed in.
#pragma once

// Rewrites the files that the list names (a file in the current directory of
// the DOS layer, the installed system directory), which hold the directory
// the package was built for (the list's first line), for the current
// directory: "program NAME" in its patch area, "text NAME" wherever the
// directory stands, "settings NAME" in each string of a settings file that
// is exactly the directory. NAMEs are relative to the current directory.
// Each file rewritten is named on standard output, each one that could not
// be on standard error. A missing list means nothing to rewrite. False when
// any file could not be rewritten.
bool relocate(const char* list);

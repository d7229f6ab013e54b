// C code generator of the stand-in translator.
#pragma once

#include "ast.h"

#include <string>

// The C file of a unit translated without errors; srcname is the source
// file's name as run-time error messages show it.
std::string cfile(const Unit& u, const std::string& srcname);

// The header (declarations file): a module's exported routines as C
// prototypes; for a program only its guard.
std::string hfile(const Unit& u);

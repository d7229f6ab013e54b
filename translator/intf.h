// Interface files of modules: the text a translated module writes (its
// declarations in Pascal, each with its C name) and the mark of one text.
// The search for an imported module's file is the compile manager's (pqrv.cc).
#pragma once

#include "check.h"
#include "sym.h"

#include <string>

class Cgen;

// The interface file of the module checked by c, with the C names from g.
std::string intftext(const Checker& c, Cgen& g);

// The Pascal text of a type as a declaration writes it; named types by
// their names unless whole is set.
std::string pascaltype(const Type* t, bool whole);

// The C name that marks one text of an interface file: the module defines it,
// every program that imports the module refers to it, so that an object
// file older than its interface file fails to link.
std::string fingerprint(const std::string& intftext);

// Interface files of modules: the text a translated module writes (its
// declarations in Pascal, each with its C name), and the search for the
// interface file of an imported module.
#pragma once

#include "check.h"
#include "sym.h"

#include <string>
#include <vector>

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

// Looks for "module" + ext in each directory of dirs in order (each empty or
// ending with '/'); the object file is the interface file's path with ext
// replaced by objext.
bool findintf(const std::vector<std::string>& dirs, const std::string& ext, const std::string& objext,
              const std::string& module, IntfSource& src, std::string& err);

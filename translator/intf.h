// Interface files of modules: where they are looked for, how they are read
// and what a translated module writes into its own.
#pragma once

#include "ast.h"

#include <string>
#include <vector>

// Interface extension and object extension of the file names.
extern const char intfext[];
extern const char objext[];

// Directories searched for interface files, in order, each empty or ending
// with '/': the current directory, the source directory, the system directory.
extern std::vector<std::string> intfdirs;

// The interface of module name, read once and kept, with the modules it
// imports loaded as well. Null on a fault, described in err.
const ModInfo* intfload(const std::string& name, std::string& err);

// Forgets every module loaded (for a fresh translation).
void intfreset();

// Every module that the given ones need, each once: importers before the
// modules they import, so that libraries link in this order.
std::vector<const ModInfo*> intforder(const std::vector<const ModInfo*>& direct);

// The interface file text of a translated module.
std::string intftext(const Unit& u);

// The C name of routine r exported by module mod.
std::string exportname(const std::string& mod, const Routine& r);

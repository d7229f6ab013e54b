// The incremental build of _b: the units a source needs, found from their
// dependency files, and the modules among them that are out of date, built
// in the order of their imports.
#pragma once

#include <cstddef>

// A build holds the source and every module it needs whose source lies
// beside its importer's; one more unit is refused before anything is built.
constexpr int maxunits = 256;

// What the command line gives every unit's build: the translator's options
// (each after a blank), and the manager's options a module's build takes on
// (_c texts, _t, _v; each after a blank). Filled while the arguments are read.
extern char transopts[];
extern char manopts[];
constexpr std::size_t passonlimit = 256;  // each of the two, NUL

// Builds the modules that the manager's source (fnaminit's, whose argument
// is filename) imports, directly or through others, and that are out of
// date, each as mqrv alone builds it, imported ones first; a unit's imports
// come from its dependency file, which the translator writes (+imports)
// where it is older than the source. Afterwards the names of the source are
// current again. Returns goon with uptodate telling whether the source
// itself needs nothing done, or the status that ends the run.
int buildmodules(bool& uptodate);

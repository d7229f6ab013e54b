// The table of the required procedures and functions.
#include "stdrt.h"

// Holds one row for each Std value except s_none, and stdinfo finds a row by its id, not by its
// position. A new routine therefore needs both an enumerator and a row here. A null extension
// marks a routine that is not an extension; the last column is wording for messages and checks
// nothing by itself. The extern declarations in the header give these constants external linkage,
// which a const would otherwise lack in C++.
const StdRoutine stdroutines[] = {
  {"abs", s_abs, true, nullptr, "an integer or real"},
  {"sqr", s_sqr, true, nullptr, "an integer or real"},
  {"sin", s_sin, true, nullptr, "an integer or real"},
  {"cos", s_cos, true, nullptr, "an integer or real"},
  {"exp", s_exp, true, nullptr, "an integer or real"},
  {"ln", s_ln, true, nullptr, "an integer or real"},
  {"sqrt", s_sqrt, true, nullptr, "an integer or real"},
  {"arctan", s_arctan, true, nullptr, "an integer or real"},
  {"trunc", s_trunc, true, nullptr, "a real"},
  {"round", s_round, true, nullptr, "a real"},
  {"ord", s_ord, true, nullptr, "a value of an ordinal type"},
  {"chr", s_chr, true, nullptr, "an integer"},
  {"succ", s_succ, true, nullptr, "a value of an ordinal type"},
  {"pred", s_pred, true, nullptr, "a value of an ordinal type"},
  {"odd", s_odd, true, nullptr, "an integer"},
  {"eof", s_eof, true, nullptr, "a file, or none for input"},
  {"eoln", s_eoln, true, nullptr, "a text file, or none for input"},
  {"length", s_length, true, "length", "a string"},
  {"copy", s_copy, true, "copy", "a string, a position and a count"},
  {"pos", s_pos, true, "pos", "two strings"},
  {"read", s_read, false, nullptr, "an optional file, then variables"},
  {"readln", s_readln, false, nullptr, "an optional text file, then variables"},
  {"write", s_write, false, nullptr, "an optional file, then values"},
  {"writeln", s_writeln, false, nullptr, "an optional text file, then values"},
  {"page", s_page, false, nullptr, "a text file, or none for output"},
  {"get", s_get, false, nullptr, "a file"},
  {"put", s_put, false, nullptr, "a file"},
  {"reset", s_reset, false, nullptr, "a file"},
  {"rewrite", s_rewrite, false, nullptr, "a file"},
  {"new", s_new, false, nullptr, "a pointer variable and tag values"},
  {"dispose", s_dispose, false, nullptr, "a pointer and tag values"},
  {"pack", s_pack, false, nullptr, "an array, an index and a packed array"},
  {"unpack", s_unpack, false, nullptr, "a packed array, an array and an index"},
  {"halt", s_halt, false, "halt", "an optional exit status"},
};

// Computed beside the table because the header declares the array without a size, so sizeof cannot
// be applied to it elsewhere.
const int nstdroutines = sizeof stdroutines / sizeof stdroutines[0];

// Searches from the first row and returns a reference into the table, valid for the whole run.
const StdRoutine& stdinfo(int id)
{
  for (const StdRoutine& s : stdroutines)
    if (s.id == id)
      return s;
  // Reached for an id without a row, such as s_none: the caller then gets the row of abs.
  return stdroutines[0];
}

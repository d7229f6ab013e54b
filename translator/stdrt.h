// The required procedures and functions, and the extensions among them, in
// one table: their names and kinds, how many arguments they take and of
// what class, and for the functions that are no more than a C function of
// one argument, that C function, checked and unchecked.
#pragma once

#include <cstdint>

enum Std {
  s_none,
  // functions
  s_abs, s_sqr, s_sin, s_cos, s_exp, s_ln, s_sqrt, s_arctan, s_trunc, s_round,
  s_ord, s_chr, s_succ, s_pred, s_odd, s_eof, s_eoln,
  s_length, s_copy, s_pos,                 // the type string (extensions)
  // procedures
  s_read, s_readln, s_write, s_writeln, s_page, s_get, s_put, s_reset,
  s_rewrite, s_new, s_dispose, s_pack, s_unpack,
  s_halt,                                  // an extension
};

// The class of a function's first argument, as the checker requires it.
enum class StdArg {
  none,      // the routine checks its arguments itself
  number,    // an integer or a real, as it is
  toreal,    // an integer or a real, converted to real
  real,
  ordinal,
  integer,
  string,    // a value of the type string or one that converts to it
  file,      // a file variable, or none for input
  textfile,  // a text file variable, or none for input
};

// The class as the messages name it: "an integer or a real".
const char* stdargtext(StdArg a);

// The result of a function the table describes whole.
enum class StdResult { none, integer, real, boolean, chr };

struct StdRoutine {
  const char* name;
  Std id;
  bool isfunc;
  const char* extension;  // null, or the name of the extension in messages
  // functions: the fewest and the most arguments, and the class of the first
  int minargs, maxargs;
  StdArg arg;
  // A function that is a C function of its one argument: its result, and the
  // C with the run-time checks and without them, where %a stands for the
  // argument and %l for the source line; null for a routine of its own code.
  StdResult result;
  const char* checked;
  const char* unchecked;
  bool realresult;             // its real result may lie beyond the largest real, as that of an operator
  // A constant argument: the value it folds to (null: not folded), and the
  // values it may have (null: all), else the warning, after "'name' of ",
  // where %v stands for the argument.
  int64_t (*fold)(int64_t v);
  bool (*domain)(double v);
  const char* fault;
};

extern const StdRoutine stdroutines[];
extern const int nstdroutines;

const StdRoutine& stdinfo(Std id);

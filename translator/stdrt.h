// The required procedures and functions, and the extensions among them, in
// one table: their names, kinds and what their arguments are.
#pragma once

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

struct StdRoutine {
  const char* name;
  Std id;
  bool isfunc;
  const char* extension;  // null, or the name of the extension in messages
  const char* args;       // the arguments, for messages
};

extern const StdRoutine stdroutines[];
extern const int nstdroutines;

const StdRoutine& stdinfo(int id);

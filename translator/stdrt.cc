// The table of the required procedures and functions.
#include "stdrt.h"

namespace {

// Fold of ord and chr: the constant is already held as its ordinal number, so 65 stays 65. It
// tests no range; for chr that is left to charcode in the same row.
int64_t same(int64_t v) { return v; }
// Tests the lowest bit because the remainder of a negative odd number is -1, not 1: -3 % 2 is -1,
// but -3 & 1 is 1. The result is 0 or 1, the ordinals of false and true.
int64_t odd(int64_t v) { return (v & 1) != 0; }
// Zero passes, since sqrt(0) is defined.
bool nonnegative(double v) { return v >= 0; }
// Strict, unlike nonnegative: ln has no value at zero.
bool positive(double v) { return v > 0; }
// Both ends belong to the range: 0 and 255 pass, -1 and 256 fail. A large integer may be rounded
// on its way to double, but only beyond 2^53, far from these bounds.
bool charcode(double v) { return v >= 0 && v <= 255; }

}  // namespace

const char* stdargtext(StdArg a)
{
  // Without a default, a compiler that warns of unhandled enumerators can point here when StdArg
  // grows.
  switch (a) {
  case StdArg::number:
  case StdArg::toreal: return "an integer or a real";
  case StdArg::real: return "a real";
  case StdArg::ordinal: return "a value of an ordinal type";
  case StdArg::integer: return "an integer";
  case StdArg::string: return "a string";
  case StdArg::file: return "a file";
  case StdArg::textfile: return "a text file";
  case StdArg::none: break;
  }
  // Reached for none, whose routines check their own arguments and so need no phrase here.
  return "";
}

using A = StdArg;
using R = StdResult;

const StdRoutine stdroutines[] = {
  {"abs", s_abs, true, nullptr, 1, 1, A::number, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"sqr", s_sqr, true, nullptr, 1, 1, A::number, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"sin", s_sin, true, nullptr, 1, 1, A::toreal, R::real, "pq_sin(%a)", "pq_sin(%a)", false, nullptr, nullptr, nullptr},
  {"cos", s_cos, true, nullptr, 1, 1, A::toreal, R::real, "pq_cos(%a)", "pq_cos(%a)", false, nullptr, nullptr, nullptr},
  {"exp", s_exp, true, nullptr, 1, 1, A::toreal, R::real, "pq_exp(%a)", "pq_exp(%a)", true, nullptr, nullptr, nullptr},
  {"ln", s_ln, true, nullptr, 1, 1, A::toreal, R::real, "pq_ln(%a, %l)", "pq_ln(%a, %l)", false, nullptr, positive,
   "a number not greater than zero"},
  {"sqrt", s_sqrt, true, nullptr, 1, 1, A::toreal, R::real, "pq_sqrt(%a, %l)", "pq_sqrt(%a, %l)", false, nullptr,
   nonnegative, "a negative number"},
  {"arctan", s_arctan, true, nullptr, 1, 1, A::toreal, R::real, "pq_arctan(%a)", "pq_arctan(%a)", false, nullptr,
   nullptr, nullptr},
  {"trunc", s_trunc, true, nullptr, 1, 1, A::real, R::integer, "pq_trunc(%a, %l)", "pq_trunc(%a, %l)", false, nullptr,
   nullptr, nullptr},
  {"round", s_round, true, nullptr, 1, 1, A::real, R::integer, "pq_round(%a, %l)", "pq_round(%a, %l)", false, nullptr,
   nullptr, nullptr},
  {"ord", s_ord, true, nullptr, 1, 1, A::ordinal, R::integer, "%a", "%a", false, same, nullptr, nullptr},
  {"chr", s_chr, true, nullptr, 1, 1, A::integer, R::chr, "pq_chr(%a, %l)", "(pq_char)(%a)", false, same, charcode,
   "%v: characters have the codes 0..255"},
  {"succ", s_succ, true, nullptr, 1, 1, A::ordinal, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"pred", s_pred, true, nullptr, 1, 1, A::ordinal, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"odd", s_odd, true, nullptr, 1, 1, A::integer, R::boolean, "pq_odd(%a)", "pq_odd(%a)", false, odd, nullptr, nullptr},
  {"eof", s_eof, true, nullptr, 0, 1, A::file, R::boolean, "pq_eof(%a, %l)", "pq_eof(%a, %l)", false, nullptr, nullptr,
   nullptr},
  {"eoln", s_eoln, true, nullptr, 0, 1, A::textfile, R::boolean, "pq_eoln(%a, %l)", "pq_eoln(%a, %l)", false, nullptr,
   nullptr, nullptr},
  {"length", s_length, true, "length", 1, 1, A::string, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"copy", s_copy, true, "copy", 3, 3, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"pos", s_pos, true, "pos", 2, 2, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"read", s_read, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"readln", s_readln, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"write", s_write, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"writeln", s_writeln, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"page", s_page, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"get", s_get, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"put", s_put, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"reset", s_reset, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"rewrite", s_rewrite, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"new", s_new, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"dispose", s_dispose, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"pack", s_pack, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"unpack", s_unpack, false, nullptr, 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
  {"halt", s_halt, false, "halt", 0, 0, A::none, R::none, nullptr, nullptr, false, nullptr, nullptr, nullptr},
};

// Counted here because the header declares the array without a bound, where sizeof cannot be
// applied.
const int nstdroutines = sizeof stdroutines / sizeof stdroutines[0];

// Searches by id, so the order of the rows is free. The reference is to static data and stays
// valid throughout the run.
const StdRoutine& stdinfo(Std id)
{
  for (const StdRoutine& s : stdroutines)
    if (s.id == id)
      return s;
  // A reference cannot be null, so s_none, the one enumerator without a row, yields the row of
  // abs. A caller can tell this only by comparing the id.
  return stdroutines[0];
}

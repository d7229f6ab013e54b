// Syntax tree of the stand-in translator: one translated unit (program or
// module) with its names resolved and every expression typed.
#pragma once

#include "lex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Types of the subset. err marks an expression whose fault was already
// reported, so that it draws no further messages.
enum class Ty { err, integer, real, boolean, chr, str, none };

const char* tyname(Ty t);
bool isordinal(Ty t);

// Built-in procedures and functions.
enum class Bi {
  none, write, writeln, read, readln, abs, sqr, odd, ord, chr, succ, pred,
  trunc, round, length, eof, eoln, copy, pos,
};

struct Routine;
struct Stmt;
struct Expr;
using ExprP = std::unique_ptr<Expr>;
using StmtP = std::unique_ptr<Stmt>;

// One declared name.
struct Sym {
  enum Kind { konst, var, typ, routine, builtin } kind = var;
  // Where a variable lives; decides its C name and how it is reached.
  enum Store { global, local, valparam, varparam } store = global;
  std::string name;   // lower case
  std::string cname;  // variables: the C name
  Pos pos;
  Ty type = Ty::err;
  int64_t ival = 0;   // constants of type integer, char and boolean
  double rval = 0;    // real constants
  std::string sval;   // string constants
  Routine* rt = nullptr;
  Bi bi = Bi::none;
};

struct Param {
  std::string name;
  Ty type = Ty::err;
  bool byref = false;
  Sym* sym = nullptr;  // inside the body; null for imported routines
};

struct Routine {
  std::string name;   // lower case
  std::string cname;
  std::string module; // defining module; empty for a routine of the main program
  Pos pos;
  bool isfunc = false;
  Ty result = Ty::none;
  std::vector<Param> params;
  std::vector<Sym*> locals;
  StmtP body;         // null for forward declarations not yet defined and imports
  bool forward = false;
  bool imported = false;
};

enum class Ek {
  intlit,   // integer, char and boolean literal (ival)
  reallit,  // rval
  strlit,   // sval
  var,      // sym
  result,   // the result of function rt, as assignment target
  call,     // rt(args)
  builtin,  // bi(args)
  unop,     // op args[0]
  binop,    // args[0] op args[1]
  index,    // args[0][args[1]]: a character of a string
  toreal,   // integer args[0] as real
  tostr,    // char args[0] as string
};

struct Expr {
  Ek kind = Ek::intlit;
  Ty type = Ty::err;
  Pos pos;
  int64_t ival = 0;
  double rval = 0;
  std::string sval;
  Sym* sym = nullptr;
  Routine* rt = nullptr;
  Bi bi = Bi::none;
  Tk op = Tk::eof;
  std::vector<ExprP> args;
  int height = 1;  // of the tree below it: bounds the recursion of later passes
};

// One argument of write or writeln, with its field widths.
struct WArg {
  ExprP e, width, decimals;
};

// One arm of a case statement: its label ranges (lo..hi, lo = hi for a
// single label) and its statement.
struct Arm {
  std::vector<std::pair<int64_t, int64_t>> labels;
  StmtP body;
};

enum class Sk { empty, assign, setchar, call, write, read, ifs, whiles, repeats, fors, cases, block };

struct Stmt {
  Sk kind = Sk::empty;
  Pos pos;
  ExprP target;              // assign, setchar (the string variable)
  ExprP value;               // assign, setchar; if/while/repeat: the condition
  ExprP index;               // setchar
  ExprP call;                // call
  Bi bi = Bi::none;          // write, read: which of the four
  std::vector<WArg> wargs;   // write
  std::vector<ExprP> rargs;  // read: the variables
  StmtP then, other;         // if; other also holds the else part of case
  std::vector<StmtP> body;   // block, repeat; while and for have one statement
  Sym* ctl = nullptr;        // for
  ExprP from, to;            // for
  bool down = false;         // for: downto
  std::vector<Arm> arms;     // case
  ExprP selector;            // case
  bool hasother = false;     // case with else or otherwise
};

// A module imported by the unit, directly or through another module.
struct ModInfo {
  std::string name;     // lower case
  std::string path;     // the interface file read
  std::string objpath;  // its object file: path with the interface extension replaced
  std::vector<std::string> imports;
  std::vector<std::unique_ptr<Routine>> routines;
};

struct Unit {
  bool ismodule = false;
  std::string name;  // lower case
  Pos pos;
  std::vector<const ModInfo*> direct;  // imported by name, in source order
  std::vector<const ModInfo*> linked;  // every module needed, importers before the modules they import
  std::vector<Sym*> globals;           // variables of the program or module
  std::vector<std::unique_ptr<Routine>> routines;
  StmtP main;                          // the program's statement part
  std::vector<std::unique_ptr<Sym>> syms;  // owns every Sym
};

// Syntax tree of the translator: what the parser builds for one piece of a
// unit (a declaration part, a routine with everything nested in it, or the
// statement part), and what the checker adds to it (types, symbols, values).
#pragma once

#include "lex.h"
#include "stdrt.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct Type;
struct Sym;
struct Routine;
struct Field;

struct Ident {
  std::string name;  // lower case
  Pos pos;
};

// A constant value: ordinal values (integer, char, boolean, enumeration) in
// i, reals in r, strings in s.
struct Value {
  int64_t i = 0;
  double r = 0;
  std::string s;
};

enum class Ek {
  // built by the parser
  intlit, reallit, strlit, nil,
  ident,     // name
  call,      // name(args): a function call, or (for the checker to find out) a procedure call
  index,     // base[args]
  field,     // base.name
  deref,     // base^: a pointer's variable or a file's buffer variable
  setcons,   // [args]; an element lo..hi is a range node
  range,     // left..right inside a set constructor
  unop,      // op left
  binop,     // left op right
  fmt,       // left:args[0][:args[1]], a parameter of write or writeln
  // resolved by the checker
  constant,  // the value in val (type in type)
  var,       // the variable, parameter or bound identifier sym
  withfield, // field fld of the record of the with statement whose record pointer is sym
  result,    // the result variable of function rt (as an assignment target)
  fcall,     // rt(args), a function call
  scall,     // a required function (stdid) with args
  toreal,    // left, an integer, as a real
  setconv,   // left, a set, in the representation of type
  elem,      // base[args[0]], one index: arrays are indexed one dimension at a time
  sel,       // base.fld, a record field
  bufvar,    // base^ of a file
  ptrvar,    // base^ of a pointer
  procarg,   // a routine rt passed as an actual procedural parameter
};

struct Expr {
  Ek kind = Ek::intlit;
  Pos pos;
  Tk op = Tk::eof;             // unop, binop
  std::string name;            // ident, call, field
  Expr* left = nullptr;        // unop, binop, range, fmt, toreal, setconv
  Expr* right = nullptr;       // binop, range
  Expr* base = nullptr;        // index, field, deref, elem, sel, bufvar, ptrvar
  std::vector<Expr*> args;     // call, index, setcons, fmt, fcall, scall
  Value val;                   // literals and constants
  bool bad = false;            // a literal whose fault was reported
  bool paren = false;          // written in parentheses (an expression, never a variable)
  Pos parenpos;                // then: where its '(' stands
  int height = 1;              // of the tree below it: bounds the recursion of later passes
  // filled by the checker
  Type* type = nullptr;        // null: the expression's fault was reported
  Sym* sym = nullptr;
  Routine* rt = nullptr;
  Field* fld = nullptr;
  Std stdid = s_none;
};

enum class Sk {
  empty, assign, call, gotos, compound, ifs, cases, whiles, repeats, fors, with,
};

struct CaseArm {
  std::vector<Expr*> labels;   // constants, or range nodes (an extension)
  struct Stmt* body = nullptr;
  Pos pos;
  // filled by the checker: the label values as ranges lo..hi
  std::vector<std::pair<int64_t, int64_t>> values;
};

struct Stmt {
  Sk kind = Sk::empty;
  Pos pos;
  int label = -1;               // the label prefixing it, or -1
  Pos labelpos;
  Expr* lhs = nullptr;          // assign: the target; call: the call; for: the control variable
  Expr* rhs = nullptr;          // assign: the value; for: the initial value
  Expr* cond = nullptr;         // if, while, repeat; case: the selector; for: the final value
  Stmt* then = nullptr;         // if; while, for, with: the statement
  Stmt* els = nullptr;          // if: the else part
  std::vector<Stmt*> body;      // compound, repeat; case: the otherwise part
  std::vector<CaseArm> arms;    // case
  bool hasother = false;        // case with an otherwise or else part
  Pos otherpos;
  bool down = false;            // for ... downto
  std::vector<Expr*> withs;     // with: the record variables
  int target = -1;              // goto: the label
  // filled by the checker
  std::vector<Sym*> withsyms;   // with: the symbol standing for each record
  Routine* targetrt = nullptr;  // goto: the routine whose statement part holds the label
};

// The passes after the checker that look at every node: each statement of
// the tree s (a statement before its parts) and each expression node in
// it (a node before its operands) is given to its visitor. The recursion
// is as deep as the source's nesting, which the parser's limits bound.
void eachnode(const Stmt* s, const std::function<void(const Stmt*)>& onstmt,
              const std::function<void(const Expr*)>& onexpr);
void eachexpr(const Expr* e, const std::function<void(const Expr*)>& onexpr);

// Type denoters as written.
enum class Tn { ident, enumer, subrange, array, record, set, file, pointer, conformant, string };

struct FieldList;

struct TypeNode {
  Tn kind = Tn::ident;
  Pos pos;
  bool packed = false;
  Ident name;                      // ident; pointer: the domain type's name
  std::vector<Ident> ids;          // enumer
  Expr* lo = nullptr;              // subrange: constants
  Expr* hi = nullptr;
  std::vector<TypeNode*> indexes;  // array: one node per index type
  TypeNode* elem = nullptr;        // array, set, file, conformant: the component type
  FieldList* fields = nullptr;     // record
  // conformant: the bound identifiers and their type
  Ident lobound, hibound;
  Ident boundtype;
  std::string cname;               // interface files: the C name mark of a record
};

struct FieldDecl {
  std::vector<Ident> names;
  TypeNode* type = nullptr;
};

struct VariantNode {
  std::vector<Expr*> labels;
  FieldList* fields = nullptr;
  Pos pos;
};

struct FieldList {
  std::vector<FieldDecl> fixed;
  bool hasvariant = false;
  Ident tagname;                   // empty name: a variant part without a tag field
  Ident tagtype;
  Pos casepos;
  std::vector<VariantNode> variants;
};

struct RoutineDecl;

// One formal parameter section.
struct ParamGroup {
  enum Kind { value, var, proc, func } kind = value;
  std::vector<Ident> names;
  TypeNode* type = nullptr;        // value and var: a type identifier or a conformant schema
  RoutineDecl* heading = nullptr;  // proc and func: the parameter's own heading
  Pos pos;
};

struct Block;

struct RoutineDecl {
  bool isfunc = false;
  Ident name;
  Pos pos;
  bool hasparams = false;          // a parameter list was written
  std::vector<ParamGroup> params;
  Ident result;                    // function: the result type's name (empty: not written)
  bool badresult = false;          // a result type written, but not as a name (already reported)
  bool forward = false;            // the directive forward
  Block* block = nullptr;          // null for forward headings and parameter headings
  std::string cname;               // interface files: the C name mark
};

struct ConstDecl {
  Ident name;
  Expr* value = nullptr;
};

struct TypeDecl {
  Ident name;
  TypeNode* type = nullptr;
  std::string cname;
};

struct VarDecl {
  std::vector<Ident> names;
  TypeNode* type = nullptr;
  std::vector<std::string> cnames; // interface files
};

// The value kept for a label written beyond 9999: refused where it is
// declared, and said nothing more of where it is used.
constexpr int badlabel = 10000;

struct LabelDecl {
  int value = 0;
  Pos pos;
};

// A block: its declaration parts and statement part.
struct Block {
  std::vector<LabelDecl> labels;
  std::vector<ConstDecl> consts;
  std::vector<TypeDecl> types;
  std::vector<VarDecl> vars;
  std::vector<RoutineDecl*> routines;
  Stmt* body = nullptr;
  Pos beginpos, endpos;
};

// The storage of the nodes of one piece, freed together.
class Arena {
public:
  Expr* expr() { return &exprs_.emplace_back(); }
  Stmt* stmt() { return &stmts_.emplace_back(); }
  TypeNode* type() { return &types_.emplace_back(); }
  FieldList* fields() { return &fields_.emplace_back(); }
  RoutineDecl* routine() { return &routines_.emplace_back(); }
  Block* block() { return &blocks_.emplace_back(); }
  void clear();

private:
  std::deque<Expr> exprs_;
  std::deque<Stmt> stmts_;
  std::deque<TypeNode> types_;
  std::deque<FieldList> fields_;
  std::deque<RoutineDecl> routines_;
  std::deque<Block> blocks_;
};

// Parser of the translator: recursive descent over the tokens, building the
// syntax tree one piece of the unit at a time, with recovery after a syntax
// error by skipping to a symbol that can follow or begin the construct.
#pragma once

#include "ast.h"
#include "lex.h"

#include <bitset>
#include <string>
#include <vector>

// Deepest nesting of statements, and of expressions in parentheses, function
// calls and set constructors; deeper input is refused with a message rather
// than exhausting the stack of this or a later pass.
constexpr int stmtdepthlimit = 1000;
constexpr int exprdepthlimit = 1000;
// Highest expression tree: a chain of operators such as 1+1+...+1 is read
// in a loop but makes a tree that later passes walk recursively.
constexpr int exprheightlimit = 1000;

struct UnitHeading {
  bool ismodule = false;
  Ident name;
  Pos pos;
  bool hasparams = false;          // a program parameter list was written
  std::vector<Ident> params;       // program parameters
  std::vector<Ident> imports;      // modules named by import clauses, in order
};

// What Parser::piece read.
enum class Piece { labels, consts, types, vars, routine, body, end };

using TkSet = std::bitset<96>;

class Parser {
public:
  // intf: the text is an interface file (routine headings without blocks,
  // C name marks after the declared names).
  Parser(const std::string& src, Diag& d, Arena& a, bool intf = false);

  // The heading of the unit: "program p(...);" or "module m;", then the
  // import clauses.
  UnitHeading heading();
  // The next piece of the unit's outermost block, read into b: a label, const,
  // type or var part, one routine declaration (with everything nested in it)
  // in b->routines, the statement part in b->body, or the end of the unit.
  Piece piece(Block* b);

  // Position of the current token (after the unit: the end of the text).
  Pos pos() const { return tok_.pos; }

private:
  Lexer lex_;
  Diag& d_;
  Arena& a_;
  bool intf_;
  bool ismodule_ = false;
  Token tok_, ahead_;
  bool hasahead_ = false;
  int stmtdepth_ = 0, exprdepth_ = 0;
  int order_ = 0;
  bool fatal_ = false;             // a limit was passed: the rest of the text is not read                  // the last declaration part read, for the order rule

  void advance();
  const Token& peek();
  bool is(Tk k) const { return tok_.kind == k; }
  bool isword(const char* w) const { return tok_.kind == Tk::ident && tok_.text == w; }
  // Requires a token of kind k: reads it, or reports it missing and skips to
  // a token of k or of stop.
  bool expect(Tk k, const TkSet& stop);
  void skipto(const TkSet& stop);
  void syntax(const std::string& what);
  Ident ident(const TkSet& stop);
  std::string cnamemark();

  // declarations
  void labelpart(Block* b);
  void constpart(Block* b);
  void typepart(Block* b);
  void varpart(Block* b);
  RoutineDecl* routine();
  void heading(RoutineDecl* r, bool isparam);
  void params(RoutineDecl* r);
  Block* block();
  void declarations(Block* b, const TkSet& stop);
  bool checkorder(int part, const char* name);
  // types
  TypeNode* typenode(const TkSet& stop);
  TypeNode* simpletype(const TkSet& stop);
  TypeNode* paramtype(const TkSet& stop);
  FieldList* fieldlist(const TkSet& stop);
  Expr* constant(const TkSet& stop);
  // statements
  Stmt* statement(const TkSet& stop);
  void sequence(std::vector<Stmt*>& body, const TkSet& stop);
  bool startsstatement();
  Stmt* compound(const TkSet& stop);
  void compound(Stmt* s, const TkSet& stop);
  void casestmt(Stmt* s, const TkSet& stop);
  void forstmt(Stmt* s, const TkSet& stop);
  void withstmt(Stmt* s, const TkSet& stop);
  // expressions
  Expr* expression(const TkSet& stop);
  Expr* simple(const TkSet& stop);
  Expr* term(const TkSet& stop);
  Expr* factor(const TkSet& stop);
  Expr* chain(Expr* first, const TkSet& ops, Expr* (Parser::*next)(const TkSet&), const TkSet& stop);
  Expr* variable(Expr* e, const TkSet& stop);
  Expr* novariable(Expr* e, const char* what, const TkSet& stop);
  void actuals(Expr* call, const TkSet& stop);
  Expr* setcons(const TkSet& stop);
  Expr* node(Ek kind, Pos p);
  int height(const Expr* e) const;
};

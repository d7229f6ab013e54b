// Parser of the translator: recursive descent over the tokens, building the
// syntax tree one piece of the unit at a time, with recovery after a syntax
// error by skipping to a symbol that can follow or begin the construct.
#pragma once

#include "ast.h"
#include "lex.h"

#include <bitset>
#include <string>
#include <vector>

// The deepest nesting of each construct that the parser reads, and the
// checker and the C generator walk, recursively. Passing one stops the
// translation with the message of its kind (the rest of the text is not
// read), so that no pass runs out of stack: the translation runs on a stack
// of known size (translatorstack) that holds every pass with every limit
// reached at once.
enum class Nest {
  statements,   // structured statements in one another
  expressions,  // parentheses, function calls, index lists and set constructors
  types,        // type denoters, variant parts and conformant array schemas
  routines,     // routine declarations, and the headings of procedural parameters
  withs,        // records of the with statements around a statement
};
constexpr int stmtdepthlimit = 1000;
constexpr int exprdepthlimit = 1000;
constexpr int typedepthlimit = 100;
constexpr int routinedepthlimit = 100;
constexpr int withdepthlimit = 100;
// Highest expression tree: a chain of operators such as 1+1+...+1 or
// not not ... x is read in a loop but makes a tree that later passes walk
// recursively.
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
  int depth_[5] = {};              // the nesting of each kind of Nest around the current token
  int order_ = 0;                  // the last declaration part read, for the order rule
  bool fatal_ = false;             // a limit was passed: the rest of the text is not read

  // One more level of nesting of kind k, until the Level goes; false (after
  // the message, with the rest of the text passed over) when that passes
  // the limit of k.
  class Level {
  public:
    Level(Parser& p, Nest k);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    bool ok() const { return ok_; }

  private:
    Parser& p_;
    Nest k_;
    bool ok_;
  };
  bool deeper(Nest k);
  // The message on an expression tree higher than exprheightlimit: a
  // chain of operators, or of selectors after a variable.
  void toohigh(Pos p, const char* what);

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
  template <class Item>
  void items(Expr* list, Tk close, const TkSet& stop, Item item);
  void actuals(Expr* call, const TkSet& stop);
  Expr* setcons(const TkSet& stop);
  Expr* node(Ek kind, Pos p);
  int height(const Expr* e) const;
};

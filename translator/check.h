// Checker of the translator: owns the scopes, builds the types, folds the
// constants and applies every rule of the language to the syntax tree, one
// piece of the unit at a time, as the translation hands them over.
#pragma once

#include "ast.h"
#include "diag.h"
#include "options.h"
#include "parse.h"
#include "stdrt.h"
#include "sym.h"
#include "types.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// The longest chain of modules that import one another that is read (each
// interface file is read while the one importing it is); a longer one
// stops the translation with its message.
constexpr int importdepthlimit = 100;

// Finds and reads the interface file of a module: its path and text, or
// false with err filled ("no interface file m.mod in ...").
struct IntfSource {
  std::string path, text, objpath;
};
using IntfFinder = std::function<bool(const std::string& module, IntfSource& src, std::string& err)>;

class Checker {
public:
  Checker(Diag& d, Types& types, Symbols& syms, const Options& opt, IntfFinder finder);

  // The unit, in the order of its text: the heading (the nodes the checker
  // makes go into arena); each module of the import clauses, null when it
  // is refused; the start of the block; each piece of it, as the parser read
  // it into b; the end.
  void start(const UnitHeading& h, Arena& arena, const std::string& stem);
  Module* importclause(const Ident& id);
  void block();
  void piece(Piece p, Block* b);
  void end();
  // The routine that the declaration of a piece declared or completed at the
  // unit's level, or null.
  Routine* routineof(const RoutineDecl* r);

  UnitHeading head;                   // the unit's heading
  Module* self = nullptr;             // the unit as a module (also for a program: its names)
  Routine* unitrt = nullptr;          // the unit's own block; its vars: those of the last piece
  std::vector<Module*> direct;        // modules imported by name
  std::vector<Module*> linked;        // every module needed, importers first
  std::vector<Sym*> globals;          // variables of the unit
  std::vector<Sym*> progfiles;        // program parameters that are files, in order

private:
  Diag& d_;
  Types& t_;
  Symbols& s_;
  const Options& opt_;
  IntfFinder finder_;
  Arena* arena_ = nullptr;
  Scope* scope_ = nullptr;            // innermost
  Scope* required_ = nullptr;
  // The required files input and output: the program parameters, else the
  // files of the required names (whatever a block declares by those names)
  Sym* stdinput_ = nullptr;
  Sym* stdoutput_ = nullptr;
  Scope* imports_ = nullptr;
  Routine* rt_ = nullptr;             // the routine whose block is being checked
  Module* curmod_ = nullptr;          // the module whose declarations are being read (interfaces)
  bool intf_ = false;                 // reading an interface file
  std::vector<int> seqs_;             // the statement sequences around the statement being checked
  int nextseq_ = 0;
  bool direct_ = false;               // the statement being checked is a member of a sequence
  int withs_ = 0;
  std::unordered_map<int64_t, Type*> strtypes_;
  std::vector<Type*> pendingptrs_;    // pointer types of the current type part, domain still unknown
  double staticbytes_ = 0;            // the unit's variables in the static data, so far
  std::vector<Module*> loading_;      // interfaces being read: finds import cycles
  std::unordered_set<std::string> undeclared_;  // names reported as not declared
  // A module without an interface file: the names the unit would have taken
  // from it would each be reported as not declared, after the one message
  // that says what is missing; none is.
  bool missingmodule_ = false;
  std::set<std::pair<const Type*, std::string>> nofield_;  // fields reported as missing from their record type
  struct Goto {
    int label;
    Pos pos;
    std::vector<int> seqs;
    Routine* from;
  };
  std::vector<Goto> gotos_;           // of the routine being checked, resolved at its end
  std::map<Routine*, std::vector<Goto>> nonlocal_;

  // scopes and names (check.cc)
  void required();
  Scope* open(ScopeK k, Routine* rt);
  void close();
  Sym* declare(const Ident& id, SymK kind);
  Sym* lookup(const std::string& name, Pos p, bool report = true);
  Sym* lookuptype(const Ident& id);
  Sym* find(const std::string& name, Scope** where);

  // modules (cmod.cc)
  Module* import(const Ident& id);
  void readintf(Module* m, const IntfSource& src, Pos at);
  void linkorder();

  // declarations (check.cc)
  void labels(Block* b);
  void consts(Block* b);
  void typedefs(Block* b);
  void resolvepointers();
  void vars(Block* b);
  void routinedecl(RoutineDecl* r);
  Routine* heading(RoutineDecl* r, bool isparam);
  void params(RoutineDecl* r, Routine* rt);
  void block(Routine* rt, Block* b);
  void endroutine(Routine* rt);
  // flow (cflow.cc): warns of each variable of vars (the routine's, or for
  // the program the unit's own) used where no assignment can precede it
  void unsetuses(Routine* rt, const std::vector<Sym*>& vars);
  void progparams();
  Sym* requiredfile(bool output, Pos at);
  bool constvalue(Expr* e, Value& v, Type*& type);
  Type* typeof(TypeNode* n);
  Type* simpletype(TypeNode* n);
  Type* paramtype(TypeNode* n, bool isvar);
  void fieldlist(FieldList* fl, Type* rec, VariantPart* vp, int variant, const std::string& prefix);
  void layout(Type* t);
  bool congruent(const Routine* a, const Routine* b);
  // The parameter lists have as many sections, each of as many parameters.
  bool samesections(const Routine* a, const Routine* b);
  bool sametype(const Type* a, const Type* b);

  // expressions (cexpr.cc)
  Type* expr(Expr*& e);
  Type* exprvalue(Expr*& e);          // an expression whose value is used (not a procedure)
  Type* ident(Expr*& e);
  Type* call(Expr*& e);
  Type* variable(Expr*& e);
  Type* unop(Expr*& e);
  Type* binop(Expr*& e);
  Type* setcons(Expr*& e);
  Type* stringtype(int64_t n);
  void args(Routine* rt, Expr* call);
  void arg(const Param& p, Expr*& a, const std::string& what);
  bool conforms(Type* schema, Type* actual);
  void convert(Expr*& e, Type* to, const std::string& what);
  // A packed array [1..1] of char used as a string (an extension).
  void onechar(Pos p, const Type* t);
  void toreal(Expr*& e);               // an integer as a real
  bool nofmt(const Expr* e);           // false, after the message, for "e:w"
  Pos start(const Expr* e) const;      // where an expression begins: its '(' if it has one
  Expr* node(Ek kind, Pos p);
  bool isvariable(const Expr* e) const;
  bool ispackedcomp(const Expr* e) const;
  bool istagfield(const Expr* e) const;
  Sym* entirevar(const Expr* e) const;
  void fold(Expr* e);
  void access(Sym* s, bool assign);
  void threat(Expr* target, Pos p, const char* how);

  // standard routines (cstd.cc)
  Type* stdcall(Expr*& e, Sym* s, bool asproc);
  Type* stdfunc(Expr*& e, Std id);
  Type* stdresult(StdResult r);
  void stdproc(Expr*& e, Std id);
  Type* fileof(Expr*& e, bool textonly, Std id);
  void newdispose(Expr*& e, Std id);
  void packunpack(Expr*& e, Std id);

  // statements (cstmt.cc)
  void stmt(Stmt* s);
  void stmtbody(Stmt* s);
  void sequence(std::vector<Stmt*>& body);
  void assign(Stmt* s);
  void callstmt(Stmt* s);
  void gotostmt(Stmt* s);
  void casestmt(Stmt* s);
  void forstmt(Stmt* s);
  void withstmt(Stmt* s);
  void condition(Expr*& e, const char* what);
  void definelabel(Stmt* s);
  void resolvegotos(Routine* rt);
  void reachable(std::vector<Stmt*>& body);
};


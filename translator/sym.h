// Symbols of the translator: declared names, routines with their parameters
// and labels, modules, and the scopes that are searched inward-out.
#pragma once

#include "ast.h"
#include "types.h"

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Module;
struct Routine;

enum class SymK { constant, type, var, routine, stdroutine, boundid };

// Where a variable lives; decides its C name and how it is reached.
enum class Store {
  global,     // of the program or a module
  local,      // of a routine
  value,      // value parameter
  varparam,   // variable parameter: a pointer
  confvalue,  // conformant array value parameter: an element pointer and its bounds
  confvar,    // conformant array variable parameter
  result,     // the result of a function
};

struct Sym {
  SymK kind = SymK::var;
  std::string name;             // lower case
  Pos pos;
  Type* type = nullptr;
  Value val;                    // constant
  Store store = Store::global;
  Routine* owner = nullptr;     // the routine declaring it; null at the level of the unit
  Routine* rt = nullptr;        // routine
  Std stdid = s_none;           // stdroutine
  Module* mod = nullptr;        // imported from this module
  Sym* conf = nullptr;          // boundid: the conformant parameter; hibound: ishi
  int dim = 0;                  // boundid: the dimension of the schema (0 the outermost)
  bool ishi = false;            // boundid: the largest value
  std::string cname;
  bool captured = false;        // used by a routine nested in its owner: lives in the frame
  bool threatened = false;      // assigned by a routine nested in its owner
  bool isctl = false;           // the control variable of a for statement being checked
  bool assigned = false;        // for the warnings
  bool used = false;
  bool withrec = false;         // the record of a with statement (cname: its pointer)
  bool withheap = false;        // that record is p^, checked at each use (with index checks)
  bool progparam = false;       // a program parameter
  bool stdfile = false;         // input or output, the required files: the library's own variables
  int progindex = 0;            // its number among the file parameters (from 1)
};

struct Param {
  Sym* sym = nullptr;
  ParamGroup::Kind kind = ParamGroup::value;
  Routine* sig = nullptr;       // procedural parameter: its heading
  Type* type = nullptr;         // value, var: the type (TypeK::conformant for a schema)
  int section = 0;              // the number of its formal parameter section in the list
};

struct Label {
  int value = 0;
  Pos pos;                      // of its declaration
  bool defined = false;         // prefixes a statement
  Pos defpos;
  bool used = false;            // target of a goto
  bool nonlocal = false;        // target of a goto in a nested routine
  int id = 0;                   // its number in the routine, for the non-local jump
  // where the statement lies: the statement sequences that hold it, outermost first
  std::vector<int> path;
  bool toplevel = false;        // a statement of the block's own statement part
};

struct Routine {
  Sym* sym = nullptr;
  std::string name;
  Pos pos;
  bool isfunc = false;
  Type* result = nullptr;
  std::vector<Param> params;
  Routine* parent = nullptr;    // the routine it is declared in, null at unit level
  int level = 1;                // 1 at unit level
  bool forward = false;         // declared with forward, its block still to come
  bool defined = false;         // its block was read
  bool isparam = false;         // a procedural parameter
  bool imported = false;        // from a module's interface
  Module* mod = nullptr;
  std::string cname;
  std::vector<Sym*> vars;       // local variables
  std::vector<Routine*> children;
  std::vector<Type*> types;     // types declared in it, for the C generator
  Sym* resultsym = nullptr;
  bool resultset = false;       // an assignment to the result was seen
  std::map<int, Label> labels;
  int nonlocaltargets = 0;
  bool passed = false;          // passed as a procedural parameter: needs a thunk
  bool needsup = false;         // takes the frame of its parent
  bool frame = false;           // has a frame (captured variables, children or non-local labels)
  Block* block = nullptr;       // while its piece is being translated
  RoutineDecl* decl = nullptr;
  bool used = false;
};

// A module known to the unit: the unit itself when it is a module, or one
// imported (directly or by another module).
struct Module {
  std::string name;             // lower case
  std::string path;             // the interface file read
  std::string objpath;          // its object file
  std::vector<std::string> imports;
  std::string fingerprint;      // C name of the mark of its interface file's text
  std::vector<Sym*> exports;    // its declarations, in order
  std::unordered_map<std::string, Sym*> names;
  bool loaded = false;
};

enum class ScopeK { required, imports, unit, routine, with };

struct Scope {
  ScopeK kind = ScopeK::unit;
  Scope* outer = nullptr;
  Routine* rt = nullptr;                       // routine
  std::unordered_map<std::string, Sym*> names;
  // names used here before a definition in this scope could be seen: a later
  // definition of one of them is an error
  std::unordered_map<std::string, Pos> usedbefore;
  Type* record = nullptr;                      // with: the record type
  Sym* withsym = nullptr;                      // with: the symbol of the record pointer
};

// Owns every symbol, routine and scope of one translation.
class Symbols {
public:
  Sym* sym() { return &syms_.emplace_back(); }
  Routine* routine() { return &routines_.emplace_back(); }
  Scope* scope() { return &scopes_.emplace_back(); }
  Module* module() { return &modules_.emplace_back(); }
  const std::deque<Sym>& syms() const { return syms_; }

private:
  std::deque<Sym> syms_;
  std::deque<Routine> routines_;
  std::deque<Scope> scopes_;
  std::deque<Module> modules_;
};

// C generator of the translator: turns each checked piece of the unit into
// C as the checker hands it over, and assembles the C file and the header.
#pragma once

#include "ast.h"
#include "diag.h"
#include "names.h"
#include "options.h"
#include "outtext.h"
#include "stdrt.h"
#include "sym.h"
#include "types.h"

#include <map>
#include <memory>
#include <unordered_set>
#include <string>
#include <unordered_map>
#include <vector>

class Cgen {
public:
  Cgen(const Options& opt, const std::string& srcname, const std::string& srctext, Types& types);

  // called by the checker, in the order of the source
  void start(bool ismodule, const std::string& unitname);
  void imported(Module* m, Pos at);
  void globals(const std::vector<Sym*>& vars);
  bool mainlocal(const Sym* s) const;
  // a global variable of more than heldbytes (types.h)
  bool held(const Sym* s) const;
  std::string heldlocal(Sym* s);
  void forward(Routine* rt);
  void routine(Routine* rt);
  void mainbody(Routine* unit, Stmt* body);
  void progfiles(const std::vector<Sym*>& files) { progfiles_ = files; }
  // The fingerprints of the interfaces the unit was translated against (the
  // modules linked with it), and for a module its own.
  void fingerprints(const std::vector<Module*>& linked, const std::string& own);
  Diag* diag = nullptr;             // where a clash of C names with a module's is reported

  // The C file and the header once the unit is done; the C names of the
  // module's exports are set by then.
  std::string cfile();
  std::string header(const std::vector<Sym*>& exports);
  // The C name of an exported declaration (for the interface file).
  std::string cnameof(Sym* s);
  std::string typecname(Type* t);
  // C lines written so far.
  int clines() const { return clines_; }

private:
  const Options& opt_;
  std::string srcname_;
  std::vector<std::string> srclines_;
  Types& t_;
  CNames names_;
  bool ismodule_ = false;
  std::string unit_;
  std::string out_;                 // the C file, as it grows
  std::string pre_;                 // declarations the current piece needs first
  std::vector<Sym*> progfiles_;
  std::vector<Sym*> unplaced_;      // variables of the program not declared yet (mainlocal)
  std::unordered_set<const Sym*> unplacedset_;
  std::string globaldecl(Sym* s);
  void placeglobal(Sym* s);
  int clines_ = 0;
  // the set types declared, by their number of 64-bit words: 64 at most,
  // for a base within 0..4095 (the checker refuses a wider one)
  std::vector<bool> setdone_ = std::vector<bool>(70, false);

  std::map<Routine*, CNames::Scope> localnames_;
  bool nonameleft_ = false;          // no C name was left within the length: said once
  std::map<Routine*, std::string> framenames_;
  std::map<std::pair<VariantPart*, int>, std::string> variantchecks_;
  std::map<Routine*, std::string> thunks_;
  std::unordered_set<Type*> forwarded_;
  std::unordered_map<const Type*, bool> cyclic_;  // pointer types: on a cycle of pointer types alone
  struct Typedef {
    const Type* type;   // a record or array; null for a set type
    int words;          // a set type's words; -1: the forward declaration of type
    std::string text;
  };
  std::vector<Typedef> typedefs_;   // the type definitions of the C file, in its order
  std::unordered_map<std::string, std::string> setconsts_;  // constant sets of the file, by their value

  // the function being generated
  Routine* rt_ = nullptr;
  const std::unordered_set<std::string>* regparams_ = nullptr;  // paramdecls: the addressed names of a definition
  std::string body_;                // its statements
  std::vector<std::pair<std::string, std::string>> temps_;  // its temporaries: C type, name
  int ntemps_ = 0;
  std::vector<std::pair<Sym*, std::string>> heldlocals_;  // its copies of the pointers of held variables
  int depth_ = 1;                   // indentation
  int withs_ = 0;
  int lastline_ = 0;                // the source line the C being written comes from
  bool newline_ = true;             // the next C starts a line of its own
  int pending_ = 0;                 // the source line to mark at that line, or 0
  // Line marks, kept beside the text they mark: the C line that starts at
  // byte at comes from source line line. Those of the function being
  // generated are in body_ until it goes into out_.
  struct Linemark {
    std::size_t at;
    int line;
  };
  std::vector<Linemark> bodymarks_, outmarks_;
  bool jbmain_ = false;             // the jump buffer of the main program's labels is declared

  // names
  std::string name(Sym* s);
  std::string localname(Sym* s);
  std::string found(const std::string& cname, const std::string& name, Pos p);
  void kept(const std::string& name, const std::string& cname, Pos p);
  std::string rname(Routine* rt);
  std::string exportname(const std::string& name) const;
  std::string framename(Routine* rt);
  // types (gtype.cc)
  std::string ctype(Type* t);
  std::string ctyperef(Type* t);
  void ensure(Type* t);
  bool cyclic(const Type* t);
  void emitrecord(Type* t);
  void emitfields(Type* t, VariantPart* vp, int variant, std::string& s, int indent);
  void emitvariantchecks(Type* t);
  std::string settype(int words);
  std::string ordtype(const Type* t);
  // The C integer type of an ordinal type's values, and the values it holds.
  struct COrd {
    std::string name;
    int64_t lo, hi;
  };
  COrd ordc(const Type* t, bool packed);
  std::string storagetype(Type* t, bool packed);
  // routines (cgen.cc)
  std::string signature(Routine* rt, bool proto);
  std::string paramdecls(Routine* rt);
  std::string paramnames(Routine* rt);
  bool structuredvalue(const Param& p) const;
  // A routine whose locals take more than framewrap bytes is entered
  // through a routine that checks the stack for them first; below it the
  // check inside the frame comes in time, as the stack's margin (at least
  // a quarter of it, at most 256 KiB) holds the frame.
  static constexpr double framewrap = 4096;
  double framebytes(const Routine* rt) const;
  // A routine of at most this many statements, calling only such routines,
  // is declared inline: gcc then takes it into its callers even when its
  // checks make it larger than gcc's own limit for a function not so
  // declared, so that its operands stay in registers.
  static constexpr int inlinestatements = 4;
  bool inlined(const Routine* rt);
  void genroutine(Routine* rt);
  void declareall(Routine* rt);
  std::string thunkname(Routine* rt);
  std::string thunksig(Routine* rt, const std::string& name, std::string& args);
  bool inframe(const Sym* s) const;
  std::string frametype(Routine* rt);
  std::string upto(Routine* owner);
  std::string line(Pos p) const;
  void mark(Pos p);
  void emit(const std::string& text);
  void bodyat(std::size_t base);
  void include(const std::string& header);
  std::string ind() const;
  std::string temp(const std::string& ctype);
  std::string counter();
  std::string temps_text() const;
  static std::unordered_set<std::string> addressees(const std::string& text);
  std::string localdecls(const std::vector<Sym*>& scalars, const std::vector<Sym*>& others,
                         const std::unordered_set<std::string>* addressed);
  void begin_function(Routine* rt);
  std::string end_function();
  // expressions (gexpr.cc)
  std::string rval(Expr* e);
  std::string lval(Expr* e);
  std::string addr(Expr* e);
  std::string var(Sym* s, std::string* ptr);
  std::string intval(Expr* e);
  std::string constantint(int64_t v) const;
  std::string cparamtypes(Routine* sig);
  std::string cond(Expr* e);
  void nested(Stmt* s);
  std::string constant(Expr* e);
  std::string charlit(int64_t c) const;
  std::string strlit(const std::string& s) const;
  std::string binop(Expr* e);
  std::string relop(Expr* e);
  std::string scall(Expr* e);
  std::string fcall(Expr* e);
  std::string plaincall(Expr* e);
  std::string actual(const Param& p, Expr* a, Type* group, std::string& bounds);
  std::string closure(Expr* a);
  std::string setval(Expr* e, int words, std::string& pre);
  std::string setstmtval(Expr* e, int words);  // setval, its preparation emitted
  int setwords(Expr* e);
  bool unionsonly(const Expr* e) const;
  std::string strval(Expr* e);
  std::string charsval(Expr* e);
  std::string usedchars(Expr* e);
  std::string fileptr(Expr* e);
  struct Conf {
    std::string ptr;                   // the elements
    std::vector<std::string> lo, hi;   // the bounds of each dimension left
    Type* type;                        // the schema or array type of this level
  };
  Conf confval(Expr* e, Type* schema);
  std::string elemindex(Expr* e, Type* at);
  std::string vfield(Expr* base, Field* f, const std::string& baseaddr, Pos at = Pos{}, const std::string& withdelta = "");
  // statements (gstmt.cc)
  void stmt(Stmt* s);
  void assign(Stmt* s);
  void assignvalue(const std::string& target, Type* tt, Expr* value);
  void forstmt(Stmt* s);
  void casestmt(Stmt* s);
  // A case statement of at most this many ranges of labels (those of one
  // arm next to each other counted as one) is made of branches, not a switch.
  static constexpr std::size_t casetreemost = 16;
  struct CaseInterval {
    int64_t lo, hi;
    std::string target;
  };
  std::string casetree(const std::string& sel, const std::vector<CaseInterval>& iv, std::size_t from, std::size_t to,
                       int64_t lo, int64_t hi, const std::string& fallback);
  void casebranches(Stmt* s, const std::string& sel, const std::vector<CaseInterval>& iv, const std::string& prefix);
  void withstmt(Stmt* s);
  void gotostmt(Stmt* s);
  void callproc(Expr* e, Pos p);
  void stdproc(Expr* e, Pos p);
  void writeargs(Expr* e, Pos p);
  void readargs(Expr* e, Pos p);
  std::string labelname(int label) const;
  // What the statements generated so far prove of the values of integers
  // (gcheck.cc), so that a check they make needless is not written: the
  // values an expression can have, lo..hi; for the variables of the routine
  // whose every change its own statements make (tracked_), and for the
  // control variables of the for statements around (controls_), the values
  // they can have at the statement being generated.
  struct Span {
    int64_t lo, hi;
  };
  using Facts = std::unordered_map<const Sym*, Span>;
  std::unordered_set<const Sym*> tracked_;
  std::unordered_set<const Sym*> controls_;
  Facts facts_;
  std::unordered_map<const Stmt*, std::vector<const Sym*>> changes_;  // of the statements seen
  void trackvars(Routine* rt, Stmt* body, const std::vector<Sym*>& mine = {});
  Span span(const Expr* e) const;
  Span typespan(const Type* t) const;
  bool fits(const Expr* e) const;
  const std::vector<const Sym*>& changedby(const Stmt* s);
  void unprove(const Stmt* s);
  void assume(const Expr* c, bool truth);
  void passedindexes(const Expr* e);
  void narrow(const Expr* x, Tk op, Span v);
  static Facts join(const Facts& a, const Facts& b);
  void provelabel(Stmt* s);
  void proveassign(Stmt* s, const Span& v);
  bool provable(const Expr* lhs) const;
  // run-time checks (gcheck.cc): where each check is decided and written
  bool checked(bool forced) const;
  bool within(const Expr* e, int64_t lo, int64_t hi) const;
  std::string arrayindex(Expr* ix, int64_t lo, int64_t hi);
  std::string confindex(Expr* ix, const std::string& lo, const std::string& hi);
  std::string strindex(const std::string& s, Expr* ix);
  std::string convto(Expr* e, Type* to);
  bool checkrange(const Type* from, const Type* to) const;
  std::string rangecheck(const std::string& v, const Type* to, Pos p);
  void confbounds(Conf& c, Type* actual, Type* schema, Pos p);
  std::string setrange(const std::string& to, int tw, const std::string& from, int fw, int64_t lo, int64_t hi, Pos p);
  std::string overflow(const Expr* e, bool forced, const char* fn, const std::string& args, const std::string& plain);
  bool rawreal(const Expr* e) const;
  std::string realval(Expr* e);
  std::string stdfunction(const StdRoutine& info, const Expr* e, const std::string& arg);
  std::string divide(const Expr* e, const std::string& l, const std::string& r);
  std::string ordstep(const Expr* e, const std::string& v, const char* op, const Type* h);
  std::string deref(Expr* e, std::string* ptr);
  bool withheap(const Expr* record) const;
  std::string withrecord(Sym* w, Pos p);
  const std::string* variantaccessor(const Field* f) const;
  std::string variantcheck(Field* f, const std::string& recptr, const std::string& delta, Pos p);
  bool taggedrecord(const Type* lt) const;
  std::string wholerecord(Expr* e);
  bool tagassign(Stmt* s);
  std::string disposal(const std::string& p, const std::string& size, int64_t tags, Pos at);
  bool resultalways(const Routine* rt) const;
  bool resultsure_ = false;         // the function being generated assigns its result on every way
  std::string resultset(Routine* r);
  std::string forlimits(Stmt* s, const std::string& a, const std::string& b);
  std::string casefault(const Stmt* s);
  bool stackwrapped(Routine* rt, const std::string& big) const;
  // what C adds to the locals of a frame (saved registers, the return
  // address, its temporaries), for stackbytes
  static constexpr double chainextra = 256;
  std::unordered_map<const Routine*, double> stackbytes_;
  double stackbytes(const Routine* rt);
  bool stackbounded(const Routine* rt);
  std::string stackcheck(Routine* rt, const std::string& big, Pos p);
  std::string resultflag();
  std::string resultcheck(const std::string& rs, Pos endpos);
  // the complete checks (gcheck.cc): every variable held with its shadow,
  // the uses of values that must be defined, the references in use
  bool complete() const { return opt_.complete; }
  bool wrapped(const Sym* s) const;
  bool shadowedvalue(const Type* t) const;
  std::string deltaname(Sym* s) const;
  std::string valuename(Sym* s) const;
  std::string delta(Expr* e);
  std::string storageof(Expr* e);
  std::string shadowbyte(Expr* e);
  std::string shadowname(Sym* s) const;
  bool bytedparam(const Param& p) const;
  std::string activation(Expr* e, const std::string& addr, const std::string& delta);
  int variantid(const VariantPart* vp, int v);
  unsigned shadowof(const Type* t, bool packed, Field* f);
  std::string store(Expr* e, const std::string& value);
  void shadowassign(const std::string& target, Expr* lhs, Type* lt, Expr* value, const std::string& source);
  void storeshadowed(Expr* lhs, const std::string& lv, const std::string& a, const std::string& d,
                     const std::string& st, std::string v, bool mark);
  bool readchecked(const Expr* e) const;
  std::string definedread(Expr* e, const char* code);
  std::string written(const std::string& addr, Expr* e);
  std::string setdefined(const std::string& addr, const std::string& delta, const std::string& type, unsigned how);
  std::string setdefined(const std::string& addr, const std::string& delta, const std::string& type, const std::string& how);
  std::string shadowcopy(const std::string& to, const std::string& todelta, const std::string& from,
                         const std::string& fromdelta, const std::string& type);
  bool tracked(const Expr* e) const;
  std::string reference(const std::string& addr, const std::string& type);
  std::string fileinuse(const std::string& f, Pos p);
  std::string labelcut();
  void completetag(Expr* lhs, const std::string& value);
  std::string variantdelta(const std::string& delta) const;
  std::map<const VariantPart*, int> variantbases_;  // the shadow number of each part's first variant, less one
  std::unordered_set<const Sym*> ctls_;     // control variables of the for statements being generated
  std::map<const Sym*, std::string> withdeltas_;  // the with statements' records: their shadows' distance
  // The whole variables of a value's type that every way to the statement
  // being generated has assigned: they stay defined (a value parameter
  // always is; only a for statement makes its variable undefined again), so
  // their uses are not checked and their assignments need not mark them.
  // After a goto nothing can be reached; at a label nothing is known.
  struct Known {
    std::unordered_set<const Sym*> set;
    bool unreached = false;
  };
  Known known_;
  void meet(Known& into, const Known& other) const;
  void forget(Stmt* s);
  void spoils(const Stmt* s, std::unordered_set<const Sym*>& arrays, bool& calls) const;
  bool ownvar(const Sym* s) const;
  void unknow(const Stmt* s);
  std::vector<const Sym*> fills(const Stmt* s) const;
  bool wholly(const Expr* e) const;
  void assigned(Expr* e);
  bool known(const Expr* e) const;
  int withrefs_ = 0;                        // references of with statements open
  int refpushes_ = 0;                       // references the arguments of the call being generated push
};

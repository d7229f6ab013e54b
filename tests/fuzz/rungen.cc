// Programs made from the fuzzer's bytes to be run (rungen.h): integers
// near their ends, subranges, enumerations, characters, reals, sets, arrays,
// records with a variant part, pointers, routines with value and variable
// parameters, every statement, writes with field widths.
// What makes them safe to compare across settings:
// - every variable is assigned where its block begins, before any routine
//   can reach it; a for statement's variable is read only in its loop;
// - they end: loops run a few passes (a for statement's bounds are small, a
//   while or repeat statement counts its passes in a variable of its own),
//   a routine calls only those declared before it and not around it, and
//   what the calls cost is counted against a limit;
// - functions change nothing outside themselves and write nothing, so that
//   the order in which the operands of an expression are evaluated changes
//   nothing;
// - every variable of a record type with a variant part holds the same
//   variant, whose tag is only read; a pointer is a whole variable that only
//   new gives a value (no two share what they point to), given back by
//   dispose at the end of its block or just before new gives it another;
// - the errors they may make are those of ranges, indexes, overflow,
//   division, case selectors and function results, which the run-time
//   checks find.
// In the peer part (rungen.h) the integers stay small, the names plain, and
// the constructs those where Free Pascal agrees with the standard.
#include "rungen.h"

#include "fuzzbytes.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iterator>
#include <set>
#include <vector>

namespace {

enum class K { integer, boolean, chr, enumer, subrange, real, array, record, set, pointer };

struct T {
  K k = K::integer;
  std::string name;
  long lo = 0, hi = 0;              // ordinal types
  T* host = nullptr;                // subrange
  std::vector<std::string> consts;  // enumeration
  T* index = nullptr;               // array; set: the base type
  T* elem = nullptr;                // array; pointer: the type it points to
  bool packed = false;              // array
  // record: the fields a program uses, those of the variant part's one
  // variant that every variable of the type holds (its tag field is only
  // read) included
  std::vector<std::pair<std::string, T*>> fields;
  std::string tag;                  // a record's tag field, or empty
  T* tagtype = nullptr;
  long tagvalue = 0;                // the tag every variable holds
};

struct V {
  std::string name;
  T* t;
  bool write;           // may be assigned (and passed as a variable parameter)
  bool packed = false;  // a field of a packed structure (of a with statement): no variable parameter
};

struct Param {
  std::string name;
  T* t;
  bool var;
};

struct R {
  std::string name;
  bool func = false;
  T* result = nullptr;
  std::vector<Param> params;
  long cost = 1;       // the statements one call may run, at most
  bool open = true;    // being made: not to be called (no recursion)
};

struct Scope {
  std::vector<V> vars;
  std::vector<R*> routines;
  std::vector<T*> types;
  std::string decls;   // control variables and pass counters, declared with the variables
  bool label = false;  // label 1 is on the last statement of the block
};

const long maxint = 9223372036854775807L;

// Values an integer is given: small ones, the ends, and those whose squares,
// sums or products are just inside or just outside the integers.
const long bigvalues[] = {maxint, -maxint, maxint - 1, 4611686018427387904L, -4611686018427387904L,
                          3037000499L, 3037000500L, 2147483647L, 2147483648L, 65536L};

const char* const stems[] = {"v",      "count",  "value", "x",      "a",      "main",   "int",
                             "errno",  "pq",     "procedur", "thesamelongprefix", "printf", "exit",
                             "free",   "static", "double", "stdout", "memcpy", "sizeof", "fz"};
const char* const peerstems[] = {"v", "count", "value", "x", "a", "item", "total"};

// Limits that keep a program quick: what one routine's calls and loops may
// run, the passes of one loop, the components a variable may have.
constexpr long costlimit = 4000;
constexpr int maxpasses = 4;
constexpr long maxleaves = 24;

class Gen {
public:
  Gen(const uint8_t* data, std::size_t size) : b_(data, size)
  {
    int_ = simple(K::integer, "integer", -maxint, maxint);
    bool_ = simple(K::boolean, "boolean", 0, 1);
    char_ = simple(K::chr, "char", 0, 255);
    real_ = simple(K::real, "real", 0, 0);
  }

  Runnable program()
  {
    Runnable r;
    peer_ = r.peer = (b_.byte() & 1) != 0;
    if (peer_) {
      // the values an integer variable starts with stay small there
      int_->lo = -30000;
      int_->hi = 30000;
    }
    scopes_.emplace_back();
    R main;
    routine_ = &main;
    std::string blk = block(3, nullptr);
    r.source = mixcase("program fz(output);\n" + blk + ".\n", b_.byte());
    return r;
  }

private:
  Bytes b_;
  int budget_ = 3000;  // choices left before only the simplest are made
  bool peer_ = false;
  std::deque<T> types_;
  std::deque<R> routines_;
  std::vector<Scope> scopes_;
  std::set<std::string> used_;
  int serial_ = 0;
  int funcscope_ = -1;  // the scope of the function being made: what is outside it is only read
  int blockscope_ = 0;  // the scope of the block being made (a with statement's is inside it)
  R* routine_ = nullptr;
  long cost_ = 0;       // of the routine being made
  long mult_ = 1;       // passes of the loops around the statement being made
  int withptr_ = 0;     // with statements around it on a variable a pointer points to
  T *int_, *bool_, *char_, *real_;

  int pick(int n)
  {
    if (n <= 1 || budget_ <= 0 || b_.empty())
      return 0;
    --budget_;
    return static_cast<int>(b_.byte() % static_cast<unsigned>(n));
  }

  T* simple(K k, const char* name, long lo, long hi)
  {
    T* t = &types_.emplace_back();
    t->k = k;
    t->name = name;
    t->lo = lo;
    t->hi = hi;
    return t;
  }

  std::string name()
  {
    std::string base = peer_ ? peerstems[pick(static_cast<int>(std::size(peerstems)))]
                             : stems[pick(static_cast<int>(std::size(stems)))];
    std::string s = base + std::to_string(++serial_);
    used_.insert(s);
    return s;
  }

  static const T* hostof(const T* t) { return t->k == K::subrange ? t->host : t; }
  static bool ordinal(const T* t)
  {
    return t->k != K::real && t->k != K::array && t->k != K::record && t->k != K::set && t->k != K::pointer;
  }
  // what an expression gives: an ordinal type or real
  static bool scalar(const T* t) { return ordinal(t) || t->k == K::real; }
  // the values of an ordinal type less one (in unsigned arithmetic, which
  // the integers' own would overflow)
  static unsigned long width(const T* t)
  {
    return static_cast<unsigned long>(t->hi) - static_cast<unsigned long>(t->lo);
  }

  // The source with some of its words (outside quotes) written in capitals
  // or with a capital: Pascal knows no case in them, C does.
  static std::string mixcase(std::string src, unsigned seed)
  {
    unsigned h = seed * 2654435761u + 1;
    bool quoted = false;
    for (std::size_t i = 0; i < src.size();) {
      char c = src[i];
      if (c == '\'') {
        quoted = !quoted;
        ++i;
        continue;
      }
      if (quoted || !std::isalpha(static_cast<unsigned char>(c))) {
        // a number's digits and exponent go whole
        std::size_t j = i + 1;
        if (!quoted && std::isdigit(static_cast<unsigned char>(c)))
          while (j < src.size() && std::isalnum(static_cast<unsigned char>(src[j])))
            ++j;
        i = j;
        continue;
      }
      std::size_t j = i;
      while (j < src.size() && std::isalnum(static_cast<unsigned char>(src[j])))
        ++j;
      h = h * 1103515245u + 12345u;
      switch ((h >> 16) % 8) {
      case 0:
        for (std::size_t k = i; k < j; ++k)
          src[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(src[k])));
        break;
      case 1: src[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(src[i]))); break;
      default: break;
      }
      i = j;
    }
    return src;
  }

  // The k-th value of the ordinal type t.
  static long nth(const T* t, unsigned long k) { return static_cast<long>(static_cast<unsigned long>(t->lo) + k); }

  long leaves(const T* t) const
  {
    switch (t->k) {
    case K::array: return static_cast<long>(std::min(width(t->index), 1000UL) + 1) * leaves(t->elem);
    case K::pointer: return leaves(t->elem);
    case K::record: {
      long n = 1;
      for (auto& f : t->fields)
        n += leaves(f.second);
      return n;
    }
    default: return 1;
    }
  }

  // ---- constants ------------------------------------------------------------

  // The constant v of type t as a constant (in a definition or a label).
  std::string constant(const T* t, long v) const
  {
    return hostof(t)->k == K::integer ? std::to_string(v) : literal(t, v);
  }

  // The same in an expression.
  std::string literal(const T* t, long v) const
  {
    const T* h = hostof(t);
    switch (h->k) {
    case K::boolean: return v != 0 ? "true" : "false";
    case K::chr:
      if (v >= 'a' && v <= 'z')
        return std::string("'") + static_cast<char>(v) + "'";
      return "chr(" + std::to_string(v) + ")";
    case K::enumer: return h->consts[static_cast<std::size_t>(v)];
    default: return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
    }
  }

  // A value of the ordinal type t: its ends, one inside or a small one.
  long inside(const T* t)
  {
    switch (pick(4)) {
    case 1: return t->lo;
    case 2: return t->hi;
    case 3:
      if (width(t) < 1000)
        return t->lo + pick(static_cast<int>(width(t)) + 1);
      break;
    default: break;
    }
    if (t->lo <= 0 && t->hi >= 0)
      return std::min(std::max(static_cast<long>(pick(3)) - 1, t->lo), t->hi);
    return t->lo;
  }

  // A value for an expression of the host h: of every kind.
  long anyvalue(const T* h)
  {
    if (h->k != K::integer)
      return inside(h);
    if (peer_)
      return pick(4) == 0 ? pick(2001) - 1000 : pick(21) - 10;
    switch (pick(5)) {
    case 0: return pick(21) - 10;
    case 1: return bigvalues[pick(static_cast<int>(std::size(bigvalues)))];
    case 2: return -bigvalues[pick(static_cast<int>(std::size(bigvalues)))];
    default: return pick(200) - 100;
    }
  }

  // ---- types ----------------------------------------------------------------

  T* make(K k)
  {
    T* t = &types_.emplace_back();
    t->k = k;
    return t;
  }

  std::string pendtypes_;  // definitions of the types made for the part being written

  T* define(T* t, const std::string& denoter)
  {
    t->name = name();
    pendtypes_ += "  " + t->name + " = " + denoter + ";\n";
    scopes_.back().types.push_back(t);
    return t;
  }

  // A small ordinal type, as an index or a set's base: a subrange of the
  // integers (perhaps below 0), of the characters, the booleans or an
  // enumeration; n values at most; of the integers only those in 0..4095
  // when natural (a set's members).
  T* smallordinal(int n, bool natural = false)
  {
    switch (pick(5)) {
    case 1: return bool_;
    case 2: {
      T* t = make(K::subrange);
      t->host = char_;
      t->lo = 'a' + pick(3);
      t->hi = t->lo + pick(n);
      return define(t, constant(char_, t->lo) + ".." + constant(char_, t->hi));
    }
    case 3: {
      T* t = make(K::enumer);
      int k = 1 + pick(n);
      t->lo = 0;
      t->hi = k - 1;
      std::string d = "(";
      for (int i = 0; i < k; ++i) {
        t->consts.push_back(name());
        d += (i ? ", " : "") + t->consts.back();
      }
      return define(t, d + ")");
    }
    case 4: {
      std::vector<T*> small;
      for (T* t : named())
        if (ordinal(t) && width(t) < static_cast<unsigned long>(n) && t->k != K::integer && !(natural && (t->lo < 0 || t->hi > 4095)))
          small.push_back(t);
      if (!small.empty())
        return small[static_cast<std::size_t>(pick(static_cast<int>(small.size())))];
      [[fallthrough]];
    }
    default: {
      T* t = make(K::subrange);
      t->host = int_;
      t->lo = natural ? pick(3) : pick(4) - 2;
      t->hi = t->lo + pick(n);
      return define(t, constant(int_, t->lo) + ".." + constant(int_, t->hi));
    }
    }
  }

  std::vector<T*> named()
  {
    std::vector<T*> all = {int_, bool_, char_, real_};
    for (const Scope& s : scopes_)
      for (T* t : s.types)
        all.push_back(t);
    return all;
  }

  // A type for a variable or a component, depth levels of structure at most.
  T* typeof(int depth)
  {
    int choice = depth <= 0 ? pick(4) : pick(9);
    switch (choice) {
    case 1: return pick(3) == 0 ? bool_ : pick(2) ? char_ : real_;
    case 2: {
      // a subrange of the integers: small, or near an end
      T* t = make(K::subrange);
      t->host = int_;
      switch (peer_ ? 0 : pick(3)) {
      case 1: t->hi = maxint - pick(3); t->lo = t->hi - pick(1000); break;
      case 2: t->lo = -maxint + pick(3); t->hi = t->lo + pick(1000); break;
      default: t->lo = pick(5) - 2; t->hi = t->lo + pick(300); break;
      }
      return define(t, constant(int_, t->lo) + ".." + constant(int_, t->hi));
    }
    case 3: return smallordinal(6);
    case 4:
    case 5: {
      T* t = make(K::array);
      t->index = smallordinal(5);
      t->elem = typeof(depth - 1);
      t->packed = pick(4) == 0;
      if (leaves(t) > maxleaves)
        return int_;
      return define(t, std::string(t->packed ? "packed " : "") + "array [" + t->index->name + "] of " + t->elem->name);
    }
    case 6: {
      T* t = make(K::record);
      int n = 1 + pick(3);
      t->packed = pick(5) == 0;
      std::string d = t->packed ? "packed record " : "record ";
      for (int i = 0; i < n; ++i) {
        T* ft = typeof(depth - 1);
        t->fields.push_back({name(), ft});
        d += (i ? "; " : "") + t->fields.back().first + ": " + ft->name;
      }
      if (pick(3) == 0)
        d += variantpart(t, depth);
      if (leaves(t) > maxleaves)
        return int_;
      return define(t, d + " end");
    }
    case 7: {
      T* t = make(K::set);
      t->index = pick(6) == 0 ? char_ : smallordinal(peer_ ? 8 : 16, true);
      return define(t, "set of " + t->index->name);
    }
    case 8: {
      std::vector<T*> ids = named();
      return ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
    }
    default: return int_;
    }
  }

  // A variant part of the record t, with a tag field of a small type whose
  // every value is a case constant. Of its variants one is that of every
  // variable of the type: its fields join those the program uses.
  std::string variantpart(T* t, int depth)
  {
    T* tt = smallordinal(4);
    t->tag = name();
    t->tagtype = tt;
    long values = static_cast<long>(width(tt)) + 1;
    long nv = 1 + pick(static_cast<int>(std::min(values, 3L)));
    std::vector<std::vector<long>> labels(static_cast<std::size_t>(nv));
    for (long k = 0; k < values; ++k)
      labels[static_cast<std::size_t>(k < nv ? k : pick(static_cast<int>(nv)))].push_back(nth(tt, static_cast<unsigned long>(k)));
    std::size_t live = static_cast<std::size_t>(pick(static_cast<int>(nv)));
    const std::vector<long>& ls = labels[live];
    t->tagvalue = ls[static_cast<std::size_t>(pick(static_cast<int>(ls.size())))];
    std::string d = "; case " + t->tag + ": " + tt->name + " of ";
    for (std::size_t v = 0; v < labels.size(); ++v) {
      for (std::size_t i = 0; i < labels[v].size(); ++i)
        d += (i ? ", " : "") + constant(tt, labels[v][i]);
      d += ": (";
      int n = pick(3);
      for (int i = 0; i < n; ++i) {
        T* ft = typeof(depth - 1);
        std::string f = name();
        if (v == live)
          t->fields.push_back({f, ft});
        d += (i ? "; " : "") + f + ": " + ft->name;
      }
      d += v + 1 < labels.size() ? "); " : ")";
    }
    return d;
  }

  // ---- variables ------------------------------------------------------------

  // The variables visible, each with whether the routine being made may
  // change it: not those outside a function, nor those not to be written.
  struct Seen {
    const V* v;
    bool write;
  };

  std::vector<Seen> visible()
  {
    std::vector<Seen> all;
    std::set<std::string> seen;
    for (int i = static_cast<int>(scopes_.size()) - 1; i >= 0; --i)
      for (const V& v : scopes_[static_cast<std::size_t>(i)].vars)
        if (seen.insert(v.name).second)
          all.push_back({&v, v.write && !(funcscope_ >= 0 && i < funcscope_)});
    return all;
  }

  // An index of the array type a: mostly one inside its bounds.
  std::string indexof(const T* a, int depth)
  {
    if (pick(5) == 0)
      return expr(hostof(a->index), depth);
    if (pick(2) == 0) {
      std::string d;
      T* t = nullptr;
      if (designator([&](const T* x) { return x == a->index; }, reading, d, t, depth))
        return d;
    }
    return literal(a->index, inside(a->index));
  }

  // What a variable access is for: to be read, assigned, or given to a
  // variable parameter (which no component of a packed variable may be).
  enum Use { reading, assigning, passing };

  // A variable access whose type want accepts, reached through components,
  // for the use write.
  template <class Want>
  bool designator(Want want, Use write, std::string& text, T*& type, int depth)
  {
    std::vector<Seen> vars = visible();
    for (int tries = 0; tries < 6 && !vars.empty(); ++tries) {
      const Seen& s = vars[static_cast<std::size_t>(pick(static_cast<int>(vars.size())))];
      if (write != reading && !s.write)
        continue;
      std::string d = s.v->name;
      T* t = s.v->t;
      bool packed = s.v->packed;
      for (int step = 0; step < 4; ++step) {
        bool structured = t->k == K::array || t->k == K::record;
        if (want(t) && (!structured || pick(3) != 0))
          break;
        if (t->k == K::array) {
          packed |= t->packed;
          d += "[" + indexof(t, depth - 1) + "]";
          t = t->elem;
        } else if (t->k == K::pointer) {
          d += "^";
          t = t->elem;
        } else if (t->k == K::record) {
          packed |= t->packed;
          auto& f = t->fields[static_cast<std::size_t>(pick(static_cast<int>(t->fields.size())))];
          d += "." + f.first;
          t = f.second;
        } else {
          break;
        }
      }
      if (want(t) && !(write == passing && packed)) {
        text = d;
        type = t;
        return true;
      }
    }
    return false;
  }

  // ---- expressions ----------------------------------------------------------

  std::vector<R*> callable(bool func)
  {
    std::vector<R*> all;
    for (const Scope& s : scopes_)
      for (R* r : s.routines)
        if (!r->open && r->func == func && cost_ + mult_ * r->cost <= costlimit)
          all.push_back(r);
    return all;
  }

  // A call of r, or "" when no arguments are at hand.
  std::string call(R* r, int depth)
  {
    std::string s = r->name;
    for (std::size_t i = 0; i < r->params.size(); ++i) {
      const Param& p = r->params[i];
      std::string a;
      T* t = nullptr;
      if (p.var || !scalar(p.t)) {
        if (!designator([&](const T* x) { return x == p.t; }, p.var ? passing : reading, a, t, depth))
          return "";
      } else {
        a = value(p.t, depth - 1);
      }
      s += (i ? ", " : "(") + a;
    }
    cost_ += mult_ * r->cost;
    return s + (r->params.empty() ? "" : ")");
  }

  // An expression for a variable of the scalar type t.
  std::string value(const T* t, int depth) { return t->k == K::real ? rexpr(depth) : expr(hostof(t), depth); }

  // A real expression: what the real arithmetic does with small, large and
  // inexact values, and the integers turned to reals. The peer part takes
  // no function whose last bits a library may give otherwise. Of type
  // real (not an integer to be taken as one) when real.
  std::string rexpr(int depth, bool real = false)
  {
    static const char* const reals[] = {"0.5", "1.25", "3.0", "0.1", "100.0", "2.5e10", "1.0e-3", "7.75", "0.2"};
    int choice = depth <= 0 ? pick(3) : pick(10);
    std::string d;
    T* t = nullptr;
    switch (choice) {
    case 1:
      if (designator([](const T* x) { return x->k == K::real; }, reading, d, t, depth))
        return d;
      break;
    case 2: return real ? "(" + expr(int_, depth - 1) + " * 1.0)" : expr(int_, depth - 1);
    case 3:
    case 4: return "(" + rexpr(depth - 1, real) + " " + "+-*"[pick(3)] + " " + rexpr(depth - 1) + ")";
    case 5: return "(" + rexpr(depth - 1) + " / " + (pick(4) == 0 ? rexpr(depth - 1) : reals[pick(9)]) + ")";
    case 6: return std::string(pick(2) ? "abs(" : "sqr(") + rexpr(depth - 1, real) + ")";
    case 7: {
      if (peer_)
        return "sqrt(abs(" + rexpr(depth - 1) + "))";
      const char* fs[] = {"sqrt(abs(", "sin((", "cos((", "arctan((", "ln(1 + abs(", "exp(-abs("};
      return std::string(fs[pick(6)]) + rexpr(depth - 1) + "))";
    }
    case 8: return "(-" + rexpr(depth - 1, real) + ")";
    case 9: {
      std::vector<R*> fs;
      for (R* r : callable(true))
        if (r->result->k == K::real)
          fs.push_back(r);
      if (!fs.empty()) {
        std::string c = call(fs[static_cast<std::size_t>(pick(static_cast<int>(fs.size())))], depth);
        if (!c.empty())
          return c;
      }
      break;
    }
    default: break;
    }
    std::string r = reals[pick(9)];
    return pick(3) == 0 ? "(-" + r + ")" : r;
  }

  // An expression of the ordinal host h (integer, boolean, char or an
  // enumeration).
  std::string expr(const T* h, int depth)
  {
    int choice = depth <= 0 ? pick(2) : pick(10);
    std::string d;
    T* t = nullptr;
    if (choice == 1 && designator([&](const T* x) { return ordinal(x) && hostof(x) == h; }, reading, d, t, depth))
      return d;
    if (choice == 9) {
      std::vector<R*> fs;
      for (R* r : callable(true))
        if (hostof(r->result) == h)
          fs.push_back(r);
      if (!fs.empty()) {
        std::string c = call(fs[static_cast<std::size_t>(pick(static_cast<int>(fs.size())))], depth);
        if (!c.empty())
          return c;
      }
    }
    if (choice == 8 && h->k != K::boolean && !(peer_ && h->k != K::integer)) {
      // succ or pred, at the ends of the type an error; of a variable of a
      // subrange a value of the host (Free Pascal's range checks take it
      // for one of the subrange: not in the peer part)
      return std::string(pick(2) ? "succ(" : "pred(") + expr(h, depth - 1) + (peer_ ? " + 0)" : ")");
    }
    switch (h->k) {
    case K::integer:
      switch (choice) {
      case 2: return "(" + expr(int_, depth - 1) + " " + "+-*"[pick(3)] + " " + expr(int_, depth - 1) + ")";
      case 3: {
        // mostly by a divisor that is not 0
        // (Free Pascal refuses a constant one below 1 for mod: never in the peer part)
        std::string r = pick(3) == 0 && !peer_ ? expr(int_, depth - 1) : std::to_string(1 + pick(9));
        return "(" + expr(int_, depth - 1) + (pick(2) ? " div " : " mod ") + r + ")";
      }
      case 4: return std::string(pick(2) ? "abs(" : "sqr(") + expr(int_, depth - 1) + ")";
      case 5: {
        const T* of = pick(2) ? char_ : enumhost();
        return "ord(" + expr(of != nullptr ? of : bool_, depth - 1) + ")";
      }
      case 6:
        if (pick(3) == 0)
          return std::string(pick(2) ? "trunc(" : "round(") + rexpr(depth - 1, true) + ")";
        return "(-" + expr(int_, depth - 1) + ")";
      case 7:
        if (!peer_)
          return pick(2) ? "maxint" : "(-maxint)";
        [[fallthrough]];
      default: return literal(int_, anyvalue(int_));
      }
    case K::boolean:
      switch (choice) {
      case 2: {
        const char* ops[] = {" < ", " <= ", " = ", " <> ", " > ", " >= "};
        if (pick(4) == 0)
          return "(" + rexpr(depth - 1) + ops[pick(6)] + rexpr(depth - 1) + ")";
        const T* of = pick(3) == 0 ? (pick(2) ? char_ : enumhost()) : int_;
        if (of == nullptr)
          of = int_;
        return "(" + expr(of, depth - 1) + ops[pick(6)] + expr(of, depth - 1) + ")";
      }
      case 3: return "(" + expr(bool_, depth - 1) + (pick(2) ? " and " : " or ") + expr(bool_, depth - 1) + ")";
      case 4: return "(not " + expr(bool_, depth - 1) + ")";
      case 5: return "odd(" + expr(int_, depth - 1) + ")";
      case 6:
      case 7: {
        // membership of a set variable or constructor
        std::string s;
        T* st = nullptr;
        if (pick(2) && designator([](const T* x) { return x->k == K::set; }, reading, s, st, depth)) {
          return "(" + expr(hostof(st->index), memberdepth(st->index, depth)) + " in " + s + ")";
        }
        T* base = smallbase();
        return "(" + expr(hostof(base), memberdepth(base, depth)) + " in " + setexpr(base, depth - 1) + ")";
      }
      default: return literal(bool_, pick(2));
      }
    case K::chr:
      if (choice >= 2 && choice <= 4)
        return "chr(ord('a') + " + expr(int_, depth - 1) + " mod 26)";
      if (choice == 5)
        return "chr(" + expr(int_, depth - 1) + ")";
      return literal(char_, 'a' + pick(26));
    default: return literal(h, inside(h));
    }
  }

  // The depth of the left operand of in, of the set's base type base: in
  // the peer part a boolean one is a variable or a constant (Free Pascal
  // gives true for (t in [false]) in [t] with t false).
  int memberdepth(const T* base, int depth) const { return peer_ && hostof(base) == bool_ ? 0 : depth - 1; }

  const T* enumhost()
  {
    std::vector<T*> es;
    for (T* t : named())
      if (t->k == K::enumer)
        es.push_back(t);
    return es.empty() ? nullptr : es[static_cast<std::size_t>(pick(static_cast<int>(es.size())))];
  }

  // A base type of a set for a constructor: one of the sets in scope, or
  // a subrange of the integers.
  T* smallbase()
  {
    std::vector<T*> sets;
    for (T* t : named())
      if (t->k == K::set)
        sets.push_back(t);
    if (!sets.empty() && pick(2))
      return sets[static_cast<std::size_t>(pick(static_cast<int>(sets.size())))]->index;
    return bool_;
  }

  // A set constructor, set variable, or an operation of them, of the
  // base type base (an element outside it is an error when assigned).
  std::string setexpr(const T* base, int depth)
  {
    std::string d;
    T* t = nullptr;
    int choice = depth <= 0 ? pick(2) : pick(4);
    if (choice == 1 &&
        designator([&](const T* x) { return x->k == K::set && hostof(x->index) == hostof(base); }, reading, d, t, depth))
      return d;
    if (choice == 2 || choice == 3)
      return "(" + setexpr(base, depth - 1) + " " + "+-*"[pick(3)] + " " + setexpr(base, depth - 1) + ")";
    std::string s = "[";
    int n = pick(3);
    std::set<long> members;  // the constant ones: Free Pascal refuses one given twice
    for (int i = 0; i < n; ++i) {
      // a computed member of the integers within the base (mostly)
      std::string m;
      if (pick(4) != 0) {
        long v = inside(base);
        if (!members.insert(v).second && peer_)
          continue;
        m = literal(base, v);
        if (pick(4) == 0 && !peer_)
          m += ".." + literal(base, inside(base));
      } else if (hostof(base)->k == K::integer) {
        m = "(" + expr(int_, depth - 1) + " mod " + std::to_string(base->hi + 1) + ")";
      } else {
        m = expr(hostof(base), depth - 1);
      }
      s += (s.size() > 1 ? ", " : "") + m;
    }
    return s + "]";
  }

  // A value for a variable of type t: an expression, or of a structured
  // type a variable of the type.
  std::string valuefor(T* t, int depth)
  {
    if (scalar(t))
      return value(t, depth);
    if (t->k == K::set && pick(2))
      return setexpr(t->index, depth);
    std::string d;
    T* dt = nullptr;
    if (designator([&](const T* x) { return x == t; }, reading, d, dt, depth))
      return d;
    return "";
  }

  // ---- statements -----------------------------------------------------------

  std::string statements(int depth)
  {
    int n = 1 + pick(5);
    std::string s;
    for (int i = 0; i < n; ++i) {
      std::string one = stmt(depth);
      if (!one.empty())
        s += (s.empty() ? "" : ";\n  ") + one;
    }
    return s;
  }

  // The loop body s makes while mult_ is times its value.
  template <class Make>
  std::string loop(long passes, Make make)
  {
    long keep = mult_;
    mult_ *= passes;
    std::string s = make();
    mult_ = keep;
    return s;
  }

  // A bound of a for statement: small, and its least and greatest.
  std::string bound(long& lo, long& hi, int depth)
  {
    std::string d;
    T* t = nullptr;
    switch (pick(3)) {
    case 1:
      if (designator([](const T* x) { return x->k == K::subrange && hostof(x) == x->host && x->host->k == K::integer &&
                                             width(x) <= maxpasses; },
                     reading, d, t, depth)) {
        lo = t->lo;
        hi = t->hi;
        return d;
      }
      break;
    case 2: {
      int k = 1 + pick(maxpasses);
      lo = 0;
      hi = k - 1;
      return "(" + expr(int_, depth - 1) + " mod " + std::to_string(k) + ")";
    }
    default: break;
    }
    lo = hi = pick(5) - 1;
    return literal(int_, lo);
  }

  std::string stmt(int depth)
  {
    cost_ += mult_;
    int choice = depth <= 0 ? pick(3) : pick(17);
    std::string a;
    T* t = nullptr;
    switch (choice) {
    case 1:
    case 2:
      if (designator([](const T* x) { return x->k != K::pointer; }, assigning, a, t, depth) && (scalar(t) || pick(2))) {
        std::string v = valuefor(t, 2);
        return v.empty() ? "" : a + " := " + v;
      }
      return "";
    case 3: {
      if (funcscope_ >= 0)
        return resultassign(2);
      std::string s = "writeln(";
      int n = 1 + pick(3);
      for (int i = 0; i < n; ++i) {
        s += i ? ", ' ', " : "";
        switch (pick(5)) {
        case 1: s += expr(char_, 2) + fieldwidth(); break;
        case 2: s += "ord(" + expr(bool_, 2) + "):1"; break;
        case 3: {
          const T* e = enumhost();
          s += "ord(" + expr(e != nullptr ? e : bool_, 2) + "):1";
          break;
        }
        case 4: s += pick(2) ? expr(int_, 2) + fieldwidth() : realout(rexpr(2, true)); break;
        default: s += expr(int_, 2) + ":1"; break;
        }
      }
      return s + ")";
    }
    case 4: return "if " + expr(bool_, 2) + " then " + stmt(depth - 1) + (pick(2) ? " else " + stmt(depth - 1) : "");
    case 5: {
      // for statement: a control variable of its own, of the integers or
      // of a subrange
      long alo, ahi, blo, bhi;
      std::string first = bound(alo, ahi, 1), last = bound(blo, bhi, 1);
      // mostly one whose type holds the bounds (else the loop, when it runs,
      // is an error; a constant one Free Pascal refuses)
      bool any = !peer_ && pick(8) == 0;
      std::vector<T*> ctypes = {int_};
      for (T* x : named())
        if (x->k == K::subrange && x->host == int_ &&
            (any || (x->lo <= std::min(alo, blo) && x->hi >= std::max(ahi, bhi))))
          ctypes.push_back(x);
      T* ct = ctypes[static_cast<std::size_t>(pick(static_cast<int>(ctypes.size())))];
      std::string c = name();
      scopes_[static_cast<std::size_t>(blockscope_)].decls += "  " + c + ": " + ct->name + ";\n";
      bool down = pick(2) == 1;
      __int128 most = down ? static_cast<__int128>(ahi) - blo + 1 : static_cast<__int128>(bhi) - alo + 1;
      if (most > maxpasses)
        return "";
      long passes = static_cast<long>(most);
      scopes_.back().vars.push_back({c, ct, false});
      std::string body = loop(std::max(passes, 1L), [&] { return stmt(depth - 1); });
      auto& vars = scopes_.back().vars;
      vars.erase(std::find_if(vars.begin(), vars.end(), [&](const V& v) { return v.name == c; }));
      return "for " + c + " := " + first + (down ? " downto " : " to ") + last + " do " + body;
    }
    case 6:
    case 7: {
      // while or repeat, counting its passes
      std::string w = name();
      scopes_[static_cast<std::size_t>(blockscope_)].decls += "  " + w + ": integer;\n";
      long passes = 1 + pick(maxpasses);
      std::string more = w + " < " + std::to_string(passes);
      std::string body = loop(passes, [&] { return statements(depth - 1); });
      if (choice == 6)
        return "begin " + w + " := 0;\n  while (" + more + ") and " + expr(bool_, 2) + " do begin " + w + " := " + w +
               " + 1;\n  " + body + " end end";
      return "begin " + w + " := 0;\n  repeat " + w + " := " + w + " + 1;\n  " + body + " until not (" + more +
             ") or " + expr(bool_, 2) + " end";
    }
    case 8: {
      // case statement: a selector of a small type, labels for most of its
      // values (the others an error)
      std::string sel;
      long lo = 0, hi = 0;
      const T* st = nullptr;
      if (designator([](const T* x) { return ordinal(x) && width(x) < 8 && x->k != K::integer; }, reading, sel, t,
                     1)) {
        st = t;
        lo = t->lo;
        hi = t->hi;
      } else {
        int k = 1 + pick(6);
        sel = "(" + expr(int_, 1) + " mod " + std::to_string(k) + ")";
        st = int_;
        lo = 0;
        hi = k - 1;
      }
      std::string s = "case " + sel + " of\n  ";
      bool any = false;
      // the values lo..hi (of the integers only those the selector's mod
      // gives), counted in unsigned arithmetic: hi may be maxint
      unsigned long last = static_cast<unsigned long>(hi) - static_cast<unsigned long>(lo);
      for (unsigned long k = 0; k <= last; ++k) {
        long v = static_cast<long>(static_cast<unsigned long>(lo) + k);
        if (pick(6) == 0 && (any || k < last))
          continue;
        s += std::string(any ? ";\n  " : "") + constant(st, v);
        if (k < last && pick(3) == 0)
          s += ", " + constant(st, static_cast<long>(static_cast<unsigned long>(lo) + ++k));
        s += ": " + stmt(depth - 1);
        any = true;
      }
      return s + "\n  end";
    }
    case 9: {
      std::vector<R*> ps = funcscope_ >= 0 ? std::vector<R*>{} : callable(false);
      if (ps.empty())
        return "";
      return call(ps[static_cast<std::size_t>(pick(static_cast<int>(ps.size())))], 2);
    }
    case 10: {
      if (!designator([](const T* x) { return x->k == K::record; }, reading, a, t, 1))
        return "";
      bool w = false, packed = t->packed;
      // its fields may be changed when the record may, and given to a
      // variable parameter when it is in no packed structure
      for (const Seen& s : visible())
        if (a.compare(0, s.v->name.size(), s.v->name) == 0 &&
            (a.size() == s.v->name.size() || a[s.v->name.size()] == '.' || a[s.v->name.size()] == '[' ||
             a[s.v->name.size()] == '^')) {
          w = s.write;
          packed = t->packed || s.v->packed || packedpath(s.v->t, a.substr(s.v->name.size()));
        }
      scopes_.emplace_back();
      for (auto& f : t->fields)
        scopes_.back().vars.push_back({f.first, f.second, w, packed});
      bool through = a.find('^') != std::string::npos;
      withptr_ += through;
      std::string s = "with " + a + " do " + stmt(depth - 1);
      withptr_ -= through;
      scopes_.pop_back();
      return s;
    }
    case 11: return "begin " + statements(depth - 1) + " end";
    case 12: {
      // to the last statement of the block, or (in a procedure, not in the
      // peer part, where Free Pascal's goes wrong) of a block around it
      for (int i = blockscope_; i >= 0; --i)
        if (scopes_[static_cast<std::size_t>(i)].label)
          return (i == blockscope_ || (funcscope_ < 0 && !peer_)) && pick(2) ? "goto 1" : "";
      return "";
    }
    case 13: return funcscope_ >= 0 && pick(2) ? resultassign(2) : "";
    case 15: {
      // an integer through a text file of the block: written in a width,
      // read back
      if (!designator([](const T* x) { return hostof(x)->k == K::integer; }, assigning, a, t, depth))
        return "";
      std::string f = name();
      scopes_[static_cast<std::size_t>(blockscope_)].decls += "  " + f + ": text;\n";
      return "begin rewrite(" + f + "); writeln(" + f + ", " + expr(int_, 2) + fieldwidth() + "); reset(" + f +
             "); read(" + f + ", " + a + ") end";
    }
    case 16: {
      // a value of any type but a pointer through a file of its type
      if (!designator([](const T* x) { return x->k != K::pointer; }, assigning, a, t, depth))
        return "";
      std::string v;
      T* vt = nullptr;
      if (!designator([&](const T* x) { return x == t; }, reading, v, vt, depth))
        return "";
      std::string f = name();
      scopes_[static_cast<std::size_t>(blockscope_)].decls += "  " + f + ": file of " + t->name + ";\n";
      return "begin rewrite(" + f + "); write(" + f + ", " + v + "); reset(" + f + "); read(" + f + ", " + a + ") end";
    }
    case 14: {
      // a pointer of the block given a new variable: not while a with
      // statement holds a variable it points to (a parameter cannot: the
      // routines called here do not change the block's own pointers)
      std::vector<const V*> ps;
      for (const V& v : scopes_[static_cast<std::size_t>(blockscope_)].vars)
        if (v.t->k == K::pointer)
          ps.push_back(&v);
      if (ps.empty() || withptr_ > 0)
        return "";
      const V* v = ps[static_cast<std::size_t>(pick(static_cast<int>(ps.size())))];
      return "begin dispose(" + v->name + "); new(" + v->name + ");\n" + initof(v->name + "^", v->t->elem) + "  end";
    }
    default: return "";
    }
  }

  // Whether the selectors path (".f[...]...") from a variable of type t
  // pass through a packed array.
  static bool packedpath(const T* t, const std::string& path)
  {
    // the selectors are read again: "[" enters an array, "." a field
    std::size_t i = 0;
    while (i < path.size() && t != nullptr) {
      if (path[i] == '[') {
        if (t->packed)
          return true;
        int level = 0;
        for (; i < path.size(); ++i) {
          if (path[i] == '[')
            ++level;
          else if (path[i] == ']' && --level == 0)
            break;
        }
        ++i;
        t = t->elem;
      } else if (path[i] == '^') {
        t = t->elem;
        ++i;
      } else if (path[i] == '.') {
        if (t->packed)
          return true;
        std::size_t j = i + 1;
        while (j < path.size() && path[j] != '.' && path[j] != '[')
          ++j;
        std::string f = path.substr(i + 1, j - i - 1);
        const T* next = nullptr;
        for (auto& fl : t->fields)
          if (fl.first == f)
            next = fl.second;
        t = next;
        i = j;
      } else {
        ++i;
      }
    }
    return false;
  }

  // The real r written: in fixed or floating point with widths; in the peer
  // part rounded (Free Pascal rounds the decimals otherwise, and writes
  // another exponent).
  std::string realout(const std::string& r)
  {
    if (peer_)
      return "round(" + r + " * 1000.0):1";
    switch (pick(4)) {
    case 1: return r + ":" + std::to_string(1 + pick(25));
    case 2: return r;
    default: return r + ":" + std::to_string(1 + pick(12)) + ":" + std::to_string(pick(6));
    }
  }

  // A field width: none, or one narrower or wider than the value.
  std::string fieldwidth()
  {
    switch (pick(4)) {
    case 1: return ":" + std::to_string(1 + pick(3));
    case 2: return ":" + std::to_string(1 + pick(25));
    case 3: return peer_ ? ":12" : "";  // the default width of an integer is Free Pascal's own
    default: return ":1";
    }
  }

  std::string resultassign(int depth)
  {
    return routine_->name + " := " + value(routine_->result, depth);
  }

  // ---- blocks ---------------------------------------------------------------

  // Statements giving each component of the variable d of type t a value
  // of its type.
  std::string initof(const std::string& d, const T* t)
  {
    switch (t->k) {
    case K::array: {
      std::string s;
      for (unsigned long k = 0; k <= width(t->index); ++k)
        s += initof(d + "[" + literal(t->index, nth(t->index, k)) + "]", t->elem);
      return s;
    }
    case K::record: {
      std::string s = t->tag.empty() ? "" : "  " + d + "." + t->tag + " := " + literal(t->tagtype, t->tagvalue) + ";\n";
      for (auto& f : t->fields)
        s += initof(d + "." + f.first, f.second);
      return s;
    }
    case K::pointer: return "  new(" + d + ");\n" + initof(d + "^", t->elem);
    case K::set: return "  " + d + " := [];\n";
    case K::real: return "  " + d + " := " + std::to_string(pick(200) - 100) + ".5;\n";
    default: return "  " + d + " := " + literal(t, inside(t)) + ";\n";
    }
  }

  // Statements writing every component of the variable d of type t.
  std::string showof(const std::string& d, const T* t, int& room)
  {
    if (room <= 0)
      return "";
    switch (t->k) {
    case K::array: {
      std::string s;
      for (unsigned long k = 0; k <= width(t->index); ++k)
        s += showof(d + "[" + literal(t->index, nth(t->index, k)) + "]", t->elem, room);
      return s;
    }
    case K::record: {
      std::string s;
      for (auto& f : t->fields)
        s += showof(d + "." + f.first, f.second, room);
      return s;
    }
    case K::pointer: return showof(d + "^", t->elem, room);
    case K::set: {
      --room;
      std::string s = "  write(";
      for (unsigned long k = 0; k <= width(t->index); ++k)
        s += std::string(k != 0 ? ", " : "") + "ord(" + literal(t->index, nth(t->index, k)) + " in " + d + "):1";
      return s + ");\n";
    }
    case K::real:
      --room;
      return "  write(' ', " + realout(d) + ");\n";
    default:
      --room;
      if (hostof(t)->k == K::chr)
        return "  write(' ', " + d + ");\n";
      if (hostof(t)->k == K::integer)
        return "  write(' ', " + d + ":1);\n";
      return "  write(' ', ord(" + d + "):1);\n";
    }
  }

  std::string varpart(int depth, std::string& init)
  {
    std::string s;
    int n = pick(5);
    for (int i = 0; i < n; ++i) {
      T* t = typeof(depth);
      if (pick(5) == 0) {
        // a pointer, whose variable only new gives a value: its type is no
        // component's or parameter's, so no two pointers share a variable
        T* p = make(K::pointer);
        p->elem = t;
        p->name = name();
        pendtypes_ += "  " + p->name + " = ^" + t->name + ";\n";
        t = p;
      }
      std::string v = name();
      s += "  " + v + ": " + t->name + ";\n";
      scopes_.back().vars.push_back({v, t, true});
      init += initof(v, t);
    }
    return s;
  }

  std::string constpart()
  {
    std::string s;
    int n = pick(3);
    for (int i = 0; i < n; ++i) {
      std::string c = name();
      T* ct = make(K::subrange);
      ct->host = pick(3) == 0 ? char_ : int_;
      ct->lo = ct->hi = ct->host == char_ ? 'a' + pick(26) : anyvalue(int_);
      std::string text = literal(ct, ct->lo);
      if (ct->host == int_ && ct->lo < 0)
        text = std::to_string(ct->lo);
      s += "  " + c + " = " + text + ";\n";
      scopes_.back().vars.push_back({c, ct, false});
    }
    return s.empty() ? "" : "const\n" + s;
  }

  std::string routine(int depth, bool func)
  {
    R* r = &routines_.emplace_back();
    r->name = name();
    r->func = func;
    std::vector<T*> ids = named();
    if (func) {
      std::vector<T*> results;
      for (T* t : ids)
        if (scalar(t))
          results.push_back(t);
      r->result = results[static_cast<std::size_t>(pick(static_cast<int>(results.size())))];
    }
    int n = pick(4);
    for (int i = 0; i < n; ++i) {
      T* t = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
      r->params.push_back({name(), t, !func && pick(2) == 1});
    }
    std::string s = std::string(func ? "function " : "procedure ") + r->name;
    for (std::size_t i = 0; i < r->params.size(); ++i)
      s += (i ? "; " : "(") + std::string(r->params[i].var ? "var " : "") + r->params[i].name + ": " +
           r->params[i].t->name;
    s += r->params.empty() ? "" : ")";
    s += func ? ": " + r->result->name : "";
    scopes_.back().routines.push_back(r);
    scopes_.emplace_back();
    for (const Param& p : r->params)
      scopes_.back().vars.push_back({p.name, p.t, true});
    R* outer = routine_;
    long keepcost = cost_, keepmult = mult_;
    int keepfunc = funcscope_;
    routine_ = r;
    cost_ = 0;
    mult_ = 1;
    if (func)
      funcscope_ = static_cast<int>(scopes_.size()) - 1;
    std::string body = block(depth - 1, r);
    r->cost = std::max(1L, cost_);
    r->open = false;
    routine_ = outer;
    cost_ = keepcost;
    mult_ = keepmult;
    funcscope_ = keepfunc;
    scopes_.pop_back();
    return s + ";\n" + body + ";\n";
  }

  // The block of the routine r (the program's when null): its parts, the
  // assignments that give every variable a value, the statements, and a
  // last statement that a goto may reach: the program's writes every
  // variable of the program, a function's assigns the result.
  std::string block(int depth, R* r)
  {
    bool func = r != nullptr && r->func;
    int keepblock = blockscope_;
    blockscope_ = static_cast<int>(scopes_.size()) - 1;
    scopes_.back().label = pick(3) == 0;
    std::string consts = constpart();
    pendtypes_.clear();
    std::string init;
    std::string vars = varpart(depth, init);
    std::string types = pendtypes_;
    pendtypes_.clear();
    // the routines' blocks define their types themselves, statements none
    std::string routines;
    if (!func && depth > 0) {
      int n = pick(4);
      for (int i = 0; i < n; ++i)
        routines += routine(depth, pick(2) == 1);
    }
    std::string body = statements(3);
    std::string last;
    if (func) {
      // now and then only on some ways: a function left without a result
      last = pick(8) == 0 ? "if " + expr(bool_, 1) + " then " + resultassign(1) : resultassign(2);
    } else if (r == nullptr) {
      int room = 40;
      for (const V& v : scopes_.back().vars)
        if (v.write)
          last += showof(v.name, v.t, room);
      last += "  writeln";
    } else {
      last = "writeln('" + r->name + "')";
    }
    // the block's variables that new made are given back, after the last
    // statement, which may read them
    std::string disposes;
    for (const V& v : scopes_.back().vars)
      if (v.t->k == K::pointer)
        disposes += "dispose(" + v.name + "); ";
    last += ";\n  " + disposes;
    std::string decls = scopes_.back().decls;
    std::string s = scopes_.back().label ? "label 1;\n" : "";
    s += consts;
    s += types.empty() ? "" : "type\n" + types;
    s += vars.empty() && decls.empty() ? "" : "var\n" + vars + decls;
    s += routines;
    s += "begin\n" + init + "  " + body + (body.empty() ? "" : ";\n") + (scopes_.back().label ? "1: " : "  ") +
         (r == nullptr ? "\n" : "") + last + "\nend";
    blockscope_ = keepblock;
    return s;
  }
};

}  // namespace

Runnable generaterunnable(const uint8_t* data, std::size_t size)
{
  Gen g(data, size);
  return g.program();
}

// Pascal units made from the fuzzer's bytes: a grammar of programs and
// modules with the types, names and routines in scope, read one choice a
// byte (see progen.h).
#include "progen.h"

#include "fuzzbytes.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <set>
#include <vector>

namespace {

enum class K { integer, boolean, chr, real, enumer, subrange, array, record, pointer, set, file, text };

struct T {
  K k = K::integer;
  std::string name;                 // its type identifier, or empty
  std::string denoter;              // written out, when it has no name
  long lo = 0, hi = 0;              // ordinal types
  T* host = nullptr;                // subrange
  std::vector<std::string> consts;  // enumeration
  T* index = nullptr;               // array; set: the base type
  T* elem = nullptr;                // array, file; pointer: the domain
  std::vector<std::pair<std::string, T*>> fields;  // record: every field, those of the variants too
  bool hasfile = false;
  bool packed = false;              // array, record
};

struct Routine;

enum class Mode { value, var, conformant, procedural };

struct Param {
  std::string name;
  T* type = nullptr;
  Mode mode = Mode::value;
  Routine* sig = nullptr;           // procedural
};

struct Routine {
  std::string name;
  bool isfunc = false;
  T* result = nullptr;
  std::vector<Param> params;
};

struct Var {
  std::string name;
  T* type;
  bool assignable;
};

struct Scope {
  std::vector<Var> vars;            // variables, parameters, constants, bound identifiers, fields of with
  std::vector<Routine*> routines;   // routines and procedural parameters
  std::vector<T*> types;            // named types
  bool label = false;               // label 1 prefixes the last statement of the body
  std::string controls;             // the control variables of the for statements, declared as the body is made
};

// Stems of names: short ones, some of them C's or its library's names, and
// long ones that agree in their first eight characters or more.
const char* const shortstems[] = {"v",   "int",   "main", "static", "printf", "errno",  "exit",
                                  "pq",  "value", "a",    "register", "malloc", "short", "x"};
const char* const longstems[] = {"procedur", "abcdefgh", "thesamelongprefixofmanynames", "abcdefghij",
                                 "proceduresandfunctions", "counters"};

// Word symbols: no name may be one.
const char* const words[] = {"and", "array", "begin", "case", "const", "div", "do", "downto", "else", "end",
                             "file", "for", "function", "goto", "if", "in", "label", "mod", "nil", "not",
                             "of", "or", "packed", "procedure", "program", "record", "repeat", "set", "then",
                             "to", "type", "until", "var", "while", "with", "forward", "otherwise", "module",
                             "import"};

class Gen {
public:
  Gen(const uint8_t* data, std::size_t size) : b_(data, size)
  {
    int_ = simple(K::integer, "integer", -9223372036854775807L, 9223372036854775807L);
    bool_ = simple(K::boolean, "boolean", 0, 1);
    char_ = simple(K::chr, "char", 0, 255);
    real_ = simple(K::real, "real", 0, 0);
    text_ = simple(K::text, "text", 0, 0);
    text_->hasfile = true;
    one_ = make(K::subrange);
    one_->host = int_;
    one_->lo = one_->hi = 1;
    one_->denoter = "1..1";
  }

  Generated unit()
  {
    Generated g;
    // one unit in four nests and repeats far more often
    deep_ = b_.byte() >= 192;
    g.ismodule = pick(8) == 7;
    // now and then a chain of modules importing one another (chainN
    // imports chainN-1, ..., chain0; see progen.h)
    std::string imports = pick(10) == 9 ? "import chain" + std::to_string(count() - 1) + ";\n" : "";
    scopes_.emplace_back();
    if (g.ismodule) {
      g.source = "module fz;\n" + imports + block(3, false) + "end.\n";
    } else {
      g.source = "program fz(output);\n" + imports + block(3, true) + ".\n";
    }
    return g;
  }

private:
  Bytes b_;
  int budget_ = 1500;               // choices left before only the simplest are made
  bool deep_ = false;               // counts are often large
  // Levels and repetitions left to the counts past a few: the units stay
  // small enough to be translated many times a second.
  int volume_ = 40000;
  std::deque<T> types_;
  std::deque<Routine> routinepool_;
  std::vector<Scope> scopes_;
  std::set<std::string> used_;
  int serial_ = 0;
  T *int_, *bool_, *char_, *real_, *text_, *one_;

  // A choice among n: 0 once the bytes or the budget are used up.
  int pick(int n)
  {
    if (n <= 1)
      return 0;
    if (budget_ <= 0 || b_.empty())
      return 0;
    --budget_;
    return static_cast<int>(b_.byte() % static_cast<unsigned>(n));
  }

  // How often a construct nests or repeats: mostly a few times, sometimes
  // hundreds, now and then tens of thousands.
  int count()
  {
    unsigned c = b_.byte();
    int n = 0;
    if (c < (deep_ ? 96u : 208u))
      return 1 + static_cast<int>(c % 6);
    if (c < (deep_ ? 160u : 240u))
      n = 50 + static_cast<int>(b_.byte()) * 4;
    else
      n = 1 + static_cast<int>((b_.byte() * 256 + b_.byte()) % 30000);
    n = std::min(n, std::max(volume_, 6));
    volume_ -= n;
    return n;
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

  T* make(K k)
  {
    T* t = &types_.emplace_back();
    t->k = k;
    return t;
  }

  static std::string ref(const T* t) { return t->name.empty() ? t->denoter : t->name; }
  static const T* hostof(const T* t) { return t->k == K::subrange ? t->host : t; }
  static bool ordinal(const T* t)
  {
    K k = hostof(t)->k;
    return k == K::integer || k == K::boolean || k == K::chr || k == K::enumer;
  }

  std::string name()
  {
    std::string base = pick(8) == 7 ? longstems[pick(static_cast<int>(std::size(longstems)))]
                                    : shortstems[pick(static_cast<int>(std::size(shortstems)))];
    std::string s = base;
    if (pick(3) == 1)
      s += static_cast<char>('a' + pick(26));
    while (used_.count(s) != 0 || std::find(std::begin(words), std::end(words), s) != std::end(words))
      s = base + std::to_string(++serial_);
    used_.insert(s);
    return s;
  }

  // ---- scope --------------------------------------------------------------

  // The visible variables (an inner declaration hides an outer one).
  std::vector<const Var*> visible()
  {
    std::vector<const Var*> all;
    std::set<std::string> seen;
    for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
      for (const Var& v : s->vars)
        if (seen.insert(v.name).second)
          all.push_back(&v);
    return all;
  }

  std::vector<Routine*> callable(bool func)
  {
    std::vector<Routine*> all;
    for (const Scope& s : scopes_)
      for (Routine* r : s.routines)
        if (r->isfunc == func)
          all.push_back(r);
    return all;
  }

  std::vector<T*> named()
  {
    std::vector<T*> all = {int_, bool_, char_, real_};
    for (const Scope& s : scopes_)
      for (T* t : s.types)
        all.push_back(t);
    return all;
  }

  // ---- types --------------------------------------------------------------

  // The constant v of type t as a constant (a label) or, inexpr, as an
  // expression (a negative number in parentheses, a character by chr).
  std::string literal(const T* t, long v, bool inexpr = true)
  {
    const T* h = hostof(t);
    switch (h->k) {
    case K::boolean: return v != 0 ? "true" : "false";
    case K::chr:
      if (v >= 32 && v < 127 && v != '\'')
        return std::string("'") + static_cast<char>(v) + "'";
      return inexpr ? "chr(" + std::to_string(v) + ")" : "''''";
    case K::enumer: return h->consts[static_cast<std::size_t>(v)];
    default: return v < 0 && inexpr ? "(" + std::to_string(v) + ")" : std::to_string(v);
    }
  }

  // A constant value of the ordinal type t, near its bounds or small.
  long value(const T* t)
  {
    long lo = t->lo, hi = t->hi;
    switch (pick(4)) {
    case 1: return lo;
    case 2: return hi;
    case 3:
      if (lo >= -1000 && hi <= 1000)
        return lo + pick(static_cast<int>(hi - lo) + 1);
      return lo >= 0 ? lo + pick(100) : pick(100) - 50;
    default: return lo <= 0 && hi >= 0 ? 0 : lo;
    }
  }

  // A small ordinal type for indexes, sets and tags.
  T* smallordinal(bool named)
  {
    switch (pick(5)) {
    case 1: return bool_;
    case 2: {
      T* t = make(K::subrange);
      t->host = char_;
      t->lo = 'a';
      t->hi = 'a' + pick(26);
      t->denoter = "'a'..'" + std::string(1, static_cast<char>(t->hi)) + "'";
      return t;
    }
    case 3:
      if (named) {
        std::vector<T*> ids = named_ordinals();
        if (!ids.empty())
          return ids.front();
      }
      [[fallthrough]];
    case 4: {
      T* t = make(K::enumer);
      int n = 1 + pick(4);
      t->lo = 0;
      t->hi = n - 1;
      for (int i = 0; i < n; ++i) {
        t->consts.push_back(name());
        scopes_.back().vars.push_back({t->consts.back(), t, false});
      }
      t->denoter = "(";
      for (int i = 0; i < n; ++i)
        t->denoter += (i ? ", " : "") + t->consts[static_cast<std::size_t>(i)];
      t->denoter += ")";
      return t;
    }
    default: {
      T* t = make(K::subrange);
      t->host = int_;
      t->lo = pick(3) - 1;
      t->hi = t->lo + pick(8);
      t->denoter = std::to_string(t->lo) + ".." + std::to_string(t->hi);
      return t;
    }
    }
  }

  // An ordinal type for an expression or a statement: one that exists,
  // or a small subrange of integer (an enumeration made here would have to
  // be declared).
  T* ordinalfor()
  {
    switch (pick(4)) {
    case 1: return bool_;
    case 2: {
      T* t = make(K::subrange);
      t->host = char_;
      t->lo = 'a';
      t->hi = 'a' + pick(8);
      return t;
    }
    case 3: {
      std::vector<T*> ids = named_ordinals();
      if (!ids.empty())
        return ids.front();
      [[fallthrough]];
    }
    default: {
      T* t = make(K::subrange);
      t->host = int_;
      t->lo = pick(3);
      t->hi = t->lo + pick(8);
      return t;
    }
    }
  }

  std::vector<T*> named_ordinals()
  {
    std::vector<T*> all;
    for (T* t : named())
      if (ordinal(t) && t->k != K::integer && t->hi - t->lo < 64 && t->lo >= 0)
        all.push_back(t);
    if (!all.empty())
      std::rotate(all.begin(), all.begin() + pick(static_cast<int>(all.size())), all.end());
    return all;
  }

  // The fields of a record (fixed part, then perhaps a variant part), into t.
  std::string fieldlist(T* t, int depth)
  {
    std::string s;
    int n = pick(3) + (depth > 0 ? 1 : 0);
    for (int i = 0; i < n; ++i) {
      std::string f = name();
      T* ft = typeof(depth - 1, false);
      t->fields.push_back({f, ft});
      t->hasfile |= ft->hasfile;
      s += (i ? "; " : "") + f + ": " + ref(ft);
    }
    if (depth > 0 && pick(3) == 1) {
      T* tag = pick(2) == 0 ? bool_ : smallordinal(true);
      std::string head = "case ";
      if (pick(2) == 0) {
        std::string tn = name();
        t->fields.push_back({tn, tag});
        head += tn + ": ";
      }
      if (tag->name.empty()) {
        // a tag type is named: an enumeration or subrange of its own
        tag->name = name();
        scopes_.back().types.push_back(tag);
        pendingtypes_ += tag->name + " = " + tag->denoter + ";\n";
      }
      s += (n ? "; " : "") + head + tag->name + " of ";
      for (long v = tag->lo; v <= tag->hi; ++v)
        s += (v != tag->lo ? "; " : "") + literal(tag, v, false) + ": (" + fieldlist(t, depth - 1) + ")";
    }
    return s;
  }

  std::string pendingtypes_;          // type definitions that a denoter needs before it

  // A type for a variable, field or component; named: a type identifier
  // is wanted (a parameter's type).
  T* typeof(int depth, bool fornamed)
  {
    std::vector<T*> ids = named();
    int choice = depth <= 0 ? (pick(3) == 2 ? 7 : pick(2)) : pick(10);
    switch (choice) {
    case 1: return ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
    case 2: return smallordinal(fornamed);
    case 3: {
      T* t = make(K::array);
      t->index = smallordinal(true);
      t->elem = typeof(depth - 1, false);
      t->hasfile = t->elem->hasfile;
      t->packed = pick(3) == 1;
      t->denoter = std::string(t->packed ? "packed " : "") + "array [" + ref(t->index) + "] of " + ref(t->elem);
      return t;
    }
    case 4: {
      T* t = make(K::record);
      t->packed = pick(3) == 1;
      t->denoter = std::string(t->packed ? "packed " : "") + "record " + fieldlist(t, depth - 1) + " end";
      return t;
    }
    case 5: {
      T* t = make(K::set);
      t->index = smallordinal(true);
      if (t->index->lo < 0)
        t->index = bool_;
      t->denoter = "set of " + ref(t->index);
      return t;
    }
    case 6: {
      if (fornamed)
        return int_;
      T* t = make(K::file);
      t->elem = pick(2) == 0 ? int_ : char_;
      t->hasfile = true;
      t->denoter = "file of " + ref(t->elem);
      return t;
    }
    case 7:
      if (pick(2) == 0) {
        // a pointer to a type named before, for a variable or a field:
        // mostly a record or an array
        std::vector<T*> ids = named(), structured;
        for (T* t : ids)
          if (t->k == K::record || t->k == K::array)
            structured.push_back(t);
        if (!structured.empty() && pick(3) != 0)
          ids = structured;
        T* t = make(K::pointer);
        t->elem = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
        t->denoter = "^" + ref(t->elem);
        return t;
      }
      return pick(2) == 0 ? text_ : real_;
    case 8: return pick(2) == 0 ? deeptype() : int_;
    case 9: {
      T* t = make(K::array);
      int n = 1 + pick(20);
      t->index = make(K::subrange);
      t->index->host = int_;
      t->index->lo = 1;
      t->index->hi = n;
      t->index->denoter = "1.." + std::to_string(n);
      t->elem = char_;
      t->packed = true;
      t->denoter = "packed array [1.." + std::to_string(n) + "] of char";
      return t;
    }
    default: return int_;
    }
  }

  // Arrays, records, variant parts or files of records, one in another.
  T* deeptype()
  {
    int n = count();
    int kind = pick(4);
    std::string f = name();
    T* inner = int_;
    std::string text = "integer";
    if (kind == 2) {
      // variant parts, each with the field f of the innermost
      T* t = make(K::record);
      std::string s;
      for (int i = 0; i < n; ++i)
        s += "case boolean of false: (); true: (";
      s += f + ": integer";
      s += std::string(static_cast<std::size_t>(n), ')');
      t->fields.push_back({f, int_});
      t->denoter = "record " + s + " end";
      return t;
    }
    for (int i = 0; i < n; ++i) {
      T* t = make(kind == 1 ? K::array : K::record);
      if (kind == 1) {
        t->index = one_;
        t->elem = inner;
      } else {
        t->fields.push_back({f, inner});
      }
      inner = t;
    }
    std::string open = kind == 1 ? "array [1..1] of " : "record " + f + ": ";
    std::string close = kind == 1 ? "" : " end";
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * (open.size() + close.size()) + 16);
    for (int i = 0; i < n; ++i)
      s += open;
    s += text;
    for (int i = 0; i < n; ++i)
      s += close;
    if (kind == 3) {
      T* file = make(K::file);
      file->elem = inner;
      file->hasfile = true;
      file->denoter = "file of " + s;
      inner->denoter = s;
      return file;
    }
    inner->denoter = s;
    return inner;
  }

  // A type part: names first, so that a pointer type may name a type
  // defined after it (itself too); other types name only those before.
  std::string typepart(int depth)
  {
    int n = 1 + pick(5);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
      names.push_back(name());
    std::vector<T*> slots(static_cast<std::size_t>(n), nullptr);
    std::vector<std::pair<T*, int>> pointers;
    std::string s = "type\n";
    for (int i = 0; i < n; ++i) {
      T* t = nullptr;
      std::string def;
      if (i + 1 < n && pick(6) == 0) {
        // a list: link = ^node; node = record next: link; ... end
        t = make(K::pointer);
        pointers.push_back({t, i + 1});
        T* node = make(K::record);
        std::string next = name();
        node->fields.push_back({next, t});
        pendingtypes_.clear();
        std::string rest = fieldlist(node, depth - 1);
        slots[static_cast<std::size_t>(i)] = t;
        t->name = names[static_cast<std::size_t>(i)];
        scopes_.back().types.push_back(t);
        s += "  " + t->name + " = ^" + names[static_cast<std::size_t>(i + 1)] + ";\n";
        ++i;
        node->name = names[static_cast<std::size_t>(i)];
        slots[static_cast<std::size_t>(i)] = node;
        scopes_.back().types.push_back(node);
        s += pendingtypes_ + "  " + node->name + " = record " + next + ": " + t->name + (rest.empty() ? "" : "; " + rest) +
             " end;\n";
        pendingtypes_.clear();
        continue;
      }
      if (pick(3) == 0) {
        t = make(K::pointer);
        int to = pick(n + 1);
        if (to == n) {
          std::vector<T*> ids = named();
          t->elem = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
          def = "^" + ref(t->elem);
        } else {
          pointers.push_back({t, to});
          def = "^" + names[static_cast<std::size_t>(to)];
        }
      } else {
        // a type written out, or another name for one named before
        pendingtypes_.clear();
        t = typeof(depth, false);
        s += pendingtypes_;
        def = ref(t);
      }
      slots[static_cast<std::size_t>(i)] = t;
      s += "  " + names[static_cast<std::size_t>(i)] + " = " + def + ";\n";
      if (t->name.empty())
        t->name = names[static_cast<std::size_t>(i)];
      scopes_.back().types.push_back(t);
    }
    for (auto& p : pointers)
      p.first->elem = slots[static_cast<std::size_t>(p.second)];
    return s;
  }

  std::string varpart(int depth)
  {
    int n = 1 + pick(5);
    std::string s = "var\n";
    for (int i = 0; i < n; ++i) {
      T* t = typeof(depth, false);
      std::vector<std::string> names;
      int k = pick(6) == 5 ? count() : 1 + pick(2);  // now and then very many names of one stem
      std::string stem = name();
      names.push_back(stem);
      for (int j = 1; j < k; ++j) {
        std::string more = stem + std::to_string(j);
        while (!used_.insert(more).second)
          more += "x";
        names.push_back(more);
      }
      s += "  ";
      for (std::size_t j = 0; j < names.size(); ++j) {
        s += (j ? ", " : "") + names[j];
        if (j < 8)  // the others are declared only: a scope of thousands would slow every choice
          scopes_.back().vars.push_back({names[j], t, true});
      }
      s += ": " + ref(t) + ";\n";
    }
    return s;
  }

  std::string constpart()
  {
    int n = 1 + pick(3);
    std::string s = "const\n";
    for (int i = 0; i < n; ++i) {
      std::string c = name();
      long v = pick(5) - 1;
      T* t = int_;
      std::string text = std::to_string(v);
      switch (pick(3)) {
      case 1: t = char_; v = 'a' + pick(26); text = literal(char_, v, false); break;
      case 2: t = bool_; v = pick(2); text = literal(bool_, v); break;
      default: break;
      }
      T* ct = make(K::subrange);
      ct->host = t;
      ct->lo = ct->hi = v;
      ct->denoter = text + ".." + text;
      scopes_.back().vars.push_back({c, ct, false});
      s += "  " + c + " = " + text + ";\n";
    }
    return s;
  }

  // The block of the innermost scope (of the function fn, whose result its
  // last statement assigns), or without statements (a module's) its
  // declarations: the parts in their order, the control variables of
  // the for statements declared with the variables once the statements are
  // made, and the types that the variables' types need with the types.
  std::string block(int depth, bool statements, const Routine* fn = nullptr)
  {
    std::string labels = statements && pick(3) == 1 ? "label 1;\n" : "";
    scopes_.back().label = !labels.empty();
    std::string consts = pick(2) == 1 ? constpart() : "";
    std::string types = pick(3) != 0 ? typepart(depth) : "";
    pendingtypes_.clear();
    std::string vars = pick(4) != 0 ? varpart(depth) : "";
    if (!pendingtypes_.empty())
      types += (types.empty() ? "type\n" : "") + pendingtypes_;
    std::string routines;
    int n = depth > 0 ? pick(4) : 0;
    for (int i = 0; i < n; ++i)
      routines += routine(depth);
    if (pick(12) == 11)
      routines += deeproutines();
    if (!statements)
      return labels + consts + types + vars + routines;
    std::string body = this->statements(3);
    const std::string& controls = scopes_.back().controls;
    if (!controls.empty())
      vars += (vars.empty() ? "var\n" : "") + controls;
    if (fn != nullptr && fn->isfunc)
      body += ";\n  " + fn->name + " := " + expr(fn->result, 2);
    return labels + consts + types + vars + routines + "begin\n  " + body + (scopes_.back().label ? ";\n1: " : "") +
           "\nend";
  }

  // ---- routines -----------------------------------------------------------

  Routine* signature(bool func)
  {
    Routine* r = &routinepool_.emplace_back();
    r->isfunc = func;
    r->result = func ? int_ : nullptr;
    Param p;
    p.name = name();
    p.type = int_;
    r->params.push_back(p);
    return r;
  }

  std::string heading(Routine* r)
  {
    std::string s = std::string(r->isfunc ? "function " : "procedure ") + r->name;
    if (!r->params.empty()) {
      s += "(";
      for (std::size_t i = 0; i < r->params.size(); ++i) {
        const Param& p = r->params[i];
        s += i ? "; " : "";
        switch (p.mode) {
        case Mode::value: s += p.name + ": " + ref(p.type); break;
        case Mode::var: s += "var " + p.name + ": " + ref(p.type); break;
        case Mode::conformant: s += "var " + p.name + ": array [" + p.name + "lo.." + p.name + "hi: integer] of integer"; break;
        case Mode::procedural: s += heading(p.sig); break;
        }
      }
      s += ")";
    }
    if (r->isfunc)
      s += ": " + ref(r->result);
    return s;
  }

  std::string routine(int depth)
  {
    Routine* r = &routinepool_.emplace_back();
    r->name = name();
    r->isfunc = pick(2) == 1;
    if (r->isfunc) {
      std::vector<T*> results;
      for (T* t : named())
        if (ordinal(t) || t->k == K::real || t->k == K::pointer)
          results.push_back(t);
      r->result = results[static_cast<std::size_t>(pick(static_cast<int>(results.size())))];
    }
    int n = pick(4);
    for (int i = 0; i < n; ++i) {
      Param p;
      p.name = name();
      switch (pick(4)) {
      case 1: {
        p.mode = Mode::var;
        std::vector<T*> ids = named();
        p.type = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
        break;
      }
      case 2:
        p.mode = Mode::conformant;
        used_.insert(p.name + "lo");
        used_.insert(p.name + "hi");
        break;
      case 3:
        p.mode = Mode::procedural;
        p.sig = signature(pick(2) == 1);
        p.sig->name = p.name;
        break;
      default: {
        p.mode = Mode::value;
        std::vector<T*> ids = named();
        T* t = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
        p.type = t->hasfile ? int_ : t;
        break;
      }
      }
      r->params.push_back(p);
    }
    std::string s = heading(r) + ";\n";
    scopes_.back().routines.push_back(r);  // callable in its own block and after it
    scopes_.emplace_back();
    for (const Param& p : r->params) {
      Scope& sc = scopes_.back();
      if (p.mode == Mode::procedural) {
        sc.routines.push_back(p.sig);
      } else if (p.mode == Mode::conformant) {
        sc.vars.push_back({p.name + "lo", int_, false});
        sc.vars.push_back({p.name + "hi", int_, false});
      } else {
        sc.vars.push_back({p.name, p.type, true});
      }
    }
    std::string body = block(depth - 1, true, r);
    scopes_.pop_back();
    return s + body + ";\n";
  }

  // Routines one in another, or procedural parameters or conformant array
  // schemas one in another, n deep; their names agree in eight characters.
  std::string deeproutines()
  {
    int n = count();
    std::string base = name();
    std::string s;
    switch (pick(3)) {
    case 1: {
      s = "procedure " + base + "(";
      for (int i = 0; i < n; ++i)
        s += "procedure " + base + "p" + std::to_string(i) + "(";
      s += "x: integer";
      s += std::string(static_cast<std::size_t>(n) + 1, ')');
      return s + ";\nbegin end;\n";
    }
    case 2: {
      s = "procedure " + base + "(var a: ";
      for (int i = 0; i < n; ++i)
        s += "array [l" + std::to_string(i) + "..h" + std::to_string(i) + ": integer] of ";
      return s + "integer);\nbegin end;\n";
    }
    default:
      // each calls the one it holds; the innermost assigns a variable of the outermost
      for (int i = 0; i < n; ++i)
        s += "procedure " + base + "p" + std::to_string(i) + ";\nvar " + base + "v" + std::to_string(i) + ": integer;\n";
      s += "begin " + base + "v0 := 1 end;\n";
      for (int i = n - 1; i > 0; --i)
        s += "begin " + base + "p" + std::to_string(i) + "; " + base + "v" + std::to_string(i - 1) + " := 2 end;\n";
      return s;
    }
  }

  // ---- expressions ----------------------------------------------------------

  // A variable access whose type is want (any type that is not a file when
  // null; with exact, the very type, as for a var parameter), reached from
  // a visible variable through its components.
  bool designator(T* want, bool exact, bool assign, std::string& text, T*& type)
  {
    std::vector<const Var*> vars = visible();
    for (int tries = 0; tries < 4 && !vars.empty(); ++tries) {
      const Var* v = vars[static_cast<std::size_t>(pick(static_cast<int>(vars.size())))];
      if (assign && !v->assignable)
        continue;
      std::string s = v->name;
      T* t = v->type;
      bool inpacked = false;  // a component of a packed variable, which no var parameter takes
      for (int step = 0; step < 6; ++step) {
        if (fits(t, want, exact) && (pick(3) != 0 || step == 5))
          break;
        if (t->packed)
          inpacked = true;
        if (t->k == K::array) {
          s += "[" + expr(t->index, 1) + "]";
          t = t->elem;
        } else if (t->k == K::record && !t->fields.empty()) {
          auto& f = t->fields[static_cast<std::size_t>(pick(static_cast<int>(t->fields.size())))];
          s += "." + f.first;
          t = f.second;
        } else if (t->k == K::pointer && t->elem != nullptr) {
          s += "^";
          t = t->elem;
        } else {
          break;
        }
      }
      if (fits(t, want, exact) && !(assign && t->hasfile) && !(exact && inpacked)) {
        text = s;
        type = t;
        return true;
      }
    }
    return false;
  }

  bool fits(const T* t, const T* want, bool exact) const
  {
    if (want == nullptr)
      return !t->hasfile && t->k != K::text && t->k != K::file;
    if (t == want)
      return true;
    if (exact)
      return false;
    if (ordinal(t) && ordinal(want))
      return hostof(t) == hostof(want);
    if (want->k == K::real)
      return hostof(t)->k == K::integer || t->k == K::real;
    if (want->k == K::set && t->k == K::set)
      return hostof(t->index) == hostof(want->index);
    return false;
  }

  std::string call(Routine* r)
  {
    if (r->params.empty())
      return r->name;
    std::string s = r->name + "(";
    for (std::size_t i = 0; i < r->params.size(); ++i) {
      const Param& p = r->params[i];
      std::string a;
      T* t = nullptr;
      switch (p.mode) {
      case Mode::value: a = expr(p.type, 1); break;
      case Mode::var:
        if (!designator(p.type, true, true, a, t))
          return "";
        break;
      case Mode::conformant: {
        bool found = false;
        for (const Var* v : visible())
          if (v->type->k == K::array && !v->type->packed && v->type->elem == int_ && hostof(v->type->index) == int_ &&
              v->assignable) {
            a = v->name;
            found = true;
            break;
          }
        if (!found)
          return "";
        break;
      }
      case Mode::procedural: {
        for (Routine* c : callable(p.sig->isfunc))
          if (c->params.size() == 1 && c->params[0].mode == Mode::value && c->params[0].type == int_ &&
              (!c->isfunc || c->result == int_))
            a = c->name;
        if (a.empty())
          return "";
        break;
      }
      }
      if (a.empty())
        return "";
      s += (i ? ", " : "") + a;
    }
    return s + ")";
  }

  // Operators or parentheses around x, one in another, n deep.
  std::string deepexpr(const T* t, const std::string& x)
  {
    int n = count();
    std::string open, close;
    bool integer = hostof(t)->k == K::integer && t->k == K::integer;
    bool boolean = t->k == K::boolean;
    switch (pick(7)) {
    case 1:
      if (integer)
        open = "- ";
      else if (boolean)
        open = "not ";
      break;
    case 2:
      if (integer) {
        open = "abs(";
        close = ")";
      } else if (boolean) {
        // a set constructor in a call in each
        open = "(1 in [ord(";
        close = ")])";
      }
      break;
    case 3:
      if (integer) {
        open = "(1 + ";
        close = ")";
      }
      break;
    case 4:
      if (integer)
        for (Routine* r : callable(true))
          if (r->params.size() == 1 && r->params[0].mode == Mode::value && r->params[0].type == int_ &&
              r->result == int_) {
            open = r->name + "(";
            close = ")";
          }
      break;
    case 5:
      // an index of an array in each
      if (integer)
        for (const Var* v : visible())
          if (v->type->k == K::array && hostof(v->type->index) == int_ && v->type->elem == int_) {
            open = v->name + "[";
            close = "]";
            break;
          }
      break;
    case 6:
      // operators in a chain
      if (integer) {
        std::string s = x;
        for (int i = 0; i < n; ++i)
          s += " + " + x;
        return s;
      }
      break;
    default: break;
    }
    if (open.empty()) {
      open = "(";
      close = ")";
    }
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * (open.size() + close.size()) + x.size());
    for (int i = 0; i < n; ++i)
      s += open;
    s += x;
    for (int i = 0; i < n; ++i)
      s += close;
    return s;
  }

  // An expression whose value may be assigned to a variable of type t.
  std::string expr(T* t, int depth)
  {
    const T* h = hostof(t);
    int choice = depth <= 0 ? pick(2) : pick(8);
    std::string d;
    T* dt = nullptr;
    if (choice == 1 && designator(t, false, false, d, dt))
      return d;
    if (choice == 7 && pick(3) == 0) {
      std::string x = expr(t, 0);
      if (!x.empty())
        return deepexpr(t, x);
    }
    if (choice == 6) {
      std::vector<Routine*> fs;
      for (Routine* r : callable(true))
        if (fits(r->result, t, false))
          fs.push_back(r);
      if (!fs.empty()) {
        std::string c = call(fs[static_cast<std::size_t>(pick(static_cast<int>(fs.size())))]);
        if (!c.empty())
          return c;
      }
    }
    switch (h->k) {
    case K::integer:
      if (t->k == K::subrange || choice < 2)
        return literal(t, value(t));
      switch (choice) {
      case 2: return "(" + expr(int_, depth - 1) + " " + std::string(1, "+-*"[pick(3)]) + " " + expr(int_, depth - 1) + ")";
      case 3: return "(" + expr(int_, depth - 1) + (pick(2) ? " div " : " mod ") + "(1 + abs(" + expr(int_, depth - 1) + ")))";
      case 4: return "ord(" + expr(pick(2) ? char_ : bool_, depth - 1) + ")";
      default: return "trunc(" + expr(real_, depth - 1) + " + 0.5)";
      }
    case K::boolean:
      switch (choice) {
      case 2: return "(" + expr(int_, depth - 1) + std::string(pick(2) ? " < " : " = ") + expr(int_, depth - 1) + ")";
      case 3: return "(" + expr(bool_, depth - 1) + (pick(2) ? " and " : " or ") + expr(bool_, depth - 1) + ")";
      case 4: return "not " + expr(bool_, depth - 1);
      case 5: {
        T* base = ordinalfor();
        return "(" + expr(base, depth - 1) + " in [" + expr(base, depth - 1) + "])";
      }
      default: return literal(bool_, pick(2));
      }
    case K::chr:
      return choice == 2 && t->k == K::chr ? "chr(ord('a') + " + expr(int_, depth - 1) + " mod 26)" : literal(t, value(t));
    case K::enumer: return literal(t, value(t));
    case K::real:
      switch (choice) {
      case 2: return "(" + expr(real_, depth - 1) + " / 2.5)";
      case 3: return expr(int_, depth - 1);
      default: return pick(2) ? "1.5" : "0.0";
      }
    case K::set: {
      std::string s = "[";
      int n = pick(3);
      for (int i = 0; i < n; ++i)
        s += (i ? ", " : "") + expr(t->index, depth - 1);
      return s + "]";
    }
    case K::pointer: return "nil";
    default:
      return "";  // only a variable of its type
    }
  }

  // ---- statements -----------------------------------------------------------

  std::string statements(int depth)
  {
    int n = 1 + pick(6);
    std::string s;
    for (int i = 0; i < n; ++i) {
      std::string one = stmt(depth);
      s += (i ? ";\n  " : "") + one;
    }
    return s;
  }

  // A fresh variable of the block for a for statement's control.
  std::string control()
  {
    std::string c = name();
    scopes_.back().controls += "  " + c + ": integer;\n";
    return c;
  }

  bool inscopelabel() const
  {
    for (const Scope& s : scopes_)
      if (s.label)
        return true;
    return false;
  }

  std::string stmt(int depth)
  {
    int choice = depth <= 0 ? pick(3) : pick(16);
    std::string a, b;
    T* t = nullptr;
    switch (choice) {
    case 1:
    case 9:
      if (designator(nullptr, false, true, a, t)) {
        std::string e = expr(t, 2);
        if (e.empty())
          e = a;  // a structured value: the variable itself
        return a + " := " + e;
      }
      return "";
    case 2: {
      std::vector<Routine*> ps = callable(false);
      if (ps.empty())
        return "";
      return call(ps[static_cast<std::size_t>(pick(static_cast<int>(ps.size())))]);
    }
    case 3: return "if " + expr(bool_, 2) + " then " + stmt(depth - 1) + (pick(2) ? " else " + stmt(depth - 1) : "");
    case 4: return "while " + expr(bool_, 2) + " do " + stmt(depth - 1);
    case 5: return "repeat " + statements(depth - 1) + " until " + expr(bool_, 2);
    case 6: {
      std::string c = control();
      return "for " + c + " := " + expr(int_, 1) + (pick(2) ? " to " : " downto ") + expr(int_, 1) + " do " + stmt(depth - 1);
    }
    case 7: {
      T* sel = ordinalfor();
      std::string s = "case " + expr(sel, 1) + " of ";
      long last = std::min(sel->hi, sel->lo + 40);
      for (long v = sel->lo; v <= last; ++v)
        s += (v != sel->lo ? "; " : "") + literal(sel, v, false) + ": " + stmt(depth - 1);
      return s + " end";
    }
    case 8: {
      if (!designator(nullptr, false, false, a, t) || t->k != K::record)
        return "";
      scopes_.emplace_back();
      for (auto& f : t->fields)
        scopes_.back().vars.push_back({f.first, f.second, true});
      std::string s = "with " + a + " do " + stmt(depth - 1);
      // the controls of for statements in it belong to the block
      std::string controls = scopes_.back().controls;
      scopes_.pop_back();
      scopes_.back().controls += controls;
      return s;
    }
    case 10: return "begin " + statements(depth - 1) + " end";
    case 11: {
      std::string s = "writeln(";
      int n = 1 + pick(3);
      for (int i = 0; i < n; ++i) {
        T* wt = pick(3) == 0 ? int_ : pick(2) ? char_ : bool_;
        s += (i ? ", " : "") + expr(wt, 1);
      }
      return s + ")";
    }
    case 12: {
      // new and dispose, of a pointer or of a pointer that a record it
      // points to holds
      std::vector<const Var*> ptrs;
      for (const Var* v : visible())
        if (v->type->k == K::pointer && v->type->elem != nullptr && v->assignable)
          ptrs.push_back(v);
      if (ptrs.empty())
        return "";
      const Var* v = ptrs[static_cast<std::size_t>(pick(static_cast<int>(ptrs.size())))];
      a = v->name;
      const T* r = v->type->elem;
      if (r->k == K::record && pick(2) == 1)
        for (auto& f : r->fields)
          if (f.second->k == K::pointer && f.second->elem != nullptr)
            a = v->name + "^." + f.first;
      return (pick(2) ? "dispose(" : "new(") + a + ")";
    }
    case 13: return inscopelabel() ? "goto 1" : "";
    case 14: return pick(3) == 0 ? deepstmt() : "";
    case 15: {
      for (const Var* v : visible())
        if (v->type->k == K::file || v->type->k == K::text) {
          a = v->name;
          t = v->type;
        }
      if (t == nullptr)
        return "";
      if (t->k == K::text)
        return pick(2) ? "begin rewrite(" + a + "); writeln(" + a + ", 1) end" : "begin reset(" + a + "); readln(" + a + ") end";
      return pick(2) ? "rewrite(" + a + ")" : "reset(" + a + ")";
    }
    default: return "";
    }
  }

  // Structured statements one in another, n deep.
  std::string deepstmt()
  {
    int n = count();
    std::string open, close, inner = "";
    switch (pick(8)) {
    case 1: open = "while false do "; break;
    case 2: open = "repeat "; close = " until true"; break;
    case 3: open = "case 1 of 1: "; close = " end"; break;
    case 4: open = "if true then else "; break;
    case 5: {
      // a control variable for each
      std::string c = name();
      std::string s;
      for (int i = 0; i < n; ++i) {
        std::string ci = c + "f" + std::to_string(i);
        scopes_.back().controls += "  " + ci + ": integer;\n";
        s += "for " + ci + " := 1 to 0 do ";
      }
      return s;
    }
    case 6: {
      // with statements one in another, or one with the record n times
      std::string a;
      T* t = nullptr;
      if (designator(nullptr, false, false, a, t) && t->k == K::record) {
        if (pick(2) == 0) {
          open = "with " + a + " do ";
          break;
        }
        std::string s = "with " + a;
        for (int i = 1; i < n; ++i)
          s += ", " + a;
        return s + " do ";
      }
      open = "begin ";
      close = " end";
      break;
    }
    case 7: {
      // a chain of selectors: p^.next^.next...
      for (const Var* v : visible()) {
        const T* p = v->type;
        if (p->k != K::pointer || p->elem == nullptr || p->elem->k != K::record || !v->assignable)
          continue;
        for (auto& f : p->elem->fields)
          if (f.second == p) {
            std::string s = v->name + " := " + v->name;
            for (int i = 0; i < n; ++i)
              s += "^." + f.first;
            return s;
          }
      }
      open = "begin ";
      close = " end";
      break;
    }
    default: open = "begin "; close = " end"; break;
    }
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * (open.size() + close.size()) + 8);
    for (int i = 0; i < n; ++i)
      s += open;
    s += inner;
    for (int i = 0; i < n; ++i)
      s += close;
    return s;
  }
};

}  // namespace

Generated generate(const uint8_t* data, std::size_t size)
{
  Gen g(data, size);
  return g.unit();
}

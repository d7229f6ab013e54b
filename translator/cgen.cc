// C generator: the C file's frame, C names, routines with their
// frames for nested access, the main program, the header.
#include "cgen.h"

#include "diag.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <unordered_set>

Cgen::Cgen(const Options& opt, const std::string& srcname, const std::string& srctext, Types& types)
  : opt_(opt), srcname_(srcname), t_(types), names_(opt.namelength, opt.rename)
{
  if (opt.merge)
    srclines_ = splitlines(srctext);

}

void Cgen::start(bool ismodule, const std::string& unitname)
{
  ismodule_ = ismodule;
  unit_ = unitname;
  if (ismodule) {
    // "m", then three letters and digits from the module's name
    uint32_t h = 2166136261u;
    for (unsigned char c : unitname)
      h = (h ^ c) * 16777619u;
    std::string tag = "m";
    const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int k = 0; k < 3; ++k, h /= 36)
      tag += digits[h % 36];
    names_.settag(tag);
  }
  out_ += "/* C translation of " + ccomment(srcname_) + " by the PASCAL-QRV translator */\n";
  out_ += "#define PQ_SRCNAME " + cstring(srcname_) + "\n";
  // a Pascal program may well recurse without end: that is found at run time;
  // and it may well compare a subrange or char with a bound its C type cannot
  // pass, or a value with itself; it may name a routine like a built-in
  // function of gcc (a static function of the file, so it is the one called);
  // clang also counts a checked accessor of a variant never used
  out_ += "#if defined(__GNUC__) && !defined(__clang__)\n#pragma GCC diagnostic ignored \"-Wpragmas\"\n"
          "#pragma GCC diagnostic ignored \"-Winfinite-recursion\"\n"
          "#pragma GCC diagnostic ignored \"-Wtype-limits\"\n"
          "#pragma GCC diagnostic ignored \"-Wtautological-compare\"\n"
          "#pragma GCC diagnostic ignored \"-Wbuiltin-declaration-mismatch\"\n"
          "#elif defined(__clang__)\n#pragma clang diagnostic ignored \"-Winfinite-recursion\"\n"
          "#pragma clang diagnostic ignored \"-Wtautological-compare\"\n"
          "#pragma clang diagnostic ignored \"-Wunused-function\"\n#endif\n";
  // without the checks an index outside its array is an error the program
  // must not make, as with any C: gcc, which may see the value on a way
  // the program never takes (a variable just assigned, a loop's last
  // passes), is not to warn of what is only wrong when done
  if (!checked(false))
    out_ += "#if defined(__GNUC__) && !defined(__clang__)\n"
            "#pragma GCC diagnostic ignored \"-Warray-bounds\"\n"
            "#pragma GCC diagnostic ignored \"-Waggressive-loop-optimizations\"\n"
            "#pragma GCC diagnostic ignored \"-Wstringop-overflow\"\n"
            "#pragma GCC diagnostic ignored \"-Wstringop-overread\"\n"
            "#elif defined(__clang__)\n#pragma clang diagnostic ignored \"-Warray-bounds\"\n#endif\n";
  include(opt_.rtsheader);
  if (opt_.include && !opt_.includefile.empty())
    include(opt_.includefile);
}

// #include "name" knows no escapes: a name it cannot hold is refused.
void Cgen::include(const std::string& header)
{
  if (cheadername(header))
    out_ += "#include \"" + header + "\"\n";
  else if (diag != nullptr)
    diag->error(Pos{}, "the header name " + header + " cannot stand in a C #include line");
}

// ---- Output -------------------------------------------------------------

std::string Cgen::ind() const
{
  return std::string(static_cast<std::size_t>(depth_) * 2, ' ');
}

std::string Cgen::line(Pos p) const
{
  return std::to_string(opt_.number ? p.line : 0);
}

// Notes that the statement generated next comes from source line p: a line
// mark for the C compiler, the source line as a comment with merge. C of
// one source line goes on one C line, so that line marks are needed only
// where the lines of the two files part.
void Cgen::mark(Pos p)
{
  if (p.line <= 0 || p.line == lastline_)
    return;
  lastline_ = p.line;
  newline_ = true;
  if (opt_.merge && p.line <= static_cast<int>(srclines_.size())) {
    const std::string& text = srclines_[static_cast<std::size_t>(p.line - 1)];
    std::size_t first = text.find_first_not_of(" \t");
    if (!body_.empty() && body_.back() != '\n')
      body_ += "\n";
    body_ += ind() + "/* " + std::to_string(p.line) + ": " +
             (first == std::string::npos ? "" : ccomment(text.substr(first))) + " */\n";
  }
  if (opt_.number)
    pending_ = p.line;
}

void Cgen::emit(const std::string& text)
{
  if (!newline_ && !body_.empty() && body_.back() == '\n') {
    body_.pop_back();
    body_ += " " + text + "\n";
    return;
  }
  if (pending_ > 0)
    bodymarks_.push_back({body_.size(), pending_});
  pending_ = 0;
  body_ += ind();
  if (opt_.handling && lastline_ > 0)
    body_ += "pq_atline = " + std::to_string(lastline_) + "; ";
  body_ += text + "\n";
  newline_ = false;
}

// The marks of body_, put at where it starts in out_.
void Cgen::bodyat(std::size_t base)
{
  for (const Linemark& m : bodymarks_)
    outmarks_.push_back({base + m.at, m.line});
  bodymarks_.clear();
}

std::string Cgen::temp(const std::string& ctype)
{
  std::string n = "pq_t" + std::to_string(++ntemps_);
  temps_.push_back({ctype, n});
  return n;
}

// An integer temporary whose address is never taken (a bound, a selector):
// a register, so that the C compiler without optimisation keeps it out of
// memory, which makes less code of it and takes it less time. Not in a
// function that longjmp returns to, which would find a register's value
// indeterminate.
std::string Cgen::counter()
{
  return temp(rt_ != nullptr && rt_->nonlocaltargets > 0 ? "pq_int" : "register pq_int");
}

// ---- Names ----------------------------------------------------------------

std::string Cgen::name(Sym* s)
{
  if (!s->cname.empty())
    return s->cname;
  if (s->owner == nullptr || s->owner->level == 0) {
    std::string base = ismodule_ ? exportname(s->name) : s->name;
    s->cname = found(names_.make(base), s->name, s->pos);
    kept(base, s->cname, s->pos);
    return s->cname;
  }
  return localname(s);
}

// With option -r Pascal names are the C names as they are, except those the
// C file cannot hold, which are renamed all the same: the translation says so.
void Cgen::kept(const std::string& name, const std::string& cname, Pos p)
{
  if (!opt_.rename && name != cname && cforbidden(name) && diag != nullptr)
    diag->warning(p, "'" + name + "' is a name that C or its library keeps: its C name is " + cname +
                     ", even with option -r");
}

std::string Cgen::localname(Sym* s)
{
  if (!s->cname.empty())
    return s->cname;
  s->cname = found(names_.makelocal(s->name, localnames_[s->owner]), s->name, s->pos);
  kept(unreserved(s->name), s->cname, s->pos);
  return s->cname;
}

// A C name that the registry found, or, when none is left within the
// length of C identifiers, an error (once) and a name of the translator's
// own, so that the translation goes on to its end.
std::string Cgen::found(const std::string& cname, const std::string& name, Pos p)
{
  if (!cname.empty())
    return cname;
  if (!nonameleft_ && diag != nullptr)
    diag->error(p, "no C name unique within " + std::to_string(opt_.namelength) + " characters is left for '" + name +
                       "': translate with a greater length of C identifiers");
  nonameleft_ = true;
  return names_.internal("pq_X");
}

// The C name of a module's export: module_name, or, when either holds a
// '_' (an extension), m<length of the module's name><module>_<name>, so
// that module a_b with c and module a with b_c keep apart.
std::string Cgen::exportname(const std::string& name) const
{
  if (unit_.find('_') == std::string::npos && name.find('_') == std::string::npos)
    return unit_ + "_" + name;
  return "m" + std::to_string(unit_.size()) + unit_ + "_" + name;
}

std::string Cgen::rname(Routine* rt)
{
  if (!rt->cname.empty())
    return rt->cname;
  std::string base;
  if (rt->level <= 1)
    base = ismodule_ ? exportname(rt->name) : rt->name;
  else
    base = rname(rt->parent) + "_" + rt->name;
  rt->cname = found(names_.make(base), rt->name, rt->pos);
  kept(base, rt->cname, rt->pos);
  if (rt->sym != nullptr)
    rt->sym->cname = rt->cname;
  return rt->cname;
}

std::string Cgen::framename(Routine* rt)
{
  auto it = framenames_.find(rt);
  if (it != framenames_.end())
    return it->second;
  std::string n = names_.internal("pq_F");
  framenames_[rt] = n;
  pre_ += "struct " + n + ";  /* the frame of " + ccomment(rname(rt)) + " */\n";
  return n;
}

std::string Cgen::cnameof(Sym* s)
{
  if (s->kind == SymK::routine)
    return rname(s->rt);
  if (s->kind == SymK::type)
    return typecname(s->type);
  return name(s);
}

// ---- Module interfaces and globals ----------------------------------------

void Cgen::imported(Module* m, Pos at)
{
  // the C names of what the module exports are its own; the unit's names keep
  // clear of them
  for (Sym* s : m->exports) {
    std::string c = s->kind == SymK::type ? (s->type != nullptr ? s->type->cname : "") : s->cname;
    if (s->kind == SymK::type && s->type != nullptr && s->type->name != s)
      continue;  // another name of a type: its C name is the type's own
    if (!c.empty() && !names_.reserve(c) && diag != nullptr)
      diag->error(at, "the C name " + c + " of '" + s->name + "' in module " + m->name +
                          " is already used by another imported module; translate one of them with a greater length of C identifiers");
  }
  pre_.clear();
  std::string decls;
  for (Sym* s : m->exports) {
    if (s->kind == SymK::var)
      decls += "extern " + ctype(s->type) + (held(s) ? " *" : " ") + s->cname + (wrapped(s) ? "[2]" : "") + ";\n";
    else if (s->kind == SymK::routine)
      decls += signature(s->rt, true) + ";\n";
  }
  out_ += "/* module " + ccomment(m->name) + " */\n" + pre_ + decls;
  pre_.clear();
}

std::string Cgen::heldlocal(Sym* s)
{
  for (const auto& h : heldlocals_)
    if (h.first == s)
      return h.second;
  heldlocals_.push_back({s, "pq_h" + std::to_string(heldlocals_.size() + 1)});
  return heldlocals_.back().second;
}

bool Cgen::held(const Sym* s) const
{
  // with the complete checks a variable takes twice its size, with its shadow
  return s->kind == SymK::var && s->type != nullptr && s->type->size * (opt_.complete ? 2 : 1) > heldbytes &&
         (s->owner == nullptr || s->owner->level == 0);
}

// A variable of the program of a simple type or a pointer is declared where
// a routine first uses it; one that no routine uses is a local variable of
// main, which the compiler may keep in a register.
bool Cgen::mainlocal(const Sym* s) const
{
  return !ismodule_ && !opt_.complete && s->type != nullptr && !s->progparam && !held(s) &&
         (isordinal(s->type) || isreal(s->type) || s->type->kind == TypeK::pointer);
}

// A variable of the program used by a routine: declared before it.
void Cgen::placeglobal(Sym* s)
{
  if ((rt_ != nullptr && rt_->level == 0) || unplacedset_.erase(s) == 0)
    return;
  unplaced_.erase(std::find(unplaced_.begin(), unplaced_.end(), s));
  pre_ += globaldecl(s);
}

std::string Cgen::globaldecl(Sym* s)
{
  return std::string(ismodule_ ? "" : "static PQ_UNUSED ") + ctype(s->type) + (held(s) ? " *" : " ") + name(s) +
         (wrapped(s) ? "[2]" : "") + ";\n";
}

// The unit's variables; each one held off the static data is made by a
// function that runs before main.
void Cgen::globals(const std::vector<Sym*>& vars)
{
  pre_.clear();
  std::string decls, made;
  for (Sym* s : vars) {
    if (s->type == nullptr)
      continue;
    if (mainlocal(s)) {
      name(s);
      unplaced_.push_back(s);
      unplacedset_.insert(s);
      continue;
    }
    std::string ct = ctype(s->type);
    decls += globaldecl(s);
    if (held(s))
      made += "  " + name(s) + " = pq_global(" + (opt_.complete ? "2 * " : "") + "sizeof *" + name(s) + ", " +
              line(s->pos) + ");\n";
  }
  if (!made.empty()) {
    std::string fn = names_.internal("pq_G");
    decls += "static void " + fn + "(void) __attribute__((constructor));\nstatic void " + fn + "(void)\n{\n" + made + "}\n";
  }
  out_ += pre_ + decls;
  pre_.clear();
}

// ---- Routines -----------------------------------------------------------------

// The parameters of paramdecls, by their names: the arguments that pass
// them on.
std::string Cgen::paramnames(Routine* rt)
{
  std::string s;
  auto add = [&](const std::string& p) { s += (s.empty() ? "" : ", ") + p; };
  if (rt->level >= 2)
    add("pq_up");
  std::vector<Type*> confs;
  for (Param& p : rt->params) {
    // with the complete checks: a value parameter's value, and the distance
    // of a shadow (paramdecls)
    bool value = opt_.complete && p.kind == ParamGroup::value && p.type != nullptr && p.type->kind != TypeK::conformant;
    add(value ? valuename(p.sym) : localname(p.sym));
    if (opt_.complete && p.type != nullptr && (p.kind == ParamGroup::var || p.type->kind == TypeK::conformant || structuredvalue(p)))
      add(deltaname(p.sym));
    if (bytedparam(p))
      add(shadowname(p.sym));
    if (p.type != nullptr && p.type->kind == TypeK::conformant && std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
      confs.push_back(p.type);
      for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem) {
        add(localname(c->lobound));
        add(localname(c->hibound));
      }
    }
  }
  return s;
}

// The bytes of a routine's locals, as far as the translator knows them.
double Cgen::framebytes(const Routine* rt) const
{
  double n = rt->isfunc && rt->result != nullptr ? rt->result->size : 0;
  for (const Sym* v : rt->vars)
    if (v->type != nullptr)
      n += std::max(v->type->size, 1.0) * (wrapped(v) ? 2 : 1);
  return n;
}

// A small routine of the unit's own whose stack is bounded (so none it
// calls may recurse), with no routines, labels or frame of its own.
bool Cgen::inlined(const Routine* rt)
{
  if ((rt->level <= 1 && rt->mod != nullptr) || !rt->children.empty() || !rt->labels.empty() || rt->frame ||
      rt->block == nullptr || rt->block->body == nullptr)
    return false;
  int n = 0;
  eachnode(
      rt->block->body,
      [&](const Stmt* s) {
        if (s->kind != Sk::compound && s->kind != Sk::empty)
          ++n;
      },
      [](const Expr*) {});
  if (n > inlinestatements)
    return false;
  auto known = stackbytes_.find(rt);
  return (known != stackbytes_.end() ? known->second : stackbytes(rt)) <= framewrap;
}

std::string Cgen::paramdecls(Routine* rt)
{
  std::string s;
  auto add = [&](const std::string& p) { s += (s.empty() ? "" : ", ") + p; };
  // in a definition (regparams_ set), a parameter whose address the
  // routine never takes is a register, as its scalar locals are
  auto reg = [this](const std::string& n) {
    return regparams_ != nullptr && !n.empty() && regparams_->count(n) == 0 ? "register " : "";
  };
  if (rt->level >= 2 && !rt->isparam)
    add(reg(rt->block != nullptr ? "pq_up" : "") + ("struct " + framename(rt->parent) + " *pq_up"));
  std::vector<Type*> confs;
  for (Param& p : rt->params) {
    std::string pn = p.sym != nullptr && !rt->isparam && rt->block != nullptr ? " " + localname(p.sym) : "";
    std::string rg = reg(pn.empty() ? "" : localname(p.sym));
    if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func) {
      add("pq_clo" + pn);
      continue;
    }
    if (p.type == nullptr) {
      add("int");
      continue;
    }
    // with the complete checks a variable or conformant array parameter
    // comes with the distance of its shadow, a value parameter as its value
    // (an array or record, its address and its shadow's distance), which
    // the routine copies beside a shadow of its own
    std::string dn = pn.empty() ? "" : " " + deltaname(p.sym);
    std::string vn = pn.empty() ? "" : " " + valuename(p.sym);
    if (p.type->kind == TypeK::conformant) {
      add(ctype(p.type) + " *" + pn.substr(pn.empty() ? 0 : 1));
      if (opt_.complete)
        add("size_t" + dn);
      if (std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
        confs.push_back(p.type);
        for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem) {
          if (pn.empty()) {
            add("pq_int");
            add("pq_int");
          } else {
            add("pq_int " + localname(c->lobound));
            add("pq_int " + localname(c->hibound));
          }
        }
      }
      continue;
    }
    if (p.kind == ParamGroup::var) {
      add(rg + ctype(p.type) + " *" + pn.substr(pn.empty() ? 0 : 1));
      if (opt_.complete)
        add("size_t" + dn);
      if (bytedparam(p))
        add("unsigned" + (pn.empty() ? "" : " " + shadowname(p.sym)));
    } else if (opt_.complete && structuredvalue(p)) {
      add("const " + ctype(p.type) + " *" + vn.substr(vn.empty() ? 0 : 1));
      add("size_t" + dn);
    } else {
      bool scalar = p.type->kind != TypeK::array && p.type->kind != TypeK::record && p.type->kind != TypeK::set &&
                    p.type->kind != TypeK::string;
      add((scalar ? rg : "") + ctype(p.type) + (opt_.complete ? vn : pn));
    }
  }
  return s.empty() ? "void" : s;
}

// A value parameter of an array or record type, which with the complete
// checks is given as its address and its shadow's distance.
bool Cgen::structuredvalue(const Param& p) const
{
  return p.kind == ParamGroup::value && p.type != nullptr && (p.type->kind == TypeK::array || p.type->kind == TypeK::record);
}

std::string Cgen::signature(Routine* rt, bool proto)
{
  std::string head;
  bool exported = rt->level <= 1 && (rt->mod != nullptr);
  if (!exported)
    head = "static PQ_UNUSED ";
  head += (rt->isfunc ? ctype(rt->result) : std::string("void")) + " " + rname(rt) + "(";
  if (proto) {
    Block* saved = rt->block;
    rt->block = nullptr;
    head += paramdecls(rt);
    rt->block = saved;
  } else {
    head += paramdecls(rt);
  }
  return head + ")";
}

void Cgen::forward(Routine* rt)
{
  pre_.clear();
  std::string proto = signature(rt, true) + ";\n";
  out_ += pre_ + proto;
  pre_.clear();
}

bool Cgen::inframe(const Sym* s) const
{
  if (s->owner == nullptr || s->owner->level == 0)
    return false;
  return s->captured || s->owner->nonlocaltargets > 0;
}

std::string Cgen::upto(Routine* owner)
{
  std::string s = "pq_up";
  for (Routine* r = rt_->parent; r != nullptr && r != owner; r = r->parent)
    s += "->pq_up";
  return s;
}

std::string Cgen::frametype(Routine* rt)
{
  return "struct " + framename(rt);
}

// Names, frames and prototypes of rt and every routine nested in it, before
// any of their code.
void Cgen::declareall(Routine* rt)
{
  rname(rt);
  bool hasframe = !rt->children.empty() || rt->frame || rt->nonlocaltargets > 0;
  for (Param& p : rt->params)
    if (p.sym != nullptr)
      localname(p.sym);
  for (Sym* v : rt->vars)
    localname(v);
  // a conformant array in the frame needs its bounds there too, to be indexed
  for (Param& p : rt->params)
    if (p.sym != nullptr && p.type != nullptr && p.type->kind == TypeK::conformant && inframe(p.sym))
      for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
        c->lobound->captured = c->hibound->captured = true;
  if (hasframe) {
    rt->frame = true;
    std::string s = "struct " + framename(rt) + " {\n";
    int n = 0;
    if (rt->level >= 2) {
      s += "  struct " + framename(rt->parent) + " *pq_up;\n";
      ++n;
    }
    std::vector<Type*> confs;
    for (Param& p : rt->params) {
      if (p.sym == nullptr || !inframe(p.sym))
        continue;
      ++n;
      if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func)
        s += "  pq_clo " + p.sym->cname + ";\n";
      else if (p.type != nullptr && (p.type->kind == TypeK::conformant || p.kind == ParamGroup::var))
        s += "  " + ctype(p.type) + " *" + p.sym->cname + ";\n" +
             (opt_.complete ? "  size_t " + deltaname(p.sym) + ";\n" : "") +
             (bytedparam(p) ? "  unsigned " + shadowname(p.sym) + ";\n" : "");
      else
        s += "  " + ctype(p.type) + " " + p.sym->cname + (wrapped(p.sym) ? "[2]" : "") + ";\n";
    }
    // bound identifiers are kept in the frame whenever their parameter is
    for (Param& p : rt->params)
      if (p.type != nullptr && p.type->kind == TypeK::conformant &&
          std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
        confs.push_back(p.type);
        for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
          for (Sym* b : {c->lobound, c->hibound})
            if (inframe(b) || rt->nonlocaltargets > 0) {
              b->captured = true;
              s += "  pq_int " + localname(b) + ";\n";
              ++n;
            }
      }
    for (Sym* v : rt->vars)
      if (inframe(v) && v->type != nullptr) {
        s += "  " + ctype(v->type) + " " + v->cname + (wrapped(v) ? "[2]" : "") + ";\n";
        ++n;
      }
    if (rt->isfunc && rt->resultsym != nullptr && (inframe(rt->resultsym) || rt->nonlocaltargets > 0)) {
      rt->resultsym->captured = true;
      s += "  " + ctype(rt->result) + " pq_res;\n  int pq_rs;\n";
      ++n;
    }
    if (rt->nonlocaltargets > 0) {
      s += "  jmp_buf pq_jb;\n";
      ++n;
    }
    if (n == 0)
      s += "  char pq_e;\n";
    s += "};\n";
    pre_ += s;
  }
  for (Routine* c : rt->children)
    declareall(c);
  // nested routines come in the order of their headings: after a forward
  // heading, a routine may call a sibling whose code comes later
  if (std::any_of(rt->children.begin(), rt->children.end(), [](const Routine* c) { return c->forward; }))
    for (Routine* c : rt->children)
      if (c->children.empty())
        pre_ += signature(c, true) + ";\n";
  // routines come before their parents in the C file: a routine with
  // children needs its prototype, since they may call it
  if (rt->level >= 2 && !rt->children.empty())
    pre_ += signature(rt, true) + ";\n";
}

void Cgen::begin_function(Routine* rt)
{
  rt_ = rt;
  body_.clear();
  temps_.clear();
  ntemps_ = 0;
  heldlocals_.clear();
  known_ = Known{};
  depth_ = 1;
  withs_ = 0;
  lastline_ = 0;
  newline_ = true;
  pending_ = 0;
  bodymarks_.clear();
}

// The declarations of the function's temporaries, those of one type on one line.
std::string Cgen::end_function()
{
  std::string s;
  // the pointers of the held variables the function uses, in locals of
  // their own: a store through a char cannot change them, so the compiler
  // need not load them again after each
  for (const auto& h : heldlocals_)
    s += "  " + ctype(h.first->type) + " *const " + h.second + " = " + name(h.first) + ";\n";
  std::vector<bool> done(temps_.size(), false);
  for (std::size_t i = 0; i < temps_.size(); ++i) {
    if (done[i])
      continue;
    std::string line = "  " + temps_[i].first;
    bool ptr = !temps_[i].first.empty() && temps_[i].first.back() == '*';
    std::string sep = ptr ? "" : " ";
    // a pointer to a pointer is declared alone: ", *" would make the next a
    // pointer of one star
    bool alone = std::count(temps_[i].first.begin(), temps_[i].first.end(), '*') > 1;
    for (std::size_t j = i; j < temps_.size() && !(alone && j > i); ++j)
      if (!done[j] && temps_[j].first == temps_[i].first) {
        line += (j == i ? sep : ptr ? ", *" : ", ") + temps_[j].second;
        done[j] = true;
      }
    s += line + ";\n";
  }
  return s;
}

// The names of the temporaries, as end_function declares them.
std::string Cgen::temps_text() const
{
  std::string s;
  for (const auto& t : temps_)
    s += t.second + ";";
  return s;
}

// The names whose address the C text takes: those after an & (not &&),
// past blanks and opening parentheses. A bitwise and counts too, which
// only keeps a variable out of a register.
std::unordered_set<std::string> Cgen::addressees(const std::string& text)
{
  std::unordered_set<std::string> names;
  auto word = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&')
      continue;
    if (i + 1 < text.size() && text[i + 1] == '&') {
      ++i;
      continue;
    }
    std::size_t k = i + 1;
    while (k < text.size() && (text[k] == ' ' || text[k] == '('))
      ++k;
    std::size_t start = k;
    while (k < text.size() && word(text[k]))
      ++k;
    if (k > start)
      names.insert(text.substr(start, k - start));
  }
  return names;
}

// The declarations of a routine's local variables, those of one C type on
// one line; with addressed, the scalars not in it are registers, which the
// C compiler without optimisation keeps out of memory: less code, made in
// less time.
std::string Cgen::localdecls(const std::vector<Sym*>& scalars, const std::vector<Sym*>& others,
                             const std::unordered_set<std::string>* addressed)
{
  std::vector<std::pair<std::string, std::string>> locals;  // C type, declarators
  std::string unset;  // a local variable may be set and never read, or never used at all
  auto add = [&](Sym* v, bool scalar) {
    bool reg = scalar && addressed != nullptr && addressed->count(v->cname) == 0;
    // as the globals: a variable set but never read is no warning of C's
    std::string ct = (reg ? "register PQ_UNUSED " : "PQ_UNUSED ") + ctype(v->type);
    std::string init = v->cname + (wrapped(v) ? "[2] = {0}" : scalar ? " = 0" : " = {0}");
    unset += "(void)" + v->cname + "; ";
    // a pointer's star binds to one declarator only, so pointers are declared one a line
    auto same = std::find_if(locals.begin(), locals.end(), [&](const auto& l) { return l.first == ct; });
    if (same != locals.end() && ct.back() != '*')
      same->second += ", " + init;
    else
      locals.push_back({ct, init});
  };
  for (Sym* v : scalars)
    add(v, true);
  for (Sym* v : others)
    add(v, false);
  std::string s;
  for (const auto& l : locals)
    s += "  " + l.first + (l.first.back() == '*' ? "" : " ") + l.second + ";\n";
  if (!unset.empty()) {
    unset.pop_back();
    s += "  " + unset + "\n";
  }
  return s;
}

// A routine passed as a parameter is called through a closure: the frame of
// the routine it is declared in, then the parameters. Its thunk takes the
// frame as void * and calls it.
std::string Cgen::thunksig(Routine* rt, const std::string& th, std::string& args)
{
  std::string params = "void *pq_env";
  args = rt->level >= 2 ? "(" + frametype(rt->parent) + " *)pq_env" : "";
  int k = 0;
  std::vector<Type*> confs;
  auto add = [&](const std::string& type) {
    std::string n = "pq_a" + std::to_string(++k);
    params += ", " + type + " " + n;
    args += (args.empty() ? "" : ", ") + n;
  };
  for (Param& p : rt->params) {
    if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func)
      add("pq_clo");
    else if (p.type == nullptr)
      add("int");
    else if (p.type->kind == TypeK::conformant) {
      add(ctype(p.type) + " *");
      if (opt_.complete)
        add("size_t");
      if (std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
        confs.push_back(p.type);
        for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem) {
          add("pq_int");
          add("pq_int");
        }
      }
    } else if (p.kind == ParamGroup::var) {
      add(ctype(p.type) + " *");
      if (opt_.complete)
        add("size_t");
      if (bytedparam(p))
        add("unsigned");
    } else if (opt_.complete && structuredvalue(p)) {
      add("const " + ctype(p.type) + " *");
      add("size_t");
    } else {
      add(ctype(p.type));
    }
  }
  return "static " + std::string(rt->isfunc ? ctype(rt->result) : "void") + " " + th + "(" + params + ")";
}

std::string Cgen::thunkname(Routine* rt)
{
  auto it = thunks_.find(rt);
  if (it != thunks_.end())
    return it->second;
  std::string th = names_.internal("pq_T");
  thunks_[rt] = th;
  std::string args;
  std::string sig = thunksig(rt, th, args);
  std::string body = " { " + std::string(rt->level < 2 ? "(void)pq_env; " : "") + (rt->isfunc ? "return " : "") +
                     rname(rt) + "(" + args + "); }\n";
  if (!rt->imported)
    pre_ += signature(rt, true) + ";\n";
  pre_ += sig + body;
  return th;
}

void Cgen::genroutine(Routine* rt)
{
  for (Routine* c : rt->children)
    genroutine(c);
  begin_function(rt);
  std::string pro;
  // a parameter (the frame pointer, a bound) may be used by no statement
  std::string unused;
  if (rt->level >= 2)
    unused += "(void)pq_up; ";
  std::vector<Type*> seen;
  for (Param& p : rt->params) {
    if (p.sym == nullptr)
      continue;
    bool value = opt_.complete && p.kind == ParamGroup::value && p.type != nullptr && p.type->kind != TypeK::conformant;
    unused += "(void)" + (value ? valuename(p.sym) : localname(p.sym)) + "; ";
    if (opt_.complete && p.type != nullptr && (p.kind == ParamGroup::var || p.type->kind == TypeK::conformant || structuredvalue(p)))
      unused += "(void)" + deltaname(p.sym) + "; ";
    if (bytedparam(p))
      unused += "(void)" + shadowname(p.sym) + "; ";
    if (p.type != nullptr && p.type->kind == TypeK::conformant && std::find(seen.begin(), seen.end(), p.type) == seen.end()) {
      seen.push_back(p.type);
      for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
        unused += "(void)" + localname(c->lobound) + "; (void)" + localname(c->hibound) + "; ";
    }
  }
  if (!unused.empty()) {
    unused.pop_back();
    pro += "  " + unused + "\n";
  }
  // The stack check comes before the locals are set, with the size of the
  // large ones, so that a frame larger than the stack's margin is found
  // before it is written.
  std::string big;
  auto addbig = [&big](const std::string& size) { big += (big.empty() ? "" : " + ") + size; };
  if (rt->frame)
    addbig("sizeof(" + frametype(rt) + ")");
  // a large value parameter: the caller's copy of it for the next call
  // (recursion) is to fit too, and through a checking routine (below) the
  // copy passed on
  std::string copies;
  const char* twice = opt_.complete ? "2 * " : "";  // a copy beside its shadow
  for (Param& p : rt->params)
    if (p.sym != nullptr && p.type != nullptr && p.kind == ParamGroup::value &&
        (p.type->kind == TypeK::array || p.type->kind == TypeK::record || p.type->kind == TypeK::set)) {
      addbig(twice + ("sizeof(" + ctype(p.type) + ")"));
      copies += " + sizeof(" + ctype(p.type) + ")";
    }
  for (Param& p : rt->params)
    if (p.sym != nullptr && p.type != nullptr && p.type->kind == TypeK::conformant && p.kind == ParamGroup::value) {
      std::string count;
      for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
        count += " * (size_t)(" + localname(c->hibound) + " - " + localname(c->lobound) + " + 1)";
      addbig(twice + ("sizeof(" + ctype(p.type) + ")" + count));
    }
  for (Sym* v : rt->vars)
    if (v->type != nullptr && !inframe(v) &&
        (v->type->kind == TypeK::array || v->type->kind == TypeK::record || v->type->kind == TypeK::set))
      addbig((wrapped(v) ? twice : "") + ("sizeof(" + ctype(v->type) + ")"));
  bool checkfirst = stackwrapped(rt, big);
  if (!checkfirst)
    pro += stackcheck(rt, big, rt->pos);
  if (rt->frame) {
    // unused when no nested routine is ever called
    pro += "  " + frametype(rt) + " pq_fr = {0}; (void)pq_fr;\n";
    if (rt->level >= 2)
      pro += "  pq_fr.pq_up = pq_up;\n";
  }
  std::vector<Type*> confs;
  for (Param& p : rt->params) {
    if (p.sym == nullptr)
      continue;
    Sym* s = p.sym;
    bool conf = p.type != nullptr && p.type->kind == TypeK::conformant;
    if (conf && p.kind == ParamGroup::value) {
      // a value conformant array: the callee's own copy
      std::string count;
      for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
        count += (count.empty() ? "" : " * ") + std::string("(") + localname(c->hibound) + " - " + localname(c->lobound) + " + 1)";
      std::string copy = "pq_cv_" + localname(s);
      if (opt_.complete) {
        // beside its shadow, copied from the array's
        std::string bytes = "sizeof(" + ctype(p.type) + ") * " + count;
        pro += "  " + ctype(p.type) + " " + copy + "[2 * " + count + "];\n";
        pro += "  memcpy(" + copy + ", " + s->cname + ", " + bytes + ");\n";
        pro += "  pq_shcopy(" + copy + ", " + bytes + ", " + s->cname + ", " + deltaname(s) + ", " + bytes + ");\n";
        pro += "  " + deltaname(s) + " = " + bytes + ";\n";
      } else {
        pro += "  " + ctype(p.type) + " " + copy + "[" + count + "];\n";
        pro += "  memcpy(" + copy + ", " + s->cname + ", sizeof " + copy + ");\n";
      }
      pro += "  " + s->cname + " = " + copy + ";\n";
    }
    if (wrapped(s)) {
      // the routine's own copy of a value parameter, beside its shadow
      std::string ct = ctype(p.type);
      std::string v = inframe(s) ? "pq_fr." + s->cname : s->cname;
      if (!inframe(s))
        pro += "  " + ct + " " + s->cname + "[2]; (void)" + s->cname + ";\n";
      if (structuredvalue(p))
        pro += "  " + v + "[0] = *" + valuename(s) + "; " +
               shadowcopy("&" + v + "[0]", "sizeof(" + ct + ")", valuename(s), deltaname(s), ct) + "\n";
      else
        pro += "  " + v + "[0] = " + valuename(s) + "; " +
               setdefined("&" + v + "[0]", "sizeof(" + ct + ")", ct, shadowof(p.type, false, nullptr)) + "\n";
    } else if (inframe(s)) {
      pro += "  pq_fr." + s->cname + " = " + s->cname + ";\n";
      if (opt_.complete && (conf || p.kind == ParamGroup::var))
        pro += "  pq_fr." + deltaname(s) + " = " + deltaname(s) + ";\n";
      if (bytedparam(p))
        pro += "  pq_fr." + shadowname(s) + " = " + shadowname(s) + ";\n";
    }
    if (conf && std::find(confs.begin(), confs.end(), p.type) == confs.end()) {
      confs.push_back(p.type);
      for (Type* c = p.type; c->kind == TypeK::conformant; c = c->elem)
        for (Sym* b : {c->lobound, c->hibound})
          if (b->captured)
            pro += "  pq_fr." + b->cname + " = " + b->cname + ";\n";
    }
  }
  std::vector<Sym*> files;
  // the locals are declared once the statements show which of them have
  // their address taken
  std::size_t localsat = pro.size();
  std::vector<Sym*> scalars, others;
  for (Sym* v : rt->vars) {
    if (v->type == nullptr)
      continue;
    if (v->type->hasfile)
      files.push_back(v);
    if (inframe(v))
      continue;
    bool scalar = v->type->kind != TypeK::array && v->type->kind != TypeK::record && v->type->kind != TypeK::set &&
                  v->type->kind != TypeK::file && v->type->kind != TypeK::string;
    (scalar && !wrapped(v) ? scalars : others).push_back(v);
  }
  bool resframe = rt->isfunc && rt->resultsym != nullptr && rt->resultsym->captured;
  // the mark of the result's assignment, unless every way assigns it
  resultsure_ = rt->isfunc && !resframe && opt_.index && resultalways(rt);
  bool resscalar = rt->result == nullptr || rt->result->kind != TypeK::string;
  std::size_t resat = pro.size();
  if (rt->isfunc && !resframe) {
    pro += "  " + ctype(rt->result) + " pq_res" + (resscalar ? " = 0;\n" : " = {0};\n");
    pro += resultflag();
  }
  if (opt_.handling)
    pro += "  pq_atsrc = PQ_SRCNAME;\n";
  // the references in use when the routine began, to which its labels cut back
  if (opt_.complete && !rt->labels.empty())
    pro += "  size_t pq_rb = pq_refn; (void)pq_rb;\n";
  if (rt->nonlocaltargets > 0) {
    std::string sw = "  switch (setjmp(pq_fr.pq_jb)) {";
    for (auto& e : rt->labels)
      if (e.second.nonlocal)
        sw += " case " + std::to_string(e.second.id) + ": goto " + labelname(e.first) + ";";
    sw += " default: break; }\n";
    pro += sw;
  }
  depth_ = 1;
  if (rt->block != nullptr && rt->block->body != nullptr) {
    trackvars(rt, rt->block->body);
    for (Stmt* s : rt->block->body->body)
      stmt(s);
  }
  std::string epi;
  Pos endpos = rt->block != nullptr ? rt->block->endpos : rt->pos;
  // the files of the local variables end with the routine
  for (Sym* f : files) {
    std::string v = std::string(inframe(f) ? "pq_fr." : "") + f->cname + (wrapped(f) ? "[0]" : "");
    if (f->type->kind == TypeK::file)
      epi += "  pq_fclose(&" + v + ");\n";
    else
      epi += "  pq_fclosein(&" + v + ", sizeof " + v + ");\n";
  }
  if (rt->isfunc) {
    std::string res = resframe ? "pq_fr.pq_res" : "pq_res";
    std::string rs = resframe ? "pq_fr.pq_rs" : "pq_rs";
    epi += resultcheck(rs, endpos);
    epi += "  return " + res + ";\n";
  }
  // the scalars whose address no C of the routine takes are registers
  std::unordered_set<std::string> addressed = addressees(pro + body_ + epi + temps_text());
  bool regs = rt->nonlocaltargets == 0 && !opt_.complete;
  if (regs && rt->isfunc && !resframe && resscalar && addressed.count("pq_res") == 0)
    pro.insert(resat + 2, "register ");
  pro.insert(localsat, localdecls(scalars, others, regs ? &addressed : nullptr));
  if (regs)
    regparams_ = &addressed;
  std::string wrapper, head;
  if (checkfirst) {
    std::string inner = names_.internal("pq_B");
    std::string sig = "static PQ_NOINLINE " + (rt->isfunc ? ctype(rt->result) : std::string("void")) + " " + inner + "(" +
                      paramdecls(rt) + ")";
    wrapper = sig + ";\n" + signature(rt, false) + "\n{\n  pq_stackn(" + big + copies + ", " + line(rt->pos) + ");\n  " +
              (rt->isfunc ? "return " : "") + inner + "(" + paramnames(rt) + ");\n}\n";
    head = sig;
  } else {
    head = signature(rt, false);
    if (inlined(rt) && head.compare(0, 7, "static ") == 0)
      head.insert(7, "inline ");
  }
  regparams_ = nullptr;
  head += "\n{\n" + end_function() + pro;
  out_ += pre_;
  pre_.clear();
  if (checkfirst) {
    if (opt_.number && rt->pos.line > 0)
      outmarks_.push_back({out_.size(), rt->pos.line});
    out_ += wrapper;
  }
  if (opt_.number && rt->pos.line > 0)
    outmarks_.push_back({out_.size(), rt->pos.line});
  out_ += head;
  bodyat(out_.size());
  out_ += body_;
  if (opt_.number && endpos.line > 0)
    outmarks_.push_back({out_.size(), endpos.line});
  out_ += epi + "}\n";
}

void Cgen::routine(Routine* rt)
{
  pre_.clear();
  declareall(rt);
  if (rt->level <= 1 && !rt->forward && !rt->children.empty())
    pre_ += signature(rt, true) + ";\n";
  out_ += pre_;
  pre_.clear();
  genroutine(rt);
}

void Cgen::mainbody(Routine* unit, Stmt* body)
{
  pre_.clear();
  begin_function(unit);
  depth_ = 1;
  // the variables no routine uses are main's own, unless a goto from a
  // routine leads into main: longjmp leaves main's locals undefined
  std::string own;
  std::vector<Sym*> mine;
  for (Sym* s : unplaced_) {
    if (unit->nonlocaltargets > 0) {
      pre_ += globaldecl(s);
      continue;
    }
    mine.push_back(s);
  }
  unplaced_.clear();
  unplacedset_.clear();
  trackvars(unit, body, mine);
  for (Stmt* s : body->body)
    stmt(s);
  // main's parameters are named in the run-time library's space, so that a
  // global Pascal variable argc or argv is not hidden in the main program
  std::string pro = "  pq_init(pq_argc, pq_argv, ";
  std::string o;
  if (opt_.handling)
    o += "PQ_OPT_SIGNALS";
  if (checked(false))  // the stack's end, for the checks of each routine
    o += std::string(o.empty() ? "" : " | ") + "PQ_OPT_STACK";
  if (opt_.complete)
    o += " | PQ_OPT_COMPLETE";
  pro += (o.empty() ? "0" : o) + ");\n";
  if (opt_.handling)
    pro += "  pq_atsrc = PQ_SRCNAME;\n";
  if (opt_.complete && !unit->labels.empty())
    pro += "  size_t pq_rb = 0; (void)pq_rb;\n";
  for (Sym* f : progfiles_)
    pro += "  pq_bind(&" + name(f) + ", " + cstring(f->name) + ", " + std::to_string(f->progindex) + ");\n";
  if (unit->nonlocaltargets > 0) {
    if (!jbmain_)
      pre_ += "static jmp_buf pq_jbmain;\nstatic void *pq_jbmark;\n";
    jbmain_ = true;
    pro += "  char pq_mark = 0;\n  pq_jbmark = &pq_mark;\n";
    std::string sw = "  switch (setjmp(pq_jbmain)) {";
    for (auto& e : unit->labels)
      if (e.second.nonlocal)
        sw += " case " + std::to_string(e.second.id) + ": goto " + labelname(e.first) + ";";
    sw += " default: break; }\n";
    pro += sw;
  }
  // main's own variables whose address no C of it takes are registers
  std::unordered_set<std::string> addressed = addressees(pro + body_ + temps_text());
  for (Sym* s : mine) {
    bool reg = unit->nonlocaltargets == 0 && !opt_.complete && addressed.count(name(s)) == 0;
    own += std::string(reg ? "  register PQ_UNUSED " : "  PQ_UNUSED ") + ctype(s->type) + " " + name(s) + " = 0;\n";
  }
  std::string head = "int main(int pq_argc, char **pq_argv)\n{\n" + own + end_function() + pro;
  out_ += pre_ + head;
  pre_.clear();
  bodyat(out_.size());
  out_ += body_ + "  return pq_done();\n}\n";
}

void Cgen::fingerprints(const std::vector<Module*>& linked, const std::string& own)
{
  // the units of a program translated with the complete checks pass
  // shadows to each other: their marks are their own, so that they do not
  // link with units translated without
  const std::string mode = opt_.complete ? "_c" : "";
  std::string s;
  if (!own.empty())
    s += "const char " + own + mode + " = 0;  /* the mark of this module's interface */\n";
  if (!linked.empty()) {
    std::string refs;
    for (const Module* m : linked) {
      s += "extern const char " + m->fingerprint + mode + ";  /* the interface of module " + ccomment(m->name) + " */\n";
      refs += (refs.empty() ? "" : ", ") + std::string("&") + m->fingerprint + mode;
    }
    s += "const char *const " + names_.internal("pq_N") + "_" + unit_ + "[] = { " + refs + " };\n";
  }
  out_ += s;
}

std::string Cgen::labelname(int label) const
{
  return "pq_L" + std::to_string(label);
}

// ---- The files --------------------------------------------------------------

std::string Cgen::cfile()
{
  // a mark says that the line starting there comes from that source line;
  // "#line" is written only where the C compiler's own count differs. The
  // text is gone through twice, for its size first, so that the file is
  // held once, at its size, beside the generated text (let go of after).
  std::string quoted = cstring(srcname_);
  std::string result;
  for (int pass = 0; pass < 2; ++pass) {
    std::size_t size = 0;
    int cline = 1;  // the line the C compiler believes the next line to be
    bool mapped = false;
    std::size_t next = 0;  // the first mark not yet passed
    clines_ = 0;
    for (std::size_t i = 0; i < out_.size();) {
      int want = 0;
      for (; next < outmarks_.size() && outmarks_[next].at <= i; ++next)
        if (outmarks_[next].at == i)
          want = outmarks_[next].line;
      if (want > 0 && (!mapped || want != cline)) {
        std::string mark = "#line " + std::to_string(want) + " " + quoted + "\n";
        size += mark.size();
        if (pass == 1)
          result += mark;
        ++clines_;
        cline = want;
        mapped = true;
      }
      std::size_t nl = out_.find('\n', i);
      if (nl == std::string::npos)
        nl = out_.size() - 1;
      size += nl - i + 1;
      if (pass == 1)
        result.append(out_, i, nl - i + 1);
      i = nl + 1;
      ++cline;
      ++clines_;
    }
    if (pass == 0)
      result.reserve(size);
  }
  out_.clear();
  out_.shrink_to_fit();
  outmarks_.clear();
  outmarks_.shrink_to_fit();
  return result;
}

std::string Cgen::header(const std::vector<Sym*>& exports)
{
  std::string guard = "PQ_H_";
  for (char c : unit_)
    guard += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  std::string h = "/* Declarations of " + ccomment(unit_) + " for C, by the PASCAL-QRV translator */\n";
  h += "#ifndef " + guard + "\n#define " + guard + "\n#include \"" + opt_.rtsheader + "\"\n";  // checked by start
  if (!ismodule_) {
    h += "#endif\n";
    return h;
  }
  std::string saved = pre_;
  pre_.clear();
  std::string decls;
  std::unordered_set<const Type*> needed;
  std::unordered_set<int> setsneeded;
  std::function<void(const Type*)> need = [&](const Type* t) {
    if (t == nullptr || !needed.insert(t).second)
      return;
    if (t->kind == TypeK::set)
      setsneeded.insert(t->setwords > 0 ? t->setwords : 1);
    need(t->elem);
    need(t->index);
    for (const Field* f : t->fields)
      need(f->type);
  };
  for (Sym* s : exports) {
    if (s->kind == SymK::var && s->type != nullptr) {
      decls += "extern " + ctype(s->type) + (held(s) ? " *" : " ") + name(s) + (wrapped(s) ? "[2]" : "") + ";\n";
      need(s->type);
    } else if (s->kind == SymK::routine) {
      decls += "extern " + signature(s->rt, !opt_.proto) + ";\n";  // +proto: with the parameters' names
      need(s->rt->result);
      for (const Param& p : s->rt->params)
        need(p.type);
    } else if (s->kind == SymK::type && s->type != nullptr && s->type->kind != TypeK::pointer) {
      ctype(s->type);  // defined, even when the module's own code does not use it
      need(s->type);
    }
  }
  // the types those need, as the C file defines them and in its order, so
  // that the header compiles on its own
  std::string types;
  for (const auto& d : typedefs_)
    if ((d.type != nullptr && needed.count(d.type) != 0) || (d.type == nullptr && setsneeded.count(d.words) != 0))
      types += d.text;
  h += types + decls + "#endif\n";
  pre_ = saved;
  return h;
}

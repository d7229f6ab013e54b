// C generator: statements, and the calls of the required procedures.
#include "cgen.h"

#include "stdrt.h"

#include <algorithm>
#include <functional>

std::string Cgen::cond(Expr* e)
{
  std::string c = rval(e);
  // "((a < b))" is written "(a < b)": drop the outer parentheses when they
  // enclose the whole condition
  if (c.size() >= 2 && c.front() == '(' && c.back() == ')') {
    // Counts the nesting to see where the first parenthesis closes. In "(a) + (b)" the depth is
    // back to 0 at the third character, before the end, so the outer pair does not belong together
    // and must stay.
    int depth = 0;
    bool whole = true;
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (c[i] == '(')
        ++depth;
      else if (c[i] == ')' && --depth == 0 && i + 1 < c.size()) {
        whole = false;
        break;
      }
    }
    if (whole)
      return c.substr(1, c.size() - 2);
  }
  return c;
}


void Cgen::stmt(Stmt* s)
{
  if (s == nullptr)
    return;
  if (s->kind != Sk::compound && s->kind != Sk::empty)
    mark(s->pos);
  if (s->label >= 0) {
    auto it = rt_->labels.find(s->label);
    if (it != rt_->labels.end() && it->second.used) {
      emit(labelname(s->label) + ":;" + labelcut());
      known_ = Known{};
    }
  }
  provelabel(s);
  unknow(s);
  switch (s->kind) {
  case Sk::empty:
    break;
  case Sk::assign: {
    Span v = provable(s->lhs) ? span(s->rhs) : Span{};
    assign(s);
    passedindexes(s->rhs);
    passedindexes(s->lhs);
    proveassign(s, v);
    break;
  }
  case Sk::call:
    callproc(s->lhs, s->pos);
    unprove(s);
    break;
  case Sk::gotos:
    gotostmt(s);
    break;
  case Sk::compound:
    for (Stmt* x : s->body)
      stmt(x);
    break;
  case Sk::ifs: {
    emit("if (" + cond(s->cond) + ") {");
    passedindexes(s->cond);
    Known before = known_;
    Facts beforef = facts_;
    assume(s->cond, true);
    nested(s->then);
    Known then = known_;
    known_ = before;
    Facts thenf = std::move(facts_);
    facts_ = std::move(beforef);
    assume(s->cond, false);
    if (s->els != nullptr) {
      emit("} else {");
      nested(s->els);
    }
    emit("}");
    meet(known_, then);
    facts_ = join(thenf, facts_);
    break;
  }
  case Sk::whiles: {
    forget(s->then);
    Known head = known_;
    unprove(s);
    emit("while (" + cond(s->cond) + ") {");
    passedindexes(s->cond);
    Facts headf = facts_;
    assume(s->cond, true);
    nested(s->then);
    facts_ = std::move(headf);
    assume(s->cond, false);
    emit("}");
    known_ = head;
    break;
  }
  case Sk::repeats:
    for (Stmt* x : s->body)
      forget(x);
    unprove(s);
    emit("do {");
    ++depth_;
    for (Stmt* x : s->body)
      stmt(x);
    --depth_;
    emit("} while (!(" + cond(s->cond) + "));");
    passedindexes(s->cond);
    assume(s->cond, true);
    break;
  case Sk::fors:
    forstmt(s);
    break;
  case Sk::cases:
    casestmt(s);
    break;
  case Sk::with:
    withstmt(s);
    break;
  }
}

void Cgen::nested(Stmt* s)
{
  ++depth_;
  stmt(s);
  --depth_;
}

void Cgen::assign(Stmt* s)
{
  Expr* lhs = s->lhs;
  if (opt_.complete && (lhs->kind == Ek::sel || lhs->kind == Ek::withfield) && lhs->fld != nullptr && lhs->fld->istag) {
    completetag(lhs, convto(s->rhs, lhs->type));
    return;
  }
  if (tagassign(s))
    return;
  Type* lt = lhs->kind == Ek::result ? lhs->rt->result : lhs->type;
  std::string target = lval(lhs);
  // a record with variants made by new with tag values cannot be assigned
  // as a whole, neither to nor from
  bool tagged = taggedrecord(lt);
  if (tagged && lhs->kind == Ek::ptrvar)
    target = wholerecord(lhs);
  bool wholefrom = tagged && s->rhs->kind == Ek::ptrvar && s->rhs->type == lt;
  if (opt_.complete && lhs->kind != Ek::result) {
    shadowassign(target, lhs, lt, s->rhs, wholefrom ? "&" + wholerecord(s->rhs) : "");
    assigned(lhs);
    return;
  }
  if (wholefrom) {
    emit(target + " = " + wholerecord(s->rhs) + ";");
    return;
  }
  std::string extra = lhs->kind == Ek::result ? resultset(lhs->rt) : "";
  assignvalue(target, lt, s->rhs);
  if (!extra.empty())
    body_.insert(body_.size() - 1, extra);
}

// The C of a set value in a statement: what it needs done first (a list
// ending in ", ") is emitted as a statement of its own before it.
std::string Cgen::setstmtval(Expr* value, int words)
{
  std::string pre;
  std::string v = setval(value, words, pre);
  if (!pre.empty()) {
    pre.resize(pre.size() - 2);
    emit(pre + ";");
  }
  return v;
}

void Cgen::assignvalue(const std::string& target, Type* lt, Expr* value)
{
  if (lt == nullptr) {
    emit(target + " = " + rval(value) + ";");
    return;
  }
  if (lt->kind == TypeK::set) {
    std::string v = setstmtval(value, lt->setwords);
    emit(target + " = " + v + ";");
    return;
  }
  if (lt->kind == TypeK::string) {
    std::string v = strval(value);
    emit("pq_sset(&" + target + ", " + v + ");");
    return;
  }
  if (isstringtype(lt)) {
    emit("memmove(" + target + ".a, " + charsval(value) + ", " + std::to_string(countof(lt)) + ");");
    return;
  }
  emit(target + " = " + convto(value, lt) + ";");
}

// With the complete checks: the value stored in the variable lhs (whose C
// is target) and its shadow, marked or copied from the value's (source:
// the C of its address, when it is not the variable value stands for).
void Cgen::shadowassign(const std::string& target, Expr* lhs, Type* lt, Expr* value, const std::string& source)
{
  std::string st = storageof(lhs);
  std::string lv = target, a = lhs->kind == Ek::var ? addr(lhs) : "&" + target;
  // a whole variable defined already: its shadow stays as it is
  bool mark = !known(lhs);
  if (lhs->kind != Ek::var) {
    // its address once: it holds the indexes and pointers on the way to it
    std::string t = temp(st + " *");
    emit(t + " = " + a + ";");
    lv = "(*" + t + ")";
    a = t;
  }
  std::string d = delta(lhs);
  if (lt == nullptr) {
    emit(lv + " = " + rval(value) + ";");
    return;
  }
  if (lt->kind == TypeK::set) {
    std::string v = setstmtval(value, lt->setwords);
    storeshadowed(lhs, lv, a, d, st, v, mark);
    return;
  }
  if (lt->kind == TypeK::string) {
    emit("pq_sset(" + a + ", " + strval(value) + ");" + (mark ? " " + setdefined(a, d, st, shadowbyte(lhs)) : ""));
    return;
  }
  bool variable = value->kind == Ek::var || value->kind == Ek::elem || value->kind == Ek::sel ||
                  value->kind == Ek::withfield || value->kind == Ek::ptrvar || value->kind == Ek::bufvar;
  if (isstringtype(lt) && (!variable || value->type != lt)) {
    emit("memmove(" + lv + ".a, " + charsval(value) + ", " + std::to_string(countof(lt)) + "); " +
         setdefined(a, d, st, shadowof(lt->elem, true, nullptr)));
    return;
  }
  if (!shadowedvalue(lt) || isstringtype(lt)) {
    // an array or record as a whole: its shadow comes with it
    std::string from = source;
    if (from.empty())
      from = value->kind == Ek::bufvar ? "&" + rval(value) : addr(value);
    std::string t = temp(st + " const *");
    emit(t + " = " + from + "; " + lv + " = *" + t + "; " + shadowcopy(a, d, t, delta(value), st));
    return;
  }
  storeshadowed(lhs, lv, a, d, st, convto(value, lt), mark);
}

// The store of shadowassign: the value v into lv (at address a, its shadow
// d away), making its variant the active one and marking it written.
void Cgen::storeshadowed(Expr* lhs, const std::string& lv, const std::string& a, const std::string& d,
                         const std::string& st, std::string v, bool mark)
{
  std::string act = activation(lhs, a, d);
  if (!act.empty()) {
    // the value first: it may be the old variant's
    std::string tv = temp(st);
    emit(tv + " = " + v + "; " + act);
    v = tv;
  }
  emit(lv + " = " + v + ";" + (mark ? " " + written(a, lhs) : ""));
}

// The C that stores value in the variable e; with the complete checks it
// marks its shadow too.
std::string Cgen::store(Expr* e, const std::string& value)
{
  std::string lv = lval(e);
  if (!opt_.complete || known(e))
    return lv + " = " + value + ";";
  if (e->kind == Ek::var) {
    std::string mark = written(addr(e), e);
    assigned(e);
    return lv + " = " + value + "; " + mark;
  }
  std::string t = temp(storageof(e) + " *");
  return "*(" + t + " = &" + lv + ") = " + value + "; " + written(t, e);
}

void Cgen::gotostmt(Stmt* s)
{
  Routine* r = s->targetrt;
  if (r == nullptr)
    return;
  known_.unreached = true;
  if (r == rt_) {
    emit("goto " + labelname(s->target) + ";");
    return;
  }
  int id = r->labels[s->target].id;
  // the files of the routines left behind are closed first
  if (r->level == 0) {
    if (!jbmain_)
      pre_ += "static jmp_buf pq_jbmain;\nstatic void *pq_jbmark;\n";
    jbmain_ = true;
    emit("pq_unwind(pq_jbmark); longjmp(pq_jbmain, " + std::to_string(id) + ");");
  } else {
    emit("pq_unwind(" + upto(r) + "); longjmp(" + upto(r) + "->pq_jb, " + std::to_string(id) + ");");
  }
}

void Cgen::forstmt(Stmt* s)
{
  Expr* v = s->lhs;
  Type* vt = v->type;
  std::string ctl = lval(v);
  std::string lo = intval(s->rhs), hi = intval(s->cond);
  const char* cmp = s->down ? ">=" : "<=";
  const char* step = s->down ? "--" : "++";
  // the values the control variable's C type holds
  COrd c = ordc(vt, false);
  // with the complete checks the variable is defined in the loop, and
  // undefined after it
  std::string defined = opt_.complete ? written(addr(v), v) + " " : "";
  if (opt_.complete)
    ctls_.insert(v->sym);
  forget(s->then);
  Known head = known_;
  // in the loop the control variable lies between the bounds, which
  // nothing changes there
  Span first = span(s->rhs), last = span(s->cond);
  Span inloop = s->down ? Span{last.lo, first.hi} : Span{first.lo, last.hi};
  auto body = [&]() {
    unprove(s);
    if (v->kind == Ek::var && opt_.index) {
      controls_.insert(v->sym);
      facts_[v->sym] = inloop;
    }
    nested(s->then);
    if (v->kind == Ek::var) {
      controls_.erase(v->sym);
      facts_.erase(v->sym);
    }
    // what the last pass proved holds after the loop only for what it did
    // not change, as the loop may run no pass at all
    unprove(s);
  };
  Facts before = facts_;
  if (opt_.fastfor && within(s->rhs, vt->lo, vt->hi) &&
      (s->down ? within(s->cond, std::max(vt->lo, c.lo + 1), vt->hi) : within(s->cond, vt->lo, std::min(vt->hi, c.hi - 1)))) {
    // a plain C loop: the bounds lie in the variable's range and the last
    // step cannot overflow it
    std::string h = counter();
    emit(defined + "for (" + ctl + " = " + lo + ", " + h + " = " + hi + "; " + ctl + " " + cmp + " " + h + "; " + ctl + step +
         ") {");
    body();
    emit("}");
  } else {
    // a constant bound is used as it is, and a loop that constants show to
    // run is entered without a test
    bool klo = s->rhs->kind == Ek::constant, khi = s->cond->kind == Ek::constant;
    std::string a = klo ? lo : counter(), b = khi ? hi : counter();
    std::string checks = forlimits(s, a, b);
    if (klo && khi && checks.empty() && (s->down ? s->rhs->val.i >= s->cond->val.i : s->rhs->val.i <= s->cond->val.i))
      emit("{ " + ctl + " = " + a + "; " + defined + "for (;;) {");
    else
      emit("if (" + (klo ? a : "(" + a + " = " + lo + ")") + " " + cmp + " " + (khi ? b : "(" + b + " = " + hi + ")") + ") { " +
           checks + ctl + " = " + a + "; " + defined + "for (;;) {");
    body();
    // the last value ends it; tested as a bound (which the test at the
    // entry makes the same), so that gcc, should it follow the loop from a
    // first value past the last on a way it cannot rule out, sees it end
    // at once instead of stepping past the end of the C type
    emit(std::string("  if (") + ctl + (s->down ? " <= " : " >= ") + b + ") { break; } " + ctl + step + "; } }");
  }
  facts_ = join(before, facts_);
  known_ = head;
  for (const Sym* a : fills(s))
    known_.set.insert(a);
  if (opt_.complete) {
    ctls_.erase(v->sym);
    known_.set.erase(v->sym);
    emit("pq_undefd(" + addr(v) + ", " + delta(v) + ", sizeof(" + storageof(v) + "));");
  }
}

// The tests that send the selector sel, known to lie in lo..hi, to the arm
// of its interval (of those in [from, to), sorted), or to fallback: halved
// at the interval in the middle, so that each arm is reached by a few
// branches of their own.
std::string Cgen::casetree(const std::string& sel, const std::vector<CaseInterval>& iv, std::size_t from,
                           std::size_t to, int64_t lo, int64_t hi, const std::string& fallback)
{
  if (from == to)
    return "goto " + fallback + ";";
  if (to - from == 1) {
    const CaseInterval& c = iv[from];
    std::string cond;
    if (c.lo > lo)
      cond = sel + " >= " + constantint(c.lo);
    if (c.hi < hi)
      cond += (cond.empty() ? "" : " && ") + sel + " <= " + constantint(c.hi);
    if (cond.empty())
      return "goto " + c.target + ";";
    return "if (" + cond + ") goto " + c.target + "; goto " + fallback + ";";
  }
  std::size_t mid = from + (to - from) / 2;
  int64_t at = iv[mid].lo;
  return "if (" + sel + " < " + constantint(at) + ") { " + casetree(sel, iv, from, mid, lo, at - 1, fallback) +
         " } else { " + casetree(sel, iv, mid, to, at, hi, fallback) + " }";
}

void Cgen::casestmt(Stmt* s)
{
  std::string prefix = names_.internal("pq_C");
  // the label ranges in order, those next to each other of one arm as one
  std::vector<CaseInterval> iv;
  for (std::size_t i = 0; i < s->arms.size(); ++i)
    for (auto& v : s->arms[i].values)
      iv.push_back({v.first, v.second, prefix + "_" + std::to_string(i)});
  std::sort(iv.begin(), iv.end(), [](const CaseInterval& a, const CaseInterval& b) { return a.lo < b.lo; });
  std::vector<CaseInterval> merged;
  for (const CaseInterval& c : iv)
    if (!merged.empty() && merged.back().target == c.target && merged.back().hi != INT64_MAX && merged.back().hi + 1 == c.lo)
      merged.back().hi = c.hi;
    else
      merged.push_back(c);
  if (!merged.empty() && merged.size() <= casetreemost) {
    casebranches(s, counter(), merged, prefix);
    return;
  }
  // in a switch the selector is held only for the tests of wide label ranges
  std::string sel;
  // small label ranges become case labels; wide ones a test in the default
  // branch that leads to the arm's own label
  std::vector<std::string> heads;
  std::string wide;
  int arm = 0;
  for (CaseArm& a : s->arms) {
    std::string labels, armlabel;
    for (auto& v : a.values) {
      // the width in unsigned arithmetic: a range may span every integer
      if (static_cast<uint64_t>(v.second) - static_cast<uint64_t>(v.first) < 64) {
        for (int64_t k = v.first;; ++k) {
          labels += "case " + constantint(k) + ": ";
          if (k == v.second)
            break;
        }
      } else {
        if (sel.empty())
          sel = counter();
        if (armlabel.empty())
          armlabel = prefix + "_" + std::to_string(arm);
        wide += "if (" + sel + " >= " + constantint(v.first) + " && " + sel + " <= " + constantint(v.second) + ") { goto " +
                armlabel + "; } ";
      }
    }
    heads.push_back(labels + (armlabel.empty() ? "" : armlabel + ":;"));
    ++arm;
  }
  emit("switch (" + (sel.empty() ? "" : sel + " = ") + intval(s->cond) + ") {");
  passedindexes(s->cond);
  Known before = known_, after;
  after.unreached = true;
  // each arm knows the selector's values to be its labels'; after the
  // statement, what holds at the end of each way
  Facts beforef = facts_;
  std::vector<Facts> ends;
  for (std::size_t i = 0; i < s->arms.size(); ++i) {
    if (heads[i].empty())
      continue;
    if (heads[i].back() == ' ')
      heads[i].pop_back();
    // the arm's label goes on the line before its statement, so that what a
    // statement's line starts with (+h) comes after the label
    emit(heads[i]);
    known_ = before;
    facts_ = beforef;
    const auto& values = s->arms[i].values;
    if (!values.empty()) {
      Span labels{values[0].first, values[0].second};
      for (const auto& v : values)
        labels = {std::min(labels.lo, v.first), std::max(labels.hi, v.second)};
      narrow(s->cond, Tk::ge, {labels.lo, labels.lo});
      narrow(s->cond, Tk::le, {labels.hi, labels.hi});
    }
    nested(s->arms[i].body);
    meet(after, known_);
    ends.push_back(std::move(facts_));
    emit("break;");
  }
  facts_ = beforef;
  std::string fault = casefault(s);
  if (s->hasother) {
    emit("default: " + wide);
    known_ = before;
    ++depth_;
    for (Stmt* x : s->body)
      stmt(x);
    --depth_;
    meet(after, known_);
    emit("break;");
    ends.push_back(std::move(facts_));
  } else if (!fault.empty()) {
    emit("default: " + wide + fault);
  } else {
    meet(after, before);
    if (!wide.empty())
      emit("default: " + wide + "break;");
    if (!wide.empty() || !opt_.index)
      ends.push_back(beforef);
  }
  known_ = after;
  emit("}");
  if (ends.empty()) {
    facts_.clear();
    return;
  }
  facts_ = ends[0];
  for (std::size_t i = 1; i < ends.size(); ++i)
    facts_ = join(facts_, ends[i]);
}

// The case statement s as branches to its arms (casetree) in place of a
// switch, whose one indirect jump the processor foresees worse when each
// value of the selector leads to another arm, as in an interpreter's loop.
void Cgen::casebranches(Stmt* s, const std::string& sel, const std::vector<CaseInterval>& iv, const std::string& prefix)
{
  // any value beyond the labels reaches the default way, as a switch's
  // would: an undefined selector too
  std::string fault = casefault(s);
  std::string done = prefix + "_e", other = s->hasother || !fault.empty() ? prefix + "_d" : done;
  std::string tree = casetree(sel, iv, 0, iv.size(), INT64_MIN, INT64_MAX, other);
  emit(sel + " = " + intval(s->cond) + "; " + tree);
  passedindexes(s->cond);
  bool reached = tree.find("goto " + other + ";") != std::string::npos;
  Known before = known_, after;
  after.unreached = true;
  Facts beforef = facts_;
  std::vector<Facts> ends;
  for (std::size_t i = 0; i < s->arms.size(); ++i) {
    const auto& values = s->arms[i].values;
    if (values.empty())
      continue;
    emit(prefix + "_" + std::to_string(i) + ":;");
    known_ = before;
    facts_ = beforef;
    Span labels{values[0].first, values[0].second};
    for (const auto& v : values)
      labels = {std::min(labels.lo, v.first), std::max(labels.hi, v.second)};
    narrow(s->cond, Tk::ge, {labels.lo, labels.lo});
    narrow(s->cond, Tk::le, {labels.hi, labels.hi});
    nested(s->arms[i].body);
    meet(after, known_);
    ends.push_back(std::move(facts_));
    emit("goto " + done + ";");
  }
  facts_ = beforef;
  if (s->hasother) {
    if (reached)
      emit(other + ":;");
    known_ = before;
    ++depth_;
    for (Stmt* x : s->body)
      stmt(x);
    --depth_;
    meet(after, known_);
    ends.push_back(std::move(facts_));
  } else if (!fault.empty()) {
    if (reached)
      emit(other + ": " + fault);
  } else {
    // a way past every arm, unless the checks prove the labels cover the
    // selector's values
    meet(after, before);
    if (!opt_.index)
      ends.push_back(beforef);
  }
  emit(done + ":;");
  known_ = after;
  if (ends.empty()) {
    facts_.clear();
    return;
  }
  facts_ = ends[0];
  for (std::size_t i = 1; i < ends.size(); ++i)
    facts_ = join(facts_, ends[i]);
}

// The address a of a whole variable that stays where it is while the
// routine runs and that the C reaches in one step: a variable of the
// routine or of the program, a variable parameter.
static bool fixedaddress(const std::string& a)
{
  std::size_t i = a.compare(0, 1, "&") == 0 ? 1 : 0;
  if (i == a.size())
    return false;
  for (std::size_t k = i; k < a.size(); ++k) {
    char c = a[k];
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!letter && !(k > i && ((c >= '0' && c <= '9') || (c == '.' && i == 1))))
      return false;
  }
  return true;
}

void Cgen::withstmt(Stmt* s)
{
  int refs = 0;
  for (std::size_t k = 0; k < s->withs.size() && k < s->withsyms.size(); ++k) {
    Sym* w = s->withsyms[k];
    w->withheap = withheap(s->withs[k]);
    std::string a = addr(s->withs[k]);
    if (!opt_.complete && s->withs[k]->kind == Ek::var && fixedaddress(a)) {
      // a whole variable: its fields are reached as they are outside the
      // statement, which makes less C code than through a pointer
      w->cname = a.front() == '&' ? "(" + a + ")" : a;
      continue;
    }
    std::string n = "pq_w" + std::to_string(++withs_);
    w->cname = n;
    std::string t = ctyperef(w->type);
    temps_.push_back({t + " *", n});
    std::string shadow;
    if (opt_.complete) {
      // the distance of the record's shadow, and the record as a reference
      // in use while the statement lasts
      std::string d = n + "d";
      temps_.push_back({"size_t", d});
      withdeltas_[w] = d;
      shadow = " " + d + " = " + delta(s->withs[k]) + "; (void)" + d + ";";
      if (tracked(s->withs[k])) {
        a = "(" + t + " *)pq_refp(" + a + ")";
        ++refs;
      }
    }
    // the statement may use no field of the record
    emit(n + " = " + a + "; (void)" + n + ";" + shadow);
  }
  withrefs_ += refs;
  stmt(s->then);
  withrefs_ -= refs;
  if (refs > 0)
    emit("pq_unref(" + std::to_string(refs) + ");");
}

void Cgen::callproc(Expr* e, Pos p)
{
  if (e->kind == Ek::scall) {
    stdproc(e, p);
    return;
  }
  if (e->kind == Ek::fcall)
    emit(fcall(e) + ";");
}

void Cgen::writeargs(Expr* e, Pos p)
{
  std::string f = fileptr(e->args[0]);
  Type* ft = e->args[0]->type;
  std::string ln = line(p);
  std::string out = fileinuse(f, p);
  for (std::size_t i = 1; i < e->args.size(); ++i) {
    Expr* a = e->args[i];
    Expr* v = a->kind == Ek::fmt ? a->left : a;
    Type* t = v->type;
    if (ft != nullptr && !ft->istext) {
      // f^ := v; put(f), through a variable of the component type
      std::string pre;
      std::string val;
      Type* et = ft->elem;
      if (et != nullptr && et->kind == TypeK::set)
        val = setval(v, et->setwords, pre), val = pre.empty() ? val : "(" + pre + val + ")";
      else if (et != nullptr && et->kind == TypeK::string)
        val = "*" + strval(v);
      else if (v->kind == Ek::ptrvar && taggedrecord(v->type))
        val = wholerecord(v);
      else if (et == nullptr || !isstringtype(et))
        val = convto(v, et);
      std::string tmp = temp(ctype(et));
      if (val.empty())  // copied: a string constant has no C value of the array's type
        out += "memmove(" + tmp + ".a, " + charsval(v) + ", " + std::to_string(countof(et)) + "); ";
      else
        out += tmp + " = " + val + "; ";
      out += "pq_fwrite(" + f + ", &" + tmp + ", " + ln + "); ";
      continue;
    }
    std::string w = a->kind == Ek::fmt ? intval(a->args[0]) : "";
    std::string ln2 = line(v->pos);
    if (t == nullptr)
      continue;
    if (isreal(t)) {
      if (a->kind == Ek::fmt && a->args.size() > 1)
        out += "pq_wrf(" + f + ", " + realval(v) + ", " + w + ", " + intval(a->args[1]) + ", " + ln2 + "); ";
      else
        out += "pq_wrr(" + f + ", " + realval(v) + ", " + (w.empty() ? "PQ_WREAL" : w) + ", " + ln2 + "); ";
    } else if (isboolean(t)) {
      if (w.empty())
        out += "pq_wrbd(" + f + ", " + rval(v) + ", " + ln2 + "); ";
      else
        out += "pq_wrb(" + f + ", " + rval(v) + ", " + w + ", " + ln2 + "); ";
    } else if (ischar(t)) {
      out += "pq_wrc(" + f + ", " + rval(v) + ", " + (w.empty() ? "PQ_WCHAR" : w) + ", " + ln2 + "); ";
    } else if (isordinal(t)) {
      out += "pq_wri(" + f + ", " + intval(v) + ", " + (w.empty() ? "PQ_WINT" : w) + ", " + ln2 + "); ";
    } else if (isstringtype(t)) {
      std::string n = std::to_string(countof(t));
      // with a width below its length, only that many characters are written
      out += "pq_wra(" + f + ", " + (w.empty() ? usedchars(v) : charsval(v)) + ", " + n + ", " + (w.empty() ? n : w) +
             ", " + ln2 + "); ";
    } else if (t->kind == TypeK::string) {
      std::string sv = strval(v);
      if (w.empty())
        out += "pq_wrsd(" + f + ", " + sv + ", " + ln2 + "); ";
      else
        out += "pq_wrs(" + f + ", " + sv + ", " + w + ", " + ln2 + "); ";
    }
  }
  if (e->stdid == s_writeln)
    out += "pq_wrln(" + f + ", " + ln + "); ";
  if (!out.empty()) {
    out.pop_back();
    emit(out);
  }
}

void Cgen::readargs(Expr* e, Pos p)
{
  std::string f = fileptr(e->args[0]);
  Type* ft = e->args[0]->type;
  std::string ln = line(p);
  std::string out = fileinuse(f, p);
  for (std::size_t i = 1; i < e->args.size(); ++i) {
    Expr* v = e->args[i];
    Type* t = v->type;
    if (t == nullptr)
      continue;
    std::string ln2 = line(v->pos);
    if (opt_.complete && (v->kind == Ek::sel || v->kind == Ek::withfield) && v->fld != nullptr && v->fld->istag) {
      // a tag field read is a tag field assigned: the variant may change
      std::string val;
      if (ft != nullptr && !ft->istext) {
        Type* et = ft->elem;
        val = temp(ctype(et));
        out += "pq_fread(" + f + ", &" + val + ", " + ln2 + "); ";
        if (et != nullptr && t != et && isordinal(t) && checkrange(et, t))
          val = rangecheck(val, t, v->pos);
      } else {
        val = std::string(ischar(t) ? "pq_rdc(" : "pq_rdi(") + f + ", " + ln2 + ")";
        if (checkrange(hostof(t), t))
          val = rangecheck(val, t, v->pos);
      }
      std::string tmp = temp(ctype(t));
      emit(out + tmp + " = " + val + ";");
      out.clear();
      completetag(v, tmp);
      continue;
    }
    std::string target = lval(v);
    // with the complete checks the variable read is defined, in any variant
    // when it is an array or record read from a file
    std::string mark;
    if (opt_.complete) {
      std::string a = v->kind == Ek::var ? addr(v) : "&" + target;
      if (v->kind != Ek::var) {
        std::string tp = temp(storageof(v) + " *");
        out += tp + " = " + a + "; ";
        target = "(*" + tp + ")";
        a = tp;
      }
      mark = known(v) ? "" : (shadowedvalue(t) ? written(a, v) : setdefined(a, delta(v), storageof(v), 255)) + " ";
      assigned(v);
      // the variable read into is a reference while the file moves on: it
      // must not be the file's own buffer variable
      const Expr* x = v;
      while (x->kind == Ek::elem || x->kind == Ek::sel)
        x = x->base;
      if (x->kind == Ek::bufvar)
        out += "pq_intobuf(" + f + ", " + a + ", " + ln2 + "); ";
    }
    if (ft != nullptr && !ft->istext) {
      // v := f^; get(f), through a variable of the component type
      Type* et = ft->elem;
      std::string tmp = temp(ctype(et));
      out += "pq_fread(" + f + ", &" + tmp + ", " + ln2 + "); ";
      std::string a;
      if (et != nullptr && t != et && isordinal(t) && checkrange(et, t))
        a = target + " = " + rangecheck(tmp, t, v->pos) + ";";
      else if (isreal(t) && et != nullptr && !isreal(et))
        a = target + " = (pq_real)" + tmp + ";";
      else if (t->kind == TypeK::set)
        a = setrange(target, t->setwords, tmp, et->setwords, t->index->lo, t->index->hi, v->pos) + ";";
      else if (t->kind == TypeK::string)
        a = "pq_sset(&" + target + ", &" + tmp + ");";
      else
        a = target + " = " + tmp + ";";
      out += a + " " + mark;
      continue;
    }
    std::string val;
    if (t->kind == TypeK::string) {
      out += "pq_rds(" + f + ", &" + target + ", " + ln2 + "); " + mark;
      continue;
    }
    if (isreal(t))
      val = "pq_rdr(" + f + ", " + ln2 + ")";
    else if (ischar(t))
      val = "pq_rdc(" + f + ", " + ln2 + ")";
    else
      val = "pq_rdi(" + f + ", " + ln2 + ")";
    if (isordinal(t) && checkrange(hostof(t), t))
      val = rangecheck(val, t, v->pos);
    out += target + " = " + val + "; " + mark;
  }
  if (e->stdid == s_readln)
    out += "pq_rdln(" + f + ", " + ln + "); ";
  if (!out.empty()) {
    out.pop_back();
    emit(out);
  }
}

void Cgen::stdproc(Expr* e, Pos p)
{
  std::string ln = line(p);
  switch (e->stdid) {
  case s_write:
  case s_writeln:
    writeargs(e, p);
    return;
  case s_read:
  case s_readln:
    readargs(e, p);
    return;
  case s_page:
    emit(fileinuse(fileptr(e->args[0]), p) + "pq_page(" + fileptr(e->args[0]) + ", " + ln + ");");
    return;
  case s_get:
  case s_put:
    emit(fileinuse(fileptr(e->args[0]), p) + (e->stdid == s_get ? "pq_get(" : "pq_put(") + fileptr(e->args[0]) + ", " +
         ln + ");");
    return;
  case s_reset:
  case s_rewrite: {
    Type* ft = e->args[0]->type;
    const char* how = e->stdid == s_reset ? "pq_reset" : "pq_rewrite";
    // a file of a subrange of integer holds each component as a packed
    // array does, in the fewest bytes that hold its values (stored files
    // and other compilers' byte files rely on it); f^ is an integer
    Type* et = ft->istext ? nullptr : ft->elem;
    std::string inuse = fileinuse(fileptr(e->args[0]), p);
    if (et != nullptr && et->kind == TypeK::subrange && isinteger(et) && narrowbytes(et) < 8) {
      std::string n = (et->lo < 0 ? "-" : "") + std::to_string(narrowbytes(et));
      emit(inuse + how + "n(" + fileptr(e->args[0]) + ", " + n + ", " + ln + ");");
      return;
    }
    std::string size = ft->istext ? "0" : "sizeof(" + ctyperef(ft->elem) + ")";
    emit(inuse + how + "(" + fileptr(e->args[0]) + ", " + size + ", " + ln + ");");
    return;
  }
  case s_new: {
    Expr* p0 = e->args[0];
    ensure(p0->type->elem);
    std::string t = ctyperef(p0->type->elem);
    // with the complete checks the variable is made beside its shadow
    std::string made = "(" + t + " *)pq_new(" + (opt_.complete ? "2 * " : "") + "sizeof(" + t + "), " +
                       std::to_string(e->val.i) + "ul, " + ln + ")";
    // the tag fields of the variants named take their values, so that a
    // field of another variant used is found by the variant checks
    std::string tags;
    Type* rec = p0->type->elem;
    VariantPart* vp = rec->kind == TypeK::record ? rec->variant : nullptr;
    for (std::size_t i = 1; i < e->args.size() && vp != nullptr; ++i) {
      int v = vp->select(e->args[i]->val.i);
      if (v < 0)
        break;
      if (vp->tag != nullptr) {
        tags += " pq_n->" + vp->tag->cname + " = " + std::to_string(e->args[i]->val.i) + ";";
        if (opt_.complete)
          tags += " " + setdefined("&pq_n->" + vp->tag->cname, "sizeof(" + t + ")", storagetype(vp->tag->type, rec->packed),
                                   shadowof(vp->tag->type, rec->packed, vp->tag));
      }
      vp = vp->variants[static_cast<std::size_t>(v)].sub;
    }
    if (tags.empty())
      emit(store(p0, made));
    else
      emit("{ " + t + " *pq_n = " + made + ";" + tags + " " + store(p0, "pq_n") + " }");
    return;
  }
  case s_dispose: {
    Type* et = e->args[0]->type->elem;
    ensure(et);
    std::string size = "sizeof(" + ctyperef(et) + ")";
    if (opt_.complete) {
      // the pointer must be defined, the variable not in use
      Expr* a = e->args[0];
      // the pointer variable disposed through is undefined after it: its
      // address taken once, so that its indexes are not computed again
      bool variable = a->kind == Ek::var || a->kind == Ek::elem || a->kind == Ek::sel || a->kind == Ek::withfield ||
                      a->kind == Ek::ptrvar || a->kind == Ek::bufvar;
      std::string ptr = temp(ctype(a->type));
      std::string read, undef;
      if (!variable) {
        read = rval(a);
      } else {
        std::string at = temp(ctype(a->type) + " *");
        std::string d = delta(a);
        emit(at + " = " + addr(a) + ";");
        read = readchecked(a) ? "(*(" + storageof(a) + " const *)pq_defd(" + at + ", " + d + ", sizeof(" + storageof(a) +
                                    "), " + shadowbyte(a) + ", PQ_EUNDEFDISP, " + line(a->pos) + "))"
                              : "(*" + at + ")";
        undef = " pq_undefd(" + at + ", " + d + ", sizeof(" + storageof(a) + "));";
        if (a->kind == Ek::var)
          known_.set.erase(a->sym);
      }
      emit(ptr + " = " + read + "; pq_inuse(" + ptr + ", " + size + ", " + ln + ");");
      if (et->hasfile)
        emit("pq_fclosein(" + ptr + ", " + size + ");");
      emit(disposal(ptr, "2 * " + size, e->val.i, p) + undef);
      return;
    }
    std::string ptr = rval(e->args[0]);
    if (et != nullptr && et->hasfile)
      emit("pq_fclosein(" + ptr + ", " + size + ");");
    emit(disposal(ptr, size, e->val.i, p));
    return;
  }
  case s_pack:
  case s_unpack: {
    bool pack = e->stdid == s_pack;
    Expr* ua = pack ? e->args[0] : e->args[1];
    Expr* ix = pack ? e->args[1] : e->args[2];
    Expr* pz = pack ? e->args[2] : e->args[0];
    Type* at = ua->type;
    Type* zt = pz->type;
    std::string a = lval(ua), z = lval(pz);
    std::string k = temp("pq_int"), o = temp("pq_int");
    std::string n = std::to_string(countof(zt));
    std::string off = "pq_ix(" + intval(ix) + ", " + constantint(at->index->lo) + ", " + constantint(at->index->hi) + ", " +
                      ln + ")";
    std::string copy = pack ? z + ".a[" + k + "] = " + a + ".a[" + o + " + " + k + "];"
                            : a + ".a[" + o + " + " + k + "] = " + z + ".a[" + k + "];";
    if (opt_.complete) {
      // each component copied must be defined; its shadow goes with it
      Type* et = at->elem;
      std::string ue = "&" + a + ".a[" + o + " + " + k + "]", pe = "&" + z + ".a[" + k + "]";
      std::string ut = storagetype(et, at->packed), pt = storagetype(et, zt->packed);
      std::string from = pack ? ue : pe, to = pack ? pe : ue;
      std::string ft = pack ? ut : pt, tt = pack ? pt : ut;
      std::string fd = delta(pack ? ua : pz), td = delta(pack ? pz : ua);
      bool fp = pack ? at->packed : zt->packed, tp = pack ? zt->packed : at->packed;
      copy = "{ " + ft + " const *pq_s = " + from + "; " + tt + " *pq_u = " + to + "; ";
      if (shadowedvalue(et))
        copy += "pq_defd(pq_s, " + fd + ", sizeof(" + ft + "), " + std::to_string(shadowof(et, fp, nullptr)) +
                ", PQ_EUNDEFVAL, " + ln + "); *pq_u = *pq_s; " + setdefined("pq_u", td, tt, shadowof(et, tp, nullptr));
      else
        copy += "*pq_u = *pq_s; " + shadowcopy("pq_u", td, "pq_s", fd, tt);
      copy += " }";
    }
    emit(o + " = " + off + "; if (" + o + " + " + n + " > " + std::to_string(countof(at)) +
         ") { pq_fail(PQ_EPACK, PQ_SRCNAME, " + ln + "); } for (" + k + " = 0; " + k + " < " + n + "; " + k + "++) { " + copy +
         " }");
    return;
  }
  case s_halt:
    emit("pq_halt(" + (e->args.empty() ? std::string("0") : intval(e->args[0])) + ");");
    return;
  default:
    return;
  }
}

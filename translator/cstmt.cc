// Checker: statements, labels and gotos, the control variable of for
// statements, case labels and with statements.
#include "check.h"

#include "stdrt.h"

#include <algorithm>

void Checker::condition(Expr*& e, const char* what)
{
  // expr takes the node by reference and may replace it. A null type means the expression gave no
  // usable type, so only a known, non-boolean type is reported here.
  Type* t = expr(e);
  if (t != nullptr && !isboolean(t))
    d_.error(e->pos, std::string("the condition of ") + what + " is a boolean, not " + tname(t));
}

// Records where a label stands. The copy of seqs_ kept in path is what resolvegotos later compares
// with the path of each goto, so this must run while seqs_ still describes the statement's own
// place.
void Checker::definelabel(Stmt* s)
{
  auto it = rt_->labels.find(s->label);
  if (s->label == badlabel) {
    if (it == rt_->labels.end())
      d_.error(s->labelpos, "a label is a number from 0 to 9999");
    return;  // else refused where it is declared
  }
  if (it == rt_->labels.end()) {
    d_.error(s->labelpos, "label " + std::to_string(s->label) + " is not declared in this block");
    return;
  }
  Label& l = it->second;
  // The first definition wins: a second one is reported with the line of the first and leaves
  // defpos and path unchanged.
  if (l.defined) {
    d_.error(s->labelpos, "label " + std::to_string(s->label) + " prefixes two statements (the first at line " +
                              std::to_string(l.defpos.line) + ")");
    return;
  }
  l.defined = true;
  l.defpos = s->labelpos;
  l.path = seqs_;
  l.toplevel = seqs_.size() == 1;
}

// Gives each statement sequence a fresh number and keeps it on seqs_ while its members are
// checked. seqs_ is thus the path from the outermost sequence to the current one, and two
// sequences never share a number even at the same depth.
void Checker::sequence(std::vector<Stmt*>& body)
{
  seqs_.push_back(++nextseq_);
  bool dead = false;
  for (Stmt* s : body) {
    // Code after a goto is unreachable until a label appears, since another goto may lead there.
    // Empty statements are left out, so a stray semicolon gives no warning.
    if (dead && s->label < 0 && s->kind != Sk::empty)
      d_.warning(s->pos, "this statement cannot be reached");
    if (s->label >= 0)
      dead = false;
    // Set again before each member, because stmt clears the flag as soon as it has read it.
    direct_ = true;
    stmt(s);
    if (s->kind == Sk::gotos)
      dead = true;
    else if (s->kind != Sk::empty)
      dead = dead && s->label < 0 && false;
  }
  seqs_.pop_back();
}

void Checker::stmt(Stmt* s)
{
  // The flag is good for one call only. Clearing it before the body is checked makes a nested
  // statement, such as the branch of an if, count as not being a direct member of a sequence.
  bool direct = direct_;
  direct_ = false;
  // Null is ordinary input here, for example the missing else part of an if statement.
  if (s == nullptr || d_.full())
    return;
  // a labelled statement that is not a member of a statement sequence: a
  // goto may lead to it only from inside it
  bool own = s->label >= 0 && !direct;
  // The extra number goes on before definelabel, so that it becomes part of the label's path. In
  // "if c then 5: x" within sequence 1, label 5 gets the path 1,2; a goto whose path is only 1 is
  // then refused.
  if (own)
    seqs_.push_back(++nextseq_);
  if (s->label >= 0)
    definelabel(s);
  stmtbody(s);
  if (own)
    seqs_.pop_back();
}

void Checker::stmtbody(Stmt* s)
{
  switch (s->kind) {
  case Sk::empty:
    break;
  case Sk::assign:
    assign(s);
    break;
  case Sk::call:
    callstmt(s);
    break;
  case Sk::gotos:
    gotostmt(s);
    break;
  case Sk::compound:
    sequence(s->body);
    break;
  case Sk::ifs:
    condition(s->cond, "an if statement");
    stmt(s->then);
    stmt(s->els);
    break;
  case Sk::cases:
    casestmt(s);
    break;
  case Sk::whiles:
    condition(s->cond, "a while statement");
    stmt(s->then);
    break;
  case Sk::repeats:
    // The body of a repeat is a sequence of its own, without a compound around it, so it gets its
    // own path number. Its number is off seqs_ again before the condition is checked.
    sequence(s->body);
    condition(s->cond, "a repeat statement");
    break;
  case Sk::fors:
    forstmt(s);
    break;
  case Sk::with:
    withstmt(s);
    break;
  }
}

// Handles two kinds of target: a function name, which stands for the function's result, and a
// variable. On an error in the target the right side is still passed to expr, so that mistakes in
// it are reported too.
void Checker::assign(Stmt* s)
{
  Expr*& lhs = s->lhs;
  Type* lt = nullptr;
  if (lhs->kind == Ek::ident) {
    Scope* where = nullptr;
    Sym* f = find(lhs->name, &where);
    // A name found in a with scope is a field of the record, even if a function of the same name
    // exists further out.
    if (f != nullptr && where->kind != ScopeK::with && f->kind == SymK::routine && f->rt->isfunc) {
      // the result of the function itself, or of one that holds this routine
      Routine* target = nullptr;
      // Walks outward from the current routine. The function qualifies only if it is this routine
      // or encloses it.
      for (Routine* r = rt_; r != nullptr; r = r->parent)
        if (r == f->rt)
          target = r;
      if (target == nullptr) {
        lookup(lhs->name, lhs->pos);
        d_.error(lhs->pos, "the result of function '" + lhs->name + "' is assigned only inside its block");
        expr(s->rhs);
        return;
      }
      lookup(lhs->name, lhs->pos);
      // The node is rewritten from a plain name into a result node, which also makes the test
      // below skip the variable path.
      lhs->kind = Ek::result;
      lhs->rt = target;
      lhs->type = target->result;
      target->resultset = true;
      // Assignment from a nested routine reaches into the function's frame. If f holds g and g
      // holds h, an assignment to f within h marks f as needing a frame, and both h and g as
      // needing the link outward.
      if (target != rt_) {
        target->resultsym->captured = true;
        target->frame = true;
        for (Routine* r = rt_; r != nullptr && r != target; r = r->parent)
          r->needsup = true;
      }
      lt = target->result;
    }
  }
  if (lhs->kind != Ek::result) {
    lt = expr(lhs);
    if (lt == nullptr) {
      expr(s->rhs);
      return;
    }
    if (lhs->kind == Ek::constant || (lhs->kind == Ek::var && lhs->sym != nullptr && lhs->sym->kind == SymK::boundid)) {
      d_.error(lhs->pos, "a constant cannot be assigned to");
      expr(s->rhs);
      return;
    }
    if (!isvariable(lhs)) {
      d_.error(start(lhs), "only a variable can be assigned to");
      expr(s->rhs);
      return;
    }
    threat(lhs, lhs->pos, "assigned");
    if (lhs->kind == Ek::var && lhs->sym->withrec)
      d_.error(start(lhs), "only a variable can be assigned to");
  }
  Type* rt = expr(s->rhs);
  if (rt == nullptr || lt == nullptr)
    return;
  convert(s->rhs, lt, "assignment");
}

void Checker::callstmt(Stmt* s)
{
  Expr*& e = s->lhs;
  Sym* sym = lookup(e->name, e->pos);
  if (sym == nullptr) {
    for (Expr*& a : e->args)
      if (a->kind != Ek::fmt)
        expr(a);
    return;
  }
  if (sym->kind == SymK::stdroutine) {
    stdcall(e, sym, true);
    return;
  }
  if (sym->kind != SymK::routine) {
    d_.error(e->pos, "'" + e->name + "' is not a procedure");
    for (Expr*& a : e->args)
      if (a->kind != Ek::fmt)
        expr(a);
    return;
  }
  if (sym->rt->isfunc) {
    d_.error(e->pos, "function '" + e->name + "' is called as a procedure");
    return;
  }
  // A call without parentheses arrives as a bare name. It is turned into a call with an empty
  // argument list so that args handles both forms alike.
  if (e->kind == Ek::ident) {
    e->kind = Ek::call;
    e->args.clear();
  }
  args(sym->rt, e);
  e->kind = Ek::fcall;
  e->rt = sym->rt;
}

void Checker::gotostmt(Stmt* s)
{
  if (s->target < 0)
    return;  // no label was written: reported by the parser
  // Searches from the current routine outward, so the innermost declaration of a label is the one
  // meant.
  for (Routine* r = rt_; r != nullptr; r = r->parent) {
    auto it = r->labels.find(s->target);
    if (it == r->labels.end())
      continue;
    if (s->target == badlabel)
      return;  // refused where it is declared
    Label& l = it->second;
    l.used = true;
    s->targetrt = r;
    if (r == rt_) {
      // The label may be defined further down, so the check waits for resolvegotos. The path is
      // copied now because seqs_ changes as checking goes on.
      gotos_.push_back({s->target, s->otherpos, seqs_, rt_});
    } else {
      // A goto out of the routine is filed under the routine that declares the label. That routine
      // needs a frame, and each routine from this one up to it, not counting the target, needs the
      // link outward.
      l.nonlocal = true;
      ++r->nonlocaltargets;
      r->frame = true;
      for (Routine* x = rt_; x != nullptr && x != r; x = x->parent)
        x->needsup = true;
      nonlocal_[r].push_back({s->target, s->otherpos, seqs_, rt_});
    }
    return;
  }
  if (s->target == badlabel)
    d_.error(s->otherpos, "a label is a number from 0 to 9999");
  else
    d_.error(s->otherpos, "label " + std::to_string(s->target) + " is not declared");
}

void Checker::resolvegotos(Routine* rt)
{
  for (const Goto& g : gotos_) {
    // gotostmt queues a goto only after finding its label in the current routine's table, so with
    // that routine passed as rt this lookup adds no entry.
    Label& l = rt->labels[g.label];
    if (!l.defined) {
      d_.error(g.pos, "label " + std::to_string(g.label) + " prefixes no statement");
      continue;
    }
    // the labelled statement's sequence must hold the goto
    bool inside = l.path.size() <= g.seqs.size() && std::equal(l.path.begin(), l.path.end(), g.seqs.begin());
    if (!inside)
      d_.error(g.pos, "goto " + std::to_string(g.label) +
                          " leads into a structured statement: the label is not in a statement sequence that holds the goto");
  }
  gotos_.clear();
}

void Checker::casestmt(Stmt* s)
{
  Type* t = expr(s->cond);
  if (t != nullptr && !isordinal(t)) {
    d_.error(s->cond->pos, "the selector of a case statement is of an ordinal type, not " + tname(t));
    t = nullptr;
  }
  struct Lab {
    int64_t lo, hi;
    Pos pos;
  };
  // Gathers the labels of all arms, so that duplicates are found across arms as well as within
  // one.
  std::vector<Lab> all;
  for (CaseArm& arm : s->arms) {
    for (Expr* l : arm.labels) {
      Value lo, hi;
      Type *lt = nullptr, *ht = nullptr;
      bool ok;
      if (l->kind == Ek::range) {
        ok = constvalue(l->left, lo, lt);
        // The call stands before "&& ok" so that the upper bound is evaluated even when the lower
        // one has failed.
        ok = constvalue(l->right, hi, ht) && ok;
      } else {
        ok = constvalue(l, lo, lt);
        // A single label is kept as a range of one value, which lets the tests below treat both
        // forms alike.
        hi = lo;
        ht = lt;
      }
      if (!ok || t == nullptr)
        continue;
      if (!compatible(lt, t) || !compatible(ht, t)) {
        d_.error(l->pos, "case label of type " + tname(lt) + " for a selector of type " + tname(t));
        continue;
      }
      if (lo.i > hi.i) {
        d_.error(l->pos, "empty range of case labels");
        continue;
      }
      arm.values.push_back({lo.i, hi.i});
      all.push_back({lo.i, hi.i, l->pos});
    }
    stmt(arm.body);
  }
  // no value labels two statements: sorted, each range must end before the next begins
  std::stable_sort(all.begin(), all.end(), [](const Lab& a, const Lab& b) { return a.lo < b.lo; });
  // Comparing neighbours alone would miss overlaps. With 1..10, 2..3 and 5, the label 5 does not
  // touch 2..3 but lies in 1..10, which stays the widest.
  std::size_t widest = 0;  // of the labels so far, the one that reaches furthest
  for (std::size_t i = 1; i < all.size(); ++i) {
    const Lab& before = all[widest];
    if (all[i].lo <= before.hi) {
      // Sorting by value has lost the source order, so the positions decide which of the two
      // labels comes later and gets the message.
      bool iselater = all[i].pos.line > before.pos.line ||
                      (all[i].pos.line == before.pos.line && all[i].pos.col > before.pos.col);
      d_.error(iselater ? all[i].pos : before.pos, "case label " + valuetext(t, all[i].lo) + " is used twice");
    }
    if (all[i].hi > before.hi)
      widest = i;
  }
  if (s->hasother)
    sequence(s->body);
}

void Checker::forstmt(Stmt* s)
{
  Expr*& v = s->lhs;
  if (v == nullptr || s->rhs == nullptr || s->cond == nullptr) {
    // a part the parser found missing: what is there is still checked
    for (Expr** x : {&s->lhs, &s->rhs, &s->cond})
      if (*x != nullptr)
        expr(*x);
    stmt(s->then);
    return;
  }
  Type* vt = expr(v);
  // A null result means v is not an entire variable; the chain below only picks the wording of the
  // message. Each later test requires ok, so at most one of these errors is given for the control
  // variable.
  Sym* ctl = entirevar(v);
  bool ok = vt != nullptr;
  if (ok && ctl == nullptr) {
    std::string what = "this";
    if (v->kind == Ek::fcall)
      what = "a function";
    else if (v->kind == Ek::withfield)
      what = "a field of a record";
    else if (v->kind == Ek::result)
      what = "the result of a function";
    else if (v->kind == Ek::constant)
      what = "a constant";
    else if (v->kind == Ek::var && v->sym != nullptr && v->sym->kind == SymK::boundid)
      what = "a bound of a conformant array";
    d_.error(v->pos, "the control variable of a for statement is a variable declared in this block, not " + what);
    ok = false;
  }
  if (ok && (ctl->owner != rt_ || (ctl->store != Store::local && ctl->store != Store::global))) {
    d_.error(v->pos, "the control variable '" + ctl->name + "' must be a variable declared in this block, "
                         "not a parameter or a variable of an outer block");
    ok = false;
  }
  if (ok && !isordinal(vt)) {
    d_.error(v->pos, "the control variable of a for statement is of an ordinal type, not " + tname(vt));
    ok = false;
  }
  if (ok && ctl->threatened) {
    d_.error(v->pos, "the control variable '" + ctl->name + "' is assigned by a routine declared in this block");
    ok = false;
  }
  if (ok && ctl->isctl) {
    d_.error(v->pos, "'" + ctl->name + "' is already the control variable of an enclosing for statement");
    ok = false;
  }
  // Both bounds go through expr even after an error in the control variable; only the comparison
  // with its type is skipped.
  for (Expr** b : {&s->rhs, &s->cond}) {
    Type* bt = expr(*b);
    if (bt == nullptr || !ok)
      continue;
    if (!compatible(bt, vt)) {
      d_.error((*b)->pos, "the bound of a for statement is of type " + tname(bt) + ", the control variable of type " +
                              tname(vt));
      continue;
    }
  }
  if (ok && s->rhs->kind == Ek::constant && s->cond->kind == Ek::constant && s->rhs->type != nullptr &&
      s->cond->type != nullptr && isordinal(s->rhs->type)) {
    int64_t a = s->rhs->val.i, b = s->cond->val.i;
    // A loop that never runs gets no warning. For a variable of 1..10, "1 to 20" warns, while "20
    // to 1" does not.
    bool runs = s->down ? a >= b : a <= b;
    // an error only when the statement is executed, which a run-time check finds
    if (runs && (a < vt->lo || a > vt->hi || b < vt->lo || b > vt->hi))
      d_.warning(s->rhs->pos, "the bounds of the for statement are outside the range " + rangetext(vt) +
                                " of its control variable");
  }
  if (ok) {
    // Set only after the bounds are checked and for the length of the body, where a nested for
    // statement on the same variable is refused.
    ctl->isctl = true;
    ctl->assigned = true;
    ctl->used = true;
  }
  stmt(s->then);
  // A refused inner loop must not clear the flag, since it may belong to the enclosing loop that
  // is still open.
  if (ok)
    ctl->isctl = false;
}

void Checker::withstmt(Stmt* s)
{
  int opened = 0;
  // Each record's scope is opened before the next expression is checked, so in "with a, b" the
  // name b may be a field of a.
  for (Expr*& r : s->withs) {
    Type* t = expr(r);
    if (t == nullptr)
      continue;
    if (t->kind != TypeK::record) {
      d_.error(start(r), "with takes record variables, not " + tname(t));
      // a pointer to a record: its fields are still known in it, so that their uses say nothing more
      if (t->kind != TypeK::pointer || t->elem == nullptr || t->elem->kind != TypeK::record)
        continue;
      t = t->elem;
    } else if (!isvariable(r)) {
      d_.error(start(r), "with takes record variables, not expressions");  // its fields are still known in it
    }
    // An unnamed local symbol stands for the record while the statement runs; the scope links the
    // record's fields to it.
    Sym* w = s_.sym();
    w->kind = SymK::var;
    w->withrec = true;
    w->type = t;
    w->owner = rt_;
    w->pos = r->pos;
    w->store = Store::local;
    s->withsyms.push_back(w);
    Scope* sc = open(ScopeK::with, rt_);
    sc->record = t;
    sc->withsym = w;
    ++opened;
    Sym* base = nullptr;
    // Follows the chain of bases down to the variable at its root, which counts as assigned
    // because the body may store into its fields.
    for (Expr* x = r; x != nullptr; x = x->base)
      if (x->kind == Ek::var)
        base = x->sym;
    if (base != nullptr)
      base->assigned = true;
  }
  stmt(s->then);
  // Closes only the scopes really opened, as entries that were refused may have opened none.
  for (int i = 0; i < opened; ++i)
    close();
}

// Checker: the uses of a variable that no assignment can precede, found by
// following the statement part of a block in order, for the warnings.
#include "check.h"

#include "stdrt.h"

#include <unordered_set>

namespace {

// What may have been assigned at a point of the statement part: the
// variables of a set, or every variable (after a label, which a goto may
// lead to from anywhere), or nothing at all as the point cannot be reached
// (after a goto). A variable in none is undefined there on every way.
struct State {
  bool unreached = false;
  bool every = false;
  std::unordered_set<const Sym*> set;    // may have been assigned
  std::unordered_set<const Sym*> ended;  // of those not: left undefined by their for statement

  bool assigned(const Sym* s) const { return unreached || every || set.count(s) != 0; }
  void assign(const Sym* s)
  {
    set.insert(s);
    ended.erase(s);
  }
  // Where two ways meet.
  void join(const State& o)
  {
    if (o.unreached)
      return;
    if (unreached) {
      *this = o;
      return;
    }
    every = every || o.every;
    set.insert(o.set.begin(), o.set.end());
    ended.insert(o.ended.begin(), o.ended.end());
  }
};

class Flow {
public:
  Flow(Diag& d, const std::unordered_set<const Sym*>& tracked, bool globals)
    : d_(d), tracked_(tracked), globals_(globals)
  {
  }

  void stmt(const Stmt* s, State& st)
  {
    if (s == nullptr)
      return;
    if (s->label >= 0)
      st = everything();
    if (globals_ && calls(s))
      st = everything();  // a routine called may assign any of the variables of the program
    switch (s->kind) {
    case Sk::empty:
      break;
    case Sk::assign:
      use(s->rhs, st);
      target(s->lhs, st);
      break;
    case Sk::call:
      call(s->lhs, st);
      break;
    case Sk::gotos:
      st.unreached = true;
      break;
    case Sk::compound:
      for (const Stmt* x : s->body)
        stmt(x, st);
      break;
    case Sk::ifs: {
      use(s->cond, st);
      State other = st;
      stmt(s->then, st);
      stmt(s->els, other);
      st.join(other);
      break;
    }
    case Sk::cases: {
      use(s->cond, st);
      State before = st, after;
      after.unreached = true;
      for (const CaseArm& a : s->arms) {
        State arm = before;
        stmt(a.body, arm);
        after.join(arm);
      }
      State other = before;
      for (const Stmt* x : s->body)
        stmt(x, other);
      after.join(other);
      st = after;
      break;
    }
    case Sk::whiles: {
      use(s->cond, st);  // evaluated first where the loop starts
      loop(s, st);
      break;
    }
    case Sk::repeats:
      loop(s, st);
      break;
    case Sk::fors: {
      use(s->rhs, st);
      use(s->cond, st);
      const Sym* ctl = s->lhs != nullptr && s->lhs->kind == Ek::var ? s->lhs->sym : nullptr;
      State inside = st;
      if (ctl != nullptr)
        inside.assign(ctl);
      loop(s, inside);
      st.join(inside);
      if (ctl != nullptr && tracked_.count(ctl) != 0 && !st.unreached && !st.every) {
        st.set.erase(ctl);
        st.ended.insert(ctl);
      }
      break;
    }
    case Sk::with:
      for (const Expr* w : s->withs)
        reach(w, st);
      stmt(s->then, st);
      break;
    }
  }

private:
  Diag& d_;
  const std::unordered_set<const Sym*>& tracked_;
  bool globals_;
  std::unordered_set<const Sym*> warned_;

  static State everything()
  {
    State st;
    st.every = true;
    return st;
  }

  // A loop's statements are reached again after its assignments: they
  // count as made before it, as does a label in it.
  void loop(const Stmt* s, State& st)
  {
    State again = st;
    assignments(s, again);
    if (s->kind == Sk::repeats) {
      for (const Stmt* x : s->body)
        stmt(x, again);
      use(s->cond, again);
    } else {
      stmt(s->then, again);
    }
    st.join(again);
    assignments(s, st);
  }

  // Every assignment that s makes, wherever it lies in it.
  void assignments(const Stmt* s, State& st)
  {
    if (s == nullptr || st.unreached)
      return;
    if (s->label >= 0 || (globals_ && calls(s))) {
      st.every = true;
      return;
    }
    switch (s->kind) {
    case Sk::assign:
      settarget(s->lhs, st);
      break;
    case Sk::call:
      setcall(s->lhs, st);
      break;
    case Sk::fors:
      settarget(s->lhs, st);
      assignments(s->then, st);
      break;
    case Sk::compound:
    case Sk::repeats:
      for (const Stmt* x : s->body)
        assignments(x, st);
      break;
    case Sk::ifs:
      assignments(s->then, st);
      assignments(s->els, st);
      break;
    case Sk::cases:
      for (const CaseArm& a : s->arms)
        assignments(a.body, st);
      for (const Stmt* x : s->body)
        assignments(x, st);
      break;
    case Sk::whiles:
    case Sk::with:
      assignments(s->then, st);
      break;
    default:
      break;
    }
  }

  static bool simple(const Type* t)
  {
    return t != nullptr && t->kind != TypeK::array && t->kind != TypeK::record && t->kind != TypeK::file &&
           t->kind != TypeK::conformant;
  }

  void settarget(const Expr* e, State& st)
  {
    if (e != nullptr && e->kind == Ek::var && e->sym != nullptr)
      st.assign(e->sym);
  }

  void setcall(const Expr* e, State& st)
  {
    if (e == nullptr)
      return;
    if (e->kind == Ek::fcall) {
      for (std::size_t i = 0; i < e->args.size() && i < e->rt->params.size(); ++i)
        if (e->rt->params[i].kind == ParamGroup::var)
          settarget(e->args[i], st);
      return;
    }
    if (e->kind != Ek::scall)
      return;
    switch (e->stdid) {
    case s_read:
    case s_readln:
      for (std::size_t i = 1; i < e->args.size(); ++i)
        settarget(e->args[i], st);
      break;
    case s_new:
      if (!e->args.empty())
        settarget(e->args[0], st);
      break;
    default:
      break;
    }
  }

  // A call of a routine of the program anywhere in s.
  static bool calls(const Stmt* s)
  {
    for (const Expr* e : {s->lhs, s->rhs, s->cond})
      if (calls(e))
        return true;
    for (const Expr* w : s->withs)
      if (calls(w))
        return true;
    return false;
  }

  static bool calls(const Expr* e)
  {
    if (e == nullptr)
      return false;
    if (e->kind == Ek::fcall)
      return true;
    for (const Expr* x : {e->left, e->right, e->base})
      if (calls(x))
        return true;
    for (const Expr* a : e->args)
      if (calls(a))
        return true;
    return false;
  }

  void warn(const Expr* e, const State& st)
  {
    const Sym* s = e->sym;
    if (!warned_.insert(s).second)
      return;
    if (st.ended.count(s) != 0)
      d_.warning(e->pos, "variable '" + s->name + "' is used after the for statement that it controls, which leaves it undefined");
    else
      d_.warning(e->pos, "variable '" + s->name + "' is used before anything is assigned to it");
  }

  // e's value is used.
  void use(const Expr* e, State& st)
  {
    if (e == nullptr || st.unreached)
      return;
    switch (e->kind) {
    case Ek::var:
      if (e->sym != nullptr && tracked_.count(e->sym) != 0 && simple(e->type) && !st.assigned(e->sym))
        warn(e, st);
      return;
    case Ek::elem:
    case Ek::sel:
    case Ek::bufvar:
      reach(e, st);
      return;
    case Ek::fcall:
      call(e, st);
      return;
    case Ek::scall:
      call(e, st);
      return;
    default:
      break;
    }
    use(e->left, st);
    use(e->right, st);
    use(e->base, st);
    for (const Expr* a : e->args)
      use(a, st);
  }

  // The variable e stands for is reached, not its value used: the values
  // on the way to it (indexes, pointers) are.
  void reach(const Expr* e, State& st)
  {
    if (e == nullptr)
      return;
    switch (e->kind) {
    case Ek::elem:
      reach(e->base, st);
      for (const Expr* a : e->args)
        use(a, st);
      return;
    case Ek::sel:
    case Ek::bufvar:
      reach(e->base, st);
      return;
    case Ek::ptrvar:
      use(e->base, st);
      return;
    case Ek::var:
    case Ek::withfield:
    case Ek::result:
      return;
    default:
      use(e, st);
    }
  }

  // e is assigned.
  void target(const Expr* e, State& st)
  {
    reach(e, st);
    settarget(e, st);
  }

  void call(const Expr* e, State& st)
  {
    if (e == nullptr)
      return;
    if (e->kind == Ek::fcall) {
      for (std::size_t i = 0; i < e->args.size(); ++i) {
        bool var = i < e->rt->params.size() && e->rt->params[i].kind == ParamGroup::var;
        if (var)
          reach(e->args[i], st);
        else if (e->args[i]->kind != Ek::procarg)
          use(e->args[i], st);
      }
      setcall(e, st);
      return;
    }
    if (e->kind != Ek::scall)
      return;
    switch (e->stdid) {
    case s_read:
    case s_readln:
      for (const Expr* a : e->args)
        reach(a, st);
      setcall(e, st);
      return;
    case s_new:
      for (std::size_t i = 0; i < e->args.size(); ++i)
        i == 0 ? reach(e->args[i], st) : use(e->args[i], st);
      setcall(e, st);
      return;
    case s_write:
    case s_writeln:
    case s_page:
    case s_get:
    case s_put:
    case s_reset:
    case s_rewrite:
    case s_eof:
    case s_eoln:
      // the file is reached; what write writes is used
      for (std::size_t i = 0; i < e->args.size(); ++i)
        i == 0 ? reach(e->args[i], st) : use(e->args[i], st);
      return;
    case s_pack:
    case s_unpack:
      for (const Expr* a : e->args)
        a->type != nullptr && isordinal(a->type) ? use(a, st) : reach(a, st);
      return;
    default:
      for (const Expr* a : e->args)
        use(a, st);
      return;
    }
  }
};

}  // namespace

void Checker::unsetuses(Routine* rt, const std::vector<Sym*>& vars)
{
  // a tree with errors in it may lack what is followed here
  if (rt->block == nullptr || rt->block->body == nullptr || !d_.ok())
    return;
  std::unordered_set<const Sym*> tracked;
  for (const Sym* v : vars)
    // a variable of a routine assigned only by routines nested in it, or
    // never (another warning says so), is left alone
    if (v->kind == SymK::var && v->assigned && !v->threatened && v->mod == nullptr)
      tracked.insert(v);
  if (tracked.empty())
    return;
  State st;
  Flow(d_, tracked, rt->level == 0).stmt(rt->block->body, st);
}

// Syntax tree: the arena that owns the nodes of one piece.
#include "ast.h"

// The nodes refer to one another by plain pointers that own nothing, so the order here is free;
// but each pointer taken from the arena dangles afterwards.
void Arena::clear()
{
  exprs_.clear();
  stmts_.clear();
  types_.clear();
  fields_.clear();
  routines_.clear();
  blocks_.clear();
}

void eachexpr(const Expr* e, const std::function<void(const Expr*)>& onexpr)
{
  if (e == nullptr)
    return;
  onexpr(e);
  eachexpr(e->left, onexpr);
  eachexpr(e->right, onexpr);
  eachexpr(e->base, onexpr);
  for (const Expr* a : e->args)
    eachexpr(a, onexpr);
}

void eachnode(const Stmt* s, const std::function<void(const Stmt*)>& onstmt,
              const std::function<void(const Expr*)>& onexpr)
{
  if (s == nullptr)
    return;
  onstmt(s);
  for (const Expr* e : {s->lhs, s->rhs, s->cond})
    eachexpr(e, onexpr);
  for (const Expr* e : s->withs)
    eachexpr(e, onexpr);
  // A missing branch is a null pointer, which the callee turns away at its start, so no test is
  // needed here.
  eachnode(s->then, onstmt, onexpr);
  eachnode(s->els, onstmt, onexpr);
  for (const Stmt* x : s->body)
    eachnode(x, onstmt, onexpr);
  for (const CaseArm& a : s->arms)
    eachnode(a.body, onstmt, onexpr);
}

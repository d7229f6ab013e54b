// Syntax tree: the arena that owns the nodes of one piece.
#include "ast.h"

void Arena::clear()
{
  exprs_.clear();
  stmts_.clear();
  types_.clear();
  fields_.clear();
  routines_.clear();
  blocks_.clear();
}

// Names of the types of the subset, for messages and interface files.
#include "ast.h"

const char* tyname(Ty t)
{
  switch (t) {
  case Ty::integer: return "integer";
  case Ty::real: return "real";
  case Ty::boolean: return "boolean";
  case Ty::chr: return "char";
  case Ty::str: return "string";
  case Ty::none: return "no value";
  case Ty::err: break;
  }
  return "unknown";
}

bool isordinal(Ty t)
{
  return t == Ty::integer || t == Ty::chr || t == Ty::boolean;
}

// Parser of the stand-in translator: recursive descent over the tokens,
// with name resolution and type checks, building the syntax tree.
#pragma once

#include "ast.h"
#include "diag.h"

#include <string>

// Deepest nesting of expressions and statements; deeper input is refused
// with a message rather than exhausting the stack.
constexpr int depthlimit = 200;

// Highest expression tree: a long chain of operators such as 1+1+...+1 is
// parsed in a loop but makes a deep tree, which is refused beyond this.
constexpr int heightlimit = 1000;

// Parses one source text. stem is the source file's name without directory
// and extension; a module's name must equal it. Every fault goes to d; the
// result is true when there was none.
bool parseunit(const std::string& src, const std::string& stem, Unit& u, Diag& d);

// Parses the text of an interface file into m (name, imports, routine
// headings). On a fault it returns false with err filled.
bool parseintf(const std::string& text, ModInfo& m, Err& err);

// Lexer of the translator: turns PASCAL-QRV source text into tokens with
// their line and column.
#pragma once

#include "diag.h"

#include <cstdint>
#include <string>

enum class Tk {
  eof, ident, intlit, reallit, strlit,
  cname,  // interface files only: "{=name}", the C name of the declaration before it
  // special symbols
  plus, minus, star, slash, eq, ne, lt, le, gt, ge, lparen, rparen, lbrack,
  rbrack, assign, colon, semi, comma, dot, dotdot, arrow,
  // word symbols; the words that only extensions use (module, import,
  // otherwise) and the directive forward are identifiers
  kand, karray, kbegin, kcase, kconst, kdiv, kdo, kdownto, kelse, kend, kfile,
  kfor, kfunction, kgoto, kif, kin, klabel, kmod, knil, knot, kof, kor,
  kpacked, kprocedure, kprogram, krecord, krepeat, kset, kthen, kto, ktype,
  kuntil, kvar, kwhile, kwith,
};

struct Token {
  Tk kind = Tk::eof;
  Pos pos;
  std::string text;   // identifiers in lower case; strings as their characters
  int64_t ival = 0;   // integer numbers (also labels)
  double rval = 0;    // real numbers
  bool bad = false;   // a number that did not fit; its fault was reported
};

// Reads the tokens of one source text, one at a time, so that the text after
// the final "end." is never looked at. Faults are reported to the Diag and
// the lexer goes on after them.
class Lexer {
public:
  // intf: the text is an interface file, which may hold "{=name}" marks.
  Lexer(const std::string& src, Diag& d, bool intf = false) : src_(src), d_(d), intf_(intf) {}
  Token next();

private:
  const std::string& src_;
  Diag& d_;
  bool intf_;
  std::size_t i_ = 0;
  int line_ = 1;
  std::size_t linestart_ = 0;

  Pos here() const;
  Pos at(std::size_t k) const;
  char ch(std::size_t k) const { return k < src_.size() ? src_[k] : '\0'; }
  bool more() const { return i_ < src_.size(); }
  void newline() { ++line_; linestart_ = i_ + 1; }
  // Skips blanks, line ends and comments; a "{=" mark in an interface file
  // is left for next().
  void skipspace();
  void number(Token& t);
  void string(Token& t);
  void symbol(Token& t);
};

// The text that names a token kind in messages: "identifier", "':='", "'begin'".
std::string tkname(Tk kind);

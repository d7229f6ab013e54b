// Lexer of the stand-in translator: turns PASCAL-QRV source text into tokens
// with their line and column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Position of a token: line and column, both counted from 1; a tab is one column.
struct Pos {
  int line = 0;
  int col = 0;
};

enum class Tk {
  eof, ident, intlit, reallit, strlit,
  // symbols
  plus, minus, star, slash, eq, ne, lt, le, gt, ge, lparen, rparen, lbrack,
  rbrack, assign, colon, semi, comma, dot, dotdot,
  // reserved words
  kand, kbegin, kcase, kconst, kdiv, kdo, kdownto, kelse, kend, kfor, kforward,
  kfunction, kif, kimport, kmod, kmodule, knot, kof, kor, kotherwise,
  kprocedure, kprogram, krepeat, kthen, kto, kuntil, kvar, kwhile,
  // words of full Pascal that this translator does not handle; reserved so
  // that a program using them gets a clear message instead of a strange one
  karray, kfile, kgoto, kin, klabel, knil, kpacked, krecord, kset, ktype, kwith,
};

struct Token {
  Tk kind = Tk::eof;
  Pos pos;
  std::string text;   // identifiers in lower case; string literals as their characters
  int64_t ival = 0;   // integer literals
  double rval = 0;    // real literals
};

// A fault found by the lexer: where and what.
struct LexError {
  Pos pos;
  std::string msg;
};

// Longest string literal; a longer one is an error (strings hold 255 characters).
constexpr std::size_t strlimit = 255;

// Reads the tokens of one source text, one at a time, so that text after the
// final "end." is never looked at.
class Lexer {
public:
  explicit Lexer(const std::string& src) : src_(src) {}
  // The next token (Tk::eof at the end, again and again); false on a fault,
  // described in err.
  bool next(Token& t, LexError& err);

private:
  const std::string& src_;
  std::size_t i_ = 0;
  int line_ = 1;
  std::size_t linestart_ = 0;
  LexError* err_ = nullptr;

  Pos here() const;
  char at(std::size_t k) const { return k < src_.size() ? src_[k] : '\0'; }
  bool more() const { return i_ < src_.size(); }
  void newline() { ++line_; linestart_ = i_ + 1; }
  bool fail(Pos p, const std::string& m);
  bool skipspace();
  bool number(Token& t);
  bool string(Token& t);
  bool symbol(Token& t);
};

// Splits src into tokens ending with Tk::eof. On the first fault it stops,
// fills err and returns false; the tokens read so far stay in out.
bool lexall(const std::string& src, std::vector<Token>& out, LexError& err);

// The text that names a token kind in messages: "identifier", "':='", "'begin'".
std::string tkname(Tk kind);

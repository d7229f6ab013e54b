// Lexer of the stand-in translator: identifiers, numbers, strings, symbols and
// both comment forms, with positions for the listing.
#include "lex.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

struct Word {
  const char* text;
  Tk kind;
};

const Word words[] = {
  {"and", Tk::kand}, {"array", Tk::karray}, {"begin", Tk::kbegin},
  {"case", Tk::kcase}, {"const", Tk::kconst}, {"div", Tk::kdiv},
  {"do", Tk::kdo}, {"downto", Tk::kdownto}, {"else", Tk::kelse},
  {"end", Tk::kend}, {"file", Tk::kfile}, {"for", Tk::kfor},
  {"forward", Tk::kforward}, {"function", Tk::kfunction}, {"goto", Tk::kgoto},
  {"if", Tk::kif}, {"import", Tk::kimport}, {"in", Tk::kin},
  {"label", Tk::klabel}, {"mod", Tk::kmod}, {"module", Tk::kmodule},
  {"nil", Tk::knil}, {"not", Tk::knot}, {"of", Tk::kof}, {"or", Tk::kor},
  {"otherwise", Tk::kotherwise}, {"packed", Tk::kpacked},
  {"procedure", Tk::kprocedure}, {"program", Tk::kprogram},
  {"record", Tk::krecord}, {"repeat", Tk::krepeat}, {"set", Tk::kset},
  {"then", Tk::kthen}, {"to", Tk::kto}, {"type", Tk::ktype},
  {"until", Tk::kuntil}, {"var", Tk::kvar}, {"while", Tk::kwhile},
  {"with", Tk::kwith},
};

struct Sym {
  Tk kind;
  const char* text;
};

const Sym syms[] = {
  {Tk::eof, "end of file"}, {Tk::ident, "identifier"},
  {Tk::intlit, "integer number"}, {Tk::reallit, "real number"},
  {Tk::strlit, "string"}, {Tk::plus, "'+'"}, {Tk::minus, "'-'"},
  {Tk::star, "'*'"}, {Tk::slash, "'/'"}, {Tk::eq, "'='"}, {Tk::ne, "'<>'"},
  {Tk::lt, "'<'"}, {Tk::le, "'<='"}, {Tk::gt, "'>'"}, {Tk::ge, "'>='"},
  {Tk::lparen, "'('"}, {Tk::rparen, "')'"}, {Tk::lbrack, "'['"},
  {Tk::rbrack, "']'"}, {Tk::assign, "':='"}, {Tk::colon, "':'"},
  {Tk::semi, "';'"}, {Tk::comma, "','"}, {Tk::dot, "'.'"},
  {Tk::dotdot, "'..'"},
};

inline bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool isdigit_(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Skips blanks, line ends and comments; false on a comment never closed.
bool Lexer::skipspace()
{
  while (more()) {
    char c = src_[i_];
    if (c == '\n') {
      newline();
      ++i_;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
      ++i_;
    } else if (c == '{' || (c == '(' && at(i_ + 1) == '*')) {
      Pos start = here();
      bool brace = c == '{';
      i_ += brace ? 1 : 2;
      for (;;) {
        if (!more())
          return fail(start, "comment not closed");
        if (brace && src_[i_] == '}') {
          ++i_;
          break;
        }
        if (!brace && src_[i_] == '*' && at(i_ + 1) == ')') {
          i_ += 2;
          break;
        }
        if (src_[i_] == '\n')
          newline();
        ++i_;
      }
    } else {
      break;
    }
  }
  return true;
}

bool Lexer::number(Token& t)
{
  std::size_t start = i_;
  while (isdigit_(at(i_)))
    ++i_;
  bool real = false;
  // "1..5" is a range, not the real 1. followed by .5
  if (at(i_) == '.' && at(i_ + 1) != '.') {
    if (!isdigit_(at(i_ + 1)))
      return fail(here(), "digit expected after the decimal point");
    real = true;
    ++i_;
    while (isdigit_(at(i_)))
      ++i_;
  }
  if (at(i_) == 'e' || at(i_) == 'E') {
    std::size_t k = i_ + 1;
    if (at(k) == '+' || at(k) == '-')
      ++k;
    if (!isdigit_(at(k)))
      return fail(here(), "digit expected in the exponent");
    real = true;
    i_ = k;
    while (isdigit_(at(i_)))
      ++i_;
  }
  if (isletter(at(i_)))
    return fail(here(), "letter directly after a number");
  std::string text = src_.substr(start, i_ - start);
  t.text = text;
  if (real) {
    t.kind = Tk::reallit;
    errno = 0;
    t.rval = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(t.rval))
      return fail(t.pos, "real number out of range");
    // an underflow to zero or a denormal is a faithful rounding, not an error
  } else {
    t.kind = Tk::intlit;
    int64_t v = 0;
    for (char c : text) {
      int d = c - '0';
      if (v > (INT64_MAX - d) / 10)
        return fail(t.pos, "integer number out of range (largest is 9223372036854775807)");
      v = v * 10 + d;
    }
    t.ival = v;
  }
  return true;
}

bool Lexer::string(Token& t)
{
  t.kind = Tk::strlit;
  ++i_;
  for (;;) {
    if (!more() || src_[i_] == '\n' || src_[i_] == '\r')
      return fail(t.pos, "string not closed on its line");
    if (src_[i_] == '\'') {
      if (at(i_ + 1) == '\'') {
        t.text += '\'';
        i_ += 2;
        continue;
      }
      ++i_;
      break;
    }
    t.text += src_[i_++];
  }
  if (t.text.size() > strlimit)
    return fail(t.pos, "string longer than " + std::to_string(strlimit) + " characters");
  return true;
}

bool Lexer::symbol(Token& t)
{
  struct Two {
    char a, b;
    Tk kind;
  };
  static const Two twos[] = {
    {':', '=', Tk::assign}, {'<', '>', Tk::ne}, {'<', '=', Tk::le},
    {'>', '=', Tk::ge}, {'.', '.', Tk::dotdot},
  };
  for (const Two& w : twos) {
    if (src_[i_] == w.a && at(i_ + 1) == w.b) {
      t.kind = w.kind;
      i_ += 2;
      return true;
    }
  }
  static const std::map<char, Tk> ones = {
    {'+', Tk::plus}, {'-', Tk::minus}, {'*', Tk::star}, {'/', Tk::slash},
    {'=', Tk::eq}, {'<', Tk::lt}, {'>', Tk::gt}, {'(', Tk::lparen},
    {')', Tk::rparen}, {'[', Tk::lbrack}, {']', Tk::rbrack}, {':', Tk::colon},
    {';', Tk::semi}, {',', Tk::comma}, {'.', Tk::dot},
  };
  auto it = ones.find(src_[i_]);
  if (it == ones.end()) {
    unsigned char c = static_cast<unsigned char>(src_[i_]);
    char buf[64];
    if (c >= 0x21 && c < 0x7f)
      std::snprintf(buf, sizeof buf, "illegal character '%c'", c);
    else
      std::snprintf(buf, sizeof buf, "illegal character (code %u)", c);
    return fail(here(), buf);
  }
  t.kind = it->second;
  ++i_;
  return true;
}

Pos Lexer::here() const
{
  return {line_, static_cast<int>(i_ - linestart_) + 1};
}

bool Lexer::fail(Pos p, const std::string& m)
{
  *err_ = {p, m};
  return false;
}

bool Lexer::next(Token& t, LexError& err)
{
  err_ = &err;
  t = Token();
  {
    if (!skipspace())
      return false;
    t.pos = here();
    if (!more())
      return true;
    char c = src_[i_];
    if (isletter(c)) {
      std::size_t start = i_;
      while (isletter(at(i_)) || isdigit_(at(i_)))
        ++i_;
      for (std::size_t k = start; k < i_; ++k)
        t.text += static_cast<char>(src_[k] >= 'A' && src_[k] <= 'Z' ? src_[k] - 'A' + 'a' : src_[k]);
      t.kind = Tk::ident;
      for (const Word& w : words)
        if (t.text == w.text)
          t.kind = w.kind;
    } else if (isdigit_(c)) {
      if (!number(t))
        return false;
    } else if (c == '\'') {
      if (!string(t))
        return false;
    } else if (!symbol(t)) {
      return false;
    }
    return true;
  }
}

bool lexall(const std::string& src, std::vector<Token>& out, LexError& err)
{
  Lexer lx(src);
  for (;;) {
    Token t;
    if (!lx.next(t, err))
      return false;
    out.push_back(t);
    if (t.kind == Tk::eof)
      return true;
  }
}

std::string tkname(Tk kind)
{
  for (const Sym& s : syms)
    if (s.kind == kind)
      return s.text;
  for (const Word& w : words)
    if (w.kind == kind)
      return std::string("'") + w.text + "'";
  return "?";
}

// Lexer: identifiers, word symbols, numbers, character strings, special
// symbols and their alternatives, and both comment forms.
#include "lex.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Cuts source text into tokens, one for each call of Lexer::next. Blanks and comments are passed
// first, then the first character chooses between word, number, string, C name mark and special
// symbol. The scanning methods share the index i_, find it on the first character of their token
// and leave it behind the last one they took. Positions are computed from the line number and line
// start, which have to be updated at each line end passed. Faults are reported and scanning goes
// on, mostly with a token marked bad.
struct Word {
  const char* text;
  Tk kind;
};

// The word symbols of the language, sorted for the search.
const Word words[] = {
  {"and", Tk::kand}, {"array", Tk::karray}, {"begin", Tk::kbegin},
  {"case", Tk::kcase}, {"const", Tk::kconst}, {"div", Tk::kdiv},
  {"do", Tk::kdo}, {"downto", Tk::kdownto}, {"else", Tk::kelse},
  {"end", Tk::kend}, {"file", Tk::kfile}, {"for", Tk::kfor},
  {"function", Tk::kfunction}, {"goto", Tk::kgoto}, {"if", Tk::kif},
  {"in", Tk::kin}, {"label", Tk::klabel}, {"mod", Tk::kmod},
  {"nil", Tk::knil}, {"not", Tk::knot}, {"of", Tk::kof}, {"or", Tk::kor},
  {"packed", Tk::kpacked}, {"procedure", Tk::kprocedure},
  {"program", Tk::kprogram}, {"record", Tk::krecord},
  {"repeat", Tk::krepeat}, {"set", Tk::kset}, {"then", Tk::kthen},
  {"to", Tk::kto}, {"type", Tk::ktype}, {"until", Tk::kuntil},
  {"var", Tk::kvar}, {"while", Tk::kwhile}, {"with", Tk::kwith},
};

struct Name {
  Tk kind;
  const char* text;
};

// Word symbols are not listed here; tkname takes their text from words. A new token kind needs an
// entry in one of the two tables, or messages show "?".
const Name names[] = {
  {Tk::eof, "end of file"}, {Tk::ident, "identifier"},
  {Tk::intlit, "integer number"}, {Tk::reallit, "real number"},
  {Tk::strlit, "character string"}, {Tk::cname, "C name mark"},
  {Tk::plus, "'+'"}, {Tk::minus, "'-'"}, {Tk::star, "'*'"},
  {Tk::slash, "'/'"}, {Tk::eq, "'='"}, {Tk::ne, "'<>'"}, {Tk::lt, "'<'"},
  {Tk::le, "'<='"}, {Tk::gt, "'>'"}, {Tk::ge, "'>='"}, {Tk::lparen, "'('"},
  {Tk::rparen, "')'"}, {Tk::lbrack, "'['"}, {Tk::rbrack, "']'"},
  {Tk::assign, "':='"}, {Tk::colon, "':'"}, {Tk::semi, "';'"},
  {Tk::comma, "','"}, {Tk::dot, "'.'"}, {Tk::dotdot, "'..'"},
  {Tk::arrow, "'^'"},
};

// These tests know ASCII only, whatever the locale, and a char with a negative value simply fails
// them.
inline bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isdigit_(char c) { return c >= '0' && c <= '9'; }
inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string tkname(Tk kind)
{
  for (const Name& n : names)
    if (n.kind == kind)
      return n.text;
  for (const Word& w : words)
    if (w.kind == kind)
      return std::string("'") + w.text + "'";
  return "?";
}

Pos Lexer::here() const
{
  return at(i_);
}

// Columns count bytes from 1: with the line starting at 10, index 14 is column 5. The index must
// lie on the current line, since line_ is taken as it is.
Pos Lexer::at(std::size_t k) const
{
  return {line_, static_cast<int>(k - linestart_) + 1};
}

void Lexer::skipspace()
{
  while (more()) {
    char c = src_[i_];
    if (c == '\n') {
      // Must come before the step over the line end, because newline() sets the line start to i_ +
      // 1.
      newline();
      ++i_;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i_;
    } else if (c == '{' || (c == '(' && ch(i_ + 1) == '*')) {
      if (intf_ && c == '{' && ch(i_ + 1) == '=')
        return;
      // either opening mark is closed by either closing mark
      Pos start = here();
      // Both characters of "(*" are passed at once, so that the star in "(*)" cannot also serve as
      // the start of the closing mark. Opening marks inside a comment are not looked at: comments
      // do not nest.
      i_ += c == '{' ? 1 : 2;
      for (;;) {
        if (!more()) {
          d_.error(start, "comment not closed");
          return;
        }
        char k = src_[i_];
        if (k == '}') {
          ++i_;
          break;
        }
        if (k == '*' && ch(i_ + 1) == ')') {
          i_ += 2;
          break;
        }
        if (k == '\n')
          newline();
        ++i_;
      }
    } else {
      break;
    }
  }
}

void Lexer::number(Token& t)
{
  std::size_t start = i_;
  while (isdigit_(ch(i_)))
    ++i_;
  bool real = false;
  // "1..5" is a range and "a[1.)" a closing bracket, not the real "1."
  if (ch(i_) == '.' && ch(i_ + 1) != '.' && ch(i_ + 1) != ')') {
    // The point is taken even without a digit after it, so "5.;" gives one bad real number
    // followed by the semicolon.
    if (!isdigit_(ch(i_ + 1))) {
      d_.error(at(i_ + 1), "digit expected after the decimal point");
      t.bad = true;
    }
    real = true;
    ++i_;
    while (isdigit_(ch(i_)))
      ++i_;
  }
  if (ch(i_) == 'e' || ch(i_) == 'E') {
    // k looks ahead over an optional sign. Without a digit there, the letter and the sign are
    // still taken into the bad number and do not start another token.
    std::size_t k = i_ + 1;
    if (ch(k) == '+' || ch(k) == '-')
      ++k;
    if (isdigit_(ch(k))) {
      real = true;
      i_ = k;
      while (isdigit_(ch(i_)))
        ++i_;
    } else {
      d_.error(at(k), "digit expected in the scale factor");
      t.bad = true;
      i_ = k;
      real = true;
    }
  }
  std::string text = src_.substr(start, i_ - start);
  if (real) {
    t.kind = Tk::reallit;
    if (!t.bad) {
      // strtod sets errno on a fault but does not clear it, so an old value would be mistaken for
      // one.
      errno = 0;
      t.rval = std::strtod(text.c_str(), nullptr);
      // ERANGE is also set for numbers too small to represent; those keep the tiny or zero result.
      // Only overflow, which gives infinity, is an error.
      if (errno == ERANGE && std::isinf(t.rval)) {
        d_.error(t.pos, "real number out of range");
        t.bad = true;
      }
    }
  } else {
    t.kind = Tk::intlit;
    int64_t v = 0;
    for (char c : text) {
      // Tested before the step, since signed overflow is undefined. With v at 922337203685477580 a
      // digit 7 still fits and gives INT64_MAX, while for 8 the limit is 922337203685477579 and
      // the number is refused.
      if (v > (INT64_MAX - (c - '0')) / 10) {
        d_.error(t.pos, "integer number greater than maxint");
        t.bad = true;
        v = 0;
        break;
      }
      v = v * 10 + (c - '0');
    }
    t.ival = v;
  }
  t.text = text;
}

void Lexer::string(Token& t)
{
  t.kind = Tk::strlit;
  ++i_;
  for (;;) {
    if (!more() || src_[i_] == '\n') {
      d_.error(t.pos, "character string not closed on its line");
      t.bad = true;
      // a string broken across two lines: its rest, up to the apostrophe on
      // the next line, belongs to it, so that the rest gives no more messages
      std::size_t end = more() ? src_.find('\n', i_ + 1) : i_;
      std::size_t quote = more() ? src_.find('\'', i_ + 1) : std::string::npos;
      // The apostrophe counts only if it comes before the end of the next line. Otherwise i_ stays
      // at the line end and scanning goes on with the next line as usual.
      if (quote != std::string::npos && (end == std::string::npos || quote < end)) {
        // Called while i_ is still at the line end, from which it takes the new line start.
        newline();
        i_ = quote + 1;
      }
      return;
    }
    char c = src_[i_++];
    if (c == '\'') {
      // Two apostrophes in a row stand for one and the string goes on: 'it''s' gives it's. A
      // single one closes it.
      if (ch(i_) != '\'')
        return;
      ++i_;
    }
    t.text += c;
  }
}

void Lexer::symbol(Token& t)
{
  char c = src_[i_];
  char n = ch(i_ + 1);
  struct Two {
    char a, b;
    Tk kind;
  };
  static const Two twos[] = {
    {':', '=', Tk::assign}, {'<', '=', Tk::le}, {'>', '=', Tk::ge},
    {'<', '>', Tk::ne}, {'.', '.', Tk::dotdot}, {'(', '.', Tk::lbrack},
    {'.', ')', Tk::rbrack},
  };
  // Pairs are tried before single characters, or "<=" would come out as "<" and "=". "(." and ".)"
  // are the alternatives for the brackets.
  for (const Two& w : twos)
    if (c == w.a && n == w.b) {
      t.kind = w.kind;
      i_ += 2;
      return;
    }
  // The place of a character in ones is the index of its kind in kinds, so both must keep the same
  // order and length. "^" and "@" give the same kind.
  static const char ones[] = "+-*/=<>()[]:;,.^@";
  static const Tk kinds[] = {
    Tk::plus, Tk::minus, Tk::star, Tk::slash, Tk::eq, Tk::lt, Tk::gt,
    Tk::lparen, Tk::rparen, Tk::lbrack, Tk::rbrack, Tk::colon, Tk::semi,
    Tk::comma, Tk::dot, Tk::arrow, Tk::arrow,
  };
  // strchr also finds the terminating zero of ones, so a zero byte in the source would index past
  // the end of kinds.
  const char* p = c != '\0' ? std::strchr(ones, c) : nullptr;
  // Done for refused characters too, so that each call moves on and the loop in next() comes to an
  // end.
  ++i_;
  if (p != nullptr) {
    t.kind = kinds[p - ones];
    return;
  }
  unsigned char u = static_cast<unsigned char>(c);
  char buf[64];
  if (u >= 32 && u < 127)
    std::snprintf(buf, sizeof buf, "character '%c' not allowed here", c);
  else
    std::snprintf(buf, sizeof buf, "character with code %u not allowed here", u);
  d_.error(t.pos, buf);
  // a string written between double quotes: the whole of it is the fault
  if (c == '"') {
    std::size_t close = src_.find('"', i_);
    std::size_t end = src_.find('\n', i_);
    if (close != std::string::npos && (end == std::string::npos || close < end)) {
      t.text = src_.substr(i_, close - i_);
      i_ = close + 1;
      t.kind = Tk::strlit;
      t.bad = true;
      return;
    }
  }
  // letters and digits right after it ($FF, #65) belong to it: one name
  // that no declaration can have, which the checker passes over in silence
  if (isletter(ch(i_)) || isdigit_(ch(i_))) {
    t.text = std::string(1, c);
    while (isletter(ch(i_)) || isdigit_(ch(i_)) || ch(i_) == '_')
      t.text += lower(src_[i_++]);
    t.kind = Tk::ident;
  }
}

Token Lexer::next()
{
  for (;;) {
    skipspace();
    // A new token each time round: its default kind is eof, which is what the end of the text
    // returns.
    Token t;
    t.pos = here();
    if (!more())
      return t;
    char c = src_[i_];
    if (isletter(c) || c == '_') {
      bool underscore = false;
      while (isletter(ch(i_)) || isdigit_(ch(i_)) || ch(i_) == '_') {
        underscore |= ch(i_) == '_';
        t.text += lower(ch(i_));
        ++i_;
      }
      if (underscore)
        d_.extension(t.pos, "'_' in an identifier");
      t.kind = Tk::ident;
      // Binary search in the half-open range from lo to hi. It relies on the strcmp order of
      // words: an entry out of place could be missed and its word taken for an identifier. The
      // text is already in lower case, so BEGIN is found too.
      std::size_t lo = 0, hi = sizeof words / sizeof words[0];
      while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        int cmp = std::strcmp(t.text.c_str(), words[mid].text);
        if (cmp == 0) {
          t.kind = words[mid].kind;
          break;
        }
        if (cmp < 0)
          hi = mid;
        else
          lo = mid + 1;
      }
      return t;
    }
    if (isdigit_(c)) {
      number(t);
      // 6.1.8: a separator between a number and a word symbol or an
      // identifier ("42div 4")
      if (!t.bad && (isletter(ch(i_)) || ch(i_) == '_'))
        d_.strict(here(), "a number and the word after it need a blank, a line end or a comment between them");
      return t;
    }
    if (c == '\'') {
      string(t);
      return t;
    }
    if (intf_ && c == '{' && ch(i_ + 1) == '=') {
      std::size_t end = src_.find('}', i_);
      if (end == std::string::npos) {
        d_.error(t.pos, "C name mark not closed");
        // The rest of the text is given up: this token keeps the kind eof and so will the
        // following ones.
        i_ = src_.size();
        return t;
      }
      t.kind = Tk::cname;
      t.text = src_.substr(i_ + 2, end - i_ - 2);
      i_ = end + 1;
      // the name goes into the C file as it stands: only a C identifier will do
      bool ident = t.text.empty() || !isdigit_(t.text[0]);
      for (char k : t.text)
        ident = ident && (isletter(k) || isdigit_(k) || k == '_');
      if (!ident) {
        d_.error(t.pos, "C name mark without a C identifier");
        t.text.clear();
        t.bad = true;
      }
      return t;
    }
    symbol(t);
    if (t.kind != Tk::eof)
      return t;
    // a character that is not allowed was reported: go on after it
  }
}

// Lexer of the stand-in translator: tokens, positions, both comment forms,
// literals at their limits and every lexical fault.
#include "lex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tokens of src as "kind:text" words, for compact expectations.
std::string tokens(const std::string& src)
{
  std::vector<Token> toks;
  LexError err;
  EXPECT_TRUE(lexall(src, toks, err)) << err.msg;
  std::string out;
  for (const Token& t : toks) {
    if (t.kind == Tk::eof)
      break;
    if (!out.empty())
      out += ' ';
    switch (t.kind) {
    case Tk::ident: out += "id:" + t.text; break;
    case Tk::intlit: out += "int:" + std::to_string(t.ival); break;
    case Tk::reallit: out += "real:" + t.text; break;
    case Tk::strlit: out += "str:" + t.text; break;
    default: out += tkname(t.kind); break;
    }
  }
  return out;
}

struct TokCase {
  const char* src;
  const char* expect;
};

const TokCase tokcases[] = {
  {"Program HELLO;", "'program' id:hello ';'"},
  {"a:=b+c*d-e/f", "id:a ':=' id:b '+' id:c '*' id:d '-' id:e '/' id:f"},
  {"< <= <> > >= = .. . : ; , ( ) [ ]",
   "'<' '<=' '<>' '>' '>=' '=' '..' '.' ':' ';' ',' '(' ')' '[' ']'"},
  {"1..5", "int:1 '..' int:5"},
  {"3.25 1e3 2.5E-2 7", "real:3.25 real:1e3 real:2.5E-2 int:7"},
  {"9223372036854775807", "int:9223372036854775807"},
  {"'it''s' '' 'a'", "str:it's str: str:a"},
  {"{ brace } x (* paren *) y", "id:x id:y"},
  {"{ a *) still } z", "id:z"},
  {"(* a } still *) z", "id:z"},
  {"{ line 1\n line 2 } q", "id:q"},
  {"BEGIN End DiV mod AND or NOT", "'begin' 'end' 'div' 'mod' 'and' 'or' 'not'"},
  {"import module otherwise forward", "'import' 'module' 'otherwise' 'forward'"},
  {"first_name x2", "id:first_name id:x2"},
  {"a\r\nb\tc", "id:a id:b id:c"},
};

TEST(LexTest, Tokens)
{
  for (const TokCase& c : tokcases)
    EXPECT_EQ(tokens(c.src), c.expect) << c.src;
}

TEST(LexTest, PositionsCountLinesAndColumnsFromOne)
{
  std::vector<Token> toks;
  LexError err;
  ASSERT_TRUE(lexall("program p;\n\tx := { c\n } 1", toks, err));
  struct {
    int line, col;
  } want[] = {{1, 1}, {1, 9}, {1, 10}, {2, 2}, {2, 4}, {3, 4}, {3, 5}};
  ASSERT_EQ(toks.size(), std::size(want));
  for (std::size_t i = 0; i < toks.size(); ++i) {
    EXPECT_EQ(toks[i].pos.line, want[i].line) << i;
    EXPECT_EQ(toks[i].pos.col, want[i].col) << i;
  }
}

TEST(LexTest, LongestStringIsAccepted)
{
  std::vector<Token> toks;
  LexError err;
  ASSERT_TRUE(lexall("'" + std::string(255, 'x') + "'", toks, err));
  EXPECT_EQ(toks[0].text.size(), 255u);
}

struct ErrCase {
  std::string src;
  int line, col;
  const char* msg;
};

TEST(LexTest, Faults)
{
  const ErrCase cases[] = {
    {"x { open", 1, 3, "comment not closed"},
    {"x\n  (* open *", 2, 3, "comment not closed"},
    {"s := 'abc", 1, 6, "string not closed on its line"},
    {"s := 'ab\nc'", 1, 6, "string not closed on its line"},
    {"'" + std::string(256, 'x') + "'", 1, 1, "string longer than 255 characters"},
    {"9223372036854775808", 1, 1, "integer number out of range (largest is 9223372036854775807)"},
    {"1e400", 1, 1, "real number out of range"},
    {"3.", 1, 2, "digit expected after the decimal point"},
    {"3.x", 1, 2, "digit expected after the decimal point"},
    {"2e+", 1, 2, "digit expected in the exponent"},
    {"12abc", 1, 3, "letter directly after a number"},
    {"a ? b", 1, 3, "illegal character '?'"},
    {"a \x01 b", 1, 3, "illegal character (code 1)"},
    {std::string("a \0 b", 5), 1, 3, "illegal character (code 0)"},
    {"x \xc3\xa4", 1, 3, "illegal character (code 195)"},
  };
  for (const ErrCase& c : cases) {
    std::vector<Token> toks;
    LexError err;
    EXPECT_FALSE(lexall(c.src, toks, err)) << c.src;
    EXPECT_EQ(err.msg, c.msg) << c.src;
    EXPECT_EQ(err.pos.line, c.line) << c.src;
    EXPECT_EQ(err.pos.col, c.col) << c.src;
  }
}

TEST(LexTest, EndOfFileRepeats)
{
  const std::string src = "x";
  Lexer lx(src);
  Token t;
  LexError err;
  ASSERT_TRUE(lx.next(t, err));
  EXPECT_EQ(t.kind, Tk::ident);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(lx.next(t, err));
    EXPECT_EQ(t.kind, Tk::eof);
  }
}

}  // namespace

// Lexer: the tokens of source texts with their positions and values, the
// faults it reports and how it goes on after them.
#include "lex.h"
#include "translfixture.h"

#include <cstdio>
#include <string>

namespace {

// The tokens of src up to the end, each as its text: identifiers as they
// are kept, numbers as #value, strings in double quotes, C name marks as
// {=name}, symbols and word symbols as in messages; a token whose fault was
// reported marked by "!" (a number without its value); the faults after them.
std::string tokens(const std::string& src, bool intf = false, bool standard = false, bool positions = false)
{
  Diag d;
  d.standard = standard;
  Lexer lx(src, d, intf);
  std::string out;
  for (int n = 0; n < 1000; ++n) {
    Token t = lx.next();
    if (t.kind == Tk::eof) {
      if (positions)
        out += "eof@" + std::to_string(t.pos.line) + ":" + std::to_string(t.pos.col);
      break;
    }
    std::string s;
    char buf[64];
    switch (t.kind) {
    case Tk::ident: s = t.text; break;
    case Tk::intlit: s = t.bad ? "#" : "#" + std::to_string(t.ival); break;
    case Tk::reallit:
      std::snprintf(buf, sizeof buf, "#%g", t.rval);
      s = t.bad ? "#" : buf;
      break;
    case Tk::strlit: s = "\"" + t.text + "\""; break;
    case Tk::cname: s = "{=" + t.text + "}"; break;
    default: s = tkname(t.kind); break;
    }
    if (t.bad)
      s += "!";
    if (positions)
      s += "@" + std::to_string(t.pos.line) + ":" + std::to_string(t.pos.col);
    out += s + " ";
  }
  for (const Err& e : d.errs)
    out += "| " + msgtext(e) + " ";
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

struct Case {
  const char* src;
  const char* want;
};

TEST(Lex, WordsAndIdentifiers)
{
  const Case cases[] = {
    {"program Begin END beGin", "'program' 'begin' 'end' 'begin'"},
    {"and array begin case const div do downto else end file for function goto if in label mod nil not",
     "'and' 'array' 'begin' 'case' 'const' 'div' 'do' 'downto' 'else' 'end' 'file' 'for' 'function' 'goto' "
     "'if' 'in' 'label' 'mod' 'nil' 'not'"},
    {"of or packed procedure program record repeat set then to type until var while with",
     "'of' 'or' 'packed' 'procedure' 'program' 'record' 'repeat' 'set' 'then' 'to' 'type' 'until' 'var' "
     "'while' 'with'"},
    // the words of the extensions and the directive are identifiers
    {"module import otherwise string forward halt", "module import otherwise string forward halt"},
    {"Abc aBC x1 x1y2 arrays ends endx", "abc abc x1 x1y2 arrays ends endx"},
    // a letter run right after digits is a new token, but needs a separator
    // before it (6.1.8): a warning, an error in the standard mode
    {"12ab", "#12 ab | 1:3: warning: a number and the word after it need a blank, a line end or a comment between them"},
    {"my_name _x x_", "my_name _x x_"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.src), c.want) << c.src;
}

TEST(Lex, UnderscoreIsAnExtension)
{
  EXPECT_EQ(tokens("a my_name b", false, true),
            "a my_name b | 1:3: '_' in an identifier: an extension; not allowed in standard mode");
  EXPECT_EQ(tokens("a my_name b"), "a my_name b");
}

TEST(Lex, Numbers)
{
  const Case cases[] = {
    {"0 7 0042 9223372036854775807", "#0 #7 #42 #9223372036854775807"},
    {"1.5 0.25 1e3 1E3 2.5e-2 2.5E+2 1e0", "#1.5 #0.25 #1000 #1000 #0.025 #250 #1"},
    // a range and the alternative closing bracket are not reals
    {"1..5", "#1 '..' #5"},
    {"a[1.)", "a '[' #1 ']'"},
    {"3.14.", "#3.14 '.'"},
    {"1e308 1.7976931348623157e308", "#1e+308 #1.79769e+308"},
    {"1e-400", "#0"},
    {"9223372036854775808", "#! | 1:1: integer number greater than maxint"},
    {"99999999999999999999999 1", "#! #1 | 1:1: integer number greater than maxint"},
    {"1.x", "#! x | 1:3: digit expected after the decimal point"},
    {"1.e5", "#! | 1:3: digit expected after the decimal point"},
    {"1e+", "#! | 1:4: digit expected in the scale factor"},
    {"1e+x", "#! x | 1:4: digit expected in the scale factor"},
    {"2e x", "#! x | 1:3: digit expected in the scale factor"},
    {"1e999", "#! | 1:1: real number out of range"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.src), c.want) << c.src;
}

TEST(Lex, StringsAndComments)
{
  const Case cases[] = {
    {"'abc' 'it''s' '''' 'a'", "\"abc\" \"it's\" \"'\" \"a\""},
    {"''", "\"\""},
    {"'a b'x", "\"a b\" x"},
    {"'open\nx", "\"open\"! x | 1:1: character string not closed on its line"},
    {"'open", "\"open\"! | 1:1: character string not closed on its line"},
    // a string broken across two lines takes the rest up to the apostrophe
    // on the next line: one message, nothing after it
    {"'open\n  rest') x", "\"open\"! ')' x | 1:1: character string not closed on its line"},
    {"'open\nx\n'y", "\"open\"! x \"y\"! | 1:1: character string not closed on its line | 3:1: character string not closed on its line"},
    {"a { comment } b (* comment *) c", "a b c"},
    // either opening mark is closed by either closing mark; comments do not nest
    {"a { mixed *) b (* mixed } c", "a b c"},
    {"a { outer { inner } b } c", "a b c | 1:23: character '}' not allowed here"},
    {"a {'} b", "a b"},
    {"a { never closed\n\n", "a | 1:3: comment not closed"},
    {"a (* never closed *", "a | 1:3: comment not closed"},
    // "{=" is an ordinary comment outside interface files
    {"a {=name} b", "a b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.src), c.want) << c.src;
}

TEST(Lex, SymbolsAndTheirAlternatives)
{
  const Case cases[] = {
    {"+ - * / = <> < <= > >= ( ) [ ] := : ; , . .. ^",
     "'+' '-' '*' '/' '=' '<>' '<' '<=' '>' '>=' '(' ')' '[' ']' ':=' ':' ';' ',' '.' '..' '^'"},
    {"(. .) @", "'[' ']' '^'"},
    {"a:=b<>c<=d>=e..f", "a ':=' b '<>' c '<=' d '>=' e '..' f"},
    {": = < > . .", "':' '=' '<' '>' '.' '.'"},
    {"end.", "'end' '.'"},
    {"p^.f", "p '^' '.' f"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.src), c.want) << c.src;
}

// A character that is not allowed is reported once and skipped: the lexer
// goes on with the next token.
TEST(Lex, CharactersThatAreNotAllowed)
{
  const Case cases[] = {
    {"a ! b", "a b | 1:3: character '!' not allowed here"},
    // the letters and digits right after one are taken with it as a name
    // that the checker passes over (one message for $FF or #65)
    {"a?b#c", "a ?b #c | 1:2: character '?' not allowed here | 1:4: character '#' not allowed here"},
    {"x := $FF + #65", "x ':=' $ff '+' #65 | 1:6: character '$' not allowed here | 1:12: character '#' not allowed here"},
    // a string between double quotes is one fault, with nothing after it
    {"x \"y z\" w", "x \"y z\"! w | 1:3: character '\"' not allowed here"},
    {"x \"y\nz\"", "x \"y z | 1:3: character '\"' not allowed here | 2:2: character '\"' not allowed here"},
    {"a \x01 b", "a b | 1:3: character with code 1 not allowed here"},
    {"x \xc3\xa9 y", "x y | 1:3: character with code 195 not allowed here | 1:4: character with code 169 not allowed here"},
    {"a } b", "a b | 1:3: character '}' not allowed here"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.src), c.want) << c.src;
  EXPECT_EQ(tokens(std::string("a \0 b", 5)), "a b | 1:3: character with code 0 not allowed here");
}

// Lines and columns count from 1; a tab is one column; "\r\n" ends a line
// like "\n"; the end of the text has the position after its last character.
TEST(Lex, Positions)
{
  const Case cases[] = {
    {"program p;", "'program'@1:1 p@1:9 ';'@1:10 eof@1:11"},
    {"a\n  b\n\n c", "a@1:1 b@2:3 c@4:2 eof@4:3"},
    {"\ta\t\tb", "a@1:2 b@1:5 eof@1:6"},
    {"a\r\nb\r\n", "a@1:1 b@2:1 eof@3:1"},
    {"x { two\nlines } y (* and\n\nthree *) z", "x@1:1 y@2:9 z@4:10 eof@4:11"},
    {"'s' 12 1.5 :=", "\"s\"@1:1 #12@1:5 #1.5@1:8 ':='@1:12 eof@1:14"},
    {"", "eof@1:1"},
    {"a\n", "a@1:1 eof@2:1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.src, false, false, true), c.want) << c.src;
}

// Interface files carry the C name of a declaration after its name.
TEST(Lex, CNameMarksInInterfaceFiles)
{
  EXPECT_EQ(tokens("procedure p {=m_p}; { a comment } var v {=m_v}: integer;", true),
            "'procedure' p {=m_p} ';' 'var' v {=m_v} ':' integer ';'");
  EXPECT_EQ(tokens("a {=} b", true), "a {=} b");
  EXPECT_EQ(tokens("a {=open", true), "a | 1:3: C name mark not closed");
  // what a mark holds is written into the C file: a C identifier or nothing
  EXPECT_EQ(tokens(std::string("a {=\0x} b", 9), true), "a {=}! b | 1:3: C name mark without a C identifier");
  EXPECT_EQ(tokens("a {=x y} {=1x} {=x;} b", true),
            "a {=}! {=}! {=}! b | 1:3: C name mark without a C identifier | 1:10: C name mark without a C identifier | "
            "1:16: C name mark without a C identifier");
  EXPECT_EQ(tokens("a {=_x9} b", true), "a {=_x9} b");
}

TEST(Lex, TokenNamesInMessages)
{
  EXPECT_EQ(tkname(Tk::ident), "identifier");
  EXPECT_EQ(tkname(Tk::eof), "end of file");
  EXPECT_EQ(tkname(Tk::assign), "':='");
  EXPECT_EQ(tkname(Tk::kbegin), "'begin'");
  EXPECT_EQ(tkname(Tk::kwith), "'with'");
  EXPECT_EQ(tkname(Tk::strlit), "character string");
}

}  // namespace

// C code generator and run-time library: small programs translated in
// process, compiled and linked by gcc with the built rts.a, run, and their
// output, run-time errors and exit status compared.
#include "cgen.h"
#include "intf.h"
#include "pars.h"
#include "testutil.h"

#include <string>

namespace {

struct Ran {
  bool built = false;
  std::string diag;  // translation or compiler messages when not built
  RunResult run;
};

// Translates src (a program named t), builds it and runs it with input.
Ran runpascal(const std::string& src, const std::string& input = "")
{
  Ran r;
  intfreset();
  Unit u;
  Diag d;
  if (!parseunit(src, "t", u, d)) {
    for (const Err& e : d.errs)
      r.diag += std::to_string(e.pos.line) + ":" + std::to_string(e.pos.col) + ": " + e.msg + "\n";
    return r;
  }
  TempDir dir;
  writefile(dir / "t.c", cfile(u, "t.p"));
  RunSpec cc;
  cc.argv = {"gcc", "-w", "-I" + buildsysdir(), "-o", "t.exe", "t.c", buildsysdir() + "rts.a"};
  cc.cwd = dir.path();
  RunResult c = runprog(cc);
  if (c.status != 0) {
    r.diag = c.out + c.err + "\n" + readfile(dir / "t.c");
    return r;
  }
  r.built = true;
  RunSpec run;
  run.argv = {dir / "t.exe"};
  run.cwd = dir.path();
  if (!input.empty())
    run.input = input;
  r.run = runprog(run);
  return r;
}

struct Case {
  Case(const char* n, std::string s, std::string i, std::string o, int st = 0, std::string e = "")
      : name(n), src(std::move(s)), input(std::move(i)), out(std::move(o)), status(st), err(std::move(e))
  {
  }
  const char* name;
  std::string src;
  std::string input;
  std::string out;
  int status;
  std::string err;  // standard error (run-time errors)
};

std::string prog(const std::string& decls, const std::string& body)
{
  return "program t;\n" + decls + "\nbegin\n" + body + "\nend.\n";
}

void check(const Case& c)
{
  Ran r = runpascal(c.src, c.input);
  ASSERT_TRUE(r.built) << c.name << "\n" << r.diag;
  EXPECT_EQ(r.run.out, c.out) << c.name;
  EXPECT_EQ(r.run.status, c.status) << c.name;
  EXPECT_EQ(r.run.err, c.err) << c.name;
}

TEST(CgenTest, Arithmetic)
{
  const Case cases[] = {
    {"precedence", prog("", "writeln(2 + 3 * 4, ' ', (2 + 3) * 4, ' ', 10 - 4 - 3, ' ', -2 * 3 + 1)"), "",
     "14 20 3 -5\n"},
    {"div and mod truncate toward zero",
     prog("", "writeln(7 div 2, ' ', -7 div 2, ' ', 7 div (-2), ' ', 7 mod 3, ' ', -7 mod 3, ' ', 7 mod (-3))"), "",
     "3 -3 -3 1 -1 1\n"},
    {"real division and mixing", prog("var r: real;", "r := 7 / 2; writeln(r:0:2, ' ', 1 + 0.5:0:1, ' ', 3 * 1.5:0:2)"),
     "", "3.50 1.5 4.50\n"},
    {"largest and smallest integer",
     prog("var m: integer;", "m := -maxint - 1; writeln(maxint, ' ', m, ' ', m div (-2), ' ', m mod (-1))"), "",
     "9223372036854775807 -9223372036854775808 4611686018427387904 0\n"},
    {"boolean operators and relations",
     prog("", "writeln(1 < 2, ' ', 2 <= 1, ' ', true and not false, ' ', false or false, ' ', 'a' < 'b', ' ', "
              "1 = 1.0, ' ', 2 <> 2, ' ', false < true)"),
     "", "TRUE FALSE TRUE FALSE TRUE TRUE FALSE TRUE\n"},
    {"built-in functions",
     prog("", "writeln(abs(-5), ' ', abs(-2.5):0:1, ' ', sqr(7), ' ', sqr(1.5):0:2, ' ', odd(-3), ' ', odd(4), ' ', "
              "ord('A'), ' ', chr(97), ' ', succ('a'), ' ', pred(10), ' ', succ(false), ' ', ord(true))"),
     "", "5 2.5 49 2.25 TRUE FALSE 65 a b 9 TRUE 1\n"},
    {"trunc and round", prog("", "writeln(trunc(2.7), ' ', trunc(-2.7), ' ', round(2.5), ' ', round(-2.5), ' ', "
                                 "round(2.4999), ' ', round(0.49999999999999994), ' ', round(-0.5))"),
     "", "2 -2 3 -3 2 0 -1\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, RunTimeErrors)
{
  const Case cases[] = {
    {"overflow of +", prog("var i: integer;", "i := maxint;\nwriteln('a');\ni := i + 1;\nwriteln('b')"), "", "a\n",
     1, "t.p:6: run-time error: integer overflow\n"},
    {"overflow of *", prog("var i: integer;", "i := 3037000500;\ni := i * i"), "", "", 1,
     "t.p:5: run-time error: integer overflow\n"},
    {"overflow of unary -", prog("var i: integer;", "i := -maxint - 1;\ni := -i"), "", "", 1,
     "t.p:5: run-time error: integer overflow\n"},
    {"overflow of abs", prog("var i: integer;", "i := -maxint - 1;\ni := abs(i)"), "", "", 1,
     "t.p:5: run-time error: integer overflow\n"},
    {"overflow of div", prog("var i: integer;", "i := -maxint - 1;\ni := i div (-1)"), "", "", 1,
     "t.p:5: run-time error: integer overflow\n"},
    {"div by zero", prog("var i: integer;", "i := 0;\ni := 1 div i"), "", "", 1,
     "t.p:5: run-time error: division by zero\n"},
    {"mod by zero", prog("var i: integer;", "i := 0;\ni := 1 mod i"), "", "", 1,
     "t.p:5: run-time error: division by zero\n"},
    {"real division by zero", prog("var r: real;", "r := 0;\nr := 1 / r"), "", "", 1,
     "t.p:5: run-time error: division by zero\n"},
    {"chr out of range", prog("var c: char;", "c := chr(256)"), "", "", 1,
     "t.p:4: run-time error: chr(256) is not a character\n"},
    {"succ of the last value", prog("var i: integer;", "i := succ(maxint)"), "", "", 1,
     "t.p:4: run-time error: succ of the last value of its type\n"},
    {"pred of false", prog("var b: boolean;", "b := pred(false)"), "", "", 1,
     "t.p:4: run-time error: pred of the first value of its type\n"},
    {"succ of the last char", prog("var c: char;", "c := succ(chr(255))"), "", "", 1,
     "t.p:4: run-time error: succ of the last value of its type\n"},
    {"trunc out of range", prog("var i: integer;", "i := trunc(1e19)"), "", "", 1,
     "t.p:4: run-time error: real value out of the integer range\n"},
    {"case without a matching label", prog("var i: integer;", "i := 7;\ncase i of 1: ; 2..5: end"), "", "", 1,
     "t.p:5: run-time error: the case selector 7 matches no label\n"},
    {"the line of a statement in a procedure, then of the caller",
     "program t;\nvar z: integer;\nprocedure p;\nbegin\n  writeln(1 div 1)\nend;\n"
     "begin\n  z := 0;\n  p;\n  writeln(1 div z)\nend.\n",
     "", "1\n", 1, "t.p:10: run-time error: division by zero\n"},
    {"a run-time error reports the line of its statement, not of the last routine called",
     "program t;\nvar z: integer;\nfunction one: integer;\nbegin\n  one := 1\nend;\n"
     "begin\n  z := 0;\n  writeln(one div z)\nend.\n",
     "", "", 1, "t.p:9: run-time error: division by zero\n"},
    {"an error inside a function", "program t;\nfunction f(n: integer): integer;\nbegin\n  f := 10 div n\nend;\n"
                                   "begin\n  writeln(f(5));\n  writeln(f(0))\nend.\n",
     "", "2\n", 1, "t.p:4: run-time error: division by zero\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, Loops)
{
  const Case cases[] = {
    {"for to and downto", prog("var i: integer; c: char;", "for i := 1 to 3 do write(i); for c := 'c' downto 'a' do write(c); writeln"),
     "", "123cba\n"},
    {"for loop ending at maxint stops", prog("var i, n: integer;", "n := 0; for i := maxint - 2 to maxint do n := n + 1; writeln(n, ' ', i)"),
     "", "3 9223372036854775807\n"},
    {"downto ending at the smallest integer stops",
     prog("var i, n, m: integer;", "m := -maxint - 1; n := 0; for i := m + 1 downto m do n := n + 1; writeln(n)"), "", "2\n"},
    {"empty for loop", prog("var i: integer;", "i := 42; for i := 2 to 1 do writeln('never'); for i := 1 downto 2 do writeln('never'); writeln('done')"),
     "", "done\n"},
    {"bounds are evaluated once", prog("var i, n: integer;", "n := 3; for i := 1 to n do n := n + 1; writeln(n)"), "", "6\n"},
    {"the body cannot change the number of turns",
     "program t;\nvar i, k: integer;\nprocedure bump;\nbegin i := 100 end;\n"
     "begin\n  k := 0;\n  for i := 1 to 3 do begin bump; k := k + 1 end;\n  writeln(k)\nend.\n",
     "", "3\n"},
    {"boolean control variable", prog("var b: boolean;", "for b := false to true do write(b, ' '); writeln"), "", "FALSE TRUE \n"},
    {"while and repeat", prog("var i: integer;", "i := 0; while i < 5 do i := i + 2; write(i); repeat i := i - 1 until i <= 3; writeln(' ', i); "
                                                 "repeat writeln('once') until true"),
     "", "6 3\nonce\n"},
    {"nested loops and if else", prog("var i, j: integer;",
                                      "for i := 1 to 3 do begin for j := 1 to 3 do if i = j then write('x') else if i < j then write('<') "
                                      "else write('>'); writeln end"),
     "", "x<<\n>x<\n>>x\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, Case)
{
  const Case cases[] = {
    {"labels, lists and ranges",
     prog("var i: integer;", "for i := 0 to 7 do case i of 0: write('z'); 1, 3: write('o'); 4..6: write('r'); else write('-') end; writeln"),
     "", "zo-orrr-\n"},
    {"char selector and otherwise",
     prog("var c: char;", "for c := 'a' to 'e' do case c of 'a', 'e': write('V') otherwise write('c') end; writeln"), "", "VcccV\n"},
    {"negative labels and constants", "program t;\nconst k = -2;\nvar i: integer;\nbegin\nfor i := -3 to -1 do case i of k: write('k'); -3, -1: write('n') end;\nwriteln\nend.\n",
     "", "nkn\n"},
    {"boolean selector", prog("", "case 1 < 2 of true: writeln('yes'); false: writeln('no') end"), "", "yes\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, WriteWithFieldWidths)
{
  const Case cases[] = {
    {"integers", prog("", "writeln(42:5, '|', -42:5, '|', 12345:2, '|', 7:0, '|', 7:-3)"), "", "   42|  -42|12345|7|7\n"},
    {"fixed reals", prog("", "writeln(3.14159:8:2, '|', -3.14159:0:3, '|', 2.0:6:0, '|', 0.005:0:2, '|', 1e10:0:1)"), "",
     "    3.14|-3.142|     2|0.01|10000000000.0\n"},
    {"reals without decimals", prog("var r: real;", "r := 1/3; writeln(r, '|', -r, '|', r:12, '|', r:1, '|', 0.0, '|', 123456.789:10)"),
     "", " 3.3333333333E-01|-3.3333333333E-01| 3.33333E-01| 3.3E-01| 0.0000000000E+00| 1.235E+05\n"},
    {"many digits are capped", prog("", "writeln(2.5:30)"), "", "        2.5000000000000000E+00\n"},
    {"integers written as reals", prog("", "writeln(5:6:2)"), "", "  5.00\n"},
    {"characters, strings, booleans", prog("var s: string;", "s := 'abc'; writeln('x':3, '|', s:5, '|', s:1, '|', true:6, '|', false:2, '|', s)"),
     "", "  x|  abc|abc|  TRUE|FALSE|abc\n"},
    {"negative decimals", prog("var d: integer;", "d := -1;\nwriteln(1.5:5:d)"), "", "", 1,
     "t.p:5: run-time error: -1 decimals: the number of decimals cannot be negative\n"},
    {"most decimals", prog("", "write(0.5:0:1000)"), "", "0.5" + std::string(999, '0')},
    {"too many decimals", prog("var d: integer;", "d := 1001;\nwriteln(0.5:0:d)"), "", "", 1,
     "t.p:5: run-time error: 1001 decimals: at most 1000 can be written\n"},
    {"writeln alone", prog("", "write('a'); writeln; writeln; write('b')"), "", "a\n\nb"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, Strings)
{
  const Case cases[] = {
    {"concatenation, length, comparison",
     prog("var s, t: string;", "s := 'ab'; t := s + 'c' + s; writeln(t, ' ', length(t), ' ', length(''), ' ', "
                               "s < t, ' ', 'b' > 'abc', ' ', 'ab' = s, ' ', '' < 'a', ' ', s <> 'ab')"),
     "", "abcab 5 0 TRUE TRUE TRUE TRUE FALSE\n"},
    {"characters of a string", prog("var s: string; c: char;", "s := 'hello'; s[1] := 'j'; c := s[5]; writeln(s, c, s[2])"), "",
     "jellooe\n"},
    {"char and string mix", prog("var s: string; c: char;", "c := 'x'; s := c; s := s + c; s := c + s; writeln(s, length(s), c + c)"),
     "", "xxx3xx\n"},
    {"copy and pos", prog("var s: string;", "s := 'stand-in'; writeln(copy(s, 1, 5), '|', copy(s, 7, 100), '|', copy(s, 20, 2), '|', "
                                            "copy(s, 3, 0), '|', pos('in', s), pos('x', s), pos('', s))"),
     "", "stand|in|||700\n"},
    {"texts C would take apart", prog("", "writeln('quote\" back\\ percent%d trigraph?\?= comment*/ ''')"), "",
     "quote\" back\\ percent%d trigraph?\?= comment*/ '\n"},
    {"every byte survives", prog("var s: string; i: integer;", "s := ''; for i := 1 to 255 do s := s + chr(i); "
                                                               "for i := 1 to 255 do if ord(s[i]) <> i then writeln('bad ', i); writeln(length(s))"),
     "", "255\n"},
    {"longest string", prog("var s: string; i: integer;", "s := ''; for i := 1 to 255 do s := s + 'x';\ns := s + 'y'"), "", "", 1,
     "t.p:5: run-time error: string longer than 255 characters\n"},
    {"index past the end", prog("var s: string; c: char;", "s := 'ab';\nc := s[3]"), "", "", 1,
     "t.p:5: run-time error: string index 3 out of range 1..2\n"},
    {"index zero in an assignment", prog("var s: string;", "s := 'ab';\ns[0] := 'x'"), "", "", 1,
     "t.p:5: run-time error: string index 0 out of range 1..2\n"},
    {"copy from index zero", prog("var s: string;", "s := copy('ab', 0, 1)"), "", "", 1,
     "t.p:4: run-time error: copy from index 0: the first character is 1\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, RoutinesAndParameters)
{
  const Case cases[] = {
    {"var parameters", "program t;\nvar a, b: integer; s: string;\n"
                       "procedure swap(var x, y: integer); var t: integer; begin t := x; x := y; y := t end;\n"
                       "procedure twice(var x, y: integer); begin swap(x, y); swap(x, y); swap(x, y) end;\n"
                       "procedure app(var s: string; c: char); begin s := s + c; s[1] := 'X' end;\n"
                       "begin a := 1; b := 2; twice(a, b); s := 'ab'; app(s, 'c'); writeln(a, b, ' ', s) end.\n",
     "", "21 Xbc\n"},
    {"value parameters are copies", "program t;\nvar s: string; i: integer;\n"
                                    "procedure p(s: string; i: integer); begin s := 'changed'; i := 9 end;\n"
                                    "begin s := 'kept'; i := 1; p(s, i); writeln(s, i) end.\n",
     "", "kept1\n"},
    {"recursion", "program t;\nfunction fact(n: integer): integer; begin if n <= 1 then fact := 1 else fact := n * fact(n - 1) end;\n"
                  "function fib(n: integer): integer; begin if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2) end;\n"
                  "function ack(m, n: integer): integer;\nbegin\n  if m = 0 then ack := n + 1\n"
                  "  else if n = 0 then ack := ack(m - 1, 1)\n  else ack := ack(m - 1, ack(m, n - 1))\nend;\n"
                  "begin writeln(fact(20), ' ', fib(20), ' ', ack(2, 3)) end.\n",
     "", "2432902008176640000 6765 9\n"},
    {"mutual recursion through forward", "program t;\nfunction iseven(n: integer): boolean; forward;\n"
                                         "function isodd(n: integer): boolean; begin if n = 0 then isodd := false else isodd := iseven(n - 1) end;\n"
                                         "function iseven; begin if n = 0 then iseven := true else iseven := isodd(n - 1) end;\n"
                                         "begin writeln(iseven(10), isodd(7), iseven(3)) end.\n",
     "", "TRUETRUEFALSE\n"},
    {"functions of every type", "program t;\nfunction r(x: real): real; begin r := x / 2 end;\n"
                                "function s(a: string): string; begin s := a + a end;\n"
                                "function c(i: integer): char; begin c := chr(i) end;\n"
                                "function b: boolean; begin b := true end;\n"
                                "begin writeln(r(3):0:1, s('ab'), c(65), b) end.\n",
     "", "1.5ababATRUE\n"},
    {"variables start at zero", "program t;\nvar g: integer; gs: string; gr: real; gb: boolean;\n"
                                "procedure p; var l: integer; ls: string; begin writeln(l, '[', ls, ']'); l := 5; ls := 'x' end;\n"
                                "begin writeln(g, '[', gs, ']', gr:0:1, gb); p; p end.\n",
     "", "0[]0.0FALSE\n0[]\n0[]\n"},
    {"names that C or its library uses", "program t;\nvar main, printf, exit, int, errno, stdout: integer;\n"
                                         "procedure free(var malloc: integer); begin malloc := 1 end;\n"
                                         "function strlen(register: string): integer; begin strlen := 7 end;\n"
                                         "begin main := 1; printf := 2; int := 3; free(exit); errno := strlen('x'); stdout := 4;\n"
                                         "writeln(main, printf, exit, int, errno, stdout) end.\n",
     "", "121374\n"},
    {"a local hides a global of the same name", "program t;\nvar x: integer;\nprocedure p; var x: integer; begin x := 2 end;\n"
                                                "begin x := 1; p; writeln(x) end.\n",
     "", "1\n"},
    {"a parameterless function called in an expression", "program t;\nvar n: integer;\n"
                                                         "function next: integer; begin n := n + 1; next := n end;\n"
                                                         "begin n := 0; writeln(next + next * 10) end.\n",
     "", "21\n"},
    {"operands and arguments are evaluated from left to right",
     "program t;\nvar n: integer; s: string;\n"
     "function next: integer; begin n := n + 1; next := n end;\n"
     "function tag: char; begin n := n + 1; tag := chr(ord('a') + n) end;\n"
     "function pair(a, b: integer): integer; begin pair := a * 10 + b end;\n"
     "begin n := 0; write(next - next, ' ', pair(next, next), ' ', n < next, ' ', n, ' ');\n"
     "s := 'xyz'; s[next - 5] := tag; writeln(s, ' ', tag + tag, ' ', copy('abcdefghijklmnop', next, next - 8))\nend.\n",
     "", "-1 34 TRUE 5 hyz ij jkl\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, Reading)
{
  const Case cases[] = {
    {"numbers, characters and strings", prog("var i, j: integer; r: real; c: char; s: string;", "read(i, j); readln(r); read(c); readln(s); "
                                                                                               "writeln(i + j, ' ', r:0:2, ' [', c, '] [', s, ']')"),
     " 12\n-5  2.5e1 rest\nxline two\n", "7 25.00 [x] [line two]\n"},
    {"eof and eoln", prog("var c: char; n, lines: integer;", "n := 0; lines := 0; while not eof do begin if eoln then lines := lines + 1; "
                                                             "read(c); n := n + 1 end; writeln(n, ' ', lines)"),
     "ab\ncd\n", "6 2\n"},
    {"a line end reads as a blank", prog("var a, b: char;", "read(a, b); writeln('[', a, b, ']')"), "x\n", "[x ]\n"},
    {"sum until the end", prog("var x, sum: integer;", "sum := 0; while not eof do begin readln(x); sum := sum + x end; writeln(sum)"),
     "1\n2\n3\n", "6\n"},
    {"largest and smallest integers", prog("var i, j: integer;", "read(i, j); writeln(i, ' ', j)"),
     "9223372036854775807 -9223372036854775808", "9223372036854775807 -9223372036854775808\n"},
    {"integer out of range", prog("var i: integer;", "read(i)"), "9223372036854775808", "", 1,
     "t.p:4: run-time error: integer on the input out of range\n"},
    {"not a number", prog("var i: integer;", "read(i)"), "abc", "", 1, "t.p:4: run-time error: integer expected on the input\n"},
    {"not a real", prog("var r: real;", "read(r)"), ".5", "", 1, "t.p:4: run-time error: real number expected on the input\n"},
    {"real out of range", prog("var r: real;", "read(r)"), "1e999", "", 1, "t.p:4: run-time error: real number on the input out of range\n"},
    {"past the end", prog("var i: integer;", "read(i)"), "  \n", "", 1, "t.p:4: run-time error: read past the end of the input\n"},
  };
  for (const Case& c : cases)
    check(c);
}

TEST(CgenTest, HeaderOfAModuleDeclaresItsRoutines)
{
  intfreset();
  Unit u;
  Diag d;
  ASSERT_TRUE(parseunit("module mm; procedure p(var a: integer; b: real); begin end;\n"
                        "function f(s: string): char; begin f := 'x' end; end.", "mm", u, d));
  EXPECT_EQ(hfile(u),
            "/* Declarations of module mm, written by the PASCAL-QRV stand-in translator. */\n"
            "#ifndef PQRV_MODULE_MM_H\n#define PQRV_MODULE_MM_H\n\n#include \"pqrvrts.h\"\n\n"
            "void m2_mm_1_p_Ir_p(pqrv_int *u_a, double u_b);\n"
            "pqrv_char m2_mm_1_f_s_c(pqrv_str u_s);\n"
            "\n#endif\n");
}

}  // namespace

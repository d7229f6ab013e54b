// C generator, the run-time checks and what the program proves of its
// values: a check the statements before it make needless is not written,
// and the program still computes what it should at the ends of the
// integers; a check they do not make needless stays, and its error comes.
#include "translfixture.h"

#include <string>
#include <vector>

namespace {

// A plain search for a substring: it knows nothing of C, so a name found in a comment or inside a
// longer name would count as well. That is why the function names looked for are written with
// their opening bracket, as in "pq_add(".
bool has(const std::string& text, const std::string& part)
{
  return text.find(part) != std::string::npos;
}

// A program whose checks the analysis leaves out: none of absent is in the
// C, and the program writes out.
struct Proved {
  // Printed with every failed expectation, as the entries share one loop and the name is what
  // tells them apart.
  const char* name;
  // A whole program with its own line breaks. It calls the routine under test with values at the
  // edges of what the proof covers, so that a check wrongly left out has a chance to show in the
  // results too.
  const char* src;
  // Parts of text looked for in the whole of the C, so one call left anywhere in the program fails
  // the entry, even outside the routine the name describes. "pq_rs" stands without a bracket on
  // purpose: it matches every name that starts so. The names that start with PQ_E are errors, for
  // checks that are not written as a call with a name of its own.
  std::vector<const char*> absent;
  // All of the standard output, compared character for character, field widths and the last
  // newline included.
  const char* out;
};

// Each entry takes one way of knowing a range and goes to its limits. In the first, a[i] has
// passed its check, so i is at most 10 and i + 1 at most 11, which cannot overflow; p(4) stops at
// i = 4 and writes 4 3. In the entry with sqr, the largest x let through is 3037000498, whose
// square plus itself is 9223372027889248502, still below maxint, 9223372036854775807. With mod 26
// the character is at most 97 + 25 = 122, and as mod is never negative the least integer gives 18,
// the letter s.
const Proved proved[] = {
    {"a variable that passed an index check, stepped in a loop's condition and body",
     "program t(output);\nprocedure p(x: integer);\nvar a: array [1..10] of integer; i, k: integer;\nbegin\n"
     "  for k := 1 to 10 do a[k] := k;\n  i := 1;\n  while a[i] < x do i := i + 1;\n"
     "  a[i] := 0; k := i - 1;\n  writeln(i:1, ' ', k:1)\nend;\nbegin\n  p(4); p(10)\nend.\n",
     {"pq_add(", "pq_sub("},
     "4 3\n10 9\n"},
    {"n - 1 where n < 2 does not hold",
     "program t(output);\nfunction f(n: integer): integer;\n"
     "begin if n < 2 then f := n else f := n - 1 end;\n"
     "begin writeln(f(maxint):1, ' ', f(2):1, ' ', f(-maxint - 1):1) end.\n",
     {"pq_sub("},
     "9223372036854775806 1 -9223372036854775808\n"},
    {"n + 1 where n < maxint holds",
     "program t(output);\nfunction f(n: integer): integer;\n"
     "begin if n < maxint then f := n + 1 else f := n end;\n"
     "begin writeln(f(maxint - 1):1, ' ', f(maxint):1, ' ', f(-maxint - 1):1) end.\n",
     {"pq_add("},
     "9223372036854775807 9223372036854775807 -9223372036854775807\n"},
    {"the control variable of a for statement as an index, and its square",
     "program t(output);\nprocedure p;\nvar a: array [1..10] of integer; i, s: integer;\n"
     "begin s := 0; for i := 1 to 10 do a[i] := i * i; for i := 10 downto 1 do s := s + a[i]; writeln(s:1) end;\n"
     "begin p end.\n",
     {"pq_ix(", "pq_mul("},
     "385\n"},
    {"bounds that a condition proves",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [1..10] of integer;\n"
     "begin if (i >= 1) and (i <= 10) then begin a[i] := i; writeln(a[i]:1) end else writeln('no') end;\n"
     "begin p(1); p(10); p(0); p(11); p(-maxint - 1); p(maxint) end.\n",
     {"pq_ix("},
     "1\n10\nno\nno\nno\nno\n"},
    {"a variable assigned in sequence",
     "program t(output);\nprocedure p;\nvar a: array [1..10] of integer; i: integer;\n"
     "begin i := 3; a[i] := 1; i := i + 4; a[i] := 2; writeln(a[3]:1, a[7]:1) end;\n"
     "begin p end.\n",
     {"pq_ix(", "pq_add("},
     "12\n"},
    {"mod by a constant, and the character it makes",
     "program t(output);\nprocedure p(x: integer);\n"
     "begin writeln(chr(ord('a') + x mod 26), x mod 4:2, x div 2:21) end;\n"
     "begin p(maxint); p(-maxint - 1); p(0) end.\n",
     {"pq_chr(", "pq_add(", "pq_mod(", "pq_div("},
     "h 3  4611686018427387903\ns 0 -4611686018427387904\na 0                    0\n"},
    {"a case statement whose labels name every value of its selector",
     "program t(output);\nprocedure p(x: integer);\n"
     "begin case x mod 4 of 0: write('a'); 1: write('b'); 2: write('c'); 3: write('d') end end;\n"
     "begin p(0); p(5); p(maxint); p(-maxint - 1); p(-2); writeln end.\n",
     {"PQ_ECASE"},
     "abdac\n"},
    {"succ, sqr and abs of values a condition bounds",
     "program t(output);\nprocedure p(x: integer);\n"
     "begin if (x > -3037000499) and (x < 3037000499) then writeln(sqr(x) + abs(x):1, ' ', succ(x):1) end;\n"
     "begin p(3037000498); p(-3037000498); p(0); p(maxint) end.\n",
     {"pq_sqr(", "pq_abs(", "pq_add("},
     "9223372027889248502 3037000499\n9223372027889248502 -3037000497\n0 1\n"},
    {"the variables of the main program that no routine uses",
     "program t(output);\nvar a: array [1..10] of integer; i, s: integer;\n"
     "begin s := 0; for i := 1 to 10 do a[i] := i; i := 4; a[i + 6] := 0; for i := 1 to 10 do s := s + a[i];\n"
     "writeln(s:1) end.\n",
     {"pq_ix("},
     "45\n"},
    {"succ of a value of an enumeration below its last",
     "program t(output);\ntype colour = (red, green, blue);\nprocedure p;\nvar k: colour;\n"
     "begin k := red; while k < blue do begin k := succ(k); write(ord(k):1) end; writeln end;\nbegin p end.\n",
     {"pq_rng("},
     "12\n"},
    {"a function result that every way assigns",
     "program t(output);\nfunction f(n: integer): integer;\nbegin\n"
     "  if n < 0 then f := -1 else begin case n mod 2 of 0: f := 0; 1: f := 1 end end\nend;\n"
     "begin writeln(f(-3):1, ' ', f(4):1, ' ', f(7):1) end.\n",
     {"pq_rs", "PQ_ENORESULT"},
     "-1 0 1\n"},
    {"an arm of a case statement knows its labels",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [1..10] of integer;\n"
     "begin case i of 1, 2, 3, 4, 5: a[i + 5] := i; 6, 7, 8, 9, 10: a[i] := i end; writeln(i:1) end;\n"
     "begin p(1); p(5); p(10) end.\n",
     {"pq_ix(", "pq_add("},
     "1\n5\n10\n"},
};

// A program whose check must stay: it writes out, then fails with err.
struct Stays {
  const char* name;
  // The line breaks matter here, since err names a line: moving a statement to another line means
  // changing the number in err. Where the routine takes a parameter, a call that passes the check
  // often comes before the one that fails it.
  const char* src;
  // What was written before the error, which may end in the middle of a line, as in "36912". It
  // shows that the values before the failing one were let through, and that output still waiting
  // for its newline is not lost when the program ends.
  const char* out;
  // The whole of the standard error output, with the line of the source. For an index or an
  // overflow that is the line of the statement; for a stack that is exhausted it is the line of
  // the routine's heading, and for a function without a result the line of its end.
  const char* err;
  // Text for the program's standard input. Null, the default, means that the program reads
  // nothing, so entries without input can leave the field out.
  const char* input = nullptr;
};

const std::string rte = "run-time error: ";

// Each entry is a place where the analysis could claim too much. The bounds are chosen so that a
// range wrong by a little lets the error through: from i < j and j <= 12 follows i <= 11, not 10,
// and p(11, 12) tells the two apart. Others make sure that knowledge is dropped: after a call that
// may change the variable, at a label, or when a loop changes it, as where i goes 3, 6, 9, 12 and
// a[12] must fail. An operand of and that is not evaluated proves nothing either: with i = maxint,
// a[i] is never reached, so i + 1 still needs its check.
const Stays stays[] = {
    {"n - 1 in the way that allows the least integer",
     "program t(output);\nfunction f(n: integer): integer;\nbegin\n  if n < 2 then f := n - 1\n  else f := n - 1\nend;\n"
     "begin\n  writeln(f(2):1);\n  writeln(f(-maxint - 1):1)\nend.\n",
     "1\n", "t.p:4: run-time error: integer overflow\n"},
    {"n + 1 in the way that allows the greatest integer",
     "program t(output);\nfunction f(n: integer): integer;\nbegin\n  if n > 0 then f := n + 1\n  else f := -n\nend;\n"
     "begin\n  writeln(f(-5):1);\n  writeln(f(maxint):1)\nend.\n",
     "5\n", "t.p:4: run-time error: integer overflow\n"},
    {"a loop whose bound is a variable",
     "program t(output);\nprocedure p(n: integer);\nvar a: array [1..10] of integer; i: integer;\nbegin\n"
     "  for i := 1 to n do a[i] := i\nend;\nbegin\n  p(10); write('a');\n  p(11)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"i + 1 on the last pass of a loop to maxint",
     "program t(output);\nprocedure p;\nvar i, s: integer;\nbegin\n  for i := maxint - 2 to maxint do\n"
     "  begin s := i + 1; write('.') end\nend;\nbegin\n  p\nend.\n",
     "..", "t.p:6: run-time error: integer overflow\n"},
    {"i - 1 on the last pass of a loop down to the least integer",
     "program t(output);\nprocedure p;\nvar i, s: integer;\nbegin\n  for i := -maxint downto -maxint - 1 do\n"
     "  begin s := i - 1; write('.') end\nend;\nbegin\n  p\nend.\n",
     ".", "t.p:6: run-time error: integer overflow\n"},
    {"a variable the loop changes",
     "program t(output);\nprocedure p;\nvar a: array [1..10] of integer; i: integer;\nbegin\n  i := 0;\n"
     "  while i < 10 do begin i := i + 3; write(i:1); a[i] := i end\nend;\nbegin\n  p\nend.\n",
     "36912", "t.p:6: run-time error: index out of range\n"},
    {"a variable a repeat statement changes",
     "program t(output);\nprocedure p;\nvar a: array [1..10] of integer; i: integer;\nbegin\n  i := 0;\n"
     "  repeat i := i + 4 until i > 8;\n  a[i] := 1\nend;\nbegin\n  p\nend.\n",
     "", "t.p:7: run-time error: index out of range\n"},
    {"the values of either way",
     "program t(output);\nprocedure p(b: boolean);\nvar a: array [1..10] of integer; i: integer;\nbegin\n"
     "  if b then i := 5 else i := 20;\n  a[i] := 1\nend;\nbegin\n  p(true); write('a');\n  p(false)\nend.\n",
     "a", "t.p:6: run-time error: index out of range\n"},
    {"the least values of either way",
     "program t(output);\nprocedure p(b: boolean);\nvar a: array [1..10] of integer; i: integer;\nbegin\n"
     "  if b then i := 0 else i := 5;\n  a[i] := 1\nend;\nbegin\n  p(false); write('a');\n  p(true)\nend.\n",
     "a", "t.p:6: run-time error: index out of range\n"},
    {"a difference whose subtrahend is a variable",
     "program t(output);\nprocedure p(i, j: integer);\nvar a: array [1..10] of integer;\nbegin\n"
     "  if (i >= 1) and (i <= 10) and (j >= 1) and (j <= 5) then a[i - j + 1] := 0\nend;\n"
     "begin\n  p(10, 5); write('a');\n  p(2, 5)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"a sum whose second operand may be large",
     "program t(output);\nprocedure p(i, j: integer);\nbegin\n"
     "  if (i >= 0) and (i <= 10) and (j >= 0) then writeln(i + j:1)\nend;\n"
     "begin\n  p(1, 5);\n  p(1, maxint)\nend.\n",
     "6\n", "t.p:4: run-time error: integer overflow\n"},
    {"mod of a value that may be negative",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [0..3] of integer;\nbegin\n"
     "  if (i > -5) and (i < 4) then a[i mod 10] := 0\nend;\nbegin\n  p(3); write('a');\n  p(-1)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"abs of a value whose negative bound is the larger",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [0..5] of integer;\nbegin\n"
     "  if (i >= -10) and (i <= 5) then a[abs(i)] := 0\nend;\nbegin\n  p(5); write('a');\n  p(-7)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"below a variable whose upper bound is known",
     "program t(output);\nprocedure p(i, j: integer);\nvar a: array [1..10] of integer;\nbegin\n"
     "  if (i >= 1) and (j <= 12) then if i < j then a[i] := 0\nend;\n"
     "begin\n  p(10, 12); write('a');\n  p(11, 12)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"the way where i < 5 fails allows 5",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [6..10] of integer;\nbegin\n"
     "  if i <= 10 then if i < 5 then write('x') else a[i] := 0\nend;\nbegin\n  p(10); write('a');\n  p(5)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"a variable passed as a variable parameter",
     "program t(output);\nprocedure q(var x: integer); begin x := 20 end;\n"
     "procedure p;\nvar a: array [1..10] of integer; i: integer;\nbegin\n  i := 5; q(i);\n  a[i] := 1\nend;\n"
     "begin\n  p\nend.\n",
     "", "t.p:7: run-time error: index out of range\n"},
    {"a variable a nested routine changes",
     "program t(output);\nprocedure p;\nvar a: array [1..10] of integer; i: integer;\n"
     "  procedure inner; begin i := 20 end;\nbegin\n  i := 5; inner;\n  a[i] := 1\nend;\nbegin\n  p\nend.\n",
     "", "t.p:7: run-time error: index out of range\n"},
    {"a variable of the program a routine changes",
     "program t(output);\nvar a: array [1..10] of integer; i: integer;\nprocedure setit; begin i := 20 end;\n"
     "begin\n  i := 5; setit;\n  a[i] := 1\nend.\n",
     "", "t.p:6: run-time error: index out of range\n"},
    {"a variable of the program passed as a variable parameter",
     "program t(output);\nvar a: array [1..10] of integer; i: integer;\nprocedure q(var x: integer); begin x := 20 end;\n"
     "begin\n  i := 5; q(i);\n  a[i] := 1\nend.\n",
     "", "t.p:6: run-time error: index out of range\n"},
    {"a goto from a routine into the main program",
     "program t(output);\nlabel 9;\nvar a: array [1..10] of integer; i: integer;\n"
     "procedure out; begin goto 9 end;\nbegin\n  i := 1;\n9: i := i + 5;\n  if i > 10 then a[i] := 1;\n  out\nend.\n",
     "", "t.p:8: run-time error: index out of range\n"},
    {"a label that a goto leads back to",
     "program t(output);\nprocedure p;\nlabel 10;\nvar a: array [1..10] of integer; i: integer;\nbegin\n  i := 1;\n"
     "10: a[i] := 0;\n  i := i + 5;\n  if i < 20 then goto 10\nend;\nbegin\n  p\nend.\n",
     "", "t.p:7: run-time error: index out of range\n"},
    {"read into a variable",
     "program t(input, output);\nprocedure p;\nvar a: array [1..10] of integer; i: integer;\nbegin\n  i := 1;\n"
     "  read(i);\n  a[i] := 1\nend;\nbegin\n  p\nend.\n",
     "", "t.p:7: run-time error: index out of range\n", "20\n"},
    {"an arm of a case statement beyond the array",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [1..10] of integer;\nbegin\n"
     "  case i of 1, 2, 3, 4, 5: a[i + 5] := 0; 6, 7, 8, 9: a[i + 2] := 0 end\nend;\n"
     "begin\n  p(5); p(8); write('a');\n  p(9)\nend.\n",
     "a", "t.p:5: run-time error: index out of range\n"},
    {"the way where a conjunction fails knows neither side",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [1..10] of integer;\nbegin\n"
     "  if (i > 0) and (i < 10) then a[i] := 1\n  else a[i] := 2\nend;\nbegin\n  p(10); write('a');\n  p(0)\nend.\n",
     "a", "t.p:6: run-time error: index out of range\n"},
    {"succ of the last value of an enumeration",
     "program t(output);\ntype colour = (red, green, blue);\nprocedure p(k: colour);\nbegin\n"
     "  if k <= blue then k := succ(k);\n  writeln(ord(k):1)\nend;\nbegin\n  p(red);\n  p(blue)\nend.\n",
     "1\n", "t.p:5: run-time error: value out of range\n"},
    {"a function result that a goto leads past",
     "program t(output);\nfunction f(c: boolean): integer;\nlabel 5;\nvar x: integer;\nbegin\n  if c then goto 5;\n"
     "  f := 1;\n5: x := 2\nend;\nbegin\n  writeln(f(false):1);\n  writeln(f(true):1)\nend.\n",
     "1\n", "t.p:9: run-time error: function ended without a result\n"},
    {"a function result that a loop may not assign",
     "program t(output);\nfunction f(n: integer): integer;\nvar i: integer;\nbegin\n  for i := 1 to n do f := i\n"
     "end;\nbegin\n  writeln(f(3):1);\n  writeln(f(0):1)\nend.\n",
     "3\n", "t.p:6: run-time error: function ended without a result\n"},
    {"a recursion through a routine that calls one whose stack is bounded",
     "program t(output);\nfunction leaf(x: integer): integer;\nbegin leaf := x mod 7 end;\nprocedure r(n: integer);\n"
     "begin if leaf(n) >= 0 then r(n + 1) end;\nbegin\n  r(1)\nend.\n",
     "", "t.p:4: run-time error: stack exhausted (recursion too deep)\n"},
    {"an index in the operand of and that is left out",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [1..10] of integer;\nbegin\n"
     "  a[1] := 0;\n  if (i < 5) and (a[i] = 0) then write('a');\n  i := i + 1;\n  writeln(i:1)\nend;\n"
     "begin\n  p(1);\n  p(maxint)\nend.\n",
     "a2\n", "t.p:7: run-time error: integer overflow\n"},
    {"an index of a variable the statement changes after it",
     "program t(output);\nprocedure p(i: integer);\nvar a: array [1..10] of integer;\nbegin\n"
     "  a[1] := maxint;\n  i := a[i];\n  i := i + 1;\n  writeln(i:1)\nend;\nbegin\n  p(1)\nend.\n",
     "", "t.p:7: run-time error: integer overflow\n"},
    {"a value conformant array larger than the stack, in a routine that calls none",
     "program t(output);\nvar a: array [1..3000000] of integer;\nprocedure p(v: array [l..h: integer] of integer);\n"
     "var i, s: integer;\nbegin\n  s := 0; for i := l to h do s := s + v[i];\n  writeln(s:1)\nend;\n"
     "begin\n  a[1] := 1;\n  p(a)\nend.\n",
     "", "t.p:3: run-time error: stack exhausted (the locals of a routine are larger than the stack)\n"},
    {"mod by a divisor that may be zero",
     "program t(output);\nprocedure p(j: integer);\nbegin\n  if j >= 0 then writeln(7 mod j:1)\nend;\n"
     "begin\n  p(2);\n  p(0)\nend.\n",
     "1\n", "t.p:4: run-time error: mod with a divisor of zero or less\n"},
    {"div by a divisor that may be zero",
     "program t(output);\nprocedure p(j: integer);\nbegin\n  if j >= 0 then writeln(7 div j:1)\nend;\n"
     "begin\n  p(2);\n  p(0)\nend.\n",
     "3\n", "t.p:4: run-time error: division by zero\n"},
    {"the least integer div -1",
     "program t(output);\nprocedure p(x: integer);\nbegin\n  writeln(x div (-1):1)\nend;\n"
     "begin\n  p(5);\n  p(-maxint - 1)\nend.\n",
     "-5\n", "t.p:4: run-time error: integer overflow\n"},
    {"chr of a value a condition bounds above 255",
     "program t(output);\nprocedure p(i: integer);\nbegin\n  if i < 300 then writeln(chr(i))\nend;\n"
     "begin\n  p(97);\n  p(299)\nend.\n",
     "a\n", "t.p:4: run-time error: value out of range\n"},
    {"a case selector a label does not name",
     "program t(output);\nprocedure p(i: integer);\nbegin\n  case i mod 4 of 0, 1, 2: write('x') end\nend;\n"
     "begin\n  p(2);\n  p(3)\nend.\n",
     "x", "t.p:4: run-time error: case selector matches no label\n"},
};

// A real beyond the largest, or not a number, is found where its value is
// used, before anything can hide it: the real operations of each statement
// here overflow at a = b = 1e200, and the statement ends the program.
struct RealUse {
  const char* name;
  const char* statement;
};

// 1e200 * 1e200 would be 1e400, beyond the largest double of about 1.8e308, so it becomes an
// infinity. The uses are ones that could turn it into something harmless or different: 1 /
// infinity is 0, exp of minus infinity is 0, arctan gives a finite angle, a comparison leaves just
// true or false, and infinity minus infinity or times 0 is not a number. With the dividend over z
// the divisor is zero as well, yet the error expected is that of the product. In round, 1 / b is
// still in range at 1e-200 and only the outer quotient overflows.
const RealUse realuses[] = {
    {"the divisor of a quotient", "c := 1 / (a * b)"},
    {"the dividend of a quotient by zero", "c := (a * b) / z"},
    {"a difference of two infinities", "c := a * b - a * b"},
    {"a product with zero", "c := (a * b) * z"},
    {"a comparison", "if a * b > 0 then c := 1"},
    {"a comparison of the negated", "if -(a * b) < 0 then c := 1"},
    {"arctan", "c := arctan(a * b)"},
    {"exp of the negated", "c := exp(-(a * b))"},
    {"sqrt", "c := sqrt(a * b)"},
    {"trunc", "i := trunc(a * b)"},
    {"round of the quotient", "i := round(a / (1 / b))"},
    {"write", "writeln(a * b)"},
    {"a value parameter", "p(a * b)"},
    {"sqr", "c := sqr(a) - sqr(b)"},
    {"exp", "c := exp(a) * z"},
    {"abs", "c := abs(a * b) * z"},
};

// The statement is set into the same frame each time, so output, message and line are the same for
// all entries and need no fields in the table.
TEST(Gcheck, RealResultsAreCheckedWhereUsed)
{
  // One directory serves all entries. Each program is built there under the same name t, so it has
  // to be run before the next one is built.
  TempDir dir;
  for (const RealUse& u : realuses) {
    std::string src = "program t(output);\nvar a, b, c, z: real; i: integer;\n"
                      "procedure p(x: real); begin writeln(x) end;\nbegin\n  a := 1.0e200; b := 1.0e200; z := 0;\n"
                      "  writeln('before');\n  " +
                      std::string(u.statement) + ";\n  writeln('not stopped')\nend.\n";
    std::string diag;
    // A failed build leaves the test at once, as there would be no new program to run; the
    // expectations on the results below let the remaining entries go on.
    ASSERT_TRUE(buildprogram(tr(src), dir.path(), "t", diag)) << u.name << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    RunResult r = runprog(run);
    // The text "not stopped" would follow here if the statement had let the value pass.
    EXPECT_EQ(r.out, "before\n") << u.name;
    EXPECT_EQ(r.err, "t.p:7: run-time error: real result out of range\n") << u.name;
    EXPECT_EQ(r.status, 1) << u.name;
  }
}

// The real operations of a statement are checked once, where the value
// is used, not after each of them.
TEST(Gcheck, RealResultsCheckedOncePerUse)
{
  // The loop has ten real operations: three in the condition, four in the assignment to t and
  // three in the one to zi. The new zr waits in t because zi is still computed from the old one.
  // The bound on k ends the loop after three passes.
  std::string src = "program t(output);\nvar zr, zi, cr, ci, t: real; k: integer;\nbegin\n"
                    "  zr := 0.5; zi := 0.25; cr := -0.75; ci := 0.125; k := 0;\n"
                    "  while (k < 3) and (zr * zr + zi * zi < 4) do\n"
                    "  begin t := zr * zr - zi * zi + cr; zi := 2 * zr * zi + ci; zr := t; k := k + 1 end;\n"
                    "  writeln(zr:9:6, zi:9:6)\nend.\n";
  Translation t = tr(src);
  ASSERT_TRUE(t.diag.ok()) << t.listing;
  std::size_t n = 0;
  // Counts the calls in the text of the C, not how often they run. Each search starts one
  // character after the last match, so that the same call is not found again.
  for (std::size_t at = t.cfile.find("pq_rres("); at != std::string::npos; at = t.cfile.find("pq_rres(", at + 1))
    ++n;
  // One check each for the comparison with 4, the assignment to t and the assignment to zi. The
  // assignment zr := t and the writeln only pass on values already checked, and the constants need
  // none. A check after every operation would give ten.
  EXPECT_EQ(n, 3u) << t.cfile;
  TempDir dir;
  std::string diag;
  ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << diag;
  RunSpec run;
  run.argv = {dir / "t"};
  RunResult r = runprog(run);
  // The passes give zr = -0.5625, -0.57421875, -0.508408 and zi = 0.375, -0.296875, 0.465942, so
  // fewer checks have not changed the arithmetic. The space between the numbers comes from the
  // field width: 0.465942 has eight characters in a field of nine.
  EXPECT_EQ(r.out, "-0.508408 0.465942\n");
  EXPECT_EQ(r.status, 0);
}

// Both halves are needed: the search shows that the checks are gone, and the run shows that the C
// without them still gives the right values.
TEST(Gcheck, ProvedChecksAreLeftOut)
{
  TempDir dir;
  for (const Proved& p : proved) {
    // The translation is kept in a variable because it is used twice, once to search its C and
    // once to build the program from the same text.
    Translation t = tr(p.src);
    ASSERT_TRUE(t.diag.ok()) << p.name << "\n" << t.listing;
    // A name that is found fails the test but does not end it, so the other names are still looked
    // for and the program is still run.
    for (const char* a : p.absent)
      EXPECT_FALSE(has(t.cfile, a)) << p.name << ": " << a << "\n" << t.cfile;
    std::string diag;
    ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << p.name << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, p.out) << p.name;
    EXPECT_EQ(r.err, "") << p.name;
    EXPECT_EQ(r.status, 0) << p.name;
  }
}

// Does not look at the C, so how a check is written is free to change; what counts is that the
// error comes, with its message and line, after exactly the output expected. If the analysis
// dropped a check it needed, the message would be missing or come from somewhere else.
TEST(Gcheck, UnprovedChecksStay)
{
  TempDir dir;
  for (const Stays& s : stays) {
    std::string diag;
    ASSERT_TRUE(buildprogram(tr(s.src), dir.path(), "t", diag)) << s.name << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    // The one entry with input gives 20 to a variable that held 1, so that a[i] fails if read is
    // taken to change it. For the others run.input keeps its default, as there is no text to
    // assign.
    if (s.input != nullptr)
      run.input = s.input;
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, s.out) << s.name;
    EXPECT_EQ(r.err, s.err) << s.name;
    // A run-time error ends the program with status 1, which also tells it from a program killed
    // by a signal, for instance when the stack really overflows.
    EXPECT_EQ(r.status, 1) << s.name;
  }
}

}  // namespace

// Checker: the rules of the language through whole translations. Tables of
// small programs, grouped by rule, each with its first error (line, column
// and the translator's message); one fault gives one message. Then the
// recovery after errors, warnings, the standard mode and the extensions,
// and the limits.
#include "translfixture.h"

#include <string>
#include <vector>

namespace {

// One row of the tables that check() runs: a whole Pascal program holding a single fault, with the
// one message the fault must give. The program goes through the full translation, so a fault has
// to get past the lexer and the parser unharmed if a rule of the checker is meant to catch it.
// Apart from that fault the program must be right, because check() also requires that exactly one
// error be counted and that no C come out.
struct Rule {
  // Printed only when an expectation fails. It is the one thing that tells which row of a table
  // broke, so it should be distinct within its table.
  const char* name;
  // Each source line is a string literal of its own that ends in \n, so the line number in the
  // expected message can be found by counting literals. A literal put in front of the fault shifts
  // the expected line.
  const char* src;
  // Compared for equality with the whole text, so a change to the wording of a message, or to the
  // place it is reported at, has to be made here as well. Lines and columns both count from 1.
  const char* first;  // "line:column: message"
};

// The interface files that the programs of the module rules import.
const Intfs modules = {
  {"a", "module a;\nimport b;\nprocedure pa;\nend.\n"},
  {"b", "module b;\nimport a;\nprocedure pb;\nend.\n"},
  {"broken", "module broken;\nprocedure p(x: );\nend.\n"},
  {"stranger", "module other;\nend.\n"},
  {"m1", "module m1;\nprocedure same;\nend.\n"},
  {"m2", "module m2;\nprocedure same;\nend.\n"},
  {"t", "module t;\nprocedure x;\nend.\n"},
  {"x1", "module x1;\nimport nothere;\nprocedure q;\nend.\n"},
  {"ca", "module ca;\nprocedure p {=same};\nend.\n"},
  {"cb", "module cb;\nprocedure q {=same};\nend.\n"},
  {"y1", "module y1;\nconst limit = 10;\nvar count {=y1_count}: integer;\n"
         "function f {=y1_f}(a: integer): integer;\nend.\n"},
};

const Rule declarations[] = {
    {"a directive other than forward",
     "program p(output);\n"
     "procedure q; external;\n"
     "begin q end.\n",
     "2:14: 'forward' is the only directive, not 'external'"},
    {"a function's block given by another directive after forward",
     "program p(output);\n"
     "function f(n: integer): integer; forward;\n"
     "function f; extern;\n"
     "begin writeln(f(1)) end.\n",
     "3:13: 'forward' is the only directive, not 'extern'"},
    {"a variable declared twice",
     "program p(output);\n"
     "var a: integer; a: real;\n"
     "begin end.\n",
     "2:17: 'a' is declared twice in this block (first at line 2)"},
    {"a constant and a variable of one name",
     "program p(output);\n"
     "const a = 1;\n"
     "var a: integer;\n"
     "begin end.\n",
     "3:5: 'a' is declared twice in this block (first at line 2)"},
    {"a parameter declared twice",
     "program p(output);\n"
     "procedure q(a: integer; a: real);\n"
     "begin end;\n"
     "begin q(1, 2) end.\n",
     "2:25: parameter 'a' is declared twice"},
    {"a local of a parameter's name",
     "program p(output);\n"
     "procedure q(a: integer);\n"
     "var a: real;\n"
     "begin a := 1 end;\n"
     "begin q(1) end.\n",
     "3:5: 'a' is declared twice in this block (first at line 2)"},
    {"an enumeration constant twice",
     "program p(output);\n"
     "type e = (a, b, a);\n"
     "begin end.\n",
     "2:17: 'a' is declared twice in this block (first at line 2)"},
    {"an enumeration constant of a variable's name",
     "program p(output);\n"
     "type e = (a, b);\n"
     "var a: e;\n"
     "begin end.\n",
     "3:5: 'a' is declared twice in this block (first at line 2)"},
    {"a type misspelt",
     "program p(output);\n"
     "var a: intger;\n"
     "begin end.\n",
     "2:8: 'intger' is not declared"},
    {"a variable as a type",
     "program p(output);\n"
     "var x: integer;\n"
     "    a: x;\n"
     "begin end.\n",
     "3:8: 'x' is not a type"},
    {"a variable in a constant",
     "program p(output);\n"
     "var x: integer;\n"
     "procedure q;\n"
     "const c = x;\n"
     "begin end;\n"
     "begin q end.\n",
     "4:11: 'x' is not a constant"},
    {"a name used before it is declared in the block",
     "program p(output);\n"
     "const n = 10;\n"
     "procedure q;\n"
     "const m = n;\n"
     "      n = 5;\n"
     "begin end;\n"
     "begin q end.\n",
     "5:7: 'n' is declared after its use at line 4 in the same block, where it meant another declaration"},
    {"a routine's name used in a nested routine before the block declares it",
     "program p(output);\n"
     "procedure a; begin end;\n"
     "procedure q;\n"
     "  procedure b; begin a end;\n"
     "  procedure a; begin end;\n"
     "begin b; a end;\n"
     "begin q end.\n",
     "5:13: 'a' is declared after its use at line 4 in the same block, where it meant another declaration"},
    {"a constant used two blocks down before the block declares it",
     "program p(output);\n"
     "const n = 1;\n"
     "procedure q;\n"
     "  procedure r;\n"
     "    procedure s; begin writeln(n) end;\n"
     "  begin s end;\n"
     "  procedure n; begin end;\n"
     "begin r; n end;\n"
     "begin q end.\n",
     "7:13: 'n' is declared after its use at line 5 in the same block, where it meant another declaration"},
    {"a forward routine without its block",
     "program p(output);\n"
     "procedure q; forward;\n"
     "begin q end.\n",
     "2:11: the block of 'q', declared forward, is missing"},
    {"forward twice",
     "program p(output);\n"
     "procedure q; forward;\n"
     "procedure q; forward;\n"
     "procedure q; begin end;\n"
     "begin q end.\n",
     "3:11: 'q' is declared twice in this block (first at line 2)"},
    {"a forward routine's parameters repeated otherwise",
     "program p(output);\n"
     "procedure q(a: integer); forward;\n"
     "procedure q(a: real); begin end;\n"
     "begin q(1) end.\n",
     "3:11: the parameters of 'q' differ from its forward declaration"},
    {"a function without its result type",
     "program p(output);\n"
     "function f;\n"
     "begin f := 1 end;\n"
     "begin end.\n",
     "2:10: the result type of function 'f' is missing"},
    {"a function's result never assigned",
     "program p(output);\n"
     "function f: integer;\n"
     "begin end;\n"
     "begin writeln(f) end.\n",
     "2:10: the result of function 'f' is never assigned"},
    {"a function result of a structured type",
     "program p(output);\n"
     "type vec = array [1..2] of integer;\n"
     "function f: vec;\n"
     "begin f := 1 end;\n"
     "begin end.\n",
     "3:13: the result of a function is of a simple type or a pointer type, not vec"},
    {"a program parameter not declared",
     "program p(output, f);\n"
     "begin end.\n",
     "1:19: program parameter 'f' is not declared as a variable of the program"},
    {"a program parameter named twice",
     "program p(output, f, f);\n"
     "var f: text;\n"
     "begin end.\n",
     "1:22: program parameter 'f' is named twice"},
    {"a constant as a program parameter",
     "program p(output, c);\n"
     "const c = 1;\n"
     "begin end.\n",
     "1:19: program parameter 'c' is not declared as a variable of the program"},
    {"a label declared twice",
     "program p(output);\n"
     "label 1, 1;\n"
     "begin goto 1; 1: end.\n",
     "2:10: label 1 is declared twice"},
    {"a module in a file of another name",
     "module other;\n"
     "end.\n",
     "1:8: module 'other' must lie in a file of its name: other (this file is t)"},
    {"a module with a statement part",
     "module t;\n"
     "begin end.\n",
     "2:1: a module has no statement part"},
    {"a function result of a structured type, never assigned",
     "program p(output);\n"
     "type vec = array [1..2] of integer;\n"
     "function f: vec;\n"
     "begin end;\n"
     "begin end.\n",
     "3:13: the result of a function is of a simple type or a pointer type, not vec"},
};

// The size limits are probed with numbers that just cross them. An integer takes 8 bytes, so array
// [0..536870912] of 0..255, unpacked, takes 536870913 * 8 = 4294967304 bytes, 8 more than 4 GiB.
// In the row with seventy variables each one takes 16,000,000 bytes: 67 of them make
// 1,072,000,000, still below the 1,073,741,824 of 1 GiB, and the 68th crosses it. The names are
// five columns apart and start at column 5, so a68 stands at column 5 * 68 = 340, where the
// message is expected.
const Rule types[] = {
    {"a subrange upside down",
     "program p(output);\n"
     "type r = 10..1;\n"
     "begin end.\n",
     "2:10: the lower bound of a subrange is greater than its upper bound"},
    {"a subrange of two types",
     "program p(output);\n"
     "type r = 1..'z';\n"
     "begin end.\n",
     "2:10: the bounds of a subrange have types that do not match: integer and char"},
    {"a subrange of strings",
     "program p(output);\n"
     "const a = 'ab'; b = 'cd';\n"
     "type r = a..b;\n"
     "begin end.\n",
     "3:10: the bounds of a subrange are constants of an ordinal type"},
    {"a set of integer",
     "program p(output);\n"
     "var s: set of integer;\n"
     "begin end.\n",
     "2:15: the base type of a set is limited to the values 0..4095, not -9223372036854775808..9223372036854775807"},
    {"a set beyond 4095",
     "program p(output);\n"
     "var s: set of 0..4096;\n"
     "begin end.\n",
     "2:15: the base type of a set is limited to the values 0..4095, not 0..4096"},
    {"a set with negative members",
     "program p(output);\n"
     "var s: set of -1..10;\n"
     "begin end.\n",
     "2:15: the base type of a set is limited to the values 0..4095, not -1..10"},
    {"a set of reals",
     "program p(output);\n"
     "var s: set of real;\n"
     "begin end.\n",
     "2:15: ordinal type expected, not real"},
    {"an array with a real index",
     "program p(output);\n"
     "var a: array [real] of integer;\n"
     "begin end.\n",
     "2:15: ordinal type expected, not real"},
    {"an array indexed by integer",
     "program p(output);\n"
     "var a: array [integer] of integer;\n"
     "begin end.\n",
     "2:8: array too large: integer has too many values for an index"},
    {"a variable too large",
     "program p(output);\n"
     "var a: array [1..100000, 1..100000] of integer;\n"
     "begin end.\n",
     "2:8: variable too large: its type takes more than 4 GiB (make it with new)"},
    {"an unpacked array of bytes too large: each takes an integer",
     "program p(output);\n"
     "var a: array [0..536870912] of 0..255;\n"
     "begin end.\n",
     "2:8: variable too large: its type takes more than 4 GiB (make it with new)"},
    {"variables in the static data too large together",
     "program p(output);\n"
     "type t = array [1..2000000] of integer;\n"
     "var a01, a02, a03, a04, a05, a06, a07, a08, a09, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69, a70: t;\n"
     "begin end.\n",
     "3:340: variables too large together: the static data of the unit takes more than 1 GiB (make some of them with new)"},
    {"an array type too large",
     "program p(output);\n"
     "type t = array [1..maxint] of real;\n"
     "begin end.\n",
     "2:10: array too large: 1..9223372036854775807 has too many values for an index"},
    {"a file of files",
     "program p(output);\n"
     "type f = file of text;\n"
     "begin end.\n",
     "2:18: the component type of a file cannot be or hold a file"},
    {"a file of records holding a file",
     "program p(output);\n"
     "type r = record t: text end;\n"
     "  f = file of r;\n"
     "begin end.\n",
     "3:15: the component type of a file cannot be or hold a file"},
    {"a pointer to nothing declared",
     "program p(output);\n"
     "type p = ^nothing;\n"
     "begin end.\n",
     "2:11: 'nothing' is not declared"},
    {"a pointer to a constant",
     "program p(output);\n"
     "const c = 1;\n"
     "type p = ^c;\n"
     "begin end.\n",
     "3:11: 'c' is not a type"},
    {"a packed simple type",
     "program p(output);\n"
     "var x: packed integer;\n"
     "begin end.\n",
     "2:8: 'packed' stands only before array, record, set and file types"},
    {"a field declared twice",
     "program p(output);\n"
     "type r = record a: integer; a: real end;\n"
     "begin end.\n",
     "2:29: field 'a' is declared twice in this record"},
    {"a file assigned",
     "program p(output);\n"
     "var f, g: text;\n"
     "begin f := g end.\n",
     "3:12: assignment: a file, or a value holding one, cannot be assigned or passed by value"},
    {"a record holding a file assigned",
     "program p(output);\n"
     "type r = record f: text end;\n"
     "var a, b: r;\n"
     "begin a := b end.\n",
     "4:12: assignment: a file, or a value holding one, cannot be assigned or passed by value"},
    {"a file as a value parameter",
     "program p(output);\n"
     "procedure q(f: text);\n"
     "begin end;\n"
     "begin end.\n",
     "2:16: a file, or a type holding one, is passed only as a var parameter"},
    {"a type as a value",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := integer end.\n",
     "3:12: 'integer' is a type, not a value"},
    {"a subrange as a parameter's type",
     "program p(output);\n"
     "procedure q(a: 1..2);\n"
     "begin end;\n"
     "begin end.\n",
     "2:16: type identifier or conformant array schema expected"},
    {"a record type written out as a parameter's type",
     "program p(output);\n"
     "procedure q(a: record x: integer end);\n"
     "begin end;\n"
     "begin end.\n",
     "2:16: type identifier or conformant array schema expected"},
    {"an array type written out as a parameter's type",
     "program p(output);\n"
     "procedure q(var a: array [1..2] of integer);\n"
     "begin end;\n"
     "begin end.\n",
     "2:20: the type of a parameter is a type identifier or a conformant array schema (array [lo..hi: T] of E), not a type written out"},
};

// The tag values given to new select variants from the outermost level inwards. In new(q, true,
// false) the value true selects a variant that holds no variant part itself, so false, at column
// 20, has nothing left to select. A tag value must be a constant, be of the tag's type and be the
// label of some variant: the record u has the labels 1 and 2, so 3 is refused although its tag is
// an integer. Fields of the variants share one name space with the fixed fields, which is why an a
// inside a variant clashes with an a before it.
const Rule variants[] = {
    {"a tag type that is not ordinal",
     "program p(output);\n"
     "type r = record case t: real of 1: () end;\n"
     "begin end.\n",
     "2:25: the tag type of a variant part is an ordinal type, not real"},
    {"a tag type not declared",
     "program p(output);\n"
     "type r = record case t: nosuch of 1: () end;\n"
     "begin end.\n",
     "2:25: 'nosuch' is not declared"},
    {"a variant label of another type",
     "program p(output);\n"
     "type r = record case t: boolean of 1: (a: integer); false: () end;\n"
     "begin end.\n",
     "2:36: variant label of type integer does not match the tag type boolean"},
    {"a variant label outside the tag type",
     "program p(output);\n"
     "type s = 1..5; r = record case t: s of 1: (a: integer); 6: () end;\n"
     "begin end.\n",
     "2:57: variant label outside the tag type 1..5"},
    {"a variant label that is not a constant",
     "program p(output);\n"
     "type t = integer;\n"
     "var k: integer; r: record case t: integer of k: () end;\n"
     "begin end.\n",
     "3:46: 'k' is not a constant"},
    {"a field of a variant of a fixed field's name",
     "program p(output);\n"
     "type r = record a: integer; case b: boolean of true: (a: real); false: () end;\n"
     "begin end.\n",
     "2:55: field 'a' is declared twice in this record"},
    {"new with a tag value for no variant part",
     "program p(output);\n"
     "var q: ^integer;\n"
     "begin new(q, 1) end.\n",
     "3:14: 'new': no variant part is left to select with this tag value"},
    {"new with a tag value that is a variable",
     "program p(output);\n"
     "type r = record case t: boolean of true: (); false: () end;\n"
     "var q: ^r; b: boolean;\n"
     "begin new(q, b) end.\n",
     "4:14: 'new': a tag value is a constant"},
    {"new with a tag value no variant has",
     "program p(output);\n"
     "type s = 1..3;\n"
     "  r = record case t: s of 1: (); 2: (); 3: () end; u = record case t: integer of 1: (); 2: () end;\n"
     "var q: ^u;\n"
     "begin new(q, 3) end.\n",
     "5:14: 'new': no variant has the label 3"},
    {"new with a tag value of another type",
     "program p(output);\n"
     "type r = record case t: boolean of true: (); false: () end;\n"
     "var q: ^r;\n"
     "begin new(q, 1) end.\n",
     "4:14: 'new': a tag value of type boolean expected, not integer"},
    {"new with two tag values for one level",
     "program p(output);\n"
     "type r = record case t: boolean of true: (b: real); false: (c: char) end;\n"
     "var q: ^r;\n"
     "begin new(q, true, false) end.\n",
     "4:20: 'new': no variant part is left to select with this tag value"},
    {"the tag field as a variable parameter",
     "program p(output);\n"
     "var r: record case t: boolean of true: (); false: () end;\n"
     "procedure q(var x: boolean); begin end;\n"
     "begin q(r.t) end.\n",
     "4:11: argument 1 of procedure 'q': the tag field of a variant part cannot be a variable parameter"},
    {"a variant label twice",
     "program p(output);\n"
     "type r = record case t: integer of 1: (a: integer); 1: (b: real) end;\n"
     "begin end.\n",
     "2:53: the variant label 1 is used twice"},
};

// An expression with a binary operator is reported at the operator, not at its left operand: in
// 'begin x := x + b end.' the operand starts at column 12 and the message is at 14. A value that
// cannot be assigned is reported on the right side of the assignment. Strings are compared and
// assigned only at equal lengths, and an unpacked array of char is no string. In the last row y is
// undeclared and used four times, on two lines, and a single message at the first use is expected.
const Rule expressions[] = {
    {"an undeclared name",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := y + 1 end.\n",
     "3:12: 'y' is not declared"},
    {"integer plus boolean",
     "program p(output);\n"
     "var x: integer; b: boolean;\n"
     "begin x := x + b end.\n",
     "3:14: operator '+' is not defined for integer and boolean"},
    {"div of a real",
     "program p(output);\n"
     "var x: integer; r: real;\n"
     "begin x := r div 2 end.\n",
     "3:14: operator 'div' is not defined for real and integer"},
    {"mod of a real",
     "program p(output);\n"
     "var r: real;\n"
     "begin r := 2.0 mod 2 end.\n",
     "3:16: operator 'mod' is not defined for real and integer"},
    {"a real assigned to an integer",
     "program p(output);\n"
     "var x: integer; r: real;\n"
     "begin x := r end.\n",
     "3:12: assignment: integer expected, not real"},
    {"not of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := not x end.\n",
     "3:12: 'not' takes a boolean, not integer"},
    {"and of integers",
     "program p(output);\n"
     "var x: integer;\n"
     "begin if x and 1 then end.\n",
     "3:12: operator 'and' is not defined for integer and integer"},
    {"a sign before a boolean",
     "program p(output);\n"
     "var b: boolean;\n"
     "begin b := -b end.\n",
     "3:12: a sign takes an integer or a real, not boolean"},
    {"an integer compared with a char",
     "program p(output);\n"
     "var x: integer; c: char;\n"
     "begin if x = c then end.\n",
     "3:12: operator '=' is not defined for integer and char"},
    {"sets compared by <",
     "program p(output);\n"
     "var s: set of char;\n"
     "begin if s < s then end.\n",
     "3:12: operator '<' is not defined for set of char and set of char"},
    {"in with no set",
     "program p(output);\n"
     "var x: integer;\n"
     "begin if x in x then end.\n",
     "3:12: operator 'in' is not defined for integer and integer"},
    {"in with a set of another base",
     "program p(output);\n"
     "var c: char; s: set of 0..10;\n"
     "begin if c in s then end.\n",
     "3:12: operator 'in' is not defined for char and set of 0..10"},
    {"a set of mixed members",
     "program p(output);\n"
     "var s: set of char;\n"
     "begin s := [1, 'a'] end.\n",
     "3:16: set members of different types: integer and char"},
    {"a set of a real",
     "program p(output);\n"
     "var s: set of char;\n"
     "begin s := [1.5] end.\n",
     "3:13: a set member is of an ordinal type, not real"},
    {"a set member beyond 4095",
     "program p(output);\n"
     "var s: set of 0..100;\n"
     "begin s := [5000] end.\n",
     "3:13: a set member is one of the values 0..4095, not 5000"},
    {"an integer indexed",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := x[1] end.\n",
     "3:14: only an array can be indexed, not a value of type integer"},
    {"an index of another type",
     "program p(output);\n"
     "var a: array [1..3] of integer;\n"
     "begin a['x'] := 1 end.\n",
     "3:9: index of type char for an array indexed by 1..3"},
    {"a field of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x.f := 1 end.\n",
     "3:9: '.f': only a record has fields, not a value of type integer"},
    {"a field the record lacks",
     "program p(output);\n"
     "var r: record a: integer end;\n"
     "begin r.b := 1 end.\n",
     "3:9: the record has no field 'b'"},
    {"an integer dereferenced",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x^ := 1 end.\n",
     "3:8: '^' follows a pointer or a file, not a value of type integer"},
    {"a constant assigned to",
     "program p(output);\n"
     "const c = 1;\n"
     "begin c := 2 end.\n",
     "3:7: a constant cannot be assigned to"},
    {"an enumeration constant assigned to",
     "program p(output);\n"
     "type e = (a, b);\n"
     "begin a := b end.\n",
     "3:7: a constant cannot be assigned to"},
    {"a function result assigned outside its block",
     "program p(output);\n"
     "function f: integer;\n"
     "begin f := 1 end;\n"
     "begin f := 2 end.\n",
     "4:7: the result of function 'f' is assigned only inside its block"},
    {"a procedure as a value",
     "program p(output);\n"
     "var x: integer;\n"
     "procedure q; begin end;\n"
     "begin x := q end.\n",
     "4:12: procedure 'q' has no value"},
    {"strings of different lengths compared",
     "program p(output);\n"
     "var a: packed array [1..3] of char; b: packed array [1..4] of char;\n"
     "begin if a = b then end.\n",
     "3:12: operator '=' is not defined for string of 3 characters and string of 4 characters"},
    {"a string of another length assigned",
     "program p(output);\n"
     "var a: packed array [1..3] of char;\n"
     "begin a := 'abcd' end.\n",
     "3:12: assignment: string of 3 characters expected, not string of 4 characters"},
    {"a string assigned to an unpacked array",
     "program p(output);\n"
     "var a: array [1..3] of char;\n"
     "begin a := 'abc' end.\n",
     "3:12: assignment: array [1..3] of char expected, not string of 3 characters"},
    {"pointers of two types compared",
     "program p(output);\n"
     "var p: ^integer; q: ^char;\n"
     "begin if p = q then end.\n",
     "3:12: operator '=' is not defined for ^integer and ^char"},
    {"pointers ordered",
     "program p(output);\n"
     "var p, q: ^integer;\n"
     "begin if p < q then end.\n",
     "3:12: operator '<' is not defined for ^integer and ^integer"},
    {"arithmetic on an enumeration",
     "program p(output);\n"
     "type e = (a, b);\n"
     "var x: e;\n"
     "begin x := a + 1 end.\n",
     "4:14: operator '+' is not defined for e and integer"},
    {"a sign before a char constant",
     "program p(output);\n"
     "const c = -'a';\n"
     "begin end.\n",
     "2:12: constant expected"},
    {"a sign before a boolean constant",
     "program p(output);\n"
     "const t = true;\n"
     "  c = -t;\n"
     "begin end.\n",
     "3:7: a sign stands only before a number or a constant of type integer or real"},
    {"a name not declared, used three times",
     "program p(output);\n"
     "var x: integer;\n"
     "begin\n"
     "  x := y + y * y;\n"
     "  y := 1\n"
     "end.\n",
     "4:8: 'y' is not declared"},
};

// A selector after something that is not a variable is reported at the selector itself: in 'begin
// i := nil^ end.' the sign ^ stands at column 15, behind nil at 12 to 14. A with statement takes a
// record variable, so neither a pointer to a record, nor a function's result, nor a record in
// parentheses will do. Several of these rows then use the field a in the body, where no such name
// is in scope once the with is refused. As one error is expected, that name must stay unreported.
const Rule statements[] = {
    {"an if with an integer condition",
     "program p(output);\n"
     "var x: integer;\n"
     "begin if x then x := 1 end.\n",
     "3:10: the condition of an if statement is a boolean, not integer"},
    {"a while with an integer condition",
     "program p(output);\n"
     "var x: integer;\n"
     "begin while x do x := 1 end.\n",
     "3:13: the condition of a while statement is a boolean, not integer"},
    {"a repeat with a real condition",
     "program p(output);\n"
     "var r: real;\n"
     "begin repeat r := 1 until r end.\n",
     "3:27: the condition of a repeat statement is a boolean, not real"},
    {"a variable called",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x end.\n",
     "3:7: 'x' is not a procedure"},
    {"a variable called with arguments",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x(1) end.\n",
     "3:7: 'x' is not a procedure"},
    {"a function called as a procedure",
     "program p(output);\n"
     "function f: integer; begin f := 1 end;\n"
     "begin f end.\n",
     "3:7: function 'f' is called as a procedure"},
    {"with an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin with x do end.\n",
     "3:12: with takes record variables, not integer"},
    {"with a function result",
     "program p(output);\n"
     "function f: integer; begin f := 1 end;\n"
     "begin with f do end.\n",
     "3:12: with takes record variables, not integer"},
    {"a field of the with record assigned a wrong value",
     "program p(output);\n"
     "var r: record a: integer end;\n"
     "begin with r do a := 'x' end.\n",
     "3:22: assignment: integer expected, not char"},
    {"a case selector of type real",
     "program p(output);\n"
     "var r: real;\n"
     "begin case r of 1: end end.\n",
     "3:12: the selector of a case statement is of an ordinal type, not real"},
    {"with a record in parentheses",
     "program p(output);\n"
     "var r: record a: integer end;\n"
     "begin with (r) do a := 1 end.\n",
     "3:12: with takes record variables, not expressions"},
    // what follows a selector of something that is not a variable says nothing more
    {"nil dereferenced",
     "program p(output);\n"
     "var i: integer;\n"
     "begin i := nil^ end.\n",
     "3:15: '^' follows a variable, not nil"},
    {"a function's result dereferenced in a with statement",
     "program p(output);\n"
     "function f(n: integer): integer; begin f := n end;\n"
     "begin with f(9)^ do end.\n",
     "3:16: '^' follows a variable, not a function call"},
    {"a field of a function's result",
     "program p(output);\n"
     "type r = record a: integer end; pr = ^r;\n"
     "var i: integer;\n"
     "function f(n: integer): pr; begin f := nil end;\n"
     "begin i := f(1).a + 1 end.\n",
     "5:16: '.' follows a variable, not a function call"},
    {"an expression in parentheses indexed",
     "program p(output);\n"
     "var a: array [1..2] of integer;\n"
     "begin a[1] := (a)[2] end.\n",
     "3:18: '[' follows a variable, not an expression in parentheses"},
    {"with a function's pointer result",
     "program p(output);\n"
     "type r = record a: integer end; pr = ^r;\n"
     "function f(n: integer): pr; begin f := nil end;\n"
     "begin with f(2) do a := 1 end.\n",
     "4:12: with takes record variables, not pr"},
    {"a function's result dereferenced in an expression",
     "program p(output);\n"
     "type r = record a: integer end; pr = ^r;\n"
     "var i: integer;\n"
     "function f(n: integer): pr; begin f := nil end;\n"
     "begin i := f(1)^.a + 1 end.\n",
     "5:16: '^' follows a variable, not a function call"},
    {"with a pointer to a record, its fields used",
     "program p(output);\n"
     "type r = record a: integer end;\n"
     "var q: ^r;\n"
     "begin new(q); with q do a := 1 end.\n",
     "4:20: with takes record variables, not ^r"},
    {"with nil",
     "program p(output);\n"
     "begin with nil do end.\n",
     "2:12: with takes record variables, not the type of nil"},
};

// A wrong number of arguments is reported at the routine's name, here column 7, and a wrong
// argument at the argument, here column 9 or later. The message has its plural right: 1 argument,
// but 0 and 2 arguments. A variable parameter needs a variable of the very same type, so a
// variable of type 1..10 is refused for an integer parameter, through which any integer could be
// stored in it. Parentheses turn a variable into an expression: q((x)) is refused here, while the
// table accepted has the same call with a value parameter.
const Rule calls[] = {
    {"too few arguments",
     "program p(output);\n"
     "procedure q(a, b: integer); begin end;\n"
     "begin q(1) end.\n",
     "3:7: procedure 'q' takes 2 arguments, not 1"},
    {"too many arguments",
     "program p(output);\n"
     "procedure q(a: integer); begin end;\n"
     "begin q(1, 2) end.\n",
     "3:7: procedure 'q' takes 1 argument, not 2"},
    {"no arguments for a parameter",
     "program p(output);\n"
     "procedure q(a: integer); begin end;\n"
     "begin q end.\n",
     "3:7: procedure 'q' takes 1 argument, not 0"},
    {"an argument for no parameter",
     "program p(output);\n"
     "procedure q; begin end;\n"
     "begin q(1) end.\n",
     "3:7: procedure 'q' takes 0 arguments, not 1"},
    {"a function's arguments counted",
     "program p(output);\n"
     "function f(a: integer): integer; begin f := a end;\n"
     "begin writeln(f(1, 2)) end.\n",
     "3:15: function 'f' takes 1 argument, not 2"},
    {"an argument of another type",
     "program p(output);\n"
     "procedure q(a: integer); begin end;\n"
     "begin q('x') end.\n",
     "3:9: argument 1 of procedure 'q': integer expected, not char"},
    {"the second argument of another type",
     "program p(output);\n"
     "procedure q(r, s: real); begin end;\n"
     "begin q(1, 'a') end.\n",
     "3:12: argument 2 of procedure 'q': real expected, not char"},
    {"an expression for a variable parameter",
     "program p(output);\n"
     "procedure q(var a: integer); begin end;\n"
     "begin q(1 + 2) end.\n",
     "3:11: argument 1 of procedure 'q': a variable parameter needs a variable, not an expression"},
    {"a constant for a variable parameter",
     "program p(output);\n"
     "const c = 1;\n"
     "procedure q(var a: integer); begin end;\n"
     "begin q(c) end.\n",
     "4:9: argument 1 of procedure 'q': a variable parameter needs a variable, not an expression"},
    {"a subrange variable for an integer variable parameter",
     "program p(output);\n"
     "var s: 1..10;\n"
     "procedure q(var a: integer); begin end;\n"
     "begin q(s) end.\n",
     "4:9: argument 1 of procedure 'q': a variable parameter of type integer needs a variable of that very type, not 1..10"},
    {"a packed component for a variable parameter",
     "program p(output);\n"
     "var a: packed array [1..3] of integer;\n"
     "procedure q(var x: integer); begin end;\n"
     "begin q(a[1]) end.\n",
     "4:11: argument 1 of procedure 'q': a component of a packed variable cannot be a variable parameter"},
    {"a function result of another type",
     "program p(output);\n"
     "var c: char;\n"
     "function f: integer; begin f := 1 end;\n"
     "begin c := f end.\n",
     "4:12: assignment: char expected, not integer"},
    {"a parenthesized variable for a variable parameter",
     "program p(output);\n"
     "var x: integer;\n"
     "procedure q(var a: integer); begin end;\n"
     "begin q((x)) end.\n",
     "4:9: argument 1 of procedure 'q': a variable parameter needs a variable, not an expression"},
};

// A routine passed as an argument must match the formal one in its kind, in its parameters and,
// for a function, in its result type. Value and variable parameters differ even when their types
// agree. The comparison goes down into parameters that are routines themselves: r takes g(x: real)
// and q's formal f takes h(y: integer), so r is refused for a difference one level below. The two
// rows whose program has an empty statement part put the fault inside q, so a body is checked even
// if nothing calls its routine.
const Rule proceduralParameters[] = {
    {"a variable for a function parameter",
     "program p(output);\n"
     "var x: integer;\n"
     "procedure q(function f: integer); begin end;\n"
     "begin q(x) end.\n",
     "4:9: argument 1 of procedure 'q': 'x' is not a function"},
    {"a procedure of other parameters",
     "program p(output);\n"
     "procedure r(a: real); begin end;\n"
     "procedure q(procedure f(a: integer)); begin f(1) end;\n"
     "begin q(r) end.\n",
     "4:9: argument 1 of procedure 'q': the parameters of 'r' do not match those of the formal procedure 'f'"},
    {"a required function as a parameter",
     "program p(output);\n"
     "procedure q(function f(x: real): real); begin end;\n"
     "begin q(sin) end.\n",
     "3:9: argument 1 of procedure 'q': a required function cannot be passed as a parameter"},
    {"an expression for a procedure parameter",
     "program p(output);\n"
     "procedure q(procedure f); begin f end;\n"
     "begin q(1) end.\n",
     "3:9: argument 1 of procedure 'q': the name of a procedure expected"},
    {"a function parameter called as a procedure",
     "program p(output);\n"
     "procedure q(function f(x: integer): integer); begin f(1) end;\n"
     "begin end.\n",
     "2:53: function 'f' is called as a procedure"},
    {"a procedure parameter called with a wrong argument",
     "program p(output);\n"
     "procedure q(procedure f(a: integer)); begin f('x') end;\n"
     "begin end.\n",
     "2:47: argument 1 of procedure 'f': integer expected, not char"},
    {"var against value parameters",
     "program p(output);\n"
     "procedure r(var a: integer); begin end;\n"
     "procedure q(procedure f(a: integer)); begin end;\n"
     "begin q(r) end.\n",
     "4:9: argument 1 of procedure 'q': the parameters of 'r' do not match those of the formal procedure 'f'"},
    {"a function of another result type",
     "program p(output);\n"
     "function g(a: integer): real; begin g := 1 end;\n"
     "procedure q(function f(a: integer): integer); begin end;\n"
     "begin q(g) end.\n",
     "4:9: argument 1 of procedure 'q': the result type of 'g' is real, not integer as that of the formal function 'f'"},
    {"a procedure for a function parameter",
     "program p(output);\n"
     "procedure r(a: integer); begin end;\n"
     "procedure q(function f(a: integer): integer); begin end;\n"
     "begin q(r) end.\n",
     "4:9: argument 1 of procedure 'q': 'r' is not a function"},
    {"procedural parameters of other parameters, one level down",
     "program p(output);\n"
     "procedure r(procedure g(x: real)); begin end;\n"
     "procedure q(procedure f(procedure h(y: integer))); begin end;\n"
     "begin q(r) end.\n",
     "4:9: argument 1 of procedure 'q': the parameters of 'r' do not match those of the formal procedure 'f'"},
};

// An actual array conforms if its index type is compatible with the bound type of the schema and
// lies within it, if both are packed or both are not, and if the components agree. array [0..3]
// fails for a bound type of 1..5 because 0 lies outside it. The bound identifiers count as
// constants inside the routine, hence the message for l := 1. Their names must differ within a
// schema, unlike two parameters that share one schema. A packed conformant array of char is not a
// string for writeln, whatever array is passed to it.
const Rule conformantArrays[] = {
    {"a schema with a real index type",
     "program p(output);\n"
     "procedure q(a: array [l..h: real] of integer); begin end;\n"
     "begin end.\n",
     "2:29: the index type of a conformant array schema is an ordinal type"},
    {"a bound identifier assigned",
     "program p(output);\n"
     "procedure q(a: array [l..h: integer] of integer); begin l := 1 end;\n"
     "begin end.\n",
     "2:57: a constant cannot be assigned to"},
    {"an actual of another component type",
     "program p(output);\n"
     "var a: array [1..3] of char;\n"
     "procedure q(var x: array [l..h: integer] of integer); begin end;\n"
     "begin q(a) end.\n",
     "4:9: argument 1 of procedure 'q': array [1..3] of char does not conform to the conformant array schema"},
    {"an actual of another index type",
     "program p(output);\n"
     "var a: array ['a'..'c'] of integer;\n"
     "procedure q(var x: array [l..h: integer] of integer); begin end;\n"
     "begin q(a) end.\n",
     "4:9: argument 1 of procedure 'q': array ['a'..'c'] of integer does not conform to the conformant array schema"},
    {"an actual whose index range exceeds the bound type",
     "program p(output);\n"
     "type s = 1..5;\n"
     "var a: array [0..3] of integer;\n"
     "procedure q(var x: array [l..h: s] of integer); begin end;\n"
     "begin q(a) end.\n",
     "5:9: argument 1 of procedure 'q': array [0..3] of integer does not conform to the conformant array schema"},
    {"an unpacked actual for a packed schema",
     "program p(output);\n"
     "var a: array [1..3] of char;\n"
     "procedure q(var x: packed array [l..h: integer] of char); begin end;\n"
     "begin q(a) end.\n",
     "4:9: argument 1 of procedure 'q': array [1..3] of char does not conform to the conformant array schema"},
    // a conformant array passed on conforms by its bound type (6.6.3.8):
    // compatible with the schema's, packed as it is, the same components
    {"a conformant actual of another bound type",
     "program p(output);\n"
     "procedure q(var x: array [l..h: integer] of integer); begin end;\n"
     "procedure r(var y: array [l..h: char] of integer); begin q(y) end;\n"
     "begin end.\n",
     "3:60: argument 1 of procedure 'q': conformant array does not conform to the conformant array schema"},
    {"a conformant actual of another component type",
     "program p(output);\n"
     "type s = 1..10;\n"
     "procedure q(var x: array [l..h: integer] of integer); begin end;\n"
     "procedure r(y: array [l..h: s] of char); begin q(y) end;\n"
     "begin end.\n",
     "4:50: argument 1 of procedure 'q': conformant array does not conform to the conformant array schema"},
    {"an unpacked conformant actual for a packed schema",
     "program p(output);\n"
     "type s = 1..10;\n"
     "procedure q(var x: packed array [l..h: integer] of char); begin end;\n"
     "procedure r(var y: array [l..h: s] of char); begin q(y) end;\n"
     "begin end.\n",
     "4:54: argument 1 of procedure 'q': conformant array does not conform to the conformant array schema"},
    {"a conformant actual with fewer dimensions",
     "program p(output);\n"
     "procedure q(var x: array [l..h: integer; m..n: integer] of integer); begin end;\n"
     "procedure r(var y: array [l..h: integer] of integer); begin q(y) end;\n"
     "begin end.\n",
     "3:63: argument 1 of procedure 'q': conformant array does not conform to the conformant array schema"},
    {"an integer for a schema",
     "program p(output);\n"
     "var i: integer;\n"
     "procedure q(var x: array [l..h: integer] of integer); begin end;\n"
     "begin q(i) end.\n",
     "4:9: argument 1 of procedure 'q': integer does not conform to the conformant array schema"},
    {"one bound identifier twice",
     "program p(output);\n"
     "procedure q(var x: array [l..l: integer] of char); begin end;\n"
     "begin end.\n",
     "2:30: 'l' is declared twice among the parameters"},
    {"a conformant array written as a string",
     "program p(output);\n"
     "procedure q(x: packed array [l..h: integer] of char); begin writeln(x) end;\n"
     "begin q('abc') end.\n",
     "2:69: 'writeln' to a text file writes integers, reals, characters, booleans and strings, not conformant array"},
};

// As with declared routines, a wrong number of arguments is reported at the routine's name and a
// wrong argument at the argument: abs(1, 2) gives column 12 and abs('a') gives column 16. pack
// takes the unpacked array, the index and the packed array, while unpack takes the packed array
// first. In unpack(a, z, 1) both arrays are therefore out of place, and the one message expected
// is for z at column 17, not for a at 14. trunc and round take a real and nothing else; an integer
// is not converted for them.
const Rule standardRoutines[] = {
    {"abs of a char",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := abs('a') end.\n",
     "3:16: 'abs' takes an integer or a real, not char"},
    {"abs of two arguments",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := abs(1, 2) end.\n",
     "3:12: 'abs' takes 1 argument, not 2"},
    {"ord of a real",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := ord(1.5) end.\n",
     "3:16: 'ord' takes a value of an ordinal type, not real"},
    {"chr of a char",
     "program p(output);\n"
     "var c: char;\n"
     "begin c := chr('a') end.\n",
     "3:16: 'chr' takes an integer, not char"},
    {"odd of a real",
     "program p(output);\n"
     "var b: boolean;\n"
     "begin b := odd(1.5) end.\n",
     "3:16: 'odd' takes an integer, not real"},
    {"eof of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin if eof(x) then end.\n",
     "3:14: 'eof' takes a file"},
    {"eoln of a non-text file",
     "program p(output);\n"
     "var f: file of integer;\n"
     "begin if eoln(f) then end.\n",
     "3:15: 'eoln' works on a text file, not on file of integer"},
    {"read of a boolean",
     "program p(input, output);\n"
     "var b: boolean;\n"
     "begin read(b) end.\n",
     "3:12: 'read' from a text file reads integers, reals and characters, not boolean"},
    {"read into an expression",
     "program p(input, output);\n"
     "var x: integer;\n"
     "begin read(x + 1) end.\n",
     "3:14: 'read' reads into variables, not into an expression"},
    {"read of nothing",
     "program p(input, output);\n"
     "begin read end.\n",
     "2:7: 'read' takes at least one variable"},
    {"readln of a non-text file",
     "program p(output);\n"
     "var f: file of integer; x: integer;\n"
     "begin readln(f, x) end.\n",
     "3:14: 'readln' works on a text file, not on file of integer"},
    {"read from a file into another type",
     "program p(output);\n"
     "var f: file of integer; c: char;\n"
     "begin read(f, c) end.\n",
     "3:15: 'read': a component of file of integer cannot be assigned to a variable of type char"},
    {"write of a record",
     "program p(output);\n"
     "var r: record a: integer end;\n"
     "begin write(r) end.\n",
     "3:13: 'write' to a text file writes integers, reals, characters, booleans and strings, not record"},
    {"writeln of a set",
     "program p(output);\n"
     "var s: set of char;\n"
     "begin writeln(s) end.\n",
     "3:15: 'writeln' to a text file writes integers, reals, characters, booleans and strings, not set of char"},
    {"decimals for an integer",
     "program p(output);\n"
     "begin writeln(1:5:2) end.\n",
     "2:19: decimals are given only for a real value, not for integer"},
    {"a real field width",
     "program p(output);\n"
     "begin writeln(1:2.5) end.\n",
     "2:17: a field width is an integer, not real"},
    {"a field width on a non-text file",
     "program p(output);\n"
     "var f: file of integer;\n"
     "begin write(f, 1:3) end.\n",
     "3:16: field widths are allowed only when writing to a text file"},
    {"a char written to a file of integer",
     "program p(output);\n"
     "var f: file of integer;\n"
     "begin write(f, 'a') end.\n",
     "3:16: 'write' to file of integer: integer expected, not char"},
    {"writeln to a non-text file",
     "program p(output);\n"
     "var f: file of integer;\n"
     "begin writeln(f, 1) end.\n",
     "3:15: 'writeln' works on a text file, not on file of integer"},
    {"page of a non-text file",
     "program p(output);\n"
     "var f: file of integer;\n"
     "begin page(f) end.\n",
     "3:12: 'page' works on a text file, not on file of integer"},
    {"get of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin get(x) end.\n",
     "3:11: 'get' takes a file variable, not integer"},
    {"put of two files",
     "program p(output);\n"
     "var f: file of integer;\n"
     "begin put(f, f) end.\n",
     "3:7: 'put' takes one file"},
    {"new of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin new(x) end.\n",
     "3:11: 'new' takes a pointer, not integer"},
    {"new of nothing",
     "program p(output);\n"
     "begin new end.\n",
     "2:7: 'new' takes a pointer"},
    {"dispose of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin dispose(x) end.\n",
     "3:15: 'dispose' takes a pointer, not integer"},
    {"pack with two arguments",
     "program p(output);\n"
     "var a: array [1..3] of char; z: packed array [1..3] of char;\n"
     "begin pack(a, 1) end.\n",
     "3:7: 'pack' takes three arguments"},
    {"pack into an unpacked array",
     "program p(output);\n"
     "var a, z: array [1..3] of char;\n"
     "begin pack(a, 1, z) end.\n",
     "3:18: 'pack': a packed array variable expected, not array [1..3] of char"},
    {"pack of other components",
     "program p(output);\n"
     "var a: array [1..3] of char; z: packed array [1..3] of integer;\n"
     "begin pack(a, 1, z) end.\n",
     "3:18: 'pack': the two arrays have different component types"},
    {"pack with an index of another type",
     "program p(output);\n"
     "var a: array [1..3] of char; z: packed array [1..3] of char;\n"
     "begin pack(a, 'x', z) end.\n",
     "3:15: 'pack': the index is of type 1..3, not char"},
    {"pack into a larger array",
     "program p(output);\n"
     "var a: array [1..3] of char; z: packed array [1..4] of char;\n"
     "begin pack(a, 1, z) end.\n",
     "3:18: 'pack': the packed array has more components than the unpacked one"},
    {"unpack with its arguments in pack's order",
     "program p(output);\n"
     "var a: array [1..3] of char; z: packed array [1..3] of char;\n"
     "begin unpack(a, z, 1) end.\n",
     "3:17: 'unpack': an unpacked array variable expected, not string of 3 characters"},
    {"a required function called as a procedure",
     "program p(output);\n"
     "begin sqr(2) end.\n",
     "2:7: function 'sqr' is called as a procedure"},
    {"a required procedure as a value",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := writeln end.\n",
     "3:12: procedure 'writeln' has no value"},
    {"read into a parenthesized variable",
     "program p(input, output);\n"
     "var x: integer;\n"
     "begin read((x)) end.\n",
     "3:12: 'read' reads into variables, not into an expression"},
    {"new of a parenthesized pointer",
     "program p(output);\n"
     "var q: ^integer;\n"
     "begin new((q)) end.\n",
     "3:11: 'new' takes a pointer variable"},
    {"trunc of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := trunc(1) end.\n",
     "3:18: 'trunc' takes a real, not integer"},
    {"round of an integer",
     "program p(output);\n"
     "var x: integer;\n"
     "begin x := round(x) end.\n",
     "3:18: 'round' takes a real, not integer"},
};

// Labels are the numbers 0 to 9999, and one out of range gives a single message even if it is
// declared, set and jumped to. In the row with 10000 and 20000 only the first is reported. A goto
// may lead to a statement of its own sequence or of one that encloses it, never into a structured
// statement; the then and the else part count as separate places. From a nested routine it may
// reach only the outermost statements of the outer block. Faults of a goto are reported at the
// label behind it, column 12 in 'begin goto 1'.
const Rule labelsAndGoto[] = {
    {"a label beyond 9999, declared and used",
     "program p(output);\n"
     "label 10000;\n"
     "begin 10000: goto 10000 end.\n",
     "2:7: a label is a number from 0 to 9999"},
    {"a label beyond 9999 used, not declared",
     "program p(output);\n"
     "begin 12345: end.\n",
     "2:7: a label is a number from 0 to 9999"},
    {"a goto to a label beyond 9999",
     "program p(output);\n"
     "begin goto 10000 end.\n",
     "2:12: a label is a number from 0 to 9999"},
    {"a label beyond 9999 on two statements",
     "program p(output);\n"
     "label 10000;\n"
     "begin 10000: ; 20000: end.\n",
     "2:7: a label is a number from 0 to 9999"},
    {"a label not declared at its statement",
     "program p(output);\n"
     "begin 1: end.\n",
     "2:7: label 1 is not declared in this block"},
    {"a goto to a label not declared",
     "program p(output);\n"
     "begin goto 1 end.\n",
     "2:12: label 1 is not declared"},
    {"a label on two statements",
     "program p(output);\n"
     "label 1;\n"
     "begin 1: ; 1: goto 1 end.\n",
     "3:12: label 1 prefixes two statements (the first at line 3)"},
    {"a goto to a label on no statement",
     "program p(output);\n"
     "label 1;\n"
     "begin goto 1 end.\n",
     "3:12: label 1 prefixes no statement"},
    {"a label declared and never defined",
     "program p(output);\n"
     "label 1;\n"
     "begin end.\n",
     "2:7: label 1 is declared but prefixes no statement"},
    {"a goto into an if statement",
     "program p(output);\n"
     "label 1;\n"
     "var b: boolean;\n"
     "begin goto 1; if b then 1: b := false end.\n",
     "4:12: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto into a compound statement",
     "program p(output);\n"
     "label 1;\n"
     "var b: boolean;\n"
     "begin goto 1; begin 1: b := false end end.\n",
     "4:12: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto into a while statement",
     "program p(output);\n"
     "label 1;\n"
     "var b: boolean;\n"
     "begin goto 1; while b do begin 1: b := false end end.\n",
     "4:12: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto into a case arm",
     "program p(output);\n"
     "label 1;\n"
     "var i: integer;\n"
     "begin goto 1; case i of 1: 1: i := 2 end end.\n",
     "4:12: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto into a for statement",
     "program p(output);\n"
     "label 1;\n"
     "var i: integer;\n"
     "begin goto 1; for i := 1 to 2 do 1: end.\n",
     "4:12: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto into a with statement",
     "program p(output);\n"
     "label 1;\n"
     "var r: record a: integer end;\n"
     "begin goto 1; with r do 1: a := 1 end.\n",
     "4:12: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto from the then part to the else part",
     "program p(output);\n"
     "label 1;\n"
     "var b: boolean;\n"
     "begin if b then goto 1 else 1: b := true end.\n",
     "4:22: goto 1 leads into a structured statement: the label is not in a statement sequence that holds the goto"},
    {"a goto from a nested routine into a structured statement",
     "program p(output);\n"
     "label 1;\n"
     "var b: boolean;\n"
     "procedure q; begin goto 1 end;\n"
     "begin q; if b then 1: b := false end.\n",
     "4:25: a goto from a nested routine leads only to a statement of the outer block's own statement part, not into a structured statement"},
    {"a label of the outer block defined in a routine",
     "program p(output);\n"
     "label 1;\n"
     "procedure q;\n"
     "begin 1: end;\n"
     "begin q; 1: goto 1 end.\n",
     "4:7: label 1 is not declared in this block"},
    {"a goto without its label",
     "program p(output);\n"
     "begin goto x end.\n",
     "2:12: label expected after 'goto'"},
};

// The control variable must be a plain variable declared in the same block as the loop, and
// nothing may change it while the loop runs. Direct changes are an assignment, a read and passing
// it as a variable parameter. A routine nested in the block could change it when called, so a
// routine that assigns it, reads into it or passes it on is a fault as well. That fault is
// reported at the control variable of the loop, 5:11 or 6:11, not at the statement inside the
// routine.
const Rule forStatements[] = {
    {"a field of a with statement's record as the control variable",
     "program p(output);\n"
     "var r: record i: integer end;\n"
     "begin with r do for i := 1 to 3 do end.\n",
     "3:21: the control variable of a for statement is a variable declared in this block, not a field of a record"},
    {"a conformant array's bound as the control variable",
     "program p(output);\n"
     "procedure q(a: array [l..h: integer] of integer);\n"
     "begin for l := 1 to 3 do end;\n"
     "begin end.\n",
     "3:11: the control variable of a for statement is a variable declared in this block, not a bound of a conformant array"},
    {"a constant as the control variable",
     "program p(output);\n"
     "const c = 1;\n"
     "begin for c := 1 to 3 do end.\n",
     "3:11: the control variable of a for statement is a variable declared in this block, not a constant"},
    {"the function's own name as the control variable",
     "program p(output);\n"
     "function f: integer;\n"
     "begin for f := 1 to 3 do; f := 1 end;\n"
     "begin end.\n",
     "3:11: the control variable of a for statement is a variable declared in this block, not a function"},
    {"the control variable assigned",
     "program p(output);\n"
     "var i: integer;\n"
     "begin for i := 1 to 3 do i := 2 end.\n",
     "3:26: the control variable 'i' of a for statement cannot be assigned in its loop"},
    {"the control variable read into",
     "program p(input, output);\n"
     "var i: integer;\n"
     "begin for i := 1 to 3 do read(i) end.\n",
     "3:31: the control variable 'i' of a for statement cannot be read into in its loop"},
    {"the control variable as a variable parameter",
     "program p(output);\n"
     "var i: integer;\n"
     "procedure q(var x: integer); begin end;\n"
     "begin for i := 1 to 3 do q(i) end.\n",
     "4:28: the control variable 'i' of a for statement cannot be passed as a variable parameter in its loop"},
    {"the control variable of an enclosing for statement",
     "program p(output);\n"
     "var i: integer;\n"
     "begin for i := 1 to 3 do for i := 1 to 2 do end.\n",
     "3:30: 'i' is already the control variable of an enclosing for statement"},
    {"a parameter as the control variable",
     "program p(output);\n"
     "procedure q(i: integer); begin for i := 1 to 3 do end;\n"
     "begin q(1) end.\n",
     "2:36: the control variable 'i' must be a variable declared in this block, not a parameter or a variable of an outer block"},
    {"a variable of the program as a routine's control variable",
     "program p(output);\n"
     "var i: integer;\n"
     "procedure q; begin for i := 1 to 3 do end;\n"
     "begin q end.\n",
     "3:24: the control variable 'i' must be a variable declared in this block, not a parameter or a variable of an outer block"},
    {"a control variable assigned by a nested routine",
     "program p(output);\n"
     "procedure q;\n"
     "var i: integer;\n"
     "  procedure r; begin i := 5 end;\n"
     "begin for i := 1 to 3 do r end;\n"
     "begin q end.\n",
     "5:11: the control variable 'i' is assigned by a routine declared in this block"},
    {"a control variable passed on by a nested routine",
     "program p(output);\n"
     "procedure q;\n"
     "var i: integer;\n"
     "  procedure r(var x: integer); begin x := 1 end;\n"
     "  procedure s; begin r(i) end;\n"
     "begin for i := 1 to 3 do s end;\n"
     "begin q end.\n",
     "6:11: the control variable 'i' is assigned by a routine declared in this block"},
    {"a control variable read by a nested routine",
     "program p(input, output);\n"
     "procedure q;\n"
     "var i: integer;\n"
     "  procedure r; begin readln(i) end;\n"
     "begin for i := 1 to 3 do r end;\n"
     "begin q end.\n",
     "5:11: the control variable 'i' is assigned by a routine declared in this block"},
    {"a real control variable",
     "program p(output);\n"
     "var r: real;\n"
     "begin for r := 1 to 3 do end.\n",
     "3:11: the control variable of a for statement is of an ordinal type, not real"},
    {"a bound of another type",
     "program p(output);\n"
     "var i: integer;\n"
     "begin for i := 'a' to 3 do end.\n",
     "3:16: the bound of a for statement is of type char, the control variable of type integer"},
    {"a field as the control variable",
     "program p(output);\n"
     "var a: record i: integer end;\n"
     "begin for a.i := 1 to 3 do end.\n",
     "3:12: the control variable of a for statement is a variable identifier"},
};

// Labels are compared by value, so k with k = 2 repeats the label 2, and 3 repeats a part of 1..5.
// The message names the value, not the way it was written: 'case label 2' for k. In the row with
// letters 'A'..'Z' does not touch 'a'..'z', and 'q' does. An empty range such as 5..1 is reported
// at its two dots, column 18, where a label of the wrong type is reported at the label itself,
// column 17.
const Rule caseLabels[] = {
    {"a case label twice",
     "program p(output);\n"
     "var i: integer;\n"
     "begin case i of 1: ; 2, 1: end end.\n",
     "3:25: case label 1 is used twice"},
    {"a case label inside a range",
     "program p(output);\n"
     "var i: integer;\n"
     "begin case i of 1..5: ; 3: end end.\n",
     "3:25: case label 3 is used twice"},
    {"a case label twice through a constant",
     "program p(output);\n"
     "const k = 2;\n"
     "var i: integer;\n"
     "begin case i of 2: ; k: end end.\n",
     "4:22: case label 2 is used twice"},
    {"a char label twice in ranges",
     "program p(output);\n"
     "var c: char;\n"
     "begin case c of 'a'..'z': ; 'A'..'Z', 'q': end end.\n",
     "3:39: case label 'q' is used twice"},
    {"a case label of another type",
     "program p(output);\n"
     "var i: integer;\n"
     "begin case i of 'a': end end.\n",
     "3:17: case label of type char for a selector of type integer"},
    {"a case label that is not a constant",
     "program p(output);\n"
     "var i, j: integer;\n"
     "begin case i of j: end end.\n",
     "3:17: 'j' is not a constant"},
    {"an empty range of case labels",
     "program p(output);\n"
     "var i: integer;\n"
     "begin case i of 5..1: end end.\n",
     "3:18: empty range of case labels"},
    {"an integer label for an enumeration",
     "program p(output);\n"
     "type e = (a, b, c);\n"
     "var x: e;\n"
     "begin case x of a: ; 1: end end.\n",
     "4:22: case label of type integer for a selector of type e"},
};

// These rows rest on the table modules above. gone is left out of it so that its import fails; a
// and b import each other; the entry stranger holds a module called other; x1 needs nothere, which
// has no entry either. ca and cb both give their procedure the C name same in braces, so p and q
// differ in Pascal and clash in C. A fault inside an interface file, or in a module it imports, is
// reported at the import in the program. An entry added to modules must leave these names as they
// are.
const Rule modulesAndImports[] = {
    {"import of a missing module",
     "program p(output);\n"
     "import gone;\n"
     "begin end.\n",
     "2:8: no interface file gone.mod of module gone in the test; mqrv gone makes it"},
    {"modules that import each other",
     "program p(output);\n"
     "import a;\n"
     "begin end.\n",
     "2:8: modules import each other: a"},
    {"a broken interface file",
     "program p(output);\n"
     "import broken;\n"
     "begin end.\n",
     "2:8: interface file broken.mod, line 2: type identifier or conformant array schema expected"},
    {"an interface file of another module",
     "program p(output);\n"
     "import stranger;\n"
     "begin end.\n",
     "2:8: interface file stranger.mod is not the interface of module stranger"},
    {"a name exported by two modules",
     "program p(output);\n"
     "import m1, m2;\n"
     "begin same end.\n",
     "2:12: 'same' is exported by both module m1 and module m2"},
    {"a module imported twice",
     "program p(output);\n"
     "import m1, m1;\n"
     "begin end.\n",
     "2:12: module 'm1' is imported twice"},
    {"a module importing itself",
     "module t;\n"
     "import t;\n"
     "end.\n",
     "2:8: a unit cannot import itself"},
    {"a module imported by a module it needs is missing",
     "program p(output);\n"
     "import x1;\n"
     "begin end.\n",
     "2:8: no interface file nothere.mod of module nothere in the test; mqrv nothere makes it"},
    {"an imported function called with too many arguments",
     "program p(output);\n"
     "import y1;\n"
     "begin writeln(f(1, 2)) end.\n",
     "3:15: function 'f' takes 1 argument, not 2"},
    {"an imported variable of another type",
     "program p(output);\n"
     "import y1;\n"
     "begin count := 'c' end.\n",
     "3:16: assignment: integer expected, not char"},
    {"an imported constant assigned",
     "program p(output);\n"
     "import y1;\n"
     "begin limit := 3 end.\n",
     "3:7: a constant cannot be assigned to"},
    {"two imported modules with one C name",
     "program p(output);\n"
     "import ca, cb;\n"
     "begin p; q end.\n",
     "2:12: the C name same of 'q' in module cb is already used by another imported module; translate one of them with a greater length of C identifiers"},
};

// Runs one table. The number of rows is deduced from the array, so a row can be added without a
// count to keep in step. The expectations do not end the test, so a row that fails leaves the rows
// after it to be tried.
template <std::size_t N>
void check(const Rule (&rules)[N])
{
  // Each row is translated from scratch, so the rows do not depend on their order.
  for (const Rule& r : rules) {
    // The interface files are offered to every table, though most programs import nothing, so that
    // the rows about imports need no function of their own.
    Translation t = tr(r.src, Options(), modules);
    // Compares the first error alone. The count after it is what shows a follow-on message, and
    // prints the listing so that the surplus message can be read.
    EXPECT_EQ(firsterror(t), r.first) << r.name;
    // one fault, one message
    EXPECT_EQ(nerrors(t), 1u) << r.name << "\n" << t.listing;
    // An error anywhere must leave the C empty. Programs that only give warnings are held to the
    // opposite in the tests of CheckWarnings.
    EXPECT_EQ(t.cfile, "") << r.name;
  }
}

// One test for each table, so that a failure names the group of rules it belongs to and a group
// can be run by itself with a test filter. A new table needs its own line here: nothing else runs
// it.
TEST(CheckRules, Declarations) { check(declarations); }
TEST(CheckRules, Types) { check(types); }
TEST(CheckRules, Variants) { check(variants); }
TEST(CheckRules, Expressions) { check(expressions); }
TEST(CheckRules, Statements) { check(statements); }
TEST(CheckRules, Calls) { check(calls); }
TEST(CheckRules, ProceduralParameters) { check(proceduralParameters); }
TEST(CheckRules, ConformantArrays) { check(conformantArrays); }
TEST(CheckRules, StandardRoutines) { check(standardRoutines); }
TEST(CheckRules, LabelsAndGoto) { check(labelsAndGoto); }
TEST(CheckRules, ForStatements) { check(forStatements); }
TEST(CheckRules, CaseLabels) { check(caseLabels); }
TEST(CheckRules, ModulesAndImports) { check(modulesAndImports); }

// A module without an interface file is one error: the names the unit
// would have taken from it are not reported again, wherever they are used.
TEST(CheckRules, MissingModuleIsOneError)
{
  // Neither program declares sample, clear or mean, and the first also uses add and count. Each of
  // these would be an undeclared name if the import had succeeded. Once a module is missing there
  // is no telling which names it would have supplied, so the import alone is reported.
  const char* sources[] = {
      "program p(output);\nimport gone;\nvar s: sample; r: real;\n"
      "begin clear(s); add(s, 2.5); r := mean(s) + mean(s); writeln(r:1:1, count) end.\n",
      // the module is needed by an imported one
      "program p(output);\nimport x1;\nvar s: sample;\nbegin clear(s); writeln(mean(s)) end.\n",
  };
  for (const char* src : sources) {
    Translation t = tr(src, Options(), modules);
    // The complete list is taken, not just the first error, since the point is that nothing
    // follows it.
    std::vector<std::string> m = messages(t);
    // An assertion, because the next line reads m[0], which does not exist when the list is empty.
    ASSERT_EQ(m.size(), 1u) << src << "\n" << ::testing::PrintToString(m);
    // Both programs must give the message that tells how to make the interface file. The name in
    // front of this piece of text differs, gone in one and nothere in the other, so only the part
    // they have in common is looked for.
    EXPECT_NE(m[0].find("; mqrv "), std::string::npos) << m[0];
  }
}

// Two parameters of one conformant array schema share its bounds.
TEST(CheckRules, ParametersOfOneSchema)
{
  // x and y are declared together, so l and h are introduced once and serve both: x[l] := y[h] is
  // correct for either array. Entering the bounds anew for each parameter would report l as
  // declared twice, the message that the table conformantArrays expects for [l..l: integer]. The
  // actuals a and b have the same type, as parameters of one schema need.
  Translation t = tr("program p(output);\nvar a, b: array [1..3] of integer;\n"
                     "procedure q(var x, y: array [l..h: integer] of integer);\nbegin x[l] := y[h] end;\n"
                     "begin q(a, b) end.\n");
  EXPECT_EQ(messages(t), std::vector<std::string>{});
}

// Every label inside a range of labels is found, not only the first.
TEST(CheckRules, EveryCaseLabelInARangeIsFound)
{
  // The range 1..10 covers both later labels. A search that compares each label only with its
  // neighbour in sorted order would find 3 next to the range and then miss 5, whose neighbour is
  // 3.
  Translation t = tr("program p(output);\nvar i: integer;\nbegin case i of 1..10: ; 3: ; 5: end end.\n");
  // Both messages are expected at the single labels, columns 26 and 31, and in the order of the
  // source.
  EXPECT_EQ(messages(t),
            (std::vector<std::string>{"3:26: case label 3 is used twice", "3:31: case label 5 is used twice"}));
}

// A for statement whose control variable or bound is missing (a syntax
// error) is checked without the missing part.
TEST(CheckRecovery, ForStatementWithAPartMissing)
{
  // Each program lacks one part: the start value, the end value or the control variable. The
  // checker has to go through the loop without reading what the parser could not supply.
  struct {
    const char* src;
    // The syntax error comes from the parser and is placed at the token found instead of the
    // missing part: in 'for i := to 3' that is to, at column 16.
    const char* first;
  } cases[] = {
    {"program p(output);\nvar i: integer;\nbegin for i := to 3 do end.\n", "3:16: expression expected"},
    {"program p(output);\nvar i: integer;\nbegin for i := 1 to do end.\n", "3:21: expression expected"},
    {"program p(output);\nbegin for 1 := 1 to 2 do end.\n", "2:11: control variable expected after 'for'"},
  };
  for (const auto& c : cases) {
    Translation t = tr(c.src);
    // Only the first error is compared here, so the test does not say whether others follow. What
    // it shows is that the translation comes to an end and reports the syntax error first.
    EXPECT_EQ(firsterror(t), c.first) << c.src;
  }
}

// A correct program. The table is used twice: AcceptedProgramsGiveCleanC translates each one in
// the default mode and compiles its C, and StandardProgramsPass translates those that are not
// modules in the standard mode. A program added here must therefore give no warning either and,
// unless it is a module, use no extension.
struct Accepted {
  const char* name;
  // A module has to begin with the word module at the very first character, since
  // StandardProgramsPass recognises it by that and leaves it out. With a blank or a comment in
  // front it would be tried as a standard program and reported.
  const char* src;
};

// The programs stay close to the rules that the tables above probe, but on the permitted side. A
// label, for example, is its number and not its spelling, so 'label 0, 007' is met by '7:' and
// 'goto 7'. The required names integer and writeln may be declared again as variables, and a
// nested routine may assign the result of the function around it. These programs are compiled and
// never run, so what they would print, or whether an input file exists, plays no part.
const Accepted accepted[] = {
    {"pointer declared before its domain",
     "program p(output);\n"
     "type list = ^node; node = record next: list; v: integer end;\n"
     "var l: list;\n"
     "begin new(l); l^.next := nil; l^.v := 1; writeln(l^.v) end.\n"},
    {"pointer to a later type in another block part",
     "program p(output);\n"
     "type t = integer;\n"
     "procedure q;\n"
     "type pt = ^t; t = record a: char end;\n"
     "var x: pt;\n"
     "begin new(x); x^.a := 'c' end;\n"
     "begin q end.\n"},
    {"forward with its block after",
     "program p(output);\n"
     "procedure b(n: integer); forward;\n"
     "procedure a(n: integer); begin if n > 0 then b(n - 1) end;\n"
     "procedure b; begin if n > 0 then a(n - 1) end;\n"
     "begin a(3) end.\n"},
    {"forward function",
     "program p(output);\n"
     "function f(n: integer): integer; forward;\n"
     "function g(n: integer): integer; begin g := f(n) end;\n"
     "function f; begin f := n * 2 end;\n"
     "begin writeln(g(2)) end.\n"},
    {"label zero and leading zeros",
     "program p(output);\n"
     "label 0, 007;\n"
     "begin goto 7; 0: ; 7: goto 0 end.\n"},
    {"goto out of a compound into the enclosing sequence",
     "program p(output);\n"
     "label 1;\n"
     "var i: integer;\n"
     "begin i := 0; 1: i := i + 1; begin if i < 3 then goto 1 end end.\n"},
    {"a value argument in parentheses",
     "program p(output);\n"
     "var x: integer;\n"
     "procedure q(a: integer); begin writeln(a) end;\n"
     "begin x := 1; q((x)) end.\n"},
    {"the with record's fields shadow outer names",
     "program p(output);\n"
     "var a: integer; r: record a: char end;\n"
     "begin a := 1; with r do a := 'x'; writeln(a, r.a) end.\n"},
    {"nested with on one record chain",
     "program p(output);\n"
     "var r: record inner: record x: integer end; y: integer end;\n"
     "begin with r, inner do begin x := 1; y := 2 end end.\n"},
    {"set of char with chr and ord",
     "program p(output);\n"
     "var s: set of char;\n"
     "begin s := [chr(0)..chr(255)]; writeln(ord('a') in [97]) end.\n"},
    {"string constants compared and assigned",
     "program p(output);\n"
     "const greeting = 'hello';\n"
     "var a: packed array [1..5] of char;\n"
     "begin a := greeting; writeln(a = greeting, a > 'hallo') end.\n"},
    {"a subrange of one value",
     "program p(output);\n"
     "type one = 5..5; letter = 'q'..'q';\n"
     "var o: one; c: letter;\n"
     "begin o := 5; c := 'q'; writeln(o, c) end.\n"},
    {"an integer subrange assigned from an expression",
     "program p(output);\n"
     "var s: 1..10; i: integer;\n"
     "begin i := 5; s := i; s := s + 1; i := s end.\n"},
    {"reals mixed with integers",
     "program p(output);\n"
     "var r: real; i: integer;\n"
     "begin i := 3; r := i; r := i / 2; r := r * i + 1; writeln(r < i, i = r) end.\n"},
    {"enumerations compared, succ, pred and ord",
     "program p(output);\n"
     "type c = (red, green, blue);\n"
     "var x: c;\n"
     "begin x := succ(red); if (x > red) and (pred(blue) = x) then writeln(ord(x)) end.\n"},
    {"required names declared again",
     "program p(output);\n"
     "var integer: real; writeln: char;\n"
     "begin integer := 1.5; writeln := 'x' end.\n"},
    {"a function result assigned by a nested routine",
     "program p(output);\n"
     "function f: integer;\n"
     "  procedure store; begin f := 3 end;\n"
     "begin store end;\n"
     "begin writeln(f) end.\n"},
    {"recursion in a function",
     "program p(output);\n"
     "function fib(n: integer): integer;\n"
     "begin if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2) end;\n"
     "begin writeln(fib(10)) end.\n"},
    {"files as program parameters and var parameters",
     "program p(input, output, data);\n"
     "var data: text;\n"
     "procedure copy(var f, g: text);\n"
     "var c: char;\n"
     "begin while not eof(f) do begin read(f, c); write(g, c) end end;\n"
     "begin reset(data); copy(data, output) end.\n"},
    {"the buffer variable of input",
     "program p(input, output);\n"
     "begin while not eof do begin write(input^); get(input) end end.\n"},
    {"packed records and arrays assigned whole",
     "program p(output);\n"
     "type r = packed record a: 0..7; b: boolean end;\n"
     "var x, y: r; s, t: packed array [1..3] of r;\n"
     "begin x.a := 3; y := x; s[1] := y; t := s; writeln(t[1].a) end.\n"},
    {"file of records read and written",
     "program p(output);\n"
     "type r = record a: integer end;\n"
     "var f: file of r; x: r;\n"
     "begin rewrite(f); x.a := 1; write(f, x); f^ := x; put(f); reset(f); read(f, x) end.\n"},
    {"conformant arrays passed on",
     "program p(output);\n"
     "var v: array [1..3] of integer;\n"
     "procedure q(var a: array [l..h: integer] of integer);\n"
     "  procedure r(var b: array [m..n: integer] of integer); begin b[m] := n + h end;\n"
     "begin r(a) end;\n"
     "begin q(v) end.\n"},
    {"a procedure parameter with its own procedure parameter",
     "program p(output);\n"
     "procedure h(x: integer); begin writeln(x) end;\n"
     "procedure g(procedure f(x: integer)); begin f(1) end;\n"
     "procedure q(procedure k(procedure f(x: integer))); begin k(h) end;\n"
     "begin q(g) end.\n"},
    {"a variant record selected by new and disposed likewise",
     "program p(output);\n"
     "type s = (a, b); r = record case t: s of a: (x: integer); b: (y: real) end;\n"
     "var q: ^r;\n"
     "begin new(q, b); q^.t := b; q^.y := 1.5; dispose(q, b) end.\n"},
    {"sets of an enumeration with ranges of variables",
     "program p(output);\n"
     "type d = (mo, tu, we, th, fr);\n"
     "var s: set of d; x, y: d;\n"
     "begin x := tu; y := th; s := [x..y, mo]; writeln(we in s, s <= [mo..fr], s >= [], s <> []) end.\n"},
    {"maxint and its negation",
     "program p(output);\n"
     "const big = maxint; small = -maxint;\n"
     "var i: integer;\n"
     "begin i := big; i := small; i := -maxint - 1 end.\n"},
    {"case over booleans and chars",
     "program p(output);\n"
     "var b: boolean; c: char;\n"
     "begin b := true; c := 'x';\n"
     "  case b of true: writeln('t'); false: writeln('f') end;\n"
     "  case c of 'a', 'x': writeln; 'b': end end.\n"},
    {"reset of input and rewrite of output",
     "program p(input, output);\n"
     "begin reset(input); rewrite(output); writeln end.\n"},
    {"a program with no statements at all",
     "program p(output);\n"
     "begin end.\n"},
    // the domain of a pointer type is any type identifier (6.4.4): also
    // the pointer type itself, or one that leads back to it
    {"a pointer type that is its own domain",
     "program p(output);\n"
     "type q = ^q;\n"
     "var x: q;\n"
     "begin new(x); x^ := nil; writeln(x^ = nil); dispose(x) end.\n"},
    {"three pointer types in a cycle",
     "program p(output);\n"
     "type a = ^b; b = ^c; c = ^a;\n"
     "var x: a;\n"
     "begin new(x); new(x^); new(x^^); x^^^ := x; writeln(x^^^^^^ = x); dispose(x^^); dispose(x^); dispose(x) end.\n"},
    // a type the C needs whole (its size for new and dispose, its fields)
    // is defined in the C file, also when only a pointer leads to it
    {"a record reached only through a pointer given to dispose",
     "program p(output);\n"
     "type r = record a, b: integer end; pr = ^r;\n"
     "var x: ^r;\n"
     "procedure drop(y: pr); begin dispose(y) end;\n"
     "begin x := nil; if x <> nil then dispose(x); drop(nil) end.\n"},
    {"an array reached only through a field given to dispose",
     "program p(output);\n"
     "type arr = array [0..9] of integer; rec = record n: integer; vart: ^arr end;\n"
     "var x: ^rec;\n"
     "begin x := nil; if x <> nil then dispose(x^.vart) end.\n"},
    {"a file's component reached only through a pointer",
     "program p(output);\n"
     "type r = record a: integer end; f = file of r;\n"
     "var x: ^f;\n"
     "begin x := nil; if x <> nil then begin rewrite(x^); dispose(x) end end.\n"},
    // 6.6.3.8: the index type of a conformant array passed on is its bound
    // type, compatible with the schema's and within it
    {"a conformant array passed on to a schema of a wider bound type",
     "program p(output);\n"
     "type index = 1..10;\n"
     "var v: array [index] of integer;\n"
     "function sum(var a: array [lo..hi: integer] of integer): integer;\n"
     "var s, i: integer;\n"
     "begin s := 0; for i := lo to hi do s := s + a[i]; sum := s end;\n"
     "function outer(a: array [lo..hi: index] of integer): integer;\n"
     "begin outer := sum(a) end;\n"
     "procedure twod(var m: array [a..b: index; c..d: index] of integer; var r: array [e..f: integer] of integer);\n"
     "begin r[e] := sum(m[a]) end;\n"
     "begin v[1] := 1; writeln(outer(v)) end.\n"},
    // 6.6.3.7.2: a component of a conformant array of its fixed component
    // type is an array like any other
    {"a component of a conformant array passed to a value schema",
     "program p(output);\n"
     "type vec = array [1..3] of integer;\n"
     "var m: array [1..2] of vec;\n"
     "function sum(a: array [lo..hi: integer] of integer): integer;\n"
     "var s, i: integer;\n"
     "begin s := 0; for i := lo to hi do s := s + a[i]; sum := s end;\n"
     "function first(var x: array [a..b: integer] of vec): integer;\n"
     "begin first := sum(x[a]) + sum(m[x[a][1]]) end;\n"
     "begin m[1][1] := 1; writeln(first(m)) end.\n"},
    {"a module exporting everything",
     "module t;\n"
     "const limit = 10;\n"
     "type colour = (red, green); list = ^cell; cell = record c: colour; next: list end;\n"
     "var count: integer;\n"
     "function f(a: integer): integer; begin f := a + limit end;\n"
     "procedure q(var l: list); begin new(l); l^.c := red; l^.next := nil end;\n"
     "end.\n"},
};

// Programs that follow every rule: translated without a message, and their
// C compiled with every warning an error.
TEST(CheckRules, AcceptedProgramsGiveCleanC)
{
  // One directory serves all the programs: t.c and t.o are overwritten by each, and a failure is
  // told apart by the row's name, not by a file.
  TempDir dir;
  for (const Accepted& a : accepted) {
    Translation t = tr(a.src);
    // Warnings count here as well: the list has to be empty, not merely free of errors.
    EXPECT_EQ(messages(t), std::vector<std::string>{}) << a.name;
    // After an error there is no C, and an empty file would only add a second, misleading failure.
    // The row has already failed above, so the loop goes on with the next one.
    if (!t.diag.ok())
      continue;
    writefile(dir / "t.c", t.cfile);
    // Compiled but not linked, which lets the row that is a module take the same path although it
    // has no main program. The optimiser is switched on because some of the C compiler's warnings
    // come only with it.
    RunResult r = ccstrict(dir / "t.c", "-O2", {"-c", "-o", dir / "t.o"});
    EXPECT_EQ(r.status, 0) << a.name << "\n" << r.err;
  }
}

// One source with several independent errors gives each of them once, in
// the listing and in the count, and no follow-on messages.
TEST(CheckRecovery, EachErrorOnce)
{
  // Each statement has a fault that does not depend on the others. An undeclared name must not
  // cause a second message about its type: x := y gives 'not declared' and nothing about the
  // assignment. The call of writeln holds two faults in separate arguments, and both are wanted.
  Translation t = tr("program p(output);\nvar x: integer; b: boolean; r: real;\n"
                     "procedure q(var a: integer); begin end;\nbegin\n"
                     "  x := y;\n  b := x + 1;\n  q(5);\n  if x then r := 1;\n  r := 'c';\n"
                     "  writeln(z, 1 + 'a');\n  x := r\nend.\n");
  // The list is compared as a whole, so a message too many, one too few or a change of order all
  // fail. The place of 6:10 is that of the operator: in '  b := x + 1;' the expression starts at
  // column 8 and the plus stands at 10.
  EXPECT_EQ(messages(t), (std::vector<std::string>{
                             "5:8: 'y' is not declared",
                             "6:10: assignment: boolean expected, not integer",
                             "7:5: argument 1 of procedure 'q': a variable parameter needs a variable, not an expression",
                             "8:6: the condition of an if statement is a boolean, not integer",
                             "9:8: assignment: real expected, not char",
                             "10:11: 'z' is not declared",
                             "10:16: operator '+' is not defined for integer and char",
                             "11:8: assignment: integer expected, not real",
                         }));
  // The counter is kept apart from the messages, and the last line of the listing gives the total
  // too. Both must agree with the eight messages above.
  EXPECT_EQ(t.diag.nerrors, 8u);
  EXPECT_NE(t.listing.find("\n8 errors\n"), std::string::npos) << t.listing;
  EXPECT_EQ(t.cfile, "");
}

// Faults that could be reported again and again are reported once: a field
// missing from a record type at its first use, as an undeclared name is (the
// same name missing from another record type again), and a number in another
// notation ($FF, #65) by the lexer alone, the name it leaves passed over.
TEST(CheckRecovery, RepeatedFaultsOnce)
{
  struct {
    const char* src;
    // All the messages in order, as a row may have more than one.
    std::vector<std::string> want;
  } cases[] = {
    {"program p(output);\ntype r = record i: integer end; s = record k: integer end;\n"
     "var x, y: r; z: s;\nbegin\n  x.j := 1;\n  y.j := x.j + 1;\n  z.j := 2\nend.\n",
     {"5:5: the record has no field 'j'", "7:5: the record has no field 'j'"}},
    {"program p(output);\nvar x: integer; c: char;\nbegin\n  x := $FF + 1;\n  c := #65;\n  writeln(x, c)\nend.\n",
     {"4:8: character '$' not allowed here", "5:8: character '#' not allowed here"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(messages(tr(c.src)), c.want) << c.src;
}

// Errors in declarations and in statements, in a routine and after it: the
// checking goes on through every part of the unit.
TEST(CheckRecovery, ThroughEveryPart)
{
  // The faults are spread over the constants, the types, the variables, two routines and the main
  // statement part. v is declared with the faulty type t and w with an unknown one, yet 'v := w'
  // at the end is silent: a variable whose type failed must not set off messages where it is used.
  Translation t = tr("program p(output);\nconst c = d;\ntype t = 5..1;\nvar v: t; w: nosuch;\n"
                     "procedure q(a: integer);\nbegin a := 'x' end;\n"
                     "function f: integer;\nbegin writeln(1 + true) end;\nbegin\n  q(1, 2);\n  v := w\nend.\n");
  // The messages stand in the order in which the faults are found, not in the order of lines. That
  // f is never assigned can be known only at the end of its block, so 7:10 comes after 8:17, the
  // fault inside that block, though it is reported at the name in the heading.
  EXPECT_EQ(messages(t), (std::vector<std::string>{
                             "2:11: 'd' is not declared",
                             "3:10: the lower bound of a subrange is greater than its upper bound",
                             "4:14: 'nosuch' is not declared",
                             "6:12: assignment: integer expected, not char",
                             "8:17: operator '+' is not defined for integer and boolean",
                             "7:10: the result of function 'f' is never assigned",
                             "10:3: procedure 'q' takes 1 argument, not 2",
                         }));
}

// A constant outside the range it must lie in, and an operation on constants
// that has no value, are errors only when their statement is executed (a
// run-time check finds them then): a warning, and the program is translated.
TEST(CheckWarnings, ErrorsOnlyWhenExecuted)
{
  // The values lie just past what is allowed: 4 for an index of 1..3, 11 for 1..10, 256 for codes
  // that end at 255. The last row is the least obvious. The smallest integer is -maxint - 1, which
  // is a valid constant by itself, but its negation would be maxint + 1, so the warning stands at
  // the outer sign, column 12, and not at the inner expression.
  const struct {
    const char* src;
    // Holds the word 'warning: ' behind the place, since that is how the text of a message shows
    // that it is not an error. The tables of errors have no such mark.
    const char* warning;
  } cases[] = {
    {"program p(output);\nvar s: set of 0..10;\nbegin s := [20] end.\n",
     "3:13: warning: assignment: set member 20 is outside 0..10"},
    {"program p(output);\nvar a: array [1..3] of integer;\nbegin a[4] := 1 end.\n", "3:9: warning: index 4 is outside 1..3"},
    {"program p(output);\nvar s: 1..10;\nbegin s := 11 end.\n", "3:12: warning: assignment: the value 11 is outside 1..10"},
    {"program p(output);\ntype e = (a, b, c);\nvar x: a..b;\nbegin x := c end.\n",
     "4:12: warning: assignment: the value c is outside a..b"},
    {"program p(output);\nvar s: 1..5;\nbegin for s := 1 to 10 do end.\n",
     "3:16: warning: the bounds of the for statement are outside the range 1..5 of its control variable"},
    {"program p(output);\nvar x: integer;\nbegin x := 1 div 0 end.\n",
     "3:14: warning: division by zero"},
    {"program p(output);\nvar x: integer;\nbegin x := 5 mod 0 end.\n",
     "3:14: warning: 'mod' with a divisor of zero or less"},
    {"program p(output);\nvar x: integer;\nbegin x := 5 mod -2 end.\n",
     "3:14: warning: 'mod' with a divisor of zero or less"},
    {"program p(output);\nvar x: integer;\nbegin x := maxint + 1 end.\n",
     "3:19: warning: integer overflow in a constant expression"},
    {"program p(output);\nvar r: real;\nbegin r := 1.0 / 0 end.\n",
     "3:16: warning: division by zero"},
    {"program p(output);\nvar c: char;\nbegin c := chr(256) end.\n",
     "3:16: warning: 'chr' of 256: characters have the codes 0..255"},
    {"program p(output);\ntype e = (a, b);\nvar x: e;\nbegin x := succ(b) end.\n",
     "4:12: warning: 'succ' of b does not exist in e"},
    {"program p(output);\nvar x: boolean;\nbegin x := pred(false) end.\n",
     "3:12: warning: 'pred' of false does not exist in boolean"},
    {"program p(output);\nvar r: real;\nbegin r := sqrt(-1) end.\n",
     "3:17: warning: 'sqrt' of a negative number"},
    {"program p(output);\nvar r: real;\nbegin r := ln(0) end.\n",
     "3:15: warning: 'ln' of a number not greater than zero"},
    {"program p(output);\nvar x: integer;\nbegin x := -(-maxint - 1) end.\n",
     "3:12: warning: integer overflow in a constant expression"},
  };
  for (const auto& c : cases) {
    Translation t = tr(c.src);
    // One message and no other, although most of these variables are assigned and never read: a
    // variable that is set but not used gives no warning here.
    EXPECT_EQ(messages(t), std::vector<std::string>{c.warning}) << c.src;
    // This and the next expectation separate a warning from an error: the translation still counts
    // as successful, and C is produced for the run-time check to act in.
    EXPECT_TRUE(t.diag.ok()) << c.src;
    EXPECT_NE(t.cfile, "") << c.src;
  }
}

// At the limit of errors the translation stops with a last message.
TEST(CheckRecovery, TooManyErrors)
{
  std::string src = "program p(output);\nbegin\n";
  // 150 undeclared names, more than the limit, each of them different because a name used again
  // would not be reported a second time. With a higher errlimit this number would have to grow, or
  // the translation would end without reaching it.
  for (int i = 0; i < 150; ++i)
    src += "  x" + std::to_string(i) + " := 1;\n";
  Translation t = tr(src + "end.\n");
  // The closing message counts as an error too, so the counter stops exactly at the limit and not
  // one above it.
  EXPECT_EQ(t.diag.nerrors, errlimit);
  // An assertion, since the lines after it index the list from its end.
  ASSERT_EQ(t.diag.errs.size(), errlimit);
  // The last ordinary message. The message about xk has index k, so x98 at index errlimit - 2
  // means that the limit is 100. Its line is 98 + 3 = 101. Both numbers are written out in the
  // text and must be changed along with the limit.
  EXPECT_EQ(msgtext(t.diag.errs[errlimit - 2]), "101:3: 'x98' is not declared");
  EXPECT_EQ(msgtext(t.diag.errs.back()), "102:3: too many errors; translation stopped");
}

const char warned[] = "program p(output);\nlabel 1;\nvar g: integer;\nprocedure q;\n"
                      "var unused, noset, fine: integer;\n  procedure never; begin end;\n"
                      "  function nevercalled: integer; begin nevercalled := 1 end;\n"
                      "begin\n  fine := noset;\n  writeln(fine)\nend;\nbegin\n  q;\n  goto 1;\n  g := 1;\n1:\n"
                      "  writeln(g)\nend.\n";

// Warnings are kept beside the errors, do not stop the translation, and
// are left out with the option w off.
TEST(CheckWarnings, KeptOrLeftOut)
{
  Translation t = tr(warned);
  // Warnings about names stand at the declaration, 5:5 to 7:12, while the one about the statement
  // stands at the statement. Without a label in front of writeln(g), that statement could not be
  // reached either.
  EXPECT_EQ(messages(t), (std::vector<std::string>{
                             "5:5: warning: variable 'unused' is never used",
                             "5:13: warning: variable 'noset' is used but never set",
                             "6:13: warning: procedure 'never' is never called",
                             "7:12: warning: function 'nevercalled' is never called",
                             "15:3: warning: this statement cannot be reached",
                         }));
  EXPECT_TRUE(t.diag.ok());
  EXPECT_NE(t.cfile, "");
  // The last line of the listing mentions warnings only if there are some. With the option off it
  // ends after 'no errors', which the newline in the search below makes certain.
  EXPECT_NE(t.listing.find("\nno errors, 5 warnings\n"), std::string::npos) << t.listing;
  Options quiet;
  // Switching the option off must leave out the messages altogether, not merely keep them out of
  // the listing, and it must not affect the C being made.
  quiet.warning = false;
  t = tr(warned, quiet);
  EXPECT_EQ(messages(t), std::vector<std::string>{});
  EXPECT_NE(t.cfile, "");
  EXPECT_NE(t.listing.find("\nno errors\n"), std::string::npos) << t.listing;
  // a warning does not hide an error at its place, nor the other way round
  t = tr("program p(output);\nprocedure q;\nvar x: integer;\nbegin x := 'a' end;\nbegin q end.\n");
  // x is declared and only ever given a value that does not fit. The error is expected alone,
  // without a warning that x is never used or never set.
  EXPECT_EQ(messages(t), (std::vector<std::string>{"4:12: assignment: integer expected, not char"}));
}

// A variable set only through its components (an element, a field, read,
// a variable parameter, new) is set; a pointer whose variable is set is not.
TEST(CheckWarnings, ComponentsSet)
{
  // A routine q is built around each row. The row supplies the declaration and the statements, and
  // the lines around them are fixed, which keeps the places in the expected warnings the same from
  // row to row.
  struct Case {
    const char* decl;
    const char* body;
    // Empty for most rows: the point is that setting one component is enough for the whole
    // variable to count as set.
    std::vector<std::string> warnings;
  };
  // An assignment to b[1], to r.x or to m[1].x[2] reaches into the variable itself, and so do
  // read, new and a variable parameter. In the last row p^ := 1 goes through p to another
  // variable. It uses the value of p without giving it one, so p is never set and the warning
  // stands at its declaration.
  const Case cases[] = {
    {"b: array [1..2] of integer", "b[1] := 1; writeln(b[1])", {}},
    {"r: record x: integer end", "r.x := 1; writeln(r.x)", {}},
    {"m: array [1..2] of record x: array [1..2] of char end", "m[1].x[2] := 'a'; writeln(m[1].x[2])", {}},
    {"b: array [1..2] of integer", "read(b[1]); writeln(b[1])", {}},
    {"b: array [1..2] of integer", "s(b[2]); writeln(b[2])", {}},
    {"ps: array [1..2] of ^integer", "new(ps[1]); ps[1]^ := 1; writeln(ps[1]^)", {}},
    {"p: ^integer", "p^ := 1; writeln(p^)", {"4:5: warning: variable 'p' is used but never set"}},
  };
  for (const Case& c : cases) {
    std::string src = std::string("program t(input, output);\nprocedure s(var x: integer); begin x := 1 end;\n"
                                  "procedure q;\nvar ") + c.decl + ";\nbegin " + c.body + " end;\nbegin q end.\n";
    Translation t = tr(src);
    // The source is printed in place of a name, since these rows have none.
    EXPECT_EQ(messages(t), c.warnings) << src;
  }
}

// A variable of a simple type used where no assignment to it can come
// first is a warning; where one may have come first (on some way through
// the statements, in an earlier turn of a loop, by a routine called, after
// a label that a goto may lead to) it is not.
TEST(CheckWarnings, UsedBeforeAssigned)
{
  // Written for the name x. The rows about c and p spell the message out because the name in it
  // differs.
  const std::string before = "warning: variable 'x' is used before anything is assigned to it";
  // After a for statement has ended, its control variable has no defined value in standard Pascal,
  // so reading it then is like reading a variable that was never assigned.
  const std::string after = "warning: variable 'i' is used after the for statement that it controls, which leaves it undefined";
  struct Case {
    const char* decl;
    // A column in a warning is found by adding 6 to the place in this string: in 'writeln(x); x :=
    // 1' the x is the 9th character, hence 5:15.
    const char* body;  // at line 5, column 7
    std::vector<std::string> warnings;
  };
  // The rows go in pairs of a certain fault and a possible assignment. 'if odd(2) then x := 1;
  // writeln(x)' is silent, because x may have been set. In 'while x < 3 do x := x + 1' the
  // condition is evaluated before any turn, so it is reported, and only there. In the repeat row
  // the x at the start of the body may have been set by an earlier turn. If nothing assigns x at
  // all, the warning is the other one, at the declaration. An assignment to i after its loop makes
  // it defined again.
  const Case cases[] = {
    {"x: integer", "writeln(x); x := 1; writeln(x)", {"5:15: " + before}},
    {"x: integer", "x := 1; writeln(x)", {}},
    {"x: integer", "x := x + 1", {"5:12: " + before}},
    {"x: integer", "if odd(2) then x := 1; writeln(x)", {}},
    {"x: integer", "if odd(2) then writeln(x); x := 1", {"5:30: " + before}},
    {"x, y: integer", "if odd(2) then x := 1 else y := 2; writeln(x + y)", {}},
    {"c: char", "case 1 of 1: c := 'a'; 2: end; writeln(c)", {}},
    {"c: char", "case c of 'a': writeln(1); 'b': c := 'x' end", {"5:12: warning: variable 'c' is used before anything is assigned to it"}},
    {"x: integer", "while x < 3 do x := x + 1", {"5:13: " + before}},
    {"x: integer", "x := 0; while x < 3 do x := x + 1", {}},
    {"x: integer", "repeat if x > 0 then writeln(x); x := 1 until odd(x)", {}},
    {"x: integer", "while odd(1) do begin if odd(2) then writeln(x); x := 1 end", {}},
    {"x: integer", "s(x); writeln(x)", {}},
    {"x: integer", "read(x); writeln(x)", {}},
    {"x: integer", "writeln(x)", {"4:5: warning: variable 'x' is used but never set"}},
    {"p: ^integer", "p^ := 1; new(p)", {"5:7: warning: variable 'p' is used before anything is assigned to it"}},
    {"p: ^integer", "new(p); p^ := 1; writeln(p^)", {}},
    {"x, i: integer", "for i := 1 to 3 do x := i; writeln(x, i)", {"5:45: " + after}},
    {"x, i: integer", "for i := 1 to 3 do x := i; i := x; writeln(i)", {}},
    {"x, i: integer", "for i := 1 to 3 do x := i + 1; for i := x to 9 do writeln(i)", {}},
    {"x, i: integer", "while odd(1) do for i := 1 to 3 do x := i; writeln(i)", {}},
  };
  for (const Case& c : cases) {
    std::string src = std::string("program t(input, output);\nprocedure s(var x: integer); begin x := 1 end;\n"
                                  "procedure q;\nvar ") + c.decl + ";\nbegin " + c.body + " end;\nbegin q end.\n";
    Translation t = tr(src);
    // Compares the whole list, so a variable that is read several times before it is set must be
    // reported once only.
    EXPECT_EQ(messages(t), c.warnings) << src;
  }
  // the variables of the program: a routine called may assign any of them
  Translation t = tr("program t(output);\nvar g, h: integer;\nprocedure q; begin g := 1 end;\nbegin\n"
                     "  writeln(h);\n  q;\n  writeln(g);\n  h := 1\nend.\n");
  EXPECT_EQ(messages(t), std::vector<std::string>{"5:11: warning: variable 'h' is used before anything is assigned to it"});
  // one that nothing assigns, in the program or its routines, is never set;
  // one set only by a routine is set
  t = tr("program t(output);\nvar g, h: integer;\nprocedure q; begin writeln(g, h) end;\nprocedure r; begin h := 1 end;\n"
         "begin\n  r;\n  q\nend.\n");
  // q and r do not say in what order they run, so a variable of the program used in a routine is
  // judged by whether anything assigns it at all. h has the assignment in r and passes; g has none
  // and is reported at its declaration, 2:5.
  EXPECT_EQ(messages(t), std::vector<std::string>{"2:5: warning: variable 'g' is used but never set"});
  // a goto leads past an assignment to a label, from where nothing is known;
  // the way around a goto is
  t = tr("program t(output);\nlabel 1;\nvar x: integer;\nbegin\n  goto 1;\n  x := 1;\n1:\n  writeln(x)\nend.\n");
  // The goto passes over x := 1, so the only warning is the one for that statement, which cannot
  // be reached. writeln(x) follows a label, and whatever was known about x is dropped there, so it
  // is not reported.
  EXPECT_EQ(messages(t), std::vector<std::string>{"6:3: warning: this statement cannot be reached"});
  // The opposite case: the goto depends on a condition, and the read stands on the way taken when
  // the condition does not hold.
  t = tr("program t(output);\nlabel 1;\nvar x: integer;\nbegin\n  if odd(1) then goto 1;\n  writeln(x);\n"
         "1:\n  x := 1\nend.\n");
  EXPECT_EQ(messages(t), std::vector<std::string>{"6:11: warning: variable 'x' is used before anything is assigned to it"});
}

// The standard mode: each extension, its message there (line, column), and
// what the program prints when it is built in the default mode.
struct Extension {
  const char* name;
  const char* src;
  // Only the first error is compared, so a program may use several extensions; the one that stands
  // first in the source decides the message, as with copy in front of pos.
  const char* first;  // in the standard mode
  const char* out;    // in the default mode
  // What the built program finds on its standard input. Most rows leave it empty, and the row with
  // eof depends on that: it prints 'empty' because the input has ended at once.
  const char* in = "";
};

// The expected output shows that the extension works and is not just let through. For the string
// constant indexed, i runs 3, 2, 1 and picks the characters 9, 6 and 3 of '0123456789', counted
// from 1, which are 8, 5 and 2; digits[1] adds the 0, giving 8520. copy('abcdef', 2, 3) is bcd and
// pos('cd', 'abcdef') is 3, printed without a blank between them as bcd3. The row with halt shows
// that the statement after it does not run.
const Extension extensions[] = {
    {"a program heading without parameters", "program p;\nbegin end.\n",
     "1:10: program heading without program parameters: an extension; not allowed in standard mode", ""},
    {"'_' in an identifier", "program p(output);\nvar my_x: integer;\nbegin my_x := 1; writeln(my_x) end.\n",
     "2:5: '_' in an identifier: an extension; not allowed in standard mode", "1\n"},
    {"a case range",
     "program p(output);\nvar i: integer;\nbegin i := 2; case i of 1..3: writeln('low'); 4: end end.\n",
     "3:26: case range: an extension; not allowed in standard mode", "low\n"},
    // 6.1.7, 6.5.3.2: only an array variable is indexed
    {"a string constant indexed",
     "program p(output);\nconst digits = '0123456789';\nvar i: integer;\n"
     "begin for i := 3 downto 1 do write(digits[i * 3]); writeln(digits[1]) end.\n",
     "4:36: a string constant indexed: an extension; not allowed in standard mode", "8520\n"},
    {"an else part of a case statement",
     "program p(output);\nvar i: integer;\nbegin i := 9; case i of 1: writeln('one') else writeln('other') end end.\n",
     "3:43: 'else' part of a case statement: an extension; not allowed in standard mode", "other\n"},
    {"an otherwise part of a case statement",
     "program p(output);\nvar i: integer;\nbegin i := 9; case i of 1: writeln('one'); otherwise writeln('other') end end.\n",
     "3:44: 'otherwise' part of a case statement: an extension; not allowed in standard mode", "other\n"},
    {"the type string", "program p(output);\nvar s: string;\nbegin s := 'abc'; writeln(s) end.\n",
     "2:8: the type string: an extension; not allowed in standard mode", "abc\n"},
    {"string concatenation",
     "program p(output);\nvar a: packed array [1..2] of char;\nbegin a := 'ab'; writeln(a + a) end.\n",
     "3:28: string concatenation with '+': an extension; not allowed in standard mode", "abab\n"},
    {"the empty string", "program p(output);\nbegin writeln('', 'x') end.\n",
     "2:15: the empty string: an extension; not allowed in standard mode", "x\n"},
    {"halt", "program p(output);\nbegin writeln('before'); halt; writeln('after') end.\n",
     "2:26: halt: an extension; not allowed in standard mode", "before\n"},
    {"length", "program p(output);\nvar a: packed array [1..5] of char;\nbegin writeln(length(a)) end.\n",
     "3:15: length: an extension; not allowed in standard mode", "5\n"},
    {"copy and pos", "program p(output);\nbegin writeln(copy('abcdef', 2, 3), pos('cd', 'abcdef')) end.\n",
     "2:15: copy: an extension; not allowed in standard mode", "bcd3\n"},
    {"input not in the heading", "program p(output);\nbegin if eof then writeln('empty') end.\n",
     "2:10: 'input' not named in the program heading: an extension; not allowed in standard mode", "empty\n"},
    {"output not in the heading", "program p(input);\nbegin writeln('x') end.\n",
     "2:7: 'output' not named in the program heading: an extension; not allowed in standard mode", "x\n"},
    {"a sign after an operator", "program p(output);\nvar x: integer;\nbegin x := 2 * -3; writeln(x) end.\n",
     "3:16: sign after an operator: an extension; not allowed in standard mode", "-6\n"},
    {"a range of variant labels",
     "program p(output);\ntype s = 1..3; r = record case t: s of 1..2: (); 3: () end;\nvar v: r;\n"
     "begin v.t := 2; writeln(v.t) end.\n",
     "2:41: range of variant labels: an extension; not allowed in standard mode", "2\n"},
    {"the parameters of a forward routine repeated",
     "program p(output);\nprocedure q(a: integer); forward;\nprocedure q(a: integer); begin writeln(a) end;\n"
     "begin q(1) end.\n",
     "3:1: the parameters of a forward routine repeated at its block: an extension; not allowed in standard mode",
     "1\n"},
    {"reading a string", "program p(input, output);\nvar t: string;\nbegin readln(t); writeln(t, '.') end.\n",
     "2:8: the type string: an extension; not allowed in standard mode", "abc.\n", "abc\n"},
};

TEST(CheckStandardMode, EachExtension)
{
  TempDir dir;
  for (const Extension& x : extensions) {
    // The same source is used in both modes. Here it must fail in the standard mode, with the
    // place where the extension begins.
    EXPECT_EQ(firsterror(trstd(x.src)), x.first) << x.name;
    // The default mode, in which the extension is part of the language.
    Translation t = tr(x.src);
    std::string diag;
    // An assertion, because every row builds its program under the same name in the same
    // directory. If the loop went on after a failed build, the program of an earlier row could be
    // run in its place and give a confusing result.
    ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << x.name << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    run.input = x.in;
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, x.out) << x.name;
    EXPECT_EQ(r.err, "") << x.name;
    // Status 0 also for the row with halt: ending a program this way is not a run-time error,
    // which would give 1.
    EXPECT_EQ(r.status, 0) << x.name;
  }
}

// Rules of the standard that older programs often break: each an error in
// the standard mode, a warning in the default mode, where the program is
// translated and runs.
TEST(CheckStandardMode, RulesOlderProgramsBreak)
{
  // Each rule is written once, as the error of the standard mode, and the loop below derives the
  // warning of the default mode from it. In 'case s of 1, 2: ...; 4: ...' with s = 1..4 the value
  // 3 has no variant. '42div 4' is read as 42 div 4 and gives 10. In the row with twice, the sum
  // of 1, 2 and 3 is 6, doubled to 12. In the row about two dimensions x[2] holds 1, 2, 3, and its
  // ends are printed with widths 1 and 2 as '1 3'.
  const struct {
    const char* name;
    const char* src;
    // Without the word warning, as the standard mode gives it.
    const char* message;  // "line:column: text"
    const char* out;
  } rules[] = {
    // 6.4.3.3: a case constant for each value of the tag type
    {"a variant part without every value of its tag type",
     "program p(output);\ntype r = record case b: boolean of true: (x: integer) end;\nvar v: r;\n"
     "begin v.b := true; v.x := 1; writeln(v.x) end.\n",
     "2:17: the variants do not label every value of the tag type boolean (false..true)", "1\n"},
    {"a variant part of a subrange tag type with a gap",
     "program p(output);\ntype s = 1..4; r = record case s of 1, 2: (x: integer); 4: (c: char) end;\nvar v: r;\n"
     "begin v.x := 2; writeln(v.x) end.\n",
     "2:27: the variants do not label every value of the tag type s (1..4)", "2\n"},
    // 6.1.8: a separator between a number and a word symbol or identifier
    {"a number before a word symbol",
     "program p(output);\nvar i: integer;\nbegin i := 42div 4; writeln(i) end.\n",
     "3:14: a number and the word after it need a blank, a line end or a comment between them", "10\n"},
    {"a number before then",
     "program p(output);\nvar i: integer;\nbegin i := 10; if i = 10then writeln('ten') end.\n",
     "3:25: a number and the word after it need a blank, a line end or a comment between them", "ten\n"},
    {"a real number before a word symbol",
     "program p(output);\nvar x: real;\nbegin x := 2.5e1; if x > 1.5then writeln(x:4:1) else writeln('no') end.\n",
     "3:29: a number and the word after it need a blank, a line end or a comment between them", "25.0\n"},
    // 6.6.3.7.2: the argument of a value conformant array parameter holds a
    // conformant array only within a component of its fixed component type
    {"a value conformant array passed on to a value schema",
     "program p(output);\nvar v: array [1..3] of integer;\n"
     "function sum(a: array [lo..hi: integer] of integer): integer;\n"
     "var s, i: integer;\nbegin s := 0; for i := lo to hi do s := s + a[i]; sum := s end;\n"
     "function twice(a: array [lo..hi: integer] of integer): integer;\nbegin twice := 2 * sum(a) end;\n"
     "begin v[1] := 1; v[2] := 2; v[3] := 3; writeln(twice(v):1) end.\n",
     "7:24: argument 1 of function 'sum': a conformant array, or an array in one, cannot be passed to a value "
     "conformant array parameter",
     "12\n"},
    {"a variable conformant array passed to a value schema",
     "program p(output);\nvar v: array [1..3] of integer;\n"
     "procedure show(a: array [lo..hi: integer] of integer);\nbegin writeln(a[lo]:1, a[hi]:2) end;\n"
     "procedure fill(var a: array [lo..hi: integer] of integer);\nvar i: integer;\n"
     "begin for i := lo to hi do a[i] := i; show(a) end;\n"
     "begin fill(v) end.\n",
     "7:44: argument 1 of procedure 'show': a conformant array, or an array in one, cannot be passed to a value "
     "conformant array parameter",
     "1 3\n"},
    {"a row of a two-dimensional conformant array passed to a value schema",
     "program p(output);\nvar m: array [1..2, 1..3] of integer;\n"
     "procedure show(a: array [lo..hi: integer] of integer);\nbegin writeln(a[lo]:1, a[hi]:2) end;\n"
     "procedure rows(var x: array [a..b: integer; c..d: integer] of integer);\nvar i: integer;\n"
     "begin for i := c to d do x[b, i] := i; show(x[b]) end;\n"
     "begin rows(m) end.\n",
     "7:47: argument 1 of procedure 'show': a conformant array, or an array in one, cannot be passed to a value "
     "conformant array parameter",
     "1 3\n"},
  };
  TempDir dir;
  for (const auto& r : rules) {
    // The complete list, so the fault must be the only one in the program: an extension used by
    // accident would give a second message here.
    EXPECT_EQ(messages(trstd(r.src)), std::vector<std::string>{r.message}) << r.name;
    Translation t = tr(r.src);
    std::string msg = r.message;
    // The first colon followed by a blank ends the place, as the colon between line and column has
    // none after it. A colon later in the text, as in 'argument 1 of function ...:', is not
    // reached.
    std::size_t at = msg.find(": ");
    // For '2:17: the variants ...' the blank colon is found at 4. The first four characters are
    // '2:17', ': warning' is added, and the rest starts with its own colon, which makes '2:17:
    // warning: the variants ...'. Both modes are thus held to the same place and the same wording.
    EXPECT_EQ(messages(t), std::vector<std::string>{msg.substr(0, at) + ": warning" + msg.substr(at)}) << r.name;
    std::string diag;
    ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << r.name << "\n" << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    // Only the output is compared. It shows that the program has its plain meaning in spite of the
    // warning.
    EXPECT_EQ(runprog(run).out, r.out) << r.name;
  }
}

// Modules and imports are extensions too; a module's own interface lists
// no extension of its own.
TEST(CheckStandardMode, ModulesAndImports)
{
  // Set on Options directly because the second source also needs the table of interface files,
  // which is passed along with them.
  Options opt;
  opt.standard = true;
  EXPECT_EQ(firsterror(tr("module t;\nend.\n", opt)), "1:1: module: an extension; not allowed in standard mode");
  // The module y1 is available, so the message is about the import itself and not about a missing
  // interface file. It stands at the word import, 2:1, where a missing module would be reported at
  // its name.
  EXPECT_EQ(firsterror(tr("program p(output);\nimport y1;\nbegin writeln(f(1)) end.\n", opt, modules)),
            "2:1: import: an extension; not allowed in standard mode");
  // The same program in the default mode gives no message at all, not even a warning.
  EXPECT_EQ(messages(tr("program p(output);\nimport y1;\nbegin writeln(f(1)) end.\n", Options(), modules)),
            std::vector<std::string>{});
}

// The words that only the extensions use are identifiers in both modes,
// and so are the directive forward and the names of the extensions'
// routines.
TEST(CheckStandardMode, ExtensionWordsAsIdentifiers)
{
  // Uses the words where a parser could mistake them. 'otherwise := otherwise + 1' stands in an
  // arm of a case statement, where otherwise could begin the otherwise part, and forward is a
  // variable although it is a directive after a heading. With module = 1 the first arm makes
  // otherwise 4, so the argument of length is 1 + 2 + 4 + 4 = 11. length, copy, pos and halt are
  // the program's own names, so 11 and true are printed and the program does not stop at halt.
  const char src[] = "program words(input, output);\ntype string = integer;\n"
                     "var module, import, otherwise, forward: string;\n  halt: boolean;\n"
                     "procedure length(copy: integer);\nvar pos: integer;\nbegin pos := copy; writeln(pos) end;\n"
                     "begin\n  module := 1; import := 2; otherwise := 3; forward := 4; halt := true;\n"
                     "  case module of\n    1: otherwise := otherwise + 1;\n    2: import := 0\n  end;\n"
                     "  length(module + import + otherwise + forward);\n  writeln(halt)\nend.\n";
  TempDir dir;
  // Both modes must give the same result, so the one source and the one expected output serve for
  // each.
  for (bool standard : {false, true}) {
    Options opt;
    opt.standard = standard;
    Translation t = tr(src, opt);
    // Nothing may be reported: in the standard mode no word here counts as an extension, and in
    // the default mode the new meanings of the names bring no warning.
    EXPECT_EQ(messages(t), std::vector<std::string>{}) << standard;
    std::string diag;
    ASSERT_TRUE(buildprogram(t, dir.path(), "t", diag)) << diag;
    RunSpec run;
    run.argv = {dir / "t"};
    EXPECT_EQ(runprog(run).out, "11\ntrue\n");
  }
}

// A standard program is the same in both modes: nothing reported.
TEST(CheckStandardMode, StandardProgramsPass)
{
  // The programs have already been shown to pass in the default mode. What is added here is that
  // none of them trips a check that exists only in the standard mode.
  for (const Accepted& a : accepted) {
    // Modules are an extension themselves, so a source that begins with the word would be refused
    // at 1:1 whatever it contains. rfind with the position 0 looks only at the start of the text.
    if (std::string(a.src).rfind("module", 0) == 0)
      continue;
    EXPECT_EQ(messages(trstd(a.src)), std::vector<std::string>{}) << a.name;
  }
}

// Nesting at the parser's limit is checked and translated as well.
TEST(CheckLimits, DeepNestingIsTranslated)
{
  // b is set first, so the conditions read a variable that has a value and no warning can come
  // from them.
  std::string src = "program p(output);\nvar b: boolean; i: integer;\nbegin\n  b := true;\n";
  // Opens one statement fewer than the limit; the assignment inside them is the last level. The
  // three kinds take turns, so the beginning reads 'if b then while b do begin if b then while b
  // do begin'.
  for (int k = 0; k < stmtdepthlimit - 1; ++k)
    src += k % 3 == 0 ? "if b then " : k % 3 == 1 ? "while b do " : "begin ";
  src += "b := false";
  // Only the compound statements have an end to write, and those are the levels with k % 3 == 2.
  // For six levels, k = 5 and k = 2 give two of them. The loop tests k before it lowers it, so the
  // body sees limit - 2 down to 0, the same values as the loop above.
  for (int k = stmtdepthlimit - 1; k-- > 0;)
    if (k % 3 == 2)
      src += " end";
  Translation t = tr(src + "\nend.\n");
  // The source is only translated; the C of such nesting is compiled and run in the tests of the
  // generator.
  EXPECT_EQ(messages(t), std::vector<std::string>{});
  EXPECT_NE(t.cfile, "");
  // The same for expressions: an addition within nested parentheses, two fewer than the limit. x
  // is assigned before it is read, so that the list of messages can be expected to be empty. The
  // casts are needed for the count that the string constructor takes, which is unsigned.
  std::string deep = "program p(output);\nvar x: integer;\nbegin\n  x := 0; x := " +
                     std::string(static_cast<std::size_t>(exprdepthlimit - 2), '(') + "x + 1" +
                     std::string(static_cast<std::size_t>(exprdepthlimit - 2), ')') + "\nend.\n";
  EXPECT_EQ(messages(tr(deep)), std::vector<std::string>{});
}

// The labels of a huge case statement are checked for duplicates in
// n log n: 200,000 labels take well under the test's time limit.
std::string manylabels(int n, const std::string& last)
{
  // Four lines come before the first arm, so the arm with index k stands on line k + 5. The test
  // that follows relies on this to work out the line of its message.
  std::string src = "program p(output);\nvar i: integer;\nbegin\n  i := 0; case i of\n";
  // The labels are multiples of 3, so no two are equal and no two are neighbours that could be
  // joined into a range. Each arm assigns a different value.
  for (int k = 0; k < n; ++k)
    src += "    " + std::to_string(k * 3) + ": i := " + std::to_string(k) + ";\n";
  // last is put behind all the arms, on line n + 5, and is either empty or a complete line of its
  // own with its newline.
  return src + last + "  end\nend.\n";
}

TEST(CheckLimits, ManyCaseLabels)
{
  // Large enough that comparing every label with every other, about 20,000 million pairs, would
  // run far beyond the time allowed, while sorting them is quick.
  const int n = 200000;
  Options check;
  // Leaves the making of C out of this test, so that its time is that of the checking. The next
  // test does the whole translation with as many labels.
  check.code = false;
  EXPECT_EQ(messages(tr(manylabels(n, ""), check)), std::vector<std::string>{});
  // one label used twice, far from its first use
  EXPECT_EQ(messages(tr(manylabels(n, "    300: ;\n"), check)),
            std::vector<std::string>{std::to_string(n + 5) + ":5: case label 300 is used twice"});
}

// The C of such a case statement is made in linear time too (the test's
// time limit is the only measure).
TEST(CheckLimits, ManyCaseLabelsTranslated)
{
  Translation t = tr(manylabels(200000, ""));
  EXPECT_EQ(messages(t), std::vector<std::string>{});
  // The label of the last arm, 199999 * 3 = 599997. Finding it shows that the C goes on to the end
  // of the list and that the label is written as a case of its own.
  EXPECT_NE(t.cfile.find("case 599997:"), std::string::npos);
}

// Long chains of operators are folded when they are constant and checked
// when they are not; a fault in a chain is reported once.
TEST(CheckLimits, LongOperatorChains)
{
  // consts holds nothing but numbers and can be worked out during the translation; vars has to be
  // left to the running program. Both are as long as an expression may be.
  std::string consts = "1", vars = "x";
  for (int k = 1; k < exprheightlimit; ++k) {
    // Adding and subtracting 1 in turn keeps the value at 2 or 1, so folding the chain never comes
    // near an overflow, which would give a warning.
    consts += k % 2 ? " + 1" : " - 1";
    // Each third operator is a multiplication, as in 'x + x + x * x + x + x * x', so the chain
    // also passes between two levels of precedence.
    vars += k % 3 ? " + x" : " * x";
  }
  // The assignment of consts comes first and gives x its value, so that reading it in the second
  // chain is not reported as a use before an assignment.
  Translation t = tr("program p(output);\nvar x: integer;\nbegin\n  x := " + consts + ";\n  x := " + vars +
                     ";\n  writeln(x)\nend.\n");
  EXPECT_EQ(messages(t), std::vector<std::string>{});
  // zz is not declared and stands at the far end, above the whole chain. Neither the sum that
  // contains it nor the comparison around that sum may report it again.
  t = tr("program p(output);\nvar x: integer; b: boolean;\nbegin\n  b := " + vars + " + zz = 1\nend.\n");
  // '  b := ' takes seven columns, so the chain starts at 8 and zz follows it after ' + '. If vars
  // were just 'x', zz would stand at 8 + 1 + 3 = 12. x is never assigned in this program, and
  // still no warning is expected beside the error.
  EXPECT_EQ(messages(t), std::vector<std::string>{"4:" + std::to_string(8 + vars.size() + 3) + ": 'zz' is not declared"});
}

}  // namespace

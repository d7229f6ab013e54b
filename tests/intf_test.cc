// Interface files of modules: the text a module writes, read back by the
// programs and modules that import it, separate translation linked into
// one program, and the search for interface files along the directories.
#include "intf.h"
#include "translfixture.h"

#include <string>
#include <vector>

namespace {

// A module exporting constants, types of every kind, variables and routines
// with every kind of parameter; its interface file; a program that uses all
// of it.
const char shapes[] =
    "module shapes;\n"
    "const limit = 10; pi = 3.5; whole = 2.0; name = 'shapes'; letter = 'q'; neg = -4; yes = true;\n"
    "type\n"
    "  colour = (red, green, blue);\n"
    "  small = 1..limit;\n"
    "  hue = green..blue;\n"
    "  vec = array [small] of real;\n"
    "  grid = packed array [1..2, colour] of char;\n"
    "  kind = (dot, box);\n"
    "  shape = record\n"
    "    c: colour;\n"
    "    case k: kind of\n"
    "      dot: (r: real);\n"
    "      box: (w, h: integer; case boolean of true: (sq: boolean); false: ())\n"
    "  end;\n"
    "  list = ^cell;\n"
    "  cell = record s: shape; next: list end;\n"
    "  colours = set of colour;\n"
    "  shapefile = file of shape;\n"
    "  untagged = record case colour of red, green: (x: integer); blue: () end;\n"
    "var\n"
    "  count: integer;\n"
    "  last: shape;\n"
    "  board: grid;\n"
    "function area(var s: shape): real;\n"
    "begin\n"
    "  if s.k = dot then area := pi * s.r * s.r else area := s.w * s.h\n"
    "end;\n"
    "procedure add(var l: list; s: shape);\n"
    "var c: list;\n"
    "begin new(c); c^.s := s; c^.next := l; l := c; count := count + 1 end;\n"
    "procedure fill(var a: array [lo..hi: integer] of real; v: real);\n"
    "var i: integer;\n"
    "begin for i := lo to hi do a[i] := v end;\n"
    "function apply(function f(x: real): real; v: vec): real;\n"
    "begin apply := f(v[1]) end;\n"
    "procedure two(var a: packed array [l..h: integer] of char; b: packed array [m..n: integer] of char);\n"
    "begin a[l] := b[n] end;\n"
    "procedure order(x, y: integer; var lo, hi: integer);\n"
    "begin if x < y then begin lo := x; hi := y end else begin lo := y; hi := x end end;\n"
    "end.\n";

const char shapesintf[] =
    "{ PASCAL-QRV interface of module shapes }\n"
    "module shapes;\n"
    "const\n"
    "  limit = 10;\n"
    "  pi = 3.5;\n"
    "  whole = 2.0;\n"
    "  name = 'shapes';\n"
    "  letter = 'q';\n"
    "  neg = -4;\n"
    "  yes = true;\n"
    "type\n"
    "  colour = (red, green, blue);\n"
    "  small = 1..10;\n"
    "  hue = green..blue;\n"
    "  vec {=shapes_vec} = array [small] of real;\n"
    "  grid {=shapes_grid} = packed array [1..2] of packed array [colour] of char;\n"
    "  kind = (dot, box);\n"
    "  shape {=shapes_shape} = record c: colour; case k: kind of dot: (r: real; ); box: (w: integer; h: integer; case boolean of true: (sq: boolean; ); false: ())end;\n"
    "  list = ^cell;\n"
    "  cell {=mlzy2} = record s: shape; next: list; end;\n"
    "  colours = set of colour;\n"
    "  shapefile = file of shape;\n"
    "  untagged {=shapes_untagged} = record case colour of red, green: (x: integer; ); blue: ()end;\n"
    "var\n"
    "  count {=shapes_count}: integer;\n"
    "  last {=shapes_last}: shape;\n"
    "  board {=shapes_board}: grid;\n"
    "function area {=shapes_area}(var s: shape): real;\n"
    "procedure add {=mlzy1}(var l: list; s: shape);\n"
    "procedure fill {=shapes_fill}(var a: array [lo..hi: integer] of real; v: real);\n"
    "function apply {=mlzy3}(function f(x: real): real; v: vec): real;\n"
    "procedure two {=shapes_two}(var a: packed array [l..h: integer] of char; b: packed array [m..n: integer] of char);\n"
    "procedure order {=shapes_order}(x, y: integer; var lo, hi: integer);\n"
    "end.\n";

const char prog[] =
    "program prog(output);\n"
    "import shapes;\n"
    "var w: packed array [1..3] of char; s, t: shape; l: list; v: vec; c: colour; cs: colours; h: hue; i: small; f: shapefile; u: untagged;\n"
    "function half(x: real): real; begin half := x / 2 end;\n"
    "begin\n"
    "  writeln(limit:1, ' ', pi:3:1, ' ', whole:3:1, ' ', name, ' ', letter, ' ', neg:1, ' ', yes);\n"
    "  s.c := blue; s.k := dot; s.r := 2;\n"
    "  t.c := red; t.k := box; t.w := 3; t.h := 4;\n"
    "  writeln(area(s):5:1, ' ', area(t):5:1);\n"
    "  count := 0; l := nil;\n"
    "  add(l, s); add(l, t);\n"
    "  writeln(count:1, ' ', l^.s.w:1, ' ', l^.next^.s.c = blue);\n"
    "  fill(v, 1.5);\n"
    "  writeln(apply(half, v):4:2);\n"
    "  cs := [red..green] + [blue]; h := green; i := limit;\n"
    "  writeln(blue in cs, ' ', ord(h):1, ' ', i:1);\n"
    "  board[1, red] := 'x'; board[2, blue] := 'y';\n"
    "  writeln(board[1, red], board[2, blue]);\n"
    "  last := t;\n"
    "  writeln(last.h:1);\n"
    "  rewrite(f); write(f, s); reset(f); read(f, t); writeln(t.r:3:1);\n"
    "  u.x := 5; writeln(u.x:1);\n"
    "  w := 'pqr'; two(w, 'abc');\n"
    "  writeln(w)\n"
    "end.\n";

const char progout[] = "10 3.5 2.0 shapes q -4 true\n 14.0  12.0\n2 3 true\n0.75\ntrue 1 10\nxy\n4\n2.0\n5\ncqr\n";

const char outer[] = "module outer;\nimport shapes;\nvar current: shape;\n"
                     "procedure show(s: shape);\nbegin writeln(ord(s.c):1, ' ', area(s):4:1) end;\n"
                     "function made: list;\nvar l: list;\nbegin l := nil; add(l, current); made := l end;\nend.\n";

TEST(Intf, TextOfAModule)
{
  Translation t = tr(shapes, Options(), {}, "shapes");
  ASSERT_TRUE(t.diag.ok()) << t.listing;
  EXPECT_TRUE(t.ismodule);
  EXPECT_EQ(t.unitname, "shapes");
  EXPECT_EQ(t.interface, shapesintf);
  EXPECT_EQ(t.linkinfo, "");
}

// Compiles the C of each translation in dir and links them into dir/prog.
void link(const std::vector<std::pair<std::string, Translation*>>& units, const std::string& dir)
{
  std::vector<std::string> objects;
  for (const auto& [stem, t] : units) {
    ASSERT_TRUE(t->diag.ok()) << stem << "\n" << t->listing;
    writefile(dir + "/" + stem + ".c", t->cfile);
    RunResult r = ccstrict(dir + "/" + stem + ".c", "-O0", {"-c", "-o", dir + "/" + stem + ".o"});
    ASSERT_EQ(r.status, 0) << stem << "\n" << r.err;
    objects.push_back(dir + "/" + stem + ".o");
  }
  RunResult r = cclink(objects, dir + "/prog");
  ASSERT_EQ(r.status, 0) << r.err;
}

std::string run(const std::string& dir)
{
  RunSpec s;
  s.argv = {dir + "/prog"};
  s.cwd = dir;
  s.env["TMPDIR"] = dir;
  RunResult r = runprog(s);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  return r.out;
}

// What the module writes is what an importer reads: the program, translated
// apart from the module, links with it and runs.
TEST(Intf, ReadBackByAProgramAndLinked)
{
  Translation m = tr(shapes, Options(), {}, "shapes");
  Translation p = tr(prog, Options(), {{"shapes", m.interface}}, "prog");
  EXPECT_EQ(messages(p), std::vector<std::string>{});
  EXPECT_EQ(p.linkinfo, "PASCAL-QRV link information of program prog\nshapes.o\n");
  EXPECT_EQ(p.linked, std::vector<std::string>{"shapes.o"});
  TempDir dir;
  link({{"prog", &p}, {"shapes", &m}}, dir.path());
  EXPECT_EQ(run(dir.path()), progout);
}

// A module that imports another names it in its interface; a program that
// imports the outer one sees only its names, links both, the outer first.
TEST(Intf, ModuleImportingAModule)
{
  Translation m = tr(shapes, Options(), {}, "shapes");
  Translation o = tr(outer, Options(), {{"shapes", m.interface}}, "outer");
  ASSERT_TRUE(o.diag.ok()) << o.listing;
  EXPECT_EQ(o.interface, "{ PASCAL-QRV interface of module outer }\nmodule outer;\nimport shapes;\nvar\n"
                         "  current {=outer_current}: shape;\nprocedure show {=outer_show}(s: shape);\n"
                         "function made {=outer_made}: list;\nend.\n");
  Intfs both = {{"shapes", m.interface}, {"outer", o.interface}};
  Translation p = tr("program p2(output);\nimport outer, shapes;\nbegin\n"
                     "  current.c := green; current.k := box; current.w := 2; current.h := 5;\n"
                     "  show(current);\n  writeln(made^.s.w:1, ' ', count:1)\nend.\n",
                     Options(), both, "p2");
  EXPECT_EQ(p.linked, (std::vector<std::string>{"outer.o", "shapes.o"}));
  TempDir dir;
  link({{"p2", &p}, {"outer", &o}, {"shapes", &m}}, dir.path());
  EXPECT_EQ(run(dir.path()), "1 10.0\n2 1\n");
  // the names of shapes are not seen through outer
  Translation q = tr("program p3(output);\nimport outer;\nbegin current.c := red end.\n", Options(), both, "p3");
  EXPECT_EQ(messages(q), std::vector<std::string>{"3:20: 'red' is not declared"});
  // without reverse the modules come in the other order
  Options rev;
  rev.reverse = false;
  EXPECT_EQ(tr("program p4(output);\nimport outer;\nbegin end.\n", rev, both, "p4").linked,
            (std::vector<std::string>{"shapes.o", "outer.o"}));
}

// Types read from an interface are written into the interface of a module
// that uses them by their names: a program can import both and use them.
TEST(Intf, InterfaceOfAnInterface)
{
  Translation m = tr(shapes, Options(), {}, "shapes");
  Translation s2 = tr("module shapes2;\nimport shapes;\nvar keep: shape; board2: grid;\n"
                      "procedure put2(s: shape);\nbegin keep := s; board2[2, green] := 'k' end;\nend.\n",
                      Options(), {{"shapes", m.interface}}, "shapes2");
  ASSERT_TRUE(s2.diag.ok()) << s2.listing;
  EXPECT_NE(s2.interface.find("\n  keep {="), std::string::npos) << s2.interface;
  EXPECT_NE(s2.interface.find("}: shape;\n  board2 {="), std::string::npos) << s2.interface;
  EXPECT_NE(s2.interface.find("}: grid;\n"), std::string::npos) << s2.interface;
  Translation p = tr("program p5(output);\nimport shapes2, shapes;\nvar s: shape;\n"
                     "begin s.c := blue; s.k := dot; s.r := 1; put2(s); writeln(ord(keep.c):1, board2[2, green]) end.\n",
                     Options(), {{"shapes", m.interface}, {"shapes2", s2.interface}}, "p5");
  TempDir dir;
  link({{"p5", &p}, {"shapes2", &s2}, {"shapes", &m}}, dir.path());
  EXPECT_EQ(run(dir.path()), "2k\n");
}

// Pointer types that lead back to themselves through pointer types alone
// (ISO 7185 6.4.4 lets the domain be defined after the pointer type) are
// written into the interface and read back: the program builds and walks a
// chain and a ring of them across the modules.
TEST(Intf, PointerCyclesReadBack)
{
  Translation m = tr("module ring;\ntype p = ^p; a = ^b; b = ^c; c = ^a;\nvar head: p;\n"
                     "procedure push;\nvar x: p;\nbegin new(x); x^ := head; head := x end;\n"
                     "function count(x: p): integer;\nvar n: integer;\n"
                     "begin n := 0; while x <> nil do begin n := n + 1; x := x^ end; count := n end;\nend.\n",
                     Options(), {}, "ring");
  ASSERT_TRUE(m.diag.ok()) << m.listing;
  EXPECT_NE(m.interface.find("type\n  p = ^p;\n  a = ^b;\n  b = ^c;\n  c = ^a;\n"), std::string::npos) << m.interface;
  Translation p = tr("program prog(output);\nimport ring;\nvar x: p; k: integer; ra: a;\nbegin\n"
                     "  head := nil;\n  for k := 1 to 4 do push;\n  x := head^;\n"
                     "  writeln(count(head):1, ' ', count(x):1);\n"
                     "  new(ra); new(ra^); new(ra^^); ra^^^ := ra;\n  writeln(ra^^^^ = ra^)\nend.\n",
                     Options(), {{"ring", m.interface}}, "prog");
  TempDir dir;
  link({{"prog", &p}, {"ring", &m}}, dir.path());
  EXPECT_EQ(run(dir.path()), "4 3\ntrue\n");
  // checked only (option c off), as before it is translated
  Options check;
  check.code = false;
  EXPECT_EQ(messages(tr("program q(output);\nimport ring;\ntype own = ^own;\nvar o: own;\n"
                        "begin new(o); o^ := o; writeln(o^^ = o, count(head)) end.\n",
                        check, {{"ring", m.interface}}, "q")),
            std::vector<std::string>{});
}

// Variables and fields declared together with a type written out share
// that type: the interface declares them together, so that the importer
// sees one type (the constants of an enumeration once, the variables
// assignment compatible).
TEST(Intf, SharedAnonymousTypesReadBack)
{
  Translation m = tr("module pair;\nvar a, b: (red, green); c, d: record x: integer end;\n"
                     "  e: record f, g: (p, q) end;\nend.\n",
                     Options(), {}, "pair");
  ASSERT_TRUE(m.diag.ok()) << m.listing;
  Translation p = tr("program prog(output);\nimport pair;\nbegin\n  b := green; a := b; c.x := 3; d := c;\n"
                     "  e.g := q; e.f := e.g;\n  writeln(ord(a):1, ' ', d.x:1, ' ', ord(e.f):1)\nend.\n",
                     Options(), {{"pair", m.interface}}, "prog");
  ASSERT_EQ(messages(p), std::vector<std::string>{}) << m.interface;
  TempDir dir;
  link({{"prog", &p}, {"pair", &m}}, dir.path());
  EXPECT_EQ(run(dir.path()), "1 3 1\n");
}

// The module's header declares the C types (shapes_shape, shapes_grid, ...)
// of its variables and routines, so that it compiles on its own.
TEST(Intf, HeaderCompilesOnItsOwn)
{
  Translation m = tr(shapes, Options(), {}, "shapes");
  TempDir dir;
  writefile(dir / "shapes.h", m.header);
  writefile(dir / "use.c", "#include \"shapes.h\"\nint main(void) { return shapes_count != 0; }\n");
  RunResult r = ccstrict(dir / "use.c", "-O0", {"-I" + dir.path(), "-c", "-o", dir / "use.o"});
  EXPECT_EQ(r.status, 0) << r.err;
}

// Damaged interface files are reported at the import, with the line in the
// interface file.
TEST(Intf, DamagedInterfaceFiles)
{
  struct {
    const char* text;
    const char* first;
  } cases[] = {
    {"module m;\nprocedure p(x: );\nend.\n",
     "2:8: interface file m.mod, line 2: type identifier or conformant array schema expected"},
    {"module m;\nvar v: nosuch;\nend.\n", "2:8: interface file m.mod, line 2: 'nosuch' is not declared"},
    {"module other;\nend.\n", "2:8: interface file m.mod is not the interface of module m"},
    {"program m;\nbegin end.\n", "2:8: interface file m.mod is not the interface of module m"},
    {"", "2:8: interface file m.mod is not the interface of module m"},
    {"module m;\nprocedure p; procedure p;\nend.\n",
     "2:8: interface file m.mod, line 2: 'p' is declared twice in this block (first at line 2)"},
    {"module m;\nimport m;\nend.\n", "2:8: modules import each other: m"},
    {"module m;\nfunction f {=m_f: integer;\nend.\n", "2:8: interface file m.mod, line 2: C name mark not closed"},
    // the C name is written into the C file as it stands
    {"module m;\nvar total {=m_\x01total}: integer;\nend.\n",
     "2:8: interface file m.mod, line 2: C name mark without a C identifier"},
    {"module m;\nprocedure p {=m_p(); system(\"x\")};\nend.\n",
     "2:8: interface file m.mod, line 2: C name mark without a C identifier"},
  };
  for (const auto& c : cases) {
    Translation t = tr("program p(output);\nimport m;\nbegin end.\n", Options(), {{"m", c.text}});
    EXPECT_EQ(firsterror(t), c.first) << c.text;
    EXPECT_EQ(nerrors(t), 1u) << c.text << t.listing;
  }
}

// An interface file written by hand (without C names) names its routines
// and variables in C by their Pascal names.
TEST(Intf, HandWrittenInterface)
{
  Translation t = tr("program p(output);\nimport lib;\nbegin v := f(1); q end.\n", Options(),
                     {{"lib", "module lib;\nvar v: integer;\nfunction f(a: integer): integer;\nprocedure q;\nend.\n"}});
  ASSERT_TRUE(t.diag.ok()) << t.listing;
  EXPECT_NE(t.cfile.find("v = f(1);"), std::string::npos) << t.cfile;
  EXPECT_NE(t.cfile.find("q();"), std::string::npos) << t.cfile;
}

TEST(Intf, PascalTypes)
{
  Types t;
  Type* e = t.enumeration(2);
  Symbols syms;
  for (const char* n : {"x", "y"}) {
    Sym* c = syms.sym();
    c->name = n;
    c->type = e;
    c->val.i = static_cast<int64_t>(e->consts.size());
    e->consts.push_back(c);
  }
  Type* a = t.array(t.subrange(t.chr, 'a', 'c'), t.set(e, true), true);
  Sym* name = syms.sym();
  name->name = "letters";
  struct {
    Type* type;
    bool whole;
    const char* text;
  } cases[] = {
    {t.integer, false, "integer"},
    {t.string, false, "string"},
    {e, false, "(x, y)"},
    {t.subrange(e, 1, 1), false, "y..y"},
    {t.subrange(t.integer, -3, 3), false, "-3..3"},
    {a, false, "packed array ['a'..'c'] of packed set of (x, y)"},
    {t.subrange(t.chr, '\'', '\''), false, "''''..''''"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pascaltype(c.type, c.whole), c.text);
  a->name = name;
  EXPECT_EQ(pascaltype(a, false), "letters");
  EXPECT_EQ(pascaltype(a, true), "packed array ['a'..'c'] of packed set of (x, y)");
}

}  // namespace

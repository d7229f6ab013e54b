// Run-time library, files: temporary and bound files, the modes, buffer
// variables, non-text files and the standard files, as programs that run
// in a directory of their own (also their TMPDIR) and what they leave there.
#include "rtsprog.h"
#include "testutil.h"

namespace {

// The start of each expected error message. The number after t.p is the source line, which the
// library calls take as their last argument. In the cases that end in an error, the call meant to
// fail is given 3 and the calls that prepare for it 1 or 2, so an error raised too early prints
// another number and the comparison fails. Keep to that when adding a case. The last argument of
// pq_bind is no such line: it selects a program argument. This string has to stay above the table,
// because objects in one source file are initialised in the order of their definitions and the
// table's entries are built from it.
const std::string rte = "t.p:3: run-time error: ";

// C helpers placed before the cases. wrs passes the length of the string also as its field width,
// so the text comes out whole and unpadded. copyout asks for eof before eoln, since eoln at the
// end of the file is itself an error, and takes line ends with pq_rdln, as pq_rdc would give a
// blank for them. A last line without a line end gets one in the copy: "one\ntwo" comes out as
// "one\ntwo\n". bound says "Data" while the cases expect a file called data, so it also tests that
// the name is put in lower case; a first program argument, where given, replaces that name.
const std::string prelude = R"(
static pq_file t, b, f;
static void wrs(pq_file *p, const char *s) { pq_wra(p, (const unsigned char *)s, strlen(s), (pq_int)strlen(s), 2); }
/* Copies text file p to the output, line by line. */
static void copyout(pq_file *p)
{
  while (!pq_eof(p, 9)) {
    if (pq_eoln(p, 9)) {
      pq_rdln(p, 9);
      pq_wrln(OUT, 9);
    } else {
      pq_wrc(OUT, pq_rdc(p, 9), 1, 9);
    }
  }
}
static void bound(pq_file *p, size_t size, int writing)
{
  pq_bind(p, "Data", 1);
  if (writing)
    pq_rewrite(p, size, 1);
  else
    pq_reset(p, size, 1);
}
)";

// The fields follow RtsCase: name, body, input, output, error, status, options, arguments, files
// left, files given. A file that is only read therefore stands in both of the last two. Binary
// cases count on the low byte coming first: -190 in two bytes is 0xff42, stored as B and 0xff, and
// two single bytes of 7 read back as one short give 0x0707, or 1799. Ten bytes read in elements of
// 4 make two elements, and the 2 bytes left over count as the end. The literal "B\xff" "CD" is
// split because C and D would otherwise continue the hex escape.
const std::vector<RtsCase> cases = {
    // temporary files
    {"temporary", "pq_rewrite(&t, 0, 1); wrs(&t, \"one\\ntwo\"); pq_reset(&t, 0, 1); copyout(&t);", "", "one\ntwo\n", ""},
    {"temporary rewritten", "pq_rewrite(&t, 0, 1); wrs(&t, \"old text\\n\"); pq_reset(&t, 0, 1);"
                            "pq_rewrite(&t, 0, 1); wrs(&t, \"new\\n\"); pq_reset(&t, 0, 1); copyout(&t);",
     "", "new\n", ""},
    {"temporary empty", "pq_rewrite(&t, 0, 1); pq_reset(&t, 0, 1); pq_wrb(OUT, pq_eof(&t, 2), 1, 2);", "", "t", ""},
    {"local temporary closed", "pq_file l = {0}; pq_rewrite(&l, 0, 1); wrs(&l, \"x\"); pq_fclose(&l); wrs(OUT, \"ok\");",
     "", "ok", ""},
    {"unused file closed", "pq_file l = {0}; pq_fclose(&l); wrs(OUT, \"ok\");", "", "ok", ""},
    {"reset never written", "pq_reset(&t, 0, 3);", "", "", rte + "file is undefined\n", 1},
    // bound files
    {"bound by name", "bound(&f, 0, 1); wrs(&f, \"x\\n\");", "", "", "", 0, 0, {}, {{"data", "x\n"}}},
    {"bound by argument", "bound(&f, 0, 1); wrs(&f, \"x\\n\");", "", "", "", 0, 0, {"out.txt"}, {{"out.txt", "x\n"}}},
    {"bound read", "bound(&f, 0, 0); copyout(&f);", "", "l1\nl2\n", "", 0, 0, {}, {{"data", "l1\nl2"}},
     {{"data", "l1\nl2"}}},
    {"bound written and read", "bound(&f, 0, 1); wrs(&f, \"x\\n\"); pq_reset(&f, 0, 1); copyout(&f);", "", "x\n", "", 0,
     0, {}, {{"data", "x\n"}}},
    {"bound rewrite truncates", "bound(&f, 0, 1); wrs(&f, \"new\");", "", "", "", 0, 0, {}, {{"data", "new"}},
     {{"data", "old contents\n"}}},
    // one external file under two file variables: each has a stream and a buffer
    // of its own, so the file holds what each had handed to the system (the
    // files close newest first: the older one's bytes are written last)
    {"two files on one path", "pq_bind(&f, \"data\", 0); pq_bind(&b, \"data\", 0); pq_rewrite(&f, 0, 1);"
                              "pq_rewrite(&b, 0, 1); wrs(&f, \"aaaa\"); wrs(&b, \"bb\");",
     "", "", "", 0, 0, {}, {{"data", "aaaa"}}},
    {"read while another writes", "pq_bind(&f, \"data\", 0); pq_bind(&b, \"data\", 0); pq_rewrite(&f, 0, 1);"
                                  "wrs(&f, \"abc\"); pq_reset(&b, 0, 1); pq_wrb(OUT, pq_eof(&b, 2), 1, 2);",
     "", "t", "", 0, 0, {}, {{"data", "abc"}}},
    {"rewritten while written", "bound(&f, 0, 1); wrs(&f, \"old\"); pq_rewrite(&f, 0, 1); wrs(&f, \"new\");", "", "",
     "", 0, 0, {}, {{"data", "new"}}},
    {"local bound closed", "pq_file l = {0}; bound(&l, 0, 1); wrs(&l, \"k\"); pq_fclose(&l);", "", "", "", 0, 0, {},
     {{"data", "k"}}},
    {"missing", "pq_bind(&f, \"data\", 1); pq_reset(&f, 0, 3);", "", "",
     rte + "cannot open file data: No such file or directory\n", 1},
    {"directory", "mkdir(\"d\", 0755); pq_bind(&f, \"d\", 1); pq_reset(&f, 0, 3);", "", "",
     rte + "cannot open file d: Is a directory\n", 1, 0, {}, {{"d", rtsspecial}}},
    {"fifo", "mkfifo(\"p\", 0644); pq_bind(&f, \"p\", 1); pq_reset(&f, 0, 3);", "", "",
     rte + "cannot open file p: not a regular file or character device\n", 1, 0, {}, {{"p", rtsspecial}}},
    {"write directory", "mkdir(\"d\", 0755); pq_bind(&f, \"d\", 1); pq_rewrite(&f, 0, 3);", "", "",
     rte + "cannot open file d: Is a directory\n", 1, 0, {}, {{"d", rtsspecial}}},
    {"write fifo", "mkfifo(\"p\", 0644); pq_bind(&f, \"p\", 1); pq_rewrite(&f, 0, 3);", "", "",
     rte + "cannot open file p: not a regular file or character device\n", 1, 0, {}, {{"p", rtsspecial}}},
    {"write in a missing directory", "pq_bind(&f, \"no/data\", 1); pq_rewrite(&f, 0, 3);", "", "",
     rte + "cannot open file no/data: No such file or directory\n", 1},
    {"character device", "bound(&f, 0, 0); pq_wrb(OUT, pq_eof(&f, 2), 1, 2);", "", "t", "", 0, 0, {"/dev/null"}},
    // modes and buffer variables
    {"get in generation", "pq_rewrite(&t, 0, 1); pq_get(&t, 3);", "", "", rte + "file is not open for reading\n", 1},
    {"put in inspection", "pq_rewrite(&t, 0, 1); wrs(&t, \"a\"); pq_reset(&t, 0, 1); *pq_tbufw(&t, 2) = 'x'; pq_put(&t, 3);",
     "", "", rte + "file is not open for writing\n", 1},
    {"write in inspection", "pq_rewrite(&t, 0, 1); pq_reset(&t, 0, 1); pq_wrc(&t, 'a', 1, 3);", "", "",
     rte + "file is not open for writing\n", 1},
    {"writeln in inspection", "pq_rewrite(&t, 0, 1); pq_reset(&t, 0, 1); pq_wrln(&t, 3);", "", "",
     rte + "file is not open for writing\n", 1},
    {"read undefined", "pq_rdc(&t, 3);", "", "", rte + "file is undefined\n", 1},
    {"readln undefined", "pq_rdln(&t, 3);", "", "", rte + "file is undefined\n", 1},
    {"eof undefined", "pq_eof(&t, 3);", "", "", rte + "file is undefined\n", 1},
    // the buffer variable of a file never reset or rewritten is a variable
    // (ISO 7185 6.5.5), undefined until it is assigned; the file's modes
    // are still checked
    {"buffer of an undefined file", "pq_tbufr(&t, 3);", "", "", rte + "file buffer is undefined\n", 1},
    {"buffer of an undefined file assigned and read", "*pq_tbufw(&t, 2) = 'q'; pq_wrc(OUT, pq_tbufr(&t, 2), 1, 2);", "",
     "q", ""},
    {"element buffer of an undefined file", "*(pq_int *)pq_fbufw(&b, 8, 2) = 43; pq_wri(OUT, *(pq_int *)pq_fbufr(&b, 8, 2) + 1, 1, 2);",
     "", "44", ""},
    {"element buffer of an undefined file unassigned", "pq_fbufr(&b, 8, 3);", "", "", rte + "file buffer is undefined\n", 1},
    {"put of an undefined file with its buffer", "*pq_tbufw(&t, 2) = 'a'; pq_put(&t, 3);", "", "", rte + "file is undefined\n", 1},
    {"get of an undefined file with its buffer", "*(pq_int *)pq_fbufw(&b, 8, 2) = 1; pq_get(&b, 3);", "", "",
     rte + "file is undefined\n", 1},
    {"eof of an undefined file with its buffer", "*pq_tbufw(&t, 2) = 'a'; pq_eof(&t, 3);", "", "", rte + "file is undefined\n", 1},
    {"buffer kept by rewrite and put", "*(pq_int *)pq_fbufw(&b, 8, 2) = 1; pq_rewrite(&b, 8, 2); *(pq_int *)pq_fbufw(&b, 8, 2) = 9;"
                                       "pq_put(&b, 2); pq_reset(&b, 8, 2); pq_wri(OUT, *(pq_int *)pq_fbufr(&b, 8, 2), 1, 2);",
     "", "9", ""},
    {"buffer undefined after rewrite of an undefined file", "*(pq_int *)pq_fbufw(&b, 8, 2) = 1; pq_rewrite(&b, 8, 2); pq_fbufr(&b, 8, 3);",
     "", "", rte + "file buffer is undefined\n", 1},
    {"get undefined", "pq_get(&t, 3);", "", "", rte + "file is undefined\n", 1},
    {"eoln in generation", "pq_rewrite(&t, 0, 1); pq_eoln(&t, 3);", "", "", rte + "file is not open for reading\n", 1},
    {"read in generation", "pq_rewrite(&t, 0, 1); pq_rdi(&t, 3);", "", "", rte + "file is not open for reading\n", 1},
    {"eof after rewrite", "pq_rewrite(&t, 0, 1); pq_wrb(OUT, pq_eof(&t, 2), 4, 2);", "", "true", ""},
    {"buffer after rewrite", "pq_rewrite(&t, 0, 1); pq_tbufr(&t, 3);", "", "", rte + "file buffer is undefined\n", 1},
    {"put without buffer", "pq_rewrite(&t, 0, 1); pq_put(&t, 3);", "", "", rte + "file buffer is undefined\n", 1},
    {"put twice", "pq_rewrite(&t, 0, 1); *pq_tbufw(&t, 2) = 'a'; pq_put(&t, 2); pq_put(&t, 3);", "", "",
     rte + "file buffer is undefined\n", 1},
    {"buffer after write", "pq_rewrite(&t, 0, 1); *pq_tbufw(&t, 2) = 'a'; wrs(&t, \"b\"); pq_put(&t, 3);", "", "",
     rte + "file buffer is undefined\n", 1},
    {"buffer assigned and read", "pq_rewrite(&t, 0, 1); *pq_tbufw(&t, 2) = 'q'; pq_wrc(OUT, pq_tbufr(&t, 2), 1, 2);", "",
     "q", ""},
    {"put text", "pq_rewrite(&t, 0, 1); *pq_tbufw(&t, 2) = 'a'; pq_put(&t, 2); *pq_tbufw(&t, 2) = '\\n'; pq_put(&t, 2);"
                 "pq_reset(&t, 0, 1); copyout(&t);",
     "", "a\n", ""},
    {"buffer assigned in inspection", "bound(&f, 0, 0); *pq_tbufw(&f, 2) = 'X'; pq_wrc(OUT, pq_rdc(&f, 2), 1, 2);"
                                      "pq_wrc(OUT, pq_rdc(&f, 2), 1, 2);",
     "", "Xb", "", 0, 0, {}, {{"data", "abc"}}, {{"data", "abc"}}},
    {"buffer at the end", "pq_rewrite(&t, 0, 1); pq_reset(&t, 0, 1); pq_tbufr(&t, 3);", "", "",
     rte + "file buffer is undefined\n", 1},
    {"page", "wrs(OUT, \"ab\"); pq_page(OUT, 2); wrs(OUT, \"c\");", "", "ab\n\fc", ""},
    // non-text files
    {"elements", "pq_rewrite(&b, sizeof(pq_int), 1); for (pq_int i = 1; i <= 3; ++i) { pq_int v = i * i; "
                 "pq_fwrite(&b, &v, 2); } pq_reset(&b, sizeof(pq_int), 1); while (!pq_eof(&b, 2)) { pq_int v; "
                 "pq_fread(&b, &v, 2); pq_wri(OUT, v, 3, 2); }",
     "", "  1  4  9", ""},
    {"element buffer", "pq_rewrite(&b, 8, 1); *(pq_int *)pq_fbufw(&b, 8, 2) = 77; pq_put(&b, 2); pq_reset(&b, 8, 1);"
                       "pq_wri(OUT, *(pq_int *)pq_fbufr(&b, 8, 2), 1, 2); pq_get(&b, 2); pq_wrb(OUT, pq_eof(&b, 2), 4, 2);",
     "", "77true", ""},
    {"element cut short", "bound(&b, 4, 0); int n = 0; while (!pq_eof(&b, 2)) { pq_get(&b, 2); ++n; } "
                          "pq_wri(OUT, n, 1, 2); pq_fread(&b, &n, 3);",
     "", "2", rte + "read past the end of the file\n", 1, 0, {}, {{"data", "abcdefghij"}}, {{"data", "abcdefghij"}}},
    {"element at the end", "pq_rewrite(&b, 8, 1); pq_reset(&b, 8, 1); pq_fbufr(&b, 8, 3);", "", "",
     rte + "file buffer is undefined\n", 1},
    {"element put without buffer", "pq_rewrite(&b, 8, 1); pq_put(&b, 3);", "", "", rte + "file buffer is undefined\n", 1},
    {"element write in inspection", "pq_rewrite(&b, 8, 1); pq_reset(&b, 8, 1); pq_fwrite(&b, &b, 3);", "", "",
     rte + "file is not open for writing\n", 1},
    {"element bytes", "bound(&b, 2, 1); short v = 0x4241; pq_fwrite(&b, &v, 2);", "", "", "", 0, 0, {},
     {{"data", "AB"}}},
    // a file of a subrange of integer: f^ a pq_int, the file the fewest bytes
    // that hold the values, as a packed array holds them (negative: signed)
    {"narrow elements written", "pq_bind(&b, \"data\", 1); pq_rewriten(&b, 1, 1); pq_int v = 65; pq_fwrite(&b, &v, 2);"
                                "*(pq_int *)pq_fbufw(&b, 8, 2) = 66; pq_put(&b, 2); v = 0x143; pq_fwrite(&b, &v, 2);",
     "", "", "", 0, 0, {}, {{"data", "ABC"}}},
    {"narrow words written", "pq_bind(&b, \"data\", 1); pq_rewriten(&b, -2, 1); pq_int v = -190; pq_fwrite(&b, &v, 2);"
                             "v = 0x4443; pq_fwrite(&b, &v, 2);",
     "", "", "", 0, 0, {}, {{"data", "B\xff" "CD"}}},
    {"narrow signed bytes read", "pq_bind(&b, \"data\", 1); pq_resetn(&b, -1, 1); while (!pq_eof(&b, 2)) { pq_int v; "
                                 "pq_fread(&b, &v, 2); pq_wri(OUT, v, 5, 2); }",
     "", "   -1    1 -128  127", "", 0, 0, {}, {{"data", "\xff\x01\x80\x7f"}}, {{"data", "\xff\x01\x80\x7f"}}},
    {"narrow unsigned bytes read", "pq_bind(&b, \"data\", 1); pq_resetn(&b, 1, 1); pq_wri(OUT, *(pq_int *)pq_fbufr(&b, 8, 2), 4, 2);"
                                   "pq_get(&b, 2); pq_wri(OUT, *(pq_int *)pq_fbufr(&b, 8, 2), 4, 2);",
     "", " 255 128", "", 0, 0, {}, {{"data", "\xff\x80"}}, {{"data", "\xff\x80"}}},
    {"narrow words read", "pq_bind(&b, \"data\", 1); pq_resetn(&b, 2, 1); while (!pq_eof(&b, 2)) { pq_int v; "
                          "pq_fread(&b, &v, 2); pq_wri(OUT, v, 6, 2); }",
     "", "   258 65535", "", 0, 0, {}, {{"data", "\x02\x01\xff\xff"}}, {{"data", "\x02\x01\xff\xff"}}},
    {"narrow signed longs read", "pq_bind(&b, \"data\", 1); pq_resetn(&b, -4, 1); while (!pq_eof(&b, 2)) { pq_int v; "
                                 "pq_fread(&b, &v, 2); pq_wri(OUT, v, 12, 2); }",
     "", "          -2 -2147417855", "", 0, 0, {}, {{"data", "\xfe\xff\xff\xff\x01\x01\x01\x80"}},
     {{"data", "\xfe\xff\xff\xff\x01\x01\x01\x80"}}},
    {"narrow unsigned longs read", "pq_bind(&b, \"data\", 1); pq_resetn(&b, 4, 1); pq_int v; pq_fread(&b, &v, 2);"
                                   "pq_wri(OUT, v, 1, 2);",
     "", "4294967295", "", 0, 0, {}, {{"data", "\xff\xff\xff\xff"}}, {{"data", "\xff\xff\xff\xff"}}},
    {"narrow element cut short", "pq_bind(&b, \"data\", 1); pq_resetn(&b, 2, 1); int n = 0; while (!pq_eof(&b, 2)) {"
                                 "pq_get(&b, 2); ++n; } pq_wri(OUT, n, 1, 2);",
     "", "1", "", 0, 0, {}, {{"data", "abc"}}, {{"data", "abc"}}},
    {"narrow temporary", "pq_rewriten(&b, -2, 1); for (pq_int i = -2; i <= 2; ++i) pq_fwrite(&b, &i, 2);"
                         "pq_resetn(&b, -2, 1); while (!pq_eof(&b, 2)) { pq_int v; pq_fread(&b, &v, 2); pq_wri(OUT, v, 3, 2); }",
     "", " -2 -1  0  1  2", ""},
    {"narrow, then as in memory", "pq_rewriten(&b, 1, 1); pq_int v = 7; pq_fwrite(&b, &v, 2); pq_fwrite(&b, &v, 2);"
                                  "pq_reset(&b, 2, 1); short w; pq_fread(&b, &w, 2); pq_wri(OUT, w, 1, 2);",
     "", "1799", ""},
    // the standard files
    {"reset of a piped input reads on", "pq_wrc(OUT, pq_rdc(&pq_input, 2), 1, 2); pq_reset(&pq_input, 0, 2);"
                                        "pq_wrc(OUT, pq_rdc(&pq_input, 2), 1, 2);",
     "ab\n", "ab", ""},
    {"rewrite of input", "pq_rewrite(&pq_input, 0, 3);", "", "",
     rte + "cannot open file input: standard input cannot be written\n", 1},
    {"reset of output", "pq_reset(&pq_output, 0, 3);", "", "",
     rte + "cannot open file output: standard output cannot be read\n", 1},
    {"rewrite of output", "wrs(OUT, \"a\"); pq_rewrite(OUT, 0, 2); wrs(OUT, \"b\");", "", "ab", ""},
};

// Runs the table against the built program instead of calling the library from the test process,
// because a run-time error ends the process with status 1 and would take the test down with it. A
// run of its own also gives a case the prelude's t, b and f zeroed, that is, as files never reset
// or rewritten, which the cases about undefined files depend on. Files that a body leaves open are
// closed when the program finishes, so the contents expected in the working directory include what
// was still in a stream's buffer when the body ended.
TEST(RtsFile, Programs)
{
  // The whole table is handed over here and compiled into one program, so the C compiler runs once
  // and not for each case. The price is that a body that does not compile, or only draws a
  // warning, since warnings are errors, stops the program from being built for all the cases.
  // Later, check picks the code to run by the case's name, so a new case needs a name that no
  // other entry has. The object also owns the temporary directory of the build and has to live
  // until the last check is done.
  RtsProg prog(prelude, cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace

// Run-time library, text input: numbers, characters, strings, line ends and
// the end of the file, through scripts of reading operations.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "rtsscript.h"
#include "testutil.h"

namespace {

// Drives one table of reading scripts through two tests. Cases without an error run inside the
// test process, from file "in" to file "out"; then the whole table runs again as separate programs
// fed through standard input, where a run-time error can end the process. Both ways call the same
// rts_script, so the expected tokens are shared.
struct ReadCase {
  const char* name;
  std::string input;
  // Each letter is one operation and writes one token followed by a blank, so out ends in a blank
  // after the last successful operation.
  const char* ops;  // see rtsscript.c: i r c s l e n ^ g
  std::string out;
  // Empty means the script must succeed: this selects the case for the in-process test and makes
  // the expected exit status 0 instead of 1.
  std::string err = "";  // the error, with the number of the operation as its line
};

// The script passes each operation's place, from 1, as the source line, so the message tells which
// operation failed.
std::string error(int op, const std::string& text)
{
  return "t.p:" + std::to_string(op) + ": run-time error: " + text + "\n";
}

const std::string eofmsg = "read past the end of the file";
const std::string badnum = "malformed number on input";

// Lines of growing length, 2 to 101 characters with their line end, read
// as strings: more than the C library's stream buffer holds, so that lines
// and line ends fall on its edges; the last line has no line end.
ReadCase acrossbuffers()
{
  ReadCase c{"lines across the stream's buffers", "", "", ""};
  static std::string ops;
  for (int k = 0; k < 300; ++k) {
    std::string text(1 + k % 100, static_cast<char>('a' + k % 26));
    c.input += text + (k < 299 ? "\n" : "");
    c.out += "<" + text + "> L ";
    ops += "sl";
  }
  ops += "e";
  c.out += "eT ";
  c.ops = ops.c_str();
  return c;
}

// Numbers, one to a line, 7000 lines: every digit position meets an edge
// of the stream's buffer.
ReadCase numbersacrossbuffers()
{
  ReadCase c{"numbers across the stream's buffers", "", "", ""};
  static std::string ops;
  for (int k = 0; k < 7000; ++k) {
    c.input += std::to_string(k * 37) + "\n";
    c.out += std::to_string(k * 37) + " ";
    ops += "i";
  }
  ops += "e";
  c.out += "eF ";
  c.ops = ops.c_str();
  return c;
}

const ReadCase cases[] = {
    // integers
    {"two integers", "12 34\n", "iinle", "12 34 nT L eT "},
    {"signs and line ends", "  -7\n+8\n", "ii", "-7 8 "},
    {"extremes", "9223372036854775807 -9223372036854775808\n", "ii", "9223372036854775807 -9223372036854775808 "},
    {"too large", "9223372036854775808\n", "i", "", error(1, "integer overflow")},
    {"too small", "-9223372036854775809\n", "i", "", error(1, "integer overflow")},
    {"sign and blank", "- 5\n", "i", "", error(1, badnum)},
    {"sign alone", "+\n", "i", "", error(1, badnum)},
    {"letters", "abc\n", "i", "", error(1, badnum)},
    {"ends at a letter", "12abc\n", "ic", "12 'a' "},
    {"hex is not read", "0x10\n", "ic", "0 'x' "},
    {"white space of all kinds", "\t\f\v\r 5\n", "i", "5 "},
    {"empty input", "", "i", "", error(1, eofmsg)},
    {"only blanks and lines", "  \n \n", "i", "", error(1, eofmsg)},
    {"after the last number", "1 2\n 3\n", "iiii", "1 2 3 ", error(4, eofmsg)},
    {"number at the end without line end", "42", "inle", "42 nT L eT "},
    // reals
    {"real", "3.5\n", "r", " 3.5000000000000000E+000 "},
    {"exponent", "-2.5E-3 1e3\n", "rr", "-2.5000000000000001E-003  1.0000000000000000E+003 "},
    {"integer as real", "+7\n", "r", " 7.0000000000000000E+000 "},
    {"converted exactly", "0.1 123456789012345678901234567890\n", "rr",
     " 1.0000000000000001E-001  1.2345678901234568E+029 "},
    {"many digits", "0." + std::string(400, '0') + "1e401\n", "r", " 1.0000000000000000E+000 "},
    {"point without digits after", "3.\n", "r", "", error(1, badnum)},
    {"point without digits before", ".5\n", "r", "", error(1, badnum)},
    {"exponent without digits", "1.5e\n", "r", "", error(1, badnum)},
    {"exponent sign without digits", "1e+\n", "r", "", error(1, badnum)},
    {"second point stays", "1.5.3\n", "rc", " 1.5000000000000000E+000 '.' "},
    {"beyond the largest real", "1e400\n", "r", "", error(1, "value out of range")},
    {"beyond the largest negative real", "-1e400\n", "r", "", error(1, "value out of range")},
    {"above the smallest negative real", "-1e-400\n", "r", " 0.0000000000000000E+000 "},
    {"below the smallest real", "1e-400\n", "r", " 0.0000000000000000E+000 "},
    {"real at the end", "", "r", "", error(1, eofmsg)},
    // characters, lines, eof and eoln
    {"last line without line end", "ab", "ccnce", "'a' 'b' nT ' ' eT "},
    {"buffer and get", "ab", "^g^gnge", "^a g ^b g nT g eT "},
    {"line end is a blank", "\nx\n", "^nel^", "^  nT eF L ^x "},
    {"empty file", "", "e", "eT "},
    {"carriage return is a character", "12\r\n", "inc", "12 nF '\r' "},
    {"carriage return before a number", "12\r\n34\n", "ii", "12 34 "},
    {"eoln at the end", "", "n", "", error(1, eofmsg)},
    {"eoln after the last line", "x\n", "ln", "L ", error(2, eofmsg)},
    {"readln at the end", "a\n", "ll", "L ", error(2, eofmsg)},
    {"get at the end", "", "g", "", error(1, eofmsg)},
    {"char at the end", "x\n", "ccc", "'x' ' ' ", error(3, eofmsg)},
    {"buffer at the end", "", "^", "", error(1, "file buffer is undefined")},
    // strings
    {"string is the rest of the line", "hello world\nnext\n", "slsn", "<hello world> L <next> nT "},
    {"string at a line end", "\nx\n", "s", "<> "},
    {"string at the end", "", "s", "", error(1, eofmsg)},
    {"string of at most 255", std::string(300, 'a') + "b\n", "sc",
     "<" + std::string(255, 'a') + "> 'a' "},
    acrossbuffers(),
    numbersacrossbuffers(),
};

// Each case in the test process, with the input in a file.
class RtsRead : public InTempDir {};

TEST_F(RtsRead, InProcess)
{
  for (const auto& c : cases) {
    // A run-time error would end the test process itself and take the remaining cases with it.
    if (!c.err.empty())
      continue;
    writefile("in", c.input);
    pq_file in{}, out{};
    pq_bind(&in, "in", 1);
    pq_bind(&out, "out", 2);
    // Both files must be bound to their names before they are opened, and "in" must already hold
    // this case's input.
    pq_reset(&in, 0, 1);
    pq_rewrite(&out, 0, 1);
    rts_script(&in, &out, c.ops);
    pq_fclose(&in);
    // The output has to be closed before readfile looks at it, so that nothing is still held in a
    // buffer.
    pq_fclose(&out);
    EXPECT_EQ(readfile("out"), c.out) << c.name;
  }
}

// Each case as a program reading standard input: the errors end it.
TEST(RtsReadRun, Programs)
{
  // The script's source is included in the prelude, so a single compiled case serves the whole
  // table. The operations arrive at run time: the program's arguments are the options, "script"
  // and then ops, which makes ops prog_argv[3].
  RtsProg prog("#include \"" TESTS_DIR "/rtsscript.c\"\n",
               {{"script", "rts_script(&pq_input, OUT, prog_argv[3]);", "", "", ""}});
  // The body is left empty here because check only runs the program already built. No files are
  // listed, so the run must also leave its directory empty.
  for (const auto& c : cases)
    prog.check({"script", "", c.input, c.out, c.err, c.err.empty() ? 0 : 1, 0, {c.ops}});
}

}  // namespace

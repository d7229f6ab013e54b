// Run-time library, start and end of programs: the error messages, fault
// signals, the stack limit, output errors at the end, halt, lazy terminal
// input, and the linker script that brings the library and libm.
#include "rtsprog.h"
#include "testutil.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The part each message shares. The source name, with or without a line, goes before it and the
// text after it: "t.p:3" + rte + "integer overflow\n" gives "t.p:3: run-time error: integer
// overflow".
const std::string rte = ": run-time error: ";

// Every text once, as the translator's messages promise them.
TEST(RtsErr, Messages)
{
  // The code is held as C text, not as a value, because it is pasted into the source of the test
  // program and serves as the case's name too.
  const struct {
    const char* code;
    const char* text;
  } texts[] = {
      {"PQ_EINDEX", "index out of range"},
      {"PQ_ERANGE", "value out of range"},
      {"PQ_ECASE", "case selector matches no label"},
      {"PQ_ENIL", "nil pointer dereferenced"},
      {"PQ_EDANGLING", "pointer to a disposed variable used"},
      {"PQ_EVARIANT", "field of an inactive variant used"},
      {"PQ_EOVERFLOW", "integer overflow"},
      {"PQ_EDIVZERO", "division by zero"},
      {"PQ_EMOD", "mod with a divisor of zero or less"},
      {"PQ_ENORESULT", "function ended without a result"},
      {"PQ_ESTACK", "stack exhausted (recursion too deep)"},
      {"PQ_EHEAP", "heap exhausted"},
      {"PQ_ESQRT", "square root of a negative number"},
      {"PQ_ELN", "logarithm of a number not greater than zero"},
      {"PQ_ETRUNC", "real value out of the integer range"},
      {"PQ_EWIDTH", "field width less than one"},
      {"PQ_ESET", "set element out of range"},
      {"PQ_EDISPOSE", "dispose of a nil pointer"},
      {"PQ_ETAG", "dispose with other variants than new"},
      {"PQ_EUNDEF", "file is undefined"},
      {"PQ_ENOTREAD", "file is not open for reading"},
      {"PQ_ENOTWRITE", "file is not open for writing"},
      {"PQ_EEOF", "read past the end of the file"},
      {"PQ_EBUFFER", "file buffer is undefined"},
      {"PQ_ENUMBER", "malformed number on input"},
      {"PQ_ESIGFPE", "arithmetic fault (signal SIGFPE)"},
      {"PQ_ESIGSEGV", "invalid memory access (signal SIGSEGV)"},
      {"PQ_ESIGBUS", "bus error (signal SIGBUS)"},
      {"PQ_ESIGILL", "illegal instruction (signal SIGILL)"},
      {"PQ_ESTRLEN", "string longer than 255 characters"},
      {"PQ_EPACK", "pack or unpack beyond the end of an array"},
      {"PQ_EFORLIMIT", "for loop bound out of the range of its control variable"},
      {"PQ_EWHOLE", "variable made by new with tag values used as a whole"},
      {"PQ_EREAL", "real result out of range"},
      {"PQ_ETAGSET", "tag field of a variable made by new with tag values set to another variant"},
      {"PQ_EFRAME", "stack exhausted (the locals of a routine are larger than the stack)"},
      {"PQ_EGLOBAL", "memory exhausted (the variables of the program)"},
      {"PQ_EUNDEFVAL", "value of an undefined variable used"},
      {"PQ_EUNDEFPTR", "undefined pointer dereferenced"},
      {"PQ_EUNDEFDISP", "dispose of an undefined pointer"},
      {"PQ_EINUSE", "dispose of a variable that a variable parameter or with statement still uses"},
      {"PQ_EBUFINUSE", "file changed while a variable parameter or with statement uses its buffer variable"},
      {"PQ_EVARINUSE", "variant changed while a variable parameter or with statement uses a field of it"},
  };
  std::vector<RtsCase> cases;
  // The entry for PQ_EINDEX becomes the statement pq_fail(PQ_EINDEX, "x.p", 12); and must end with
  // "x.p:12: run-time error: index out of range" on standard error, nothing on standard output and
  // status 1.
  for (const auto& t : texts)
    cases.push_back({t.code, std::string("pq_fail(") + t.code + ", \"x.p\", 12);", "", "",
                     std::string("x.p:12") + rte + t.text + "\n", 1});
  // All the cases are compiled into one program, so the list must be complete before this line.
  RtsProg prog("", cases);
  for (const auto& c : cases)
    prog.check(c);
}

// Programs that end: the checks of the header, errors without a line, and
// the end of the output files.
TEST(RtsErr, Endings)
{
  // There is no line number here: the few bytes written stay in the buffer and the loss shows only
  // when the program ends and flushes them. It also overrides the status, so halt(3) with lost
  // output ends with 1.
  const std::string full = "t.p" + rte + "input/output error on file output: No space left on device\n";
  // Every write to /dev/full fails with ENOSPC. Putting it on descriptor 1 makes standard output a
  // full disk, so this text must come before the first output of a case.
  const std::string tofull = "int fd = open(\"/dev/full\", O_WRONLY); dup2(fd, 1); close(fd);\n";
  const std::vector<RtsCase> cases = {
      {"done", "pq_wra(OUT, S(\"done\"), 4, 1); pq_wrln(OUT, 1);", "", "done\n", "", 0},
      {"output before the error", "pq_wra(OUT, S(\"abc\"), 3, 1); pq_fail(PQ_ECASE, PQ_SRCNAME, 4);", "", "abc",
       "t.p:4" + rte + "case selector matches no label\n", 1},
      {"line 0", "pq_fail(PQ_ECASE, \"x.p\", 0);", "", "", "x.p" + rte + "case selector matches no label\n", 1},
      {"overflow", "pq_wri(OUT, pq_add(PQ_MAXINT, 1, 3), 1, 3);", "", "", "t.p:3" + rte + "integer overflow\n", 1},
      {"negation", "pq_wri(OUT, pq_neg(-PQ_MAXINT - 1, 3), 1, 3);", "", "", "t.p:3" + rte + "integer overflow\n", 1},
      {"div by zero", "volatile pq_int z = 0; pq_wri(OUT, pq_div(1, z, 3), 1, 3);", "", "",
       "t.p:3" + rte + "division by zero\n", 1},
      {"div overflow", "pq_wri(OUT, pq_div(-PQ_MAXINT - 1, -1, 3), 1, 3);", "", "", "t.p:3" + rte + "integer overflow\n", 1},
      {"mod", "pq_wri(OUT, pq_mod(-7, 3, 3), 1, 3); pq_wri(OUT, pq_mod(7, 0, 4), 1, 4);", "", "2",
       "t.p:4" + rte + "mod with a divisor of zero or less\n", 1},
      {"index", "pq_wri(OUT, pq_ix(10, 1, 9, 3), 1, 3);", "", "", "t.p:3" + rte + "index out of range\n", 1},
      {"range", "pq_wri(OUT, pq_rng(0, 1, 9, 3), 1, 3);", "", "", "t.p:3" + rte + "value out of range\n", 1},
      {"chr", "pq_wrc(OUT, pq_chr(256, 3), 1, 3);", "", "", "t.p:3" + rte + "value out of range\n", 1},
      {"full at the end", tofull + "pq_wra(OUT, S(\"hello\\n\"), 6, 3);", "", "", full, 1},
      {"full while writing", tofull + "for (int i = 0; i < 100000; ++i) pq_wra(OUT, S(\"0123456789\"), 10, 4);", "",
       "", "t.p:4" + rte + "input/output error on file output: No space left on device\n", 1},
      {"halt", "pq_wra(OUT, S(\"bye\"), 3, 1); pq_halt(3);", "", "bye", "", 3},
      {"halt 0", "pq_halt(0);", "", "", "", 0},
      {"halt 1", "pq_halt(1);", "", "", "", 1},
      {"halt 255", "pq_halt(255);", "", "", "", 255},
      // the system keeps the low byte of a status: 256 would read as success
      {"halt 256", "pq_halt(256);", "", "", "", 255},
      {"halt 263", "pq_halt(256 + 7);", "", "", "", 255},
      {"halt -1", "pq_halt(-1);", "", "", "", 255},
      {"halt -256", "pq_halt(-256);", "", "", "", 255},
      {"halt maxint", "pq_halt(PQ_MAXINT);", "", "", "", 255},
      {"halt minint", "pq_halt(-PQ_MAXINT - 1);", "", "", "", 255},
      {"halt with output lost", tofull + "pq_wra(OUT, S(\"bye\"), 3, 1); pq_halt(3);", "", "", full, 1},
      {"halt closes files",
       "pq_file f = {0}; pq_bind(&f, \"data\", 1); pq_rewrite(&f, 0, 2); pq_wra(&f, S(\"kept\"), 4, 3); pq_halt(0);",
       "", "", "", 0, 0, {}, {{"data", "kept"}}},
      {"bound file full", "static pq_file f; pq_bind(&f, \"f\", 1); pq_rewrite(&f, 0, 2); pq_wra(&f, S(\"x\"), 1, 3);",
       "", "", "t.p" + rte + "input/output error on file /dev/full: No space left on device\n", 1, 0, {"/dev/full"}},
  };
  RtsProg prog("", cases);
  for (const auto& c : cases)
    prog.check(c);
}

// Faults become run-time errors with PQ_OPT_SIGNALS, naming the statement
// kept in pq_atsrc and pq_atline and showing the output written before;
// without it the system ends the program.
TEST(RtsErr, Signals)
{
  // The core limit of zero keeps these deliberate crashes from leaving core files. The operands
  // and the pointer are volatile so that the compiler can neither work out 7 / 0 beforehand nor
  // drop the store through the nil pointer. at() notes the statement and leaves "before" in the
  // output, which shows whether a fault handler still writes out what was pending.
  const std::string prelude =
      "static void nocore(void) { struct rlimit rl = {0, 0}; setrlimit(RLIMIT_CORE, &rl); }\n"
      "static void at(int line) { pq_atsrc = \"m.p\"; pq_atline = line; pq_wra(OUT, S(\"before\\n\"), 7, 1); }\n"
      "static void fpe(void) { volatile int a = 7, z = 0; volatile int r = a / z; (void)r; }\n"
      "static void segv(void) { int *volatile p = 0; *p = 1; }\n";
  const int sig = 1;  // PQ_OPT_SIGNALS
  // A status of 128 plus the signal number stands for a program ended by that signal, 128 + 11 =
  // 139 for SIGSEGV on Linux. The unhandled cases expect no "before", since text still in the
  // buffer is lost when the system ends the program. Without a call of at() the message falls back
  // to the program's own name with no line.
  const std::vector<RtsCase> cases = {
      {"fpe", "nocore(); at(3); fpe();", "", "before\n", "m.p:3" + rte + "arithmetic fault (signal SIGFPE)\n", 1, sig},
      {"segv", "nocore(); at(4); segv();", "", "before\n", "m.p:4" + rte + "invalid memory access (signal SIGSEGV)\n", 1,
       sig},
      {"ill", "nocore(); at(5); __builtin_trap();", "", "before\n", "m.p:5" + rte + "illegal instruction (signal SIGILL)\n",
       1, sig},
      {"bus", "nocore(); at(6); raise(SIGBUS);", "", "before\n", "m.p:6" + rte + "bus error (signal SIGBUS)\n", 1, sig},
      {"no statement kept", "nocore(); fpe();", "", "", "t.p" + rte + "arithmetic fault (signal SIGFPE)\n", 1, sig},
      {"fpe unhandled", "nocore(); at(3); fpe();", "", "", "", 128 + SIGFPE},
      {"segv unhandled", "nocore(); at(4); segv();", "", "", "", 128 + SIGSEGV},
  };
  RtsProg prog(prelude, cases);
  for (const auto& c : cases)
    prog.check(c);
}

// Recursion without end stops with the stack error under any stack limit,
// checked at routine entry (PQ_OPT_STACK), or as a fault on the signal stack.
TEST(RtsErr, Stack)
{
  // The hard limit inherited from the environment decides which cases can run, because an ordinary
  // process may lower its soft limit but not raise it above the hard one.
  struct rlimit rl;
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &rl), 0);
  // In depth, the volatile array and the addition after the call keep the recursion from being
  // turned into a loop, so every level really uses stack. limited sets the limit and then executes
  // the same program again, so that the library starts up under the new limit; pq_done comes first
  // because exec would discard buffered output. If the limit is refused, "no limit" is written and
  // the case fails visibly. showlimit accepts a distance between 1000 and 1024 MiB, since some
  // stack is already in use when it measures.
  const std::string prelude =
      "static int depth(int n) { volatile char pad[64]; pq_stack(5); pad[0] = (char)n; "
      "return n < 0 ? 0 : depth(n + 1) + pad[0]; }\n"
      // Runs case recurse again with options opts under a stack limit of kib KiB.
      "static void limited(long kib, const char *opts)\n{\n"
      "  struct rlimit rl, core = {0, 0};\n"
      "  getrlimit(RLIMIT_STACK, &rl);\n"
      "  rl.rlim_cur = (rlim_t)kib * 1024;\n"
      "  setrlimit(RLIMIT_CORE, &core);\n"
      "  if (setrlimit(RLIMIT_STACK, &rl) != 0) { pq_wra(OUT, S(\"no limit\"), 8, 1); return; }\n"
      "  pq_done();\n"
      "  char *args[] = {prog_argv[0], (char *)opts, \"recurse\", 0};\n"
      "  execv(prog_argv[0], args);\n"
      "}\n"
      "static void showlimit(void)\n{\n"
      "  char here; uintptr_t below = (uintptr_t)&here - pq_stacklimit;\n"
      "  pq_wrb(OUT, below > 1000u * 1024 * 1024 && below <= 1024u * 1024 * 1024, 5, 1);\n"
      "}\n";
  const std::string stackerr = "t.p:5" + rte + "stack exhausted (recursion too deep)\n";
  // The fault is caught by the signal handler and no statement was noted beforehand, so only the
  // source name appears, without the line that the check at routine entry gives.
  const std::string segverr = "t.p" + rte + "invalid memory access (signal SIGSEGV)\n";
  // The 2 GiB frame exceeds even the gibibyte assumed for an unlimited stack, so it must be
  // refused under any limit; pq_stackn is only told the size. The limited cases carry no option
  // bits themselves but hand them as text to the second run: "2" checks at routine entry, "1"
  // relies on the signal handler, which needs a stack of its own once the normal one is used up,
  // and "0" leaves the fault to the system.
  std::vector<RtsCase> cases = {
      {"recurse", "depth(0);", "", "", stackerr, 1, 2},
      {"frame larger than any stack", "pq_stackn((size_t)2 << 30, 5);", "", "",
       "t.p:5" + rte + "stack exhausted (the locals of a routine are larger than the stack)\n", 1, 2},
      {"frame that fits", "pq_stackn(64 * 1024, 5); pq_wra(OUT, S(\"fits\"), 4, 1);", "", "fits", "", 0, 2},
      {"8 MiB", "limited(8192, \"2\");", "", "", stackerr, 1},
      {"1 MiB", "limited(1024, \"2\");", "", "", stackerr, 1},
      {"256 KiB", "limited(256, \"2\");", "", "", stackerr, 1},
      {"64 KiB", "limited(64, \"2\");", "", "", stackerr, 1},
      {"fault on the signal stack", "limited(8192, \"1\");", "", "", segverr, 1},
      {"fault unhandled", "limited(8192, \"0\");", "", "", "", 128 + SIGSEGV},
  };
  // Unlimited or beyond a gibibyte: the limit lies a gibibyte below the start.
  if (rl.rlim_max == RLIM_INFINITY)
    cases.push_back({"unlimited", "struct rlimit rl; getrlimit(RLIMIT_STACK, &rl); rl.rlim_cur = RLIM_INFINITY;"
                                  "setrlimit(RLIMIT_STACK, &rl); pq_done(); char *args[] = {prog_argv[0], \"2\", "
                                  "\"showlimit\", 0}; execv(prog_argv[0], args);",
                     "", " true", "", 0});
  // This case has to be compiled in so that "unlimited" can name it in its second run. There the
  // result is " true", the word set in a field of 5; the "false" given here is not compared, as
  // the loop below passes over the case.
  cases.push_back({"showlimit", "showlimit();", "", "false", "", 0, 2});
  RtsProg prog(prelude, cases);
  for (const auto& c : cases) {
    if (std::string(c.name) == "showlimit")
      continue;  // run by "unlimited" only
    // With a hard limit under 8192 * 1024 = 8388608 bytes the program could not set the limit this
    // case asks for and would write "no limit" instead of recursing.
    if (rl.rlim_max != RLIM_INFINITY && std::string(c.name) == "8 MiB" && rl.rlim_max < 8192 * 1024)
      continue;
    prog.check(c);
  }
}

// A prompt written before a read from a terminal shows before the program
// waits: standard input is a pseudo-terminal, standard output a pipe.
TEST(RtsErr, TerminalInputIsLazy)
{
  // The expected texts stay empty because check() is not used: the test starts the program itself
  // to control when input arrives. If the library looked at its input before the statement that
  // reads, the program would wait with the prompt still unwritten.
  RtsProg prog("", {{"prompt",
                     "pq_wra(OUT, S(\"number? \"), 8, 1); pq_int n = pq_rdi(&pq_input, 2);\n"
                     "pq_wri(OUT, 2 * n, 1, 3); pq_wrln(OUT, 3);",
                     "", "", ""}});
  ASSERT_TRUE(prog.built()) << prog.diag();
  // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
  // grantpt and unlockpt must both succeed before the other side can be opened.
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  // The name is copied at once, since ptsname returns a buffer that a later call may overwrite.
  std::string slave = ptsname(master);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = fork();
  // The child makes the terminal its input and the pipe its output, then closes the spare
  // descriptors so that only descriptor 1 keeps its end of the pipe open.
  if (pid == 0) {
    int s = open(slave.c_str(), O_RDWR);
    dup2(s, 0);
    dup2(out[1], 1);
    close(s);
    close(out[0]);
    close(out[1]);
    close(master);
    // The arguments are the option bits, none here, and the name of the case to run.
    execl(prog.exe().c_str(), prog.exe().c_str(), "0", "prompt", (char*)nullptr);
    // Reached only if exec fails. _exit skips the exit handlers and buffered output copied from
    // the test process, which belong to the parent.
    _exit(127);
  }
  // Without this the parent itself would hold the pipe open and never see its end when the program
  // stops early.
  close(out[1]);
  // Reads the pipe until text has come or 10 seconds have passed.
  std::string got;
  auto readuntil = [&](const std::string& text) {
    // Each round waits at most 100 ms, so 100 rounds make 10 seconds. Rounds that bring data count
    // too, and text already in got ends the loop at once.
    for (int waited = 0; got.find(text) == std::string::npos && waited < 100; ++waited) {
      pollfd p = {out[0], POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char buf[256];
        ssize_t n = read(out[0], buf, sizeof buf);
        // Zero is the end of the pipe, a negative result an error; neither will bring more text.
        if (n <= 0)
          break;
        got.append(buf, static_cast<std::size_t>(n));
      }
    }
  };
  readuntil("number? ");
  // Nothing has been typed so far, so the prompt can only have come through because it was flushed
  // before the program began to wait.
  EXPECT_EQ(got, "number? ");
  // The terminal passes input on by whole lines, hence the line end. Its echo goes back to the
  // master side and not into the pipe, so got holds only what the program wrote: 2 * 21 = 42.
  ASSERT_EQ(write(master, "21\n", 3), 3);
  readuntil("\n");
  EXPECT_EQ(got, "number? 42\n");
  int status = 0;
  // A program that never finished its line may still be waiting for input, and waitpid would then
  // block for good. Killed, it fails the check of the status below.
  if (got.find('\n') == std::string::npos)
    kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(out[0]);
  close(master);
}

// The library is linked through a linker script in place of an archive, as
// rts.a of the system directory: it brings the archive and libm, so a link
// line naming only it links a program that uses the mathematical functions.
TEST(RtsErr, LinkerScript)
{
  TempDir d;
  // GROUP has the linker search its members repeatedly until no new symbol is resolved. The quotes
  // let the path of the archive contain characters that the script language would otherwise treat
  // as its own.
  writefile(d / "rts.a", "GROUP ( \"" + rtsarchive() + "\" -lm )\n");
  writefile(d / "x.c",
            "#define PQ_SRCNAME \"x.p\"\n#include \"pqrvrts.h\"\n"
            "int main(int argc, char **argv)\n{\n  pq_init(argc, argv, 0);\n"
            "  pq_wrf(&pq_output, pq_sin(1.0), 1, 6, 1);\n  pq_wrln(&pq_output, 1);\n  return pq_done();\n}\n");
  RunSpec cc;
  // Neither the archive nor -lm is named, so the link succeeds only through the script. It comes
  // after x.c because the linker takes from an archive only what is already needed at that point.
  cc.argv = {RTS_CC, "-I" + rtsinclude(), "-o", d / "x", d / "x.c", d / "rts.a"};
  RunResult c = runprog(cc);
  ASSERT_EQ(c.status, 0) << c.err;
  RunSpec run;
  run.argv = {d / "x"};
  RunResult r = runprog(run);
  // The sine of 1 is 0.84147098..., rounded to the six decimals asked for; the field width of 1 is
  // widened to fit.
  EXPECT_EQ(r.out, "0.841471\n");
  EXPECT_EQ(r.status, 0);
}

// A routine of a separately translated module fails with its own source
// file's name; the main program's errors keep theirs.
TEST(RtsErr, ModuleErrorsNameTheirSource)
{
  TempDir d;
  // PQ_SRCNAME is defined before the header is included and holds for this translation unit alone,
  // which is how the same call pq_rdi reports m.p here and x.p in the main program. The 7 is the
  // line that the error must name.
  writefile(d / "m.c",
            "#define PQ_SRCNAME \"m.p\"\n#include \"pqrvrts.h\"\n"
            "void readone(void);\nvoid readone(void)\n{\n  pq_wri(&pq_output, pq_rdi(&pq_input, 7), 1, 7);\n}\n");
  writefile(d / "x.c",
            "#define PQ_SRCNAME \"x.p\"\n#include \"pqrvrts.h\"\nvoid readone(void);\n"
            "int main(int argc, char **argv)\n{\n  pq_init(argc, argv, 0);\n  readone();\n"
            "  pq_wri(&pq_output, pq_rdi(&pq_input, 3), 1, 3);\n  return pq_done();\n}\n");
  RunSpec cc;
  // Including the header in two units also shows that it can be linked twice without clashing
  // definitions, and -Werror that it compiles without warnings. -lm follows the archive, whose
  // functions need it.
  cc.argv = {RTS_CC, "-std=c11", "-Wall", "-Wextra", "-Werror", "-I" + rtsinclude(), "-o", d / "x", d / "x.c", d / "m.c",
             rtsarchive(), "-lm"};
  RunResult c = runprog(cc);
  ASSERT_EQ(c.status, 0) << c.err;
  const struct {
    const char* input;
    const char* out;
    const char* err;
  } cases[] = {
      {"", "", "m.p:7: run-time error: read past the end of the file\n"},
      {"5", "5", "x.p:3: run-time error: read past the end of the file\n"},
  };
  for (const auto& k : cases) {
    RunSpec run;
    run.argv = {d / "x"};
    run.input = k.input;
    RunResult r = runprog(run);
    EXPECT_EQ(r.out, k.out);
    EXPECT_EQ(r.err, k.err);
    EXPECT_EQ(r.status, 1);
  }
}

}  // namespace

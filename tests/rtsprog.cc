// Black-box runs of the run-time library: the program built from a table of
// cases, and the checks of one run.
#include "rtsprog.h"

#include <sstream>

// Generates one C source with a static function per case and a main that selects a case by name,
// compiles it once in the constructor, and then starts the resulting program anew for each run. A
// failed compile is only recorded; check asserts on it first and shows the compiler's output. Each
// check works in its own temporary directory and compares output, error, status and the files left
// behind.
std::vector<std::string> rtscc(const std::string& src, const std::string& exe)
{
  return {RTS_CC, "-std=c11", "-Wall", "-Wextra", "-Wpedantic", "-Werror", "-I" RTS_INCLUDE,
          "-o", exe, src, RTS_LIB, "-lm"};
}

std::string rtsarchive()
{
  return RTS_LIB;
}

std::string rtsinclude()
{
  return RTS_INCLUDE;
}

RtsProg::RtsProg(const std::string& prelude, const std::vector<RtsCase>& cases)
{
  std::ostringstream c;
  // The feature macro has to precede every system header, or it has no effect on what they
  // declare.
  c << "#define _XOPEN_SOURCE 700\n"
       "#define PQ_SRCNAME \"t.p\"\n"
       "#include \"pqrvrts.h\"\n"
       "#include <errno.h>\n#include <fcntl.h>\n#include <signal.h>\n#include <stdio.h>\n"
       "#include <stdlib.h>\n#include <string.h>\n#include <sys/resource.h>\n"
       "#include <sys/stat.h>\n#include <unistd.h>\n"
       "static char **prog_argv;\n"
       "#define OUT (&pq_output)\n"
       "#define S(lit) (const unsigned char *)(lit), sizeof(lit) - 1\n"
    << prelude << "\n";
  for (std::size_t i = 0; i < cases.size(); ++i)
    c << "static void case" << i << "(void)\n{\n" << cases[i].body << "\n}\n";
  // Shifting the arguments by two hands the run-time library the case name as its argv[0].
  c << "int main(int argc, char **argv)\n{\n"
       "  prog_argv = argv;\n"
       "  if (argc < 3)\n    return 99;\n"
       "  pq_init(argc - 2, argv + 2, atoi(argv[1]));\n";
  // Names go unescaped into a C string literal, so they must hold no quote or backslash.
  for (std::size_t i = 0; i < cases.size(); ++i)
    c << "  if (strcmp(argv[2], \"" << cases[i].name << "\") == 0)\n    case" << i << "();\n";
  c << "  return pq_done();\n}\n";
  writefile(dir_ / "prog.c", c.str());
  exe_ = dir_ / "prog";
  RunSpec cc;
  cc.argv = rtscc(dir_ / "prog.c", exe_);
  RunResult r = runprog(cc);
  built_ = r.status == 0;
  if (!built_)
    diag_ = r.out + r.err;
}

RunResult RtsProg::run(const std::string& name, int opts, RunSpec spec) const
{
  std::vector<std::string> argv = {exe_, std::to_string(opts), name};
  argv.insert(argv.end(), spec.argv.begin(), spec.argv.end());
  spec.argv = argv;
  return runprog(spec);
}

void RtsProg::check(const RtsCase& c) const
{
  ASSERT_TRUE(built_) << diag_;
  TempDir work;
  for (const auto& [name, bytes] : c.given)
    writefile(work / name, bytes);
  RunSpec spec;
  spec.argv = c.args;
  spec.input = c.input;
  spec.cwd = work.path();
  spec.env["TMPDIR"] = work.path();
  RunResult r = run(c.name, c.opts, spec);
  EXPECT_EQ(r.out, c.out) << c.name;
  EXPECT_EQ(r.err, c.err) << c.name;
  EXPECT_EQ(r.status, c.status) << c.name;
  // The map yields names in sorted order; given files that survive the run must be listed in files
  // too.
  std::vector<std::string> want;
  for (const auto& [name, bytes] : c.files) {
    want.push_back(name);
    if (bytes != rtsspecial) {
      EXPECT_EQ(readfile(work / name), bytes) << c.name << ": " << name;
    }
  }
  EXPECT_EQ(listdir(work.path()), want) << c.name;
}

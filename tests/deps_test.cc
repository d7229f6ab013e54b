// scripts/deps, which installs what a fresh machine lacks, run with stand-ins
// for dpkg-query, id, apt-get and sudo as the only programs on its PATH.
#include "testutil.h"

#include <sys/stat.h>

namespace {

class Deps : public ::testing::Test {
protected:
  TempDir bin, work;

  void SetUp() override
  {
    // DEPS_MISSING: the packages that are not installed, or * for all.
    script("dpkg-query",
           "set -f\n"
           "for p in $DEPS_MISSING; do\n"
           "  if [ \"$p\" = \"$3\" ] || [ \"$p\" = '*' ]; then exit 1; fi\n"
           "done\n"
           "printf installed\n");
    script("id", "[ \"$1\" = -u ] && echo \"$DEPS_UID\"\n");
    // The log line ends with the DEBIAN_FRONTEND that apt-get saw, so a setting lost on the way,
    // for example through sudo, changes the log.
    script("apt-get",
           "echo \"apt-get $* ($DEBIAN_FRONTEND)\" >>\"$DEPS_LOG\"\n"
           "exit \"${DEPS_APTSTATUS:-0}\"\n");
    ASSERT_EQ(symlink("/bin/bash", (bin / "bash").c_str()), 0);
  }
  void script(const std::string& name, const std::string& body)
  {
    writefile(bin / name, "#!/bin/sh\n" + body);
    chmod((bin / name).c_str(), 0755);
  }
  // Kept out of SetUp so that a test has no sudo unless it asks for one.
  void withsudo()
  {
    // The first argument has to be a NAME=value setting: it is exported and shifted away, and the
    // rest is run in place of the shell, so the status of apt-get comes back unchanged.
    script("sudo", "echo sudo >>\"$DEPS_LOG\"\nexport \"$1\"\nshift\nexec \"$@\"\n");
  }
  RunResult run(const std::string& missing, const std::string& uid, const std::string& aptstatus = "0")
  {
    RunSpec s;
    s.argv = {testsdir() + "/../scripts/deps"};
    s.env = {{"PATH", bin.path()},      {"DEPS_MISSING", missing},
             {"DEPS_UID", uid},         {"DEPS_LOG", work / "log"},
             {"DEPS_APTSTATUS", aptstatus}, {"DEBIAN_FRONTEND", std::nullopt}};
    return runprog(s);
  }
  std::string log() { return readfile(work / "log"); }
};

const std::string update = "apt-get update (noninteractive)\n";
std::string install(const std::string& packages)
{
  // The packages are compared as one string, so their order counts too.
  return "apt-get install -y --no-install-recommends " + packages + " (noninteractive)\n";
}

TEST_F(Deps, NothingMissingInstallsNothing)
{
  RunResult r = run("", "1000");
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(log(), "");
}

TEST_F(Deps, RootInstallsOnlyWhatIsMissing)
{
  RunResult r = run("lintian fp-compiler", "0");
  EXPECT_EQ(r.out, "scripts/deps: installing lintian fp-compiler\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), update + install("lintian fp-compiler"));
}

TEST_F(Deps, AnotherUserInstallsThroughSudo)
{
  withsudo();
  RunResult r = run("groff", "1000");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(log(), "sudo\n" + update + "sudo\n" + install("groff"));
}

TEST_F(Deps, AnotherUserWithoutSudoIsToldWhatIsMissing)
{
  // The missing names go in as groff, libzip-dev and are reported the other way round: the script
  // keeps the order of its own list, not that of DEPS_MISSING.
  RunResult r = run("groff libzip-dev", "1000");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "scripts/deps: missing packages: libzip-dev groff\n"
                   "scripts/deps: run it as root to install them (sudo is not installed)\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(log(), "");
}

TEST_F(Deps, FailedUpdateEndsTheScript)
{
  // Every apt-get call would exit with 100 here, so the log holding just the update shows that the
  // install was not tried.
  RunResult r = run("groff", "0", "100");
  EXPECT_EQ(r.status, 100);
  EXPECT_EQ(log(), update);
}

// What the README's commands and CI need on a fresh machine.
TEST_F(Deps, FreshMachineGetsEverythingTheBuildTestsAndBenchmarkUse)
{
  RunResult r = run("*", "0");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string installed = log();
  // The blanks around each name make it match as a whole word: libclang-rt-dev cannot pass for
  // clang. The last package in the log has its blank too, from the text before the parenthesis.
  for (const char* p : {" cmake ", " g++ ", " libgtest-dev ", " libzip-dev ", " lintian ",
                        " groff ", " man-db ", " dpkg-dev ", " tmux ", " unzip ", " clang ",
                        " libclang-rt-dev ", " fp-compiler ", " valgrind ", " hyperfine ",
                        " time ", " python3 ", " ccache "})
    EXPECT_NE(installed.find(p), std::string::npos) << p << " in " << installed;
}

}  // namespace

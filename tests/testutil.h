// Test helpers: a fresh temporary directory per test, files, and black-box runs.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/types.h>

// A fresh directory, removed with everything in it at the end of its life.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() joined with a relative name by '/'.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// A test that runs inside its own temporary directory as the working directory.
class InTempDir : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  TempDir dir;

private:
  std::string oldcwd_;
};

void writefile(const std::string& path, const std::string& bytes);
std::string readfile(const std::string& path);  // empty when missing
bool fileexists(const std::string& path);
void makedirs(const std::string& path);
std::vector<std::string> listdir(const std::string& path);  // sorted names
mode_t modeof(const std::string& path);  // permission bits (07777); fails the test if missing
// A directory path of exactly length characters: base, then names of at most
// 100 characters, ending with '/'. Creates nothing (makedirs does).
std::string paddeddir(const std::string& base, std::size_t length);

// What f writes to standard output, or to standard error, while it runs in
// this process (what was written before is flushed first and not included).
std::string stdoutof(const std::function<void()>& f);
std::string stderrof(const std::function<void()>& f);

// Black-box run of a program.
struct RunSpec {
  std::vector<std::string> argv;          // argv[0] is looked up along PATH
  // Environment changes over a cleaned copy of the test's own environment
  // (PQRV_*, DOS_*, COMSPEC and HOME are always removed first);
  // a value of nullopt removes the variable.
  std::map<std::string, std::optional<std::string>> env;
  std::optional<std::string> input;       // standard input; nullopt: /dev/null
  std::string cwd;                        // empty: the current directory
  int timeout = 30;                       // seconds
  std::function<void()> inchild;          // run in the child just before the program starts
};

struct RunResult {
  std::string out, err;
  int status = -1;  // exit status 0..255; 128+n on signal n; -2 on timeout;
                    // -3 when its output passed the bound (a runaway)
};

RunResult runprog(const RunSpec& spec);
// The environment runprog gives the program, as NAME=VALUE entries.
std::vector<std::string> runenv(const RunSpec& spec);

// Built programs and test data.
std::string builtprog(const std::string& name);  // a built program: <build>/bin/<name>
// The installer and its command processor, kept out of bin/ (install would
// shadow the system's command there): <build>/libexec/pqrv/<name>.
std::string builthelper(const std::string& name);
std::string buildsysdir();                       // <build>/sys/, with its trailing '/'

// The test's own built-in system directory: an empty directory (with its
// trailing '/') made once per test process, so that no run meets the system
// directory of a package installed on the machine.
std::string ownsysdir();
// A copy of the built program (mqrv, pqrvcfg or pqrv) whose patch area names
// ownsysdir() as its system directory, made once per test process.
std::string ownprog(const std::string& name);
// PATH for runs that start the build's programs by name: first the folder of
// the copies of ownprog, with the translator's among them, then the build's
// bin/ (the error lister), then the test's own PATH.
std::string ownpath();
// Writes the settings file r47.env into the directory dir as a user would:
// the configuration editor (ownprog) started there, finding no settings file
// but one already in dir, the keys typed (each command on a line of its own, as in
// "+l\nto .o\n"), then "u" and "q". Returns the file's bytes; the test fails
// when the editor did not write it.
std::string editsettings(const std::string& dir, const std::string& keys);
std::string testsdir();                          // source folder of the tests
// First line (with its line feed) of the help file's first topic, which the
// editor shows at start.
std::string firsthelpline(const std::string& helpfile);

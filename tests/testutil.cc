// Test helpers: temporary directories, files and black-box program runs.
#include "testutil.h"

#include "patchfile.h"
#include "progfile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;
// Gives tests throwaway directories, small file operations, captured output and whole program runs
// in surroundings they control. A run goes from a RunSpec through makeenv, which builds the
// child's environment, to runprog, which forks, feeds standard input, collects both outputs and
// folds the ending into one status number. Programs from ownprog are copies whose patch area names
// the directory of ownsysdir; ownpath and editsettings build on them. That directory and the
// copies are made once and last as long as the test binary, so a change one test makes there is
// seen by the next.
extern char** environ;

TempDir::TempDir()
{
  std::string tmpl = (fs::temp_directory_path() / "pqrvtest.XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer with its own NUL.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir()
{
  // With an error code remove_all reports failure instead of throwing, which would end the process
  // from a destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void InTempDir::SetUp()
{
  oldcwd_ = fs::current_path().string();
  fs::current_path(dir.path());
}

void InTempDir::TearDown()
{
  fs::current_path(oldcwd_);
}

void writefile(const std::string& path, const std::string& bytes)
{
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f)
    throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened reads as the empty string, just like an empty file; use fileexists
// to tell them apart.
std::string readfile(const std::string& path)
{
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool fileexists(const std::string& path)
{
  return access(path.c_str(), F_OK) == 0;
}

void makedirs(const std::string& path)
{
  fs::create_directories(path);
}

// Extends base to exactly length characters, final slash included, in components of at most 100 so
// that none passes the file system's limit for one name. With a base of 10 and a length of 215 the
// size goes 11, 112, 213, 215, the last name being a single letter. If one character is missing,
// the name is empty and only a slash is added.
std::string paddeddir(const std::string& base, std::size_t length)
{
  std::string dir = base + "/";
  EXPECT_LE(dir.size(), length) << base;
  while (dir.size() < length) {
    std::size_t name = std::min<std::size_t>(100, length - dir.size() - 1);
    dir += std::string(name, 'd') + "/";
  }
  return dir;
}

mode_t modeof(const std::string& path)
{
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

std::vector<std::string> listdir(const std::string& path)
{
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path))
    names.push_back(e.path().filename().string());
  // The iterator's order is unspecified; sorting lets tests compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string stdoutof(const std::function<void()>& f)
{
  // Flushed first so that text buffered earlier stays out of the capture; the flush after f brings
  // its last output in.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  f();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

std::string stderrof(const std::function<void()>& f)
{
  std::fflush(stderr);
  testing::internal::CaptureStderr();
  f();
  std::fflush(stderr);
  return testing::internal::GetCapturedStderr();
}

static bool cleaned(const std::string& name)
{
  return name.rfind("PQRV_", 0) == 0 || name.rfind("DOS_", 0) == 0 ||
         name == "COMSPEC" || name == "HOME";
}

// Inherits the test binary's environment without the names cleaned picks out, then applies the
// spec, so a spec can still set HOME. An entry in the spec without a value removes the variable.
static std::vector<std::string> makeenv(const RunSpec& spec)
{
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq == std::string::npos)
      continue;
    std::string name = entry.substr(0, eq);
    if (!cleaned(name))
      env[name] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : spec.env) {
    if (value)
      env[name] = *value;
    else
      env.erase(name);
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : env)
    out.push_back(name + "=" + value);
  return out;
}

// No test writes a file of a gigabyte. A program that a fault keeps
// writing (an end of file never seen, a mutant's endless loop) ends with
// SIGXFSZ at this size, in the test binary and in every program it starts,
// instead of filling the disk under the whole suite.
constexpr rlim_t testfilelimit = rlim_t{1} << 30;

// Evaluated for its effect while the binary starts. Only the soft limit is lowered, and one
// already below a gigabyte is kept.
[[maybe_unused]] static const bool filelimited = [] {
  rlimit rl;
  if (getrlimit(RLIMIT_FSIZE, &rl) != 0)
    return false;
  if (rl.rlim_cur == RLIM_INFINITY || rl.rlim_cur > testfilelimit)
    rl.rlim_cur = testfilelimit;
  return setrlimit(RLIMIT_FSIZE, &rl) == 0;
}();

// The most of a program's output runprog holds; beyond it the program is
// stopped as a runaway, so that endless output cannot fill the memory
// before the timeout ends it.
constexpr std::size_t runoutputlimit = std::size_t{64} << 20;

// Monotonic, so setting the system clock does not move a deadline.
static double now()
{
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

std::vector<std::string> runenv(const RunSpec& spec)
{
  return makeenv(spec);
}

// Status is the exit code, 128 plus the signal number (137 for SIGKILL), -2 after a timeout or -3
// for runaway output. The child itself exits with 126 if it cannot enter cwd and 127 if the
// program cannot be started.
RunResult runprog(const RunSpec& spec)
{
  RunResult result;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
    throw std::runtime_error("pipe failed");
  std::vector<std::string> envs = makeenv(spec);
  std::vector<char*> envp, argv;
  // These pointers lead into the strings of envs and args, so neither vector may change before the
  // exec.
  for (auto& e : envs)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = spec.argv;
  for (auto& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    // a group of its own, so that a timeout stops what the program started
    // too (fpc leaves its compiler running when it is killed alone)
    setpgid(0, 0);
    if (spec.input) {
      dup2(in[0], 0);
    } else {
      int null = open("/dev/null", O_RDONLY);
      dup2(null, 0);
    }
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child must not keep in[1]: its own copy of the write end would hold off end of file on
    // its standard input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
      close(fd);
    if (!spec.cwd.empty() && chdir(spec.cwd.c_str()) != 0)
      _exit(126);
    // Runs with the redirections and cwd in place but still with the test's environment.
    if (spec.inchild)
      spec.inchild();
    // Replaced before execvp, which takes PATH from environ, so the spec's PATH decides which
    // program is found.
    environ = envp.data();
    execvp(argv[0], argv.data());
    _exit(127);
  }
  setpgid(pid, pid);  // as the child does, whichever comes first
  close(in[0]);
  // While the parent held a write end, read would never report end of file and each run would last
  // until its timeout.
  close(out[1]);
  close(err[1]);
  // A program that stops reading early makes write fail with an error instead of ending the test
  // binary. The setting is process-wide and stays after the return.
  signal(SIGPIPE, SIG_IGN);
  std::string input = spec.input.value_or("");
  std::size_t written = 0;
  int infd = in[1];
  if (input.empty()) {
    close(infd);
    infd = -1;
  }
  int outfd = out[0], errfd = err[0];
  double deadline = now() + spec.timeout;
  bool timedout = false, runaway = false;
  // Ends when both outputs are closed, not when the program exits: a descendant that still holds
  // one keeps the loop going until the deadline.
  while ((outfd >= 0 || errfd >= 0) && !runaway) {
    pollfd fds[3];
    int n = 0;
    if (outfd >= 0)
      fds[n++] = {outfd, POLLIN, 0};
    if (errfd >= 0)
      fds[n++] = {errfd, POLLIN, 0};
    if (infd >= 0)
      fds[n++] = {infd, POLLOUT, 0};
    int left = static_cast<int>((deadline - now()) * 1000);
    if (left <= 0) {
      timedout = true;
      break;
    }
    // After an interruption or a timeout revents is still 0 everywhere, so the pass below does
    // nothing and the time left is worked out again.
    if (poll(fds, static_cast<nfds_t>(n), left) < 0 && errno != EINTR)
      break;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0)
        continue;
      if (fds[i].fd == infd) {
        ssize_t w = write(infd, input.data() + written, input.size() - written);
        if (w > 0)
          written += static_cast<std::size_t>(w);
        // Closing after the last byte is what gives the program its end of file.
        if (w < 0 || written == input.size()) {
          close(infd);
          infd = -1;
        }
        continue;
      }
      char buf[4096];
      ssize_t r = read(fds[i].fd, buf, sizeof buf);
      std::string& sink = fds[i].fd == outfd ? result.out : result.err;
      if (r > 0) {
        sink.append(buf, static_cast<std::size_t>(r));
        // Checked per stream and after appending, so a result can exceed the limit by up to one
        // buffer.
        if (sink.size() > runoutputlimit)
          runaway = true;
      } else {
        close(fds[i].fd);
        (fds[i].fd == outfd ? outfd : errfd) = -1;
      }
    }
  }
  for (int fd : {infd, outfd, errfd})
    if (fd >= 0)
      close(fd);
  // The negative number addresses the whole process group. It must come before waitpid, which
  // would otherwise wait for a program that may never end.
  if (timedout || runaway)
    kill(-pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (timedout)
    result.status = -2;
  else if (runaway)
    result.status = -3;
  else if (WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.status = 128 + WTERMSIG(status);
  return result;
}

std::string builtprog(const std::string& name)
{
  return std::string(BUILD_DIR) + "/bin/" + name;
}

std::string builthelper(const std::string& name)
{
  return std::string(BUILD_DIR) + "/libexec/pqrv/" + name;
}

std::string testsdir()
{
  return TESTS_DIR;
}

std::string buildsysdir()
{
  return SYS_DIR;
}

std::string ownsysdir()
{
  // Declared before sys, whose initialiser creates a directory inside it. The path ends in a slash
  // because file names are appended to it directly.
  static TempDir own;
  static const std::string sys = [] {
    makedirs(own / "sys");
    return own / "sys/";
  }();
  return sys;
}

std::string ownprog(const std::string& name)
{
  static TempDir copies;
  std::string copy = copies / name;
  if (fileexists(copy))
    return copy;
  fs::copy_file(builtprog(name), copy);
  std::vector<unsigned char> image;
  std::string error;
  long area = -1;
  if (readprog(copy, image, error))
    area = findarea(image, error);
  // If the copy cannot be read, area stays -1 and the condition stops there, with error holding
  // the reason for the exception.
  if (area < 0 || !setfield(image, area, *findfield("sysdir"), ownsysdir(), error) ||
      !writeprog(copy, image, error))
    throw std::runtime_error("cannot make " + copy + ": " + error);
  return copy;
}

std::string ownpath()
{
  std::string translator = ownprog("pqrv");
  const char* path = std::getenv("PATH");
  // The directory of the patched translator comes first and so hides the unpatched one in the
  // build's bin, which supplies the other programs.
  return translator.substr(0, translator.rfind('/')) + ":" + BUILD_DIR + "/bin:" +
         (path != nullptr ? path : "/usr/bin:/bin");
}

std::string editsettings(const std::string& dir, const std::string& keys)
{
  // An empty HOME keeps a settings file of the user running the tests out of the editor's search.
  TempDir home;
  RunSpec s;
  s.argv = {ownprog("pqrvcfg")};
  s.cwd = dir;
  s.env["HOME"] = home.path();
  s.input = keys + "u\nq\n";
  RunResult r = runprog(s);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("File r47.env updated\n"), std::string::npos) << r.out;
  return readfile(dir + "/r47.env");
}

// Returns the line after the first one that starts with .D, line feed included: "x\n.D a\nHello\n"
// gives "Hello\n". The match begins at the preceding line feed, so a .D on the very first line is
// not found, and the next search starts one further on to reach the end of the .D line.
std::string firsthelpline(const std::string& helpfile)
{
  std::string help = readfile(helpfile);
  std::size_t d = help.find("\n.D");
  EXPECT_NE(d, std::string::npos) << helpfile;
  std::size_t start = help.find('\n', d + 1) + 1;
  return help.substr(start, help.find('\n', start) - start + 1);
}

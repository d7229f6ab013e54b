// The differential run of generated programs (rungen.h): each is translated
// at several settings, compiled by gcc with every warning an error, and run;
// every run must print the same (those without checks only when the checked
// run ended well), and the programs of the part Free Pascal shares must
// print what Free Pascal's build of them prints.
//
//   rundiff SECONDS [FIRSTSEED [FINDINGS]]   programs from FIRSTSEED on, for SECONDS
//   rundiff -seeds FIRST LAST [FINDINGS]     the programs of those seeds
//   rundiff -print SEED                      the program of a seed, on standard output
//
// Each finding leaves its program and what was seen in FINDINGS/SEED-WHAT/
// (default ./rundiff-findings); the status is 1 when there was one.
#include "rungen.h"
#include "translate.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The settings drawn at random for each program, besides the fixed ones.
constexpr int drawnsettings = 2;

// The bytes a seed gives the generator: more than its budget of choices.
constexpr std::size_t seedbytes = 4096;

// What one step may take, in seconds, before it counts as hanging: a
// translation, gcc, a run (the programs run a few thousand statements).
constexpr int translatelimit = 20;
constexpr int compilelimit = 60;
constexpr int runlimit = 10;

struct Setting {
  std::string name;  // as a directory name and in reports
  Options opt;
  bool checked;      // the run-time checks are on: errors are found and must agree
};

std::vector<Setting> settings()
{
  std::vector<Setting> s;
  auto add = [&s](const char* name, auto change) {
    Options o;
    change(o);
    s.push_back({name, o, o.index || o.complete});
  };
  add("default", [](Options&) {});
  add("-x", [](Options& o) { o.index = false; });
  add("+complete", [](Options& o) { o.complete = true; });
  add("+std", [](Options& o) { o.standard = true; });
  add("L6", [](Options& o) { o.namelength = 6; });
  add("L0", [](Options& o) { o.namelength = 0; });
  add("+m-n", [](Options& o) {
    o.merge = true;
    o.number = false;
  });
  add("+f+h-r-w", [](Options& o) {
    o.fastfor = true;
    o.handling = true;
    o.rename = false;
    o.warning = false;
  });
  add("-x+f-n-L7", [](Options& o) {
    o.index = false;
    o.fastfor = true;
    o.number = false;
    o.namelength = 7;
  });
  return s;
}

// The settings a seed draws besides: each switch that changes the C at
// random, and one of the name lengths.
Setting drawn(std::mt19937_64& g)
{
  static const int lengths[] = {0, 6, 7, 8, 9, 12, 31, 255};
  struct {
    const char* name;
    bool Options::*flag;
  } const switches[] = {{"x", &Options::index},    {"n", &Options::number}, {"m", &Options::merge},
                        {"f", &Options::fastfor},  {"h", &Options::handling}, {"r", &Options::rename},
                        {"w", &Options::warning},  {"std", &Options::standard}, {"complete", &Options::complete}};
  Setting s;
  for (const auto& w : switches) {
    bool on = g() % 2 != 0;
    if (std::string(w.name) == "complete")
      on = g() % 4 == 0;  // the slowest: seldom
    s.opt.*(w.flag) = on;
    s.name += (on ? "+" : "-") + std::string(w.name);
  }
  s.opt.namelength = lengths[g() % 8];
  s.name += "L" + std::to_string(s.opt.namelength);
  s.checked = s.opt.index || s.opt.complete;
  return s;
}

std::string sysdir = SYS_DIR;

std::string readfile(const std::string& path)
{
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void writefile(const std::string& path, const std::string& text)
{
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

struct Ran {
  bool started = false;
  bool timedout = false;
  int status = -1;  // the exit status, or 128 + the signal
  std::string out, err;
};

// Runs argv in dir, its output and errors to files there, stopped after
// limit seconds.
Ran run(const std::vector<std::string>& argv, const std::string& dir, int limit)
{
  Ran r;
  std::string outp = dir + "/.out", errp = dir + "/.err";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, errp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t at;
  posix_spawnattr_init(&at);
  posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&at, 0);
  std::vector<std::string> args = argv;
  std::vector<char*> cargs;
  for (std::string& a : args)
    cargs.push_back(a.data());
  cargs.push_back(nullptr);
  // the child starts in dir: spawn from there
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr || chdir(dir.c_str()) != 0)
    return r;
  pid_t pid;
  int e = posix_spawnp(&pid, cargs[0], &fa, &at, cargs.data(), environ);
  if (chdir(cwd) != 0)
    std::abort();
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&at);
  if (e != 0)
    return r;
  r.started = true;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limit);
  int st = 0;
  for (;;) {
    pid_t w = waitpid(pid, &st, WNOHANG);
    if (w == pid)
      break;
    if (std::chrono::steady_clock::now() > end) {
      kill(-pid, SIGKILL);
      waitpid(pid, &st, 0);
      r.timedout = true;
      break;
    }
    usleep(2000);
  }
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  r.out = readfile(outp);
  r.err = readfile(errp);
  return r;
}

// The exit status of the translation's child process: accepted or refused;
// any other (a sanitizer's 1, a signal) is a crash.
constexpr int acceptedstatus = 10, refusedstatus = 11;

// The translation, in a child process so that a crash or a hang is seen:
// writes fz.c and fz.lst in dir.
Ran translatein(const std::string& src, const Options& opt, const std::string& dir)
{
  Ran r;
  pid_t pid = fork();
  if (pid < 0)
    return r;
  if (pid == 0) {
    IntfFinder none = [](const std::string& m, IntfSource&, std::string& err) {
      err = "no interface file " + m + ".mod";
      return false;
    };
    Translation t = translate(src, "fz.p", "fz", opt, none);
    writefile(dir + "/fz.lst", t.listing);
    if (!t.diag.ok())
      _exit(refusedstatus);
    writefile(dir + "/fz.c", t.cfile);
    writefile(dir + "/fz.h", t.header);
    _exit(acceptedstatus);
  }
  r.started = true;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(translatelimit);
  int st = 0;
  for (;;) {
    if (waitpid(pid, &st, WNOHANG) == pid)
      break;
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &st, 0);
      r.timedout = true;
      break;
    }
    usleep(1000);
  }
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return r;
}

// A run-time error's message without the line it names ("fz.p:12: "), for
// the runs without line numbers.
std::string withoutlines(const std::string& err)
{
  std::string out;
  std::istringstream in(err);
  std::string line;
  while (std::getline(in, line)) {
    std::size_t d = 5;
    while (line.compare(0, 5, "fz.p:") == 0 && d < line.size() && std::isdigit(static_cast<unsigned char>(line[d])))
      ++d;
    if (d > 5 && d < line.size() && line[d] == ':')
      line.erase(5, d + 1 - 5);
    out += line + "\n";
  }
  return out;
}

struct Finding {
  std::string what;  // one word, for the directory
  std::string note;  // what was seen
};

std::vector<uint8_t> bytesof(unsigned long seed)
{
  std::mt19937_64 g(seed);
  std::vector<uint8_t> b(seedbytes);
  for (uint8_t& x : b)
    x = static_cast<uint8_t>(g());
  return b;
}

std::string describe(const Ran& r)
{
  std::string s = r.timedout ? "timed out" : "status " + std::to_string(r.status);
  return s + "\n--- stdout\n" + r.out + "\n--- stderr\n" + r.err + "\n";
}

// Our build and run of src at one setting, in dir.
bool ours(const std::string& src, const Setting& s, const std::string& dir, Ran& result, std::vector<Finding>& found)
{
  mkdir(dir.c_str(), 0700);
  Ran t = translatein(src, s.opt, dir);
  if (t.timedout || (t.status != acceptedstatus && t.status != refusedstatus)) {
    found.push_back({std::string("translator-") + s.name, std::string("translation at ") + s.name + ": " + describe(t)});
    return false;
  }
  if (t.status == refusedstatus) {
    found.push_back({std::string("refused-") + s.name, "refused at " + std::string(s.name) + ":\n" + readfile(dir + "/fz.lst")});
    return false;
  }
  Ran cc = run({"gcc", "-std=c11", "-O2", "-Wall", "-Wextra", "-Werror", "-I" + sysdir, "-o", "fz.exe", "fz.c",
                sysdir + "rts.a", "-lm"},
               dir, compilelimit);
  if (cc.timedout || cc.status != 0) {
    found.push_back({std::string("gcc-") + s.name, "gcc at " + std::string(s.name) + ": " + describe(cc)});
    return false;
  }
  result = run({"./fz.exe"}, dir, runlimit);
  if (!s.opt.number)
    result.err = withoutlines(result.err);
  return true;
}

bool havefpc()
{
  Ran r = run({"fpc", "-iV"}, "/tmp", 10);
  return r.started && r.status == 0;
}

// How Free Pascal's build of a program went: refused (it refuses at once
// some errors that only a run reaches), stopped by an error, or ran.
enum class Peer { refused, erred, ran };

// Free Pascal's build and run of src in dir; checked: built with its range
// checks (else without them, when it refuses a constant out of range).
Peer peer(const std::string& src, const std::string& dir, Ran& result, bool& checked)
{
  mkdir(dir.c_str(), 0700);
  // its integers are those of the program (its own are narrower), and its
  // overflows are errors
  std::size_t heading = src.find(";\n") + 2;
  writefile(dir + "/fz.p", src.substr(0, heading) + "type integer = int64;\n" + src.substr(heading));
  checked = true;
  Ran b = run({"fpc", "-Miso", "-O2", "-Cr", "-Co", "fz.p"}, dir, compilelimit);
  if (b.status != 0) {
    checked = false;
    b = run({"fpc", "-Miso", "-O2", "-Co", "fz.p"}, dir, compilelimit);
    if (b.status != 0)
      return Peer::refused;
  }
  result = run({"./fz"}, dir, runlimit);
  return !result.timedout && result.status == 0 ? Peer::ran : Peer::erred;
}

// Free Pascal's errors of a range (201) and of overflow (215): where ours
// find none, a check of ours is missing.
bool rangeerror(const Ran& r)
{
  for (const char* e : {"Runtime error 201", "Runtime error 215"})
    if (r.out.find(e) != std::string::npos || r.err.find(e) != std::string::npos)
      return true;
  return false;
}

// How the programs went: ended well at the default settings, and compared
// with Free Pascal's build.
unsigned long endedwell = 0, peercompared = 0;

// One program: every setting's run against the default's.
std::vector<Finding> tryseed(unsigned long seed, const std::string& work, bool fpc)
{
  std::vector<uint8_t> bytes = bytesof(seed);
  Runnable p = generaterunnable(bytes.data(), bytes.size());
  std::vector<Finding> found;
  std::vector<Setting> all = settings();
  std::mt19937_64 g(seed ^ 0x5eedU);
  for (int k = 0; k < drawnsettings; ++k)
    all.push_back(drawn(g));
  Ran ref;
  if (!ours(p.source, all[0], work + "/default", ref, found))
    return found;
  if (ref.timedout || (ref.status != 0 && ref.status != 1) || (ref.status == 1 && ref.err.empty()))
    found.push_back({"run-default", "the checked run did not end well: " + describe(ref)});
  bool clean = !ref.timedout && ref.status == 0;
  endedwell += clean;
  for (std::size_t i = 1; i < all.size(); ++i) {
    const Setting& s = all[i];
    Ran r;
    if (!ours(p.source, s, work + "/" + s.name, r, found))
      continue;
    if (!s.checked && !clean)
      continue;
    std::string referr = s.opt.number ? ref.err : withoutlines(ref.err);
    // the complete checks may find another error of a program that errs,
    // at the same place or before
    bool earlier = s.opt.complete && !clean && !r.timedout && r.status == 1 && !r.err.empty() &&
                   ref.out.compare(0, r.out.size(), r.out) == 0;
    if (!earlier && (r.timedout || r.status != ref.status || r.out != ref.out || r.err != referr))
      found.push_back({std::string("differs-") + s.name,
                       "default: " + describe(ref) + "\n" + s.name + ": " + describe(r)});
  }
  if (fpc && p.peer && clean) {
    Ran f;
    bool checked = false;
    Peer how = peer(p.source, work + "/fpc", f, checked);
    if (how == Peer::ran) {
      ++peercompared;
      if (f.out != ref.out)
        found.push_back({"fpc", "default: " + describe(ref) + "\nfpc -Miso: " + describe(f)});
    } else if (how == Peer::erred && checked && rangeerror(f)) {
      found.push_back({"fpc-check", "default: " + describe(ref) + "\nfpc -Miso -Cr -Co: " + describe(f)});
    }
  }
  return found;
}

void keep(const std::string& findings, unsigned long seed, const Finding& f, const std::string& src)
{
  mkdir(findings.c_str(), 0700);
  std::string dir = findings + "/" + std::to_string(seed) + "-" + f.what;
  mkdir(dir.c_str(), 0700);
  writefile(dir + "/fz.p", src);
  writefile(dir + "/note", f.note);
}

int usage()
{
  std::fprintf(stderr, "usage: rundiff SECONDS [FIRSTSEED [FINDINGS]]\n"
                       "       rundiff -seeds FIRST LAST [FINDINGS]\n"
                       "       rundiff -print SEED\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 2)
    return usage();
  if (std::strcmp(argv[1], "-print") == 0) {
    if (argc != 3)
      return usage();
    std::vector<uint8_t> bytes = bytesof(std::strtoul(argv[2], nullptr, 10));
    Runnable p = generaterunnable(bytes.data(), bytes.size());
    std::fputs(p.source.c_str(), stdout);
    return 0;
  }
  unsigned long first = 1, last = ~0UL;
  long seconds = -1;
  std::string findings = "rundiff-findings";
  if (std::strcmp(argv[1], "-seeds") == 0) {
    if (argc < 4)
      return usage();
    first = std::strtoul(argv[2], nullptr, 10);
    last = std::strtoul(argv[3], nullptr, 10);
    if (argc > 4)
      findings = argv[4];
  } else {
    seconds = std::strtol(argv[1], nullptr, 10);
    if (argc > 2)
      first = std::strtoul(argv[2], nullptr, 10);
    if (argc > 3)
      findings = argv[3];
  }
  if (const char* s = std::getenv("PQRV_SYS"))
    sysdir = s;
  char tmpl[] = "/tmp/rundiff.XXXXXX";
  if (mkdtemp(tmpl) == nullptr)
    return 2;
  std::string work = tmpl;
  bool fpc = havefpc();
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  unsigned long n = 0, bad = 0;
  for (unsigned long seed = first; seed <= last; ++seed) {
    if (seconds >= 0 && std::chrono::steady_clock::now() > end)
      break;
    std::vector<Finding> found = tryseed(seed, work, fpc);
    ++n;
    if (!found.empty()) {
      ++bad;
      std::vector<uint8_t> bytes = bytesof(seed);
      std::string src = generaterunnable(bytes.data(), bytes.size()).source;
      for (const Finding& f : found) {
        keep(findings, seed, f, src);
        std::printf("seed %lu: %s\n", seed, f.what.c_str());
      }
      std::fflush(stdout);
    }
  }
  std::vector<std::string> cleanup = {"rm", "-rf", work};
  run(cleanup, "/tmp", 60);
  std::printf("%lu programs (%lu ended without a run-time error, %lu compared with Free Pascal), %lu with findings%s\n",
              n, endedwell, peercompared, bad, fpc ? "" : " (no fpc: not compared with it)");
  return bad == 0 ? 0 : 1;
}

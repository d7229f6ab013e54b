// The corpus of Pascal test programs: its cases found from the folders of
// tests/pascal, builds through mqrv or Free Pascal, runs of what was built.
#include "corpus.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folders of programs built with the complete checks: each a run, or a
// run-time error with NAME.err.
const std::string completegroup = "complete", errorsgroup = "errors";

// In errors/, the programs whose error the default checks find too, one
// name a line ('#' begins a comment line); the correct programs of the
// folder run untouched by default as well.
const std::string defaultlist = "default-checks.txt";

// Folders whose programs are not plain runs.
const std::map<std::string, CaseKind> kinds = {
  {"rterr", CaseKind::RunError},
  {"deviant", CaseKind::Deviant},
  {"standard", CaseKind::Standard},
  {"module", CaseKind::Module},
};

// A final newline adds no empty entry, but blank lines within the text stay: "a\n\nb\n" gives "a",
// "" and "b". Callers that don't want them must drop them.
std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    out.push_back(line);
  return out;
}

void copyin(const std::string& from, const TempDir& dir)
{
  writefile(dir / fs::path(from).filename().string(), readfile(from));
}

// "\n" in a line of NAME.fpc is a line end.
std::string unescape(const std::string& t)
{
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += t[i];
    }
  return out;
}

// The program as Free Pascal is given it: with the changes of NAME.fpc
// made, each line "COUNT: TEXT => REPLACEMENT" (TEXT found exactly COUNT
// times), lines beginning with '#' left out. False, with the reason, when
// a TEXT is not found as often as its line says.
bool peersource(const CorpusCase& c, std::string& src, std::string& fault)
{
  src = readfile(c.file(".p"));
  for (const std::string& line : lines(readfile(c.file(".fpc")))) {
    if (line.empty() || line[0] == '#')
      continue;
    std::size_t colon = line.find(": "), arrow = line.find(" => ");
    if (colon == std::string::npos || arrow == std::string::npos || arrow < colon) {
      fault = c.file(".fpc") + ": not COUNT: TEXT => REPLACEMENT: " + line;
      return false;
    }
    long want = std::strtol(line.substr(0, colon).c_str(), nullptr, 10);
    std::string from = unescape(line.substr(colon + 2, arrow - colon - 2)), to = unescape(line.substr(arrow + 4));
    std::string out;
    long found = 0;
    std::size_t at = 0;
    for (std::size_t f; (f = src.find(from, at)) != std::string::npos; at = f + from.size()) {
      out += src.substr(at, f - at) + to;
      ++found;
    }
    if (found != want) {
      fault = c.file(".fpc") + ": found " + std::to_string(found) + " times, not " + std::to_string(want) + ": " + line;
      return false;
    }
    src = out + src.substr(at);
  }
  return true;
}

// An exclusive lock on a file, held while it lives. Every user's runs share
// the file, so it is made writable by all.
class FileLock {
public:
  explicit FileLock(const char* path) : fd_(open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666))
  {
    if (fd_ < 0)
      throw std::runtime_error(std::string("cannot open the lock ") + path);
    fchmod(fd_, 0666);
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    while (fcntl(fd_, F_SETLKW, &l) != 0)
      if (errno != EINTR)
        throw std::runtime_error(std::string("cannot lock ") + path);
  }
  ~FileLock() { close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

private:
  int fd_;
};

// One Free Pascal program at a time on the machine (see runbuilt in corpus.h).
const char* const peerlock = "/tmp/pqrv-fpc-run.lock";

}  // namespace

const std::string completeoption = "+complete";

std::string corpusdir()
{
  return testsdir() + "/pascal";
}

std::vector<CorpusCase> corpuscases()
{
  std::vector<CorpusCase> cases;
  std::error_code ec;
  for (const auto& g : fs::directory_iterator(corpusdir(), ec)) {
    if (!g.is_directory())
      continue;
    std::string group = g.path().filename().string();
    auto k = kinds.find(group);
    CaseKind kind = k == kinds.end() ? CaseKind::Run : k->second;
    std::set<std::string> bydefault;
    if (group == errorsgroup)
      for (const std::string& line : lines(readfile((g.path() / defaultlist).string())))
        if (!line.empty() && line[0] != '#')
          bydefault.insert(line);
    for (const auto& e : fs::directory_iterator(g.path())) {
      CorpusCase c{group, "", kind, g.path().string(), {}, {}};
      if (kind == CaseKind::Module) {
        if (!e.is_directory())
          continue;
        c.name = e.path().filename().string();
        c.dir = e.path().string();
        c.units = lines(readfile(c.dir + "/build"));
        c.units.erase(std::remove(c.units.begin(), c.units.end(), ""), c.units.end());
      } else {
        if (!e.is_regular_file() || e.path().extension() != ".p")
          continue;
        c.name = e.path().stem().string();
      }
      if (group == completegroup || group == errorsgroup) {
        c.options = {completeoption};
        if (fileexists(c.file(".err")))
          c.kind = CaseKind::RunError;
        c.bydefault = group == errorsgroup && (c.kind == CaseKind::Run || bydefault.count(c.name) != 0);
      }
      cases.push_back(c);
    }
  }
  std::sort(cases.begin(), cases.end(), [](const CorpusCase& a, const CorpusCase& b) { return a.id() < b.id(); });
  return cases;
}

// gtest takes only letters, digits and underscores here, so "rterr/div-0" becomes "rterr_div_0".
// Two ids that differ only in replaced characters would collide, and gtest refuses duplicate
// names.
std::string casename(const CorpusCase& c)
{
  std::string n = c.id();
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch)))
      ch = '_';
  return n;
}

std::map<std::string, std::string> fpcdifferences()
{
  std::map<std::string, std::string> table;
  for (const std::string& line : lines(readfile(corpusdir() + "/fpc-differences.txt"))) {
    if (line.empty() || line[0] == '#')
      continue;
    // The first ": " ends the id, so the reason may contain more of them. Lines without one are
    // passed over, and a repeated id keeps its last reason.
    std::size_t colon = line.find(": ");
    if (colon != std::string::npos)
      table[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return table;
}

Built buildmqrv(const CorpusCase& c, const TempDir& dir, const std::vector<std::string>& opts)
{
  Built b;
  if (c.units.empty()) {
    copyin(c.file(".p"), dir);
  } else {
    // A module case needs all its units in place, so the whole folder is copied, though not its
    // subfolders.
    for (const auto& e : fs::directory_iterator(c.dir))
      if (e.is_regular_file())
        copyin(e.path().string(), dir);
  }
  std::vector<std::string> units = c.units.empty() ? std::vector<std::string>{c.name} : c.units;
  // The units share dir, so a later one can use what an earlier one left there. The first failure
  // ends the build with ok still false and that unit's log; after success the log is the last
  // unit's.
  for (const std::string& u : units) {
    RunSpec s;
    s.argv = {ownprog("mqrv"), "_v"};
    s.argv.insert(s.argv.end(), opts.begin(), opts.end());
    s.argv.push_back(u + ".p");
    s.env["PATH"] = ownpath();
    s.env["HOME"] = dir.path();
    s.env["PQRV_SYS"] = buildsysdir();
    s.env["PQRV_EDIT"] = "true";
    s.cwd = dir.path();
    s.timeout = 120;
    b.log = runprog(s);
    if (b.log.status != 0)
      return b;
  }
  b.exe = dir / (units.back() + ".exe");
  // A status of 0 without an executable leaves ok false. The standard mode test relies on this
  // split: for a module with nothing to run it looks at the log's status alone.
  b.ok = fileexists(b.exe);
  return b;
}

bool havefpc()
{
  RunSpec s;
  s.argv = {"fpc", "-iV"};
  return runprog(s).status == 0;
}

Built buildfpc(const CorpusCase& c, const TempDir& dir, const std::vector<std::string>& extra)
{
  Built b;
  std::string src;
  if (!peersource(c, src, b.log.err)) {
    b.log.status = -1;
    return b;
  }
  writefile(dir / (c.stem() + ".p"), src);
  RunSpec s;
  s.argv = {"fpc", "-Miso", "-O2"};
  s.argv.insert(s.argv.end(), extra.begin(), extra.end());
  s.argv.push_back(c.stem() + ".p");
  s.env["HOME"] = dir.path();
  s.cwd = dir.path();
  s.timeout = 15;  // it has been seen to hang on a valid program; it takes well under a second otherwise
  b.log = runprog(s);
  b.exe = dir / c.stem();
  b.ok = b.log.status == 0 && fileexists(b.exe);
  b.peer = true;
  return b;
}

RunResult runbuilt(const CorpusCase& c, const TempDir& dir, const Built& b)
{
  RunSpec s;
  s.argv = {b.exe};
  if (fileexists(c.file(".args"))) {
    std::vector<std::string> args = lines(readfile(c.file(".args")));
    s.argv.insert(s.argv.end(), args.begin(), args.end());
  }
  if (fileexists(c.file(".in")))
    s.input = readfile(c.file(".in"));
  s.env["HOME"] = dir.path();
  // Temporary files in the test's own directory where the program honours
  // TMPDIR (ours always; Free Pascal only for its first unnamed file).
  s.env["TMPDIR"] = dir.path();
  s.cwd = dir.path();
  s.timeout = 60;
  if (!b.peer)
    return runprog(s);
  FileLock alone(peerlock);
  return runprog(s);
}

bool parseplace(const std::string& text, Place& p)
{
  std::string t = text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
    t.pop_back();
  char* end = nullptr;
  long line = std::strtol(t.c_str(), &end, 10);
  if (end == t.c_str() || line < 1)
    return false;
  p.line = static_cast<int>(line);
  p.column = 0;
  if (*end == '\0')
    return true;
  if (*end != ':')
    return false;
  const char* col = end + 1;
  long column = std::strtol(col, &end, 10);
  if (end == col || *end != '\0' || column < 1)
    return false;
  p.column = static_cast<int>(column);
  return true;
}

bool firstlistingerror(const std::string& listing, Place& p, std::string& message)
{
  const std::string mark = "*** line ";
  for (const std::string& line : lines(listing)) {
    if (line.rfind(mark, 0) != 0)
      continue;
    int l = 0, c = 0, n = 0;
    if (std::sscanf(line.c_str(), "*** line %d, column %d: %n", &l, &c, &n) < 2 || n == 0)
      continue;
    p.line = l;
    p.column = c;
    message = line.substr(static_cast<std::size_t>(n));
    return true;
  }
  return false;
}

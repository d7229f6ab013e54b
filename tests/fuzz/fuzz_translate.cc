// Fuzz target: the translator on any bytes, either as the text of a source
// (a program or a module) and, after a separator line, of the interface
// file of module fz; or, after a first byte 0, as the choices of the
// program generator (progen.h). Each unit is translated at the default
// settings (names unique within 8 characters), then at the settings its
// bytes choose. Every translation must end; a rejected unit must have its
// errors in the listing; an accepted one must give C that the C compiler
// takes without a warning, and a module an interface file that an
// importer reads back.
#include "diag.h"
#include "fuzzdir.h"
#include "lex.h"
#include "progen.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The input is the source text, then optionally this line and the text of
// fz.mod, which the source finds when it imports fz.
const char modsep[] = "\n%%\n";

// A first byte that no source begins with: the rest of the input are the
// generator's choices, after two bytes of settings.
constexpr uint8_t genmark = 0;

// A first line "{opts ...}" of a source (a comment to the translator)
// gives its other settings: "+std", "+complete", +x or -x for the letters below, and Ln
// for the name length n. Without it the last two bytes of the input give
// them (bytes after the end of a unit, which the translator does not read).
const char optsmark[] = "{opts ";

// Of the accepted generated units, those whose C the C compiler reads: one
// in this many (chosen by the unit's text, so that a finding reproduces);
// the compiler takes far longer than the translator.
constexpr unsigned compilesample = 4;

// Interface files around the fuzzed one: real modules, one importing
// another, a cycle and damaged files.
const std::map<std::string, std::string> fixed = {
  {"numbers", "{ PASCAL-QRV interface of module numbers }\nmodule numbers;\n"
              "function gcd {=numbers_gcd}(a: integer; b: integer): integer;\n"
              "function isprime {=number_1}(n: integer): boolean;\n"
              "function factorial {=number_2}(n: integer): integer;\n"
              "procedure swap {=number_3}(var a: integer; var b: integer);\nend.\n"},
  {"shapes", "module shapes;\nconst limit = 10;\ntype colour = (red, green, blue);\n"
             "  vec {=shapes_vec} = array [1..10] of real;\n"
             "  shape {=shapes_shape} = record c: colour; case k: boolean of true: (r: real); false: () end;\n"
             "  list = ^cell;\n  cell {=shapes_cell} = record s: shape; next: list end;\n"
             "var count {=shapes_count}: integer;\n"
             "function area {=shapes_area}(var s: shape): real;\n"
             "procedure fill {=shapes_fill}(var a: array [lo..hi: integer] of real; v: real);\nend.\n"},
  {"here", "module here;\nimport deep;\nprocedure h(s: string; var c: char);\nend.\n"},
  {"deep", "module deep;\nfunction d(x: real): real;\nfunction flag: boolean;\nend.\n"},
  {"besides", "module besides;\nimport numbers, deep;\nprocedure b;\nend.\n"},
  {"loopa", "module loopa;\nimport loopb;\nprocedure a;\nend.\n"},
  {"loopb", "module loopb;\nimport loopa;\nprocedure b;\nend.\n"},
  {"broken", "module broken;\nprocedure p(x: );\nend.\n"},
  {"stranger", "module other;\nend.\n"},
};

std::string cc = FUZZ_CC;
std::string include = std::string("-I") + FUZZ_SYSDIR;

// Once per fuzzing process: a fresh working directory, standard output
// silenced.
void setup()
{
  static bool done = false;
  if (done)
    return;
  done = true;
  fuzzworkdir();
  fuzzquiet();
}

void putfile(const char* path, const std::string& text)
{
  putbytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The C compiler on one C file, optimising (some warnings need it): true
// when it takes it without a warning.
bool compiles(const std::string& c)
{
  putfile("fz.c", c);
  std::vector<std::string> args = {cc,      "-O2",   "-S",      "-o",    "/dev/null", "-std=c11",
                                    "-Wall", "-Wextra", "-Werror", include, "fz.c"};
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, "fz.cc.log", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  pid_t pid;
  if (posix_spawnp(&pid, cc.c_str(), &fa, nullptr, argv.data(), environ) != 0)
    std::abort();  // no C compiler: nothing can be judged
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    ;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The file name the source is given: a module must be in the file of its
// name, so a source that starts like a module is named after it.
std::string stemof(const std::string& src)
{
  Diag d;
  Lexer lx(src, d);
  Token t = lx.next();
  Token name = lx.next();
  if (t.kind == Tk::ident && t.text == "module" && name.kind == Tk::ident)
    return name.text;
  return "fz";
}

// The name lengths the settings choose among: the default, unlimited, the
// editor's shortest, and others.
const int lengths[] = {8, 0, 6, 7, 9, 12, 31, 255};

// Settings from two bytes: a bit for each switch, and the name length.
Options optionsof(unsigned a, unsigned b)
{
  Options o;
  o.index = (a & 1) != 0;
  o.number = (a & 2) != 0;
  o.merge = (a & 4) != 0;
  o.fastfor = (a & 8) != 0;
  o.handling = (a & 16) != 0;
  o.warning = (a & 32) == 0;
  o.rename = (a & 64) == 0;
  o.standard = (a & 128) != 0;
  o.namelength = lengths[b & 7];
  o.dump = (b & 8) != 0;
  o.list = (b & 16) != 0;
  o.proto = (b & 32) != 0;
  o.reverse = (b & 64) == 0;
  o.complete = (b & 128) != 0;
  return o;
}

// The settings of a "{opts ...}" line.
Options optionsof(const std::string& line)
{
  Options opt;
  struct {
    char letter;
    bool Options::*flag;
  } letters[] = {{'x', &Options::index}, {'n', &Options::number}, {'m', &Options::merge},
                 {'f', &Options::fastfor}, {'h', &Options::handling}, {'w', &Options::warning},
                 {'r', &Options::rename}, {'d', &Options::dump}, {'l', &Options::list}};
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == 'L' && std::isdigit(static_cast<unsigned char>(line[i + 1])))
      opt.namelength = std::min(255, std::atoi(line.c_str() + i + 1));
    if (line[i] != '+' && line[i] != '-')
      continue;
    bool on = line[i] == '+';
    if (line.compare(i + 1, 3, "std") == 0)
      opt.standard = on;
    if (line.compare(i + 1, 8, "complete") == 0)
      opt.complete = on;
    for (const auto& l : letters)
      if (line[i + 1] == l.letter)
        opt.*(l.flag) = on;
  }
  return opt;
}

std::size_t count(const std::string& text, const std::string& what)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

// One translation of src at the settings opt, and what must hold of it;
// compile: the C compiler reads the C of an accepted unit.
void check(const std::string& src, std::map<std::string, std::string> mods, const Options& opt, bool compile)
{
  IntfFinder finder = [&mods](const std::string& module, IntfSource& s, std::string& err) {
    auto it = mods.find(module);
    if (it == mods.end() && module.compare(0, 5, "chain") == 0 && module.size() > 5 && module.size() < 12 &&
        module.find_first_not_of("0123456789", 5) == std::string::npos) {
      // the chain of modules of the generator
      long k = std::atol(module.c_str() + 5);
      s.path = module + ".mod";
      s.text = "module " + module + ";\n" + (k > 0 ? "import chain" + std::to_string(k - 1) + ";\n" : "") +
               "procedure q" + module + ";\nend.\n";
      s.objpath = module + ".o";
      return true;
    }
    if (it == mods.end()) {
      err = "no interface file " + module + ".mod";
      return false;
    }
    s.path = module + ".mod";
    s.text = it->second;
    s.objpath = module + ".o";
    return true;
  };
  std::string stem = stemof(src);
  Translation t = translate(src, stem + ".p", stem, opt, finder);

  // the listing holds every message once and counts the errors
  std::size_t lines = static_cast<std::size_t>(std::count(src.begin(), src.end(), '\n'));
  std::size_t nerr = 0;
  for (const Err& e : t.diag.errs) {
    if (e.msg.empty() || e.pos.line < 1 || static_cast<std::size_t>(e.pos.line) > lines + 1 || e.pos.col < 1)
      std::abort();  // a message without text or a place
    if (!e.warning)
      ++nerr;
  }
  if (nerr != t.diag.nerrors || count(t.listing, errmark) < nerr)
    std::abort();
  if (!t.diag.ok()) {
    std::string tail = nerr == 1 ? "\n1 error" : "\n" + std::to_string(nerr) + " errors";
    if (t.listing.find(tail) == std::string::npos || !t.cfile.empty())
      std::abort();
    return;
  }
  if (t.cfile.empty() || t.header.empty())
    std::abort();
  if (compile && !compiles(t.cfile))
    std::abort();  // accepted, but the C compiler refuses the C: fz.c, fz.cc.log
  if (t.ismodule && t.unitname != "fzp") {
    // what the module writes as its interface reads back in a program
    // translated with the same C names (an importer with a shorter length
    // may find them clash, and says so)
    mods[t.unitname] = t.interface;
    Options importer;
    importer.namelength = opt.namelength;
    importer.rename = opt.rename;
    Translation back = translate("program fzp(output);\nimport " + t.unitname + ";\nbegin\nend.\n", "fzp.p", "fzp",
                                 importer, finder);
    if (!back.diag.ok() || back.linked.empty() || back.linked[0] != t.unitname + ".o")
      std::abort();
  }
}

bool samesettings(const Options& a, const Options& b)
{
  return a.index == b.index && a.number == b.number && a.merge == b.merge && a.fastfor == b.fastfor &&
         a.handling == b.handling && a.warning == b.warning && a.rename == b.rename && a.standard == b.standard &&
         a.namelength == b.namelength && a.dump == b.dump && a.list == b.list && a.proto == b.proto &&
         a.reverse == b.reverse && a.complete == b.complete;
}

unsigned hashof(const std::string& s)
{
  unsigned h = 2166136261u;
  for (unsigned char c : s)
    h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  setup();
  std::string src;
  std::map<std::string, std::string> mods = fixed;
  Options other;
  bool compile = true;
  if (size > 0 && data[0] == genmark) {
    other = optionsof(size > 1 ? data[1] : 0, size > 2 ? data[2] : 0);
    std::size_t skip = std::min<std::size_t>(size, 3);
    src = generate(data + skip, size - skip).source;
    compile = hashof(src) % compilesample == 0;
  } else {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t sep = input.find(modsep);
    src = input.substr(0, sep);
    if (sep != std::string::npos)
      mods["fz"] = input.substr(sep + std::strlen(modsep));
    if (src.compare(0, std::strlen(optsmark), optsmark) == 0)
      other = optionsof(src.substr(0, src.find('}')));
    else
      other = optionsof(size > 1 ? data[size - 2] : 0, size > 0 ? data[size - 1] : 0);
  }
  check(src, mods, Options(), compile);
  if (!samesettings(other, Options()))
    check(src, mods, other, compile);
  return 0;
}

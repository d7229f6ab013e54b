// pqrv, the PASCAL-QRV translator: reads the settings file and one source
// file and writes the C file, the header, the listing and, for a program,
// the link information file (for a module, its interface file), under the
// names the compile manager derives from the same settings.
#include "diag.h"
#include "intf.h"
#include "openin.h"
#include "options.h"
#include "pqrvenv.h"
#include "replace.h"
#include "sysutil.h"
#include "translate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <chrono>
#include <new>
#include <string>


namespace {

// What pqrv says, on the standard output as the other tools do.
const char unknownoption[] = "pqrv: unknown option %s\n";
const char twosources[] = "pqrv: more than one source file: %s and %s\n";
const char nosource[] = "pqrv: no source file named\n";
const char separatorinext[] = "pqrv: the extension %s in %s holds the path separator\n";
const char sourceext[] = "pqrv: the settings give the %s file the source extension %s\n";
const char nametoolong[] = "pqrv: the source name %s is too long\n";
const char nofilename[] = "pqrv: no file name in %s\n";
const char unreadable[] = "pqrv: cannot read the source file %s\n";
const char rtsmismatch[] = "pqrv: the run-time library of %s is of version %d; this translator needs version %d\n";
const char lineendindeps[] = "pqrv: a file name with a line end cannot stand in the dependency file %s\n";
const char badheading[] = "pqrv: errors in the heading of %s; translate it for the listing\n";
const char translating[] = "pqrv: translating %s\n";
const char message[] = "%s:%d:%d: %s%s\n";
const char errorcount[] = "pqrv: %zu error%s in %s, see the listing %s\n";
const char lineendinobject[] = "pqrv: the object file %s has a line end in its name\n";
const char summary[] = "pqrv: %s %s translated: %d unit%s, %d lines in %.2f s; %s, %s, %s\n";

const char usage[] =
  "PASCAL-QRV translator\n"
  "Syntax : pqrv [options] source[.p]\n"
  "  options +x or -x, x one of v l w m c x n f d h t r s, and +std,\n"
  "  each in place of its setting in the settings file r47.env:\n"
  "  +l / -l : full listing / listing of the lines with messages only\n"
  "  +x / -x : run-time checks on / off\n"
  "  +std    : standard mode: every use of an extension is an error\n"
  "  +complete: the complete checks: undefined values, variants, references\n"
  "  +deps   : also the dependency file stem.d, for make\n"
  "  +imports: only the dependency file, from the import clauses\n";

const char nomemory[] = "pqrv: insufficient memory";

// Writes text as the file path, replacing what bore the name.
bool writeall(const std::string& path, const std::string& text)
{
  static replacement r;  // large: not on the translation's stack
  if (replacefile(r, path.c_str(), text.data(), text.size()))
    return true;
  std::printf("pqrv: cannot write %s\n", r.error);
  return false;
}

// The shortest name length the configuration editor accepts (0 aside).
constexpr int shortestname = 6;

// The version of the run-time interface this translator writes C for.
constexpr int rtsversion = 1;

// Reads the run-time interface file: its version must be this translator's;
// it names the header that translated C files include. Without the file the
// built-in header name holds.
bool readrts(const std::string& path, Options& opt)
{
  std::string text;
  if (!readall(path, text))
    return true;
  int version = 0;
  for (const std::string& l : splitlines(text)) {
    char word[16], value[256];
    if (std::sscanf(l.c_str(), " %15s %255s", word, value) != 2)
      continue;
    if (std::strcmp(word, "version") == 0)
      version = std::atoi(value);
    else if (std::strcmp(word, "header") == 0)
      opt.rtsheader = value;
  }
  if (version != rtsversion) {
    std::printf(rtsmismatch, path.c_str(), version, rtsversion);
    return false;
  }
  return true;
}

// The options of one translation: the settings block, as the settings file
// and the command line left it. v and c not specified: quiet, and write C.
// A name length below the editor's shortest, 6, from a file made otherwise,
// is taken as 6: fewer characters cannot keep enough names apart.
Options fromsettings()
{
  Options opt;
  opt.verbose = os_verbose != 0 && on_verbose != 0;
  opt.list = on_list != 0;
  opt.warning = on_warning != 0;
  opt.merge = on_merge != 0;
  opt.code = os_code == 0 || on_code != 0;
  opt.index = on_index != 0;
  opt.number = on_number != 0;
  opt.fastfor = on_fastfor != 0;
  opt.dump = on_dump != 0;
  opt.handling = on_handling != 0;
  opt.terminal = on_terminal != 0;
  opt.rename = on_rename != 0;
  opt.srcdir = on_srcdir != 0;
  opt.include = on_include != 0;
  opt.includefile = ov_include != nullptr ? ov_include : "";
  opt.proto = on_prototyp != 0;
  opt.reverse = on_reverse != 0;
  opt.namelength = namelength > 0 && namelength < shortestname ? shortestname : namelength;
  return opt;
}

// The kind of the first output whose extension is the source extension, or
// null: such an output would take the place of the source (a damaged
// settings file reads every extension empty).
const char* outputsource()
{
  const struct {
    const char* kind;
    const char* ext;
  } outputs[] = {{"C", codfext}, {"header", dclfext}, {"listing", lstfext}, {"dump", dmpfext}, {"interface", intfext}};
  for (const auto& o : outputs)
    if (std::strcmp(o.ext != nullptr ? o.ext : "", srcfext != nullptr ? srcfext : "") == 0)
      return o.kind;
  return nullptr;
}

// The places of the interface files' search, for the message that none holds one.
std::string searched()
{
  std::string places;
  std::vector<std::string> seen;
  char dir[dummylimit];
  for (int place = 0; place < modplaces; ++place) {
    if (!moddir(place, dir, sizeof dir) || std::find(seen.begin(), seen.end(), dir) != seen.end())
      continue;
    seen.push_back(dir);
    places += (places.empty() ? "" : ", ") + (dir[0] == '\0' ? std::string("the current directory") : dir);
  }
  return places;
}

// One rule of make's syntax: the targets depend on the prerequisites, each
// name escaped as make reads it; every interface file also stands as a
// target of no rule, so that make goes on when one is gone (as gcc -MP does).
// False when a name has a line end, which make cannot read.
bool deprule(const std::vector<std::string>& targets, const std::string& source,
             const std::vector<std::string>& interfaces, std::string& text)
{
  auto escaped = [](const std::string& name, std::string& out) {
    for (char c : name) {
      if (c == '\n' || c == '\r')
        return false;
      if (c == '$')
        out += '$';
      else if (c == ' ' || c == '\t' || c == '#')
        out += '\\';
      out += c;
    }
    return true;
  };
  text.clear();
  for (const std::string& t : targets) {
    if (!text.empty())
      text += ' ';
    if (!escaped(t, text))
      return false;
  }
  text += ':';
  std::vector<std::string> prereqs = interfaces;
  prereqs.insert(prereqs.begin(), source);
  for (const std::string& p : prereqs) {
    text += " \\\n ";
    if (!escaped(p, text))
      return false;
  }
  text += '\n';
  for (const std::string& i : interfaces) {
    text += '\n';
    escaped(i, text);
    text += ":\n";
  }
  return true;
}

// Writes the dependency file of the unit, the interfaces in the order of
// their names; false after saying why it cannot.
bool writedeps(bool ismodule, const std::string& source, const std::vector<std::string>& interfaces)
{
  std::vector<std::string> targets = {codfnam()};
  if (ismodule)
    targets.push_back(intfnam());
  std::vector<std::string> sorted = interfaces;
  std::sort(sorted.begin(), sorted.end());
  std::string text;
  if (!deprule(targets, source, sorted, text)) {
    std::printf(lineendindeps, depfnam());
    return false;
  }
  return writeall(depfnam(), text);
}

// With +imports: the interface files the unit imports, where the search finds
// them now, or, for one that is not there yet, where the build of its module
// writes it (beside its source, with s); only the dependency file is written.
int scan(const std::string& srcname, const std::string& text)
{
  bool ismodule = false;
  std::vector<std::string> modules;
  if (!scanimports(text, ismodule, modules)) {
    std::printf(badheading, srcname.c_str());
    return 1;
  }
  std::vector<std::string> interfaces;
  for (const std::string& m : modules) {
    std::string found = modfnam(m.c_str());
    if (!readable(found.c_str()))
      found = std::string(on_srcdir != 0 ? path : "") + m + (intfext != nullptr ? intfext : "");
    interfaces.push_back(found);
  }
  return writedeps(ismodule, srcname, interfaces) ? 0 : 2;
}

// The interface file of an imported module, where the manager's search finds
// it; its object file is the one the manager links.
bool findmodule(const std::string& module, IntfSource& src, std::string& err)
{
  std::string path = modfnam(module.c_str());
  if (!path.empty() && readall(path, src.text)) {
    src.path = path;
    src.objpath = objfnam(path.c_str());
    return true;
  }
  err = "no interface file " + module + (intfext != nullptr ? intfext : "") + " of module " + module + " in " +
        searched();
  return false;
}

// ---- The phases of a run, in their order -----------------------------------

// A phase goes on with the next, or ends the run with its exit status: 0
// translated, 1 errors in the source, 2 the translation could not be made.
constexpr int goon = -1;  // never an exit status of pqrv

int argcount;
char** args;
const char* envfound = nullptr;  // the settings file read, or null
bool standard = false, complete = false, deps = false, imports = false;
std::string source, srcname, stem, text;
// the outputs' names (sysutil derives each into one buffer)
std::string cname, hname, lname, dname, mname, linkinfo;
Options opt;
std::chrono::steady_clock::time_point started;
Translation result;

int loadsettings()
{
  if (!loadenv(envfound)) {
    std::puts(nomemory);
    return 2;
  }
  return goon;
}

// The options +std, +complete, +deps and +imports are the translator's own;
// the others change the settings.
int takeargs()
{
  for (int i = 1; i < argcount; ++i) {
    const char* a = args[i];
    if (a[0] == '+' || a[0] == '-') {
      if (std::strcmp(a + 1, "std") == 0) {
        standard = a[0] == '+';
      } else if (std::strcmp(a + 1, "complete") == 0) {
        complete = a[0] == '+';
      } else if (std::strcmp(a + 1, "deps") == 0) {
        deps = a[0] == '+';
      } else if (std::strcmp(a + 1, "imports") == 0) {
        imports = a[0] == '+';
      } else if (!cmdoption(a)) {
        std::printf(unknownoption, a);
        std::fputs(usage, stdout);
        return 2;
      }
    } else if (!source.empty()) {
      std::printf(twosources, source.c_str(), a);
      return 2;
    } else {
      source = a;
    }
  }
  if (source.empty()) {
    std::printf(nosource);
    std::fputs(usage, stdout);
    return 2;
  }
  return goon;
}

// The names of the files, derived as the manager derives them.
int derivenames()
{
  if (const char* ext = extwithsep()) {
    std::printf(separatorinext, ext, envfound != nullptr ? envfound : "the settings");
    return 2;
  }
  if (const char* ext = outputsource()) {
    std::printf(sourceext, ext, srcfext);
    return 2;
  }
  if (!fnaminit(source.c_str())) {
    std::printf(nametoolong, source.c_str());
    return 2;
  }
  opt = fromsettings();
  opt.standard = standard;
  opt.complete = complete;
  srcname = srcfnam();
  stem = prognam();
  if (stem.empty()) {
    std::printf(nofilename, srcname.c_str());
    return 2;
  }
  cname = codfnam();
  hname = dclfnam();
  lname = lstfnam();
  dname = dmpfnam();
  mname = intfnam();
  linkinfo = lnkfnam();
  return goon;
}

// With +imports the heading is all that is read: only the dependency file
// is written.
int readsource()
{
  if (!readall(srcname, text)) {
    std::printf(unreadable, srcname.c_str());
    return 2;
  }
  if (imports)
    return scan(srcname, text);
  return readrts(rtsfnam(), opt) ? goon : 2;
}

int translation()
{
  started = std::chrono::steady_clock::now();
  if (opt.verbose)
    std::printf(translating, srcname.c_str());
  // a C file or link information file left from an earlier run must not
  // pass for the result of this one
  std::remove(cname.c_str());
  std::remove(linkinfo.c_str());
  try {
    result = translate(text, srcname, stem, opt, findmodule);
  } catch (const std::bad_alloc&) {
    std::puts(nomemory);
    return 2;
  }
  return goon;
}

// The listing, and with d the symbol table: after errors too.
int writelisting()
{
  std::string listingtext = result.listing;
  if (opt.dump && dname == lname)
    listingtext += "\n" + result.dump;  // the dump file is the listing: it goes after the listing
  else if (opt.dump && !writeall(dname, result.dump))
    return 2;
  return writeall(lname, listingtext) ? goon : 2;
}

// With t the messages on the terminal too, in the order of the source.
int reportmessages()
{
  if (opt.terminal) {
    std::vector<Err> errs = result.diag.errs;
    std::stable_sort(errs.begin(), errs.end(), [](const Err& a, const Err& b) {
      return a.pos.line != b.pos.line ? a.pos.line < b.pos.line : a.pos.col < b.pos.col;
    });
    for (const Err& e : errs)
      std::printf(message, srcname.c_str(), e.pos.line, e.pos.col, e.warning ? "warning: " : "", e.msg.c_str());
  }
  if (!result.diag.ok()) {
    std::printf(errorcount, result.diag.nerrors, result.diag.nerrors == 1 ? "" : "s", srcname.c_str(), lname.c_str());
    return 1;
  }
  return opt.code ? goon : 0;
}

// The header, the interface file of a module or the link information of a
// program, the dependency file with +deps; the C file comes last, so that
// it exists only when everything else was written.
int writeoutputs()
{
  if (!writeall(hname, result.header))
    return 2;
  if (result.ismodule) {
    if (!writeall(mname, result.interface))
      return 2;
    std::remove(linkinfo.c_str());
  } else {
    // one name per line: a line end inside a name would name another file
    for (const std::string& o : result.linked)
      if (o.find_first_of("\n\r") != std::string::npos) {
        std::printf(lineendinobject, o.c_str());
        return 2;
      }
    if (!writeall(linkinfo, result.linkinfo))
      return 2;
  }
  if ((deps && !writedeps(result.ismodule, srcname, result.interfaces)) || !writeall(cname, result.cfile)) {
    std::remove(linkinfo.c_str());
    return 2;
  }
  return goon;
}

int summarize()
{
  if (opt.verbose) {
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(summary, result.ismodule ? "module" : "program", result.unitname.c_str(), result.units,
                result.units == 1 ? "" : "s", result.lines, secs, cname.c_str(), hname.c_str(),
                result.ismodule ? mname.c_str() : linkinfo.c_str());
  }
  return 0;
}

int (*const phases[])() = {
    loadsettings, takeargs, derivenames, readsource, translation, writelisting, reportmessages, writeoutputs, summarize,
};

}  // namespace

// The one place where the run ends: each phase returns goon or its status.
int main(int argc, char** argv)
{
  if (argc < 2) {
    std::fputs(usage, stdout);
    return 2;
  }
  argcount = argc;
  args = argv;
  for (auto phase : phases) {
    int status = phase();
    if (status != goon)
      return status;
  }
  return 0;
}

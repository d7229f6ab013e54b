// Helpers of the translator's unit tests: translations in memory and the C
// compiler on what they give.
#include "translfixture.h"

#include <algorithm>

// Runs the translator on sources held in memory and turns its result into things a test can
// compare. tr answers imports from a map, the message helpers read the diagnostics of the
// Translation, and buildprogram writes the generated C to disk, compiles it with ccstrict and
// links it with cclink. The compiler steps go through runprog, so their messages come back as
// captured output.
Translation tr(const std::string& src, const Options& opt, const Intfs& mods, const std::string& stem)
{
  IntfFinder finder = [&mods](const std::string& module, IntfSource& s, std::string& err) {
    auto it = mods.find(module);
    // An import absent from the map fails with a message that names the module, as the finder's
    // error.
    if (it == mods.end()) {
      err = "no interface file " + module + ".mod of module " + module + " in the test";
      return false;
    }
    s.path = module + ".mod";
    s.text = it->second;
    s.objpath = module + ".o";
    return true;
  };
  return translate(src, stem + ".p", stem, opt, finder);
}

Translation trstd(const std::string& src)
{
  Options opt;
  opt.standard = true;
  return tr(src, opt);
}

std::string msgtext(const Err& e)
{
  return std::to_string(e.pos.line) + ":" + std::to_string(e.pos.col) + ": " + (e.warning ? "warning: " : "") + e.msg;
}

std::vector<std::string> messages(const Translation& t)
{
  std::vector<std::string> all;
  for (const Err& e : t.diag.errs)
    all.push_back(msgtext(e));
  return all;
}

std::string firsterror(const Translation& t)
{
  const Err* first = nullptr;
  // Scans the whole list, as messages stand in the order found, not in source order. The strict
  // comparisons keep the earlier found of two errors at the same position.
  for (const Err& e : t.diag.errs)
    if (!e.warning && (first == nullptr || e.pos.line < first->pos.line ||
                       (e.pos.line == first->pos.line && e.pos.col < first->pos.col)))
      first = &e;
  return first == nullptr ? "" : msgtext(*first);
}

std::size_t nerrors(const Translation& t)
{
  return static_cast<std::size_t>(
      std::count_if(t.diag.errs.begin(), t.diag.errs.end(), [](const Err& e) { return !e.warning; }));
}

RunResult ccstrict(const std::string& c, const std::string& opt, const std::vector<std::string>& extra)
{
  RunSpec s;
  s.argv = {TRANSL_CC, "-std=c11", "-Wall", "-Wextra", "-Wpedantic", "-Werror", opt, "-I" + buildsysdir(), c};
  // extra follows the fixed options, so a caller can add "-c" and "-o" with a file.
  s.argv.insert(s.argv.end(), extra.begin(), extra.end());
  s.timeout = 120;
  return runprog(s);
}

RunResult cclink(const std::vector<std::string>& files, const std::string& exe)
{
  RunSpec s;
  s.argv = {TRANSL_CC, "-o", exe};
  s.argv.insert(s.argv.end(), files.begin(), files.end());
  // The library comes last because a linker takes from an archive what the files before it still
  // need.
  s.argv.push_back(buildsysdir() + "rts.a");
  s.timeout = 120;
  return runprog(s);
}

bool buildprogram(const Translation& t, const std::string& dir, const std::string& stem, std::string& diag)
{
  // A failed translation puts the listing into diag, and nothing is written or compiled.
  if (!t.diag.ok()) {
    diag = "not translated:\n" + t.listing;
    return false;
  }
  std::string c = dir + "/" + stem + ".c";
  writefile(c, t.cfile);
  writefile(dir + "/" + stem + ".h", t.header);
  // Compiles to an object first, so the strict warnings apply to the generated C and linking is a
  // step of its own.
  RunResult r = ccstrict(c, "-O0", {"-c", "-o", dir + "/" + stem + ".o"});
  if (r.status != 0) {
    diag = r.out + r.err;
    return false;
  }
  r = cclink({dir + "/" + stem + ".o"}, dir + "/" + stem);
  // Set on success too, so diag then holds whatever the linker printed.
  diag = r.out + r.err;
  return r.status == 0;
}

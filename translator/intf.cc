// Interface files of modules: the search along the current, source and
// system directories, reading with the parser, and writing.
#include "intf.h"

#include "diag.h"
#include "pars.h"

#include <map>
#include <memory>
#include <set>

const char intfext[] = ".mod";
const char objext[] = ".o";

std::vector<std::string> intfdirs = {""};

namespace {

std::map<std::string, std::unique_ptr<ModInfo>> loaded;
std::set<std::string> loading;  // modules whose imports are being loaded: a cycle test

std::string dirname(const std::string& d)
{
  return d.empty() ? "the current directory" : d;
}

}  // namespace

void intfreset()
{
  loaded.clear();
  loading.clear();
}

std::string exportname(const std::string& mod, const Routine& r)
{
  // the lengths keep module a_b with routine c apart from module a with
  // routine b_c; the parameter and result types make a stale interface file
  // fail to link instead of calling a routine with other parameters
  static const struct {
    Ty t;
    char letter;
  } letters[] = {{Ty::integer, 'i'}, {Ty::real, 'r'}, {Ty::boolean, 'b'}, {Ty::chr, 'c'}, {Ty::str, 's'}};
  auto letter = [](Ty t, bool byref) {
    for (const auto& l : letters)
      if (l.t == t)
        return static_cast<char>(byref ? l.letter - 'a' + 'A' : l.letter);
    return 'p';
  };
  std::string sig;
  for (const Param& p : r.params)
    sig += letter(p.type, p.byref);
  sig += '_';
  sig += r.isfunc ? letter(r.result, false) : 'p';
  return "m" + std::to_string(mod.size()) + "_" + mod + "_" + std::to_string(r.name.size()) + "_" + r.name + "_" + sig;
}

const ModInfo* intfload(const std::string& name, std::string& err)
{
  auto done = loaded.find(name);
  if (done != loaded.end())
    return done->second.get();
  if (loading.count(name) != 0) {
    err = "modules '" + name + "' and the modules it imports import each other";
    return nullptr;
  }
  std::string file = name + intfext;
  std::string path, text;
  bool found = false;
  std::string searched;
  for (const std::string& dir : intfdirs) {
    path = dir + file;
    // a directory of the file's name is passed over
    if (readall(path, text)) {
      found = true;
      break;
    }
    searched += (searched.empty() ? "" : ", ") + dirname(dir);
  }
  if (!found) {
    err = "module '" + name + "' not found: no interface file " + file + " in " + searched;
    return nullptr;
  }
  auto m = std::make_unique<ModInfo>();
  Err e;
  if (!parseintf(text, *m, e)) {
    err = "interface file " + path + " is damaged: line " + std::to_string(e.pos.line) + ", column " +
          std::to_string(e.pos.col) + ": " + e.msg;
    return nullptr;
  }
  if (m->name != name) {
    err = "interface file " + path + " belongs to module '" + m->name + "'";
    return nullptr;
  }
  m->path = path;
  m->objpath = path.substr(0, path.size() - std::string(intfext).size()) + objext;
  loading.insert(name);
  for (const std::string& dep : m->imports) {
    if (intfload(dep, err) == nullptr) {
      loading.erase(name);
      err = "module '" + name + "' imports a module that cannot be used: " + err;
      return nullptr;
    }
  }
  loading.erase(name);
  const ModInfo* raw = m.get();
  loaded[name] = std::move(m);
  return raw;
}

static void visit(const ModInfo* m, std::set<const ModInfo*>& seen, std::vector<const ModInfo*>& post)
{
  if (!seen.insert(m).second)
    return;
  for (auto dep = m->imports.rbegin(); dep != m->imports.rend(); ++dep) {
    auto f = loaded.find(*dep);
    if (f != loaded.end())
      visit(f->second.get(), seen, post);
  }
  post.push_back(m);
}

// Depth first from the last import backwards, reversed at the end: modules
// that do not import each other keep the order in which they were named.
std::vector<const ModInfo*> intforder(const std::vector<const ModInfo*>& direct)
{
  std::set<const ModInfo*> seen;
  std::vector<const ModInfo*> post;  // every module after the modules it imports
  for (auto m = direct.rbegin(); m != direct.rend(); ++m)
    visit(*m, seen, post);
  return {post.rbegin(), post.rend()};
}

static std::string paramtext(const Routine& r)
{
  if (r.params.empty())
    return "";
  std::string s = "(";
  for (std::size_t i = 0; i < r.params.size(); ++i) {
    const Param& p = r.params[i];
    s += (i > 0 ? "; " : "") + std::string(p.byref ? "var " : "") + p.name + ": " + tyname(p.type);
  }
  return s + ")";
}

std::string intftext(const Unit& u)
{
  std::string s = "{ Interface of module " + u.name +
                  ", written by the PASCAL-QRV stand-in translator }\nmodule " + u.name + ";\n";
  if (!u.direct.empty()) {
    s += "import ";
    for (std::size_t i = 0; i < u.direct.size(); ++i)
      s += (i > 0 ? ", " : "") + u.direct[i]->name;
    s += ";\n";
  }
  for (const auto& r : u.routines) {
    if (r->isfunc)
      s += "function " + r->name + paramtext(*r) + ": " + tyname(r->result) + ";\n";
    else
      s += "procedure " + r->name + paramtext(*r) + ";\n";
  }
  return s + "end.\n";
}

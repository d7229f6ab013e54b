// C generator: the C types of the Pascal types and the definitions of
// records, arrays and sets in the C file.
#include "cgen.h"

#include <unordered_set>

namespace {

// The last component of a field's C path: its member name in its struct.
std::string member(const std::string& path)
{
  std::size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

// The C type of a component of a packed structure: a subrange of integer
// as narrow as its values allow. Unpacked, a subrange of integer occupies
// an integer, so that a variant part without a tag shows the value of one
// as that of an integer field over it.
std::string Cgen::storagetype(Type* t, bool packed)
{
  if (packed && t != nullptr && t->kind == TypeK::subrange && hostof(t)->kind == TypeK::integer)
    return ordtype(t);
  return ctype(t);
}

std::string Cgen::ordtype(const Type* t)
{
  return ordc(t, true).name;
}

// The C integer type of the values of the ordinal type t: pq_int for integer
// and, unless packed, its subranges; pq_char for char and boolean; the
// narrowest that holds them for the others.
Cgen::COrd Cgen::ordc(const Type* t, bool packed)
{
  const Type* h = hostof(t);
  COrd whole{"pq_int", INT64_MIN, INT64_MAX};
  if (h->kind == TypeK::integer && (t->kind != TypeK::subrange || !packed))
    return whole;
  if (h->kind == TypeK::chr || h->kind == TypeK::boolean)
    return {"pq_char", 0, 255};
  int bytes = narrowbytes(t);
  if (bytes == 8)
    return whole;
  int bits = bytes * 8;
  if (t->lo >= 0)
    return {"uint" + std::to_string(bits) + "_t", 0, (int64_t{1} << bits) - 1};
  return {"int" + std::to_string(bits) + "_t", -(int64_t{1} << (bits - 1)), (int64_t{1} << (bits - 1)) - 1};
}

std::string Cgen::settype(int words)
{
  if (words < 1)
    words = 1;
  std::string n = "pq_set" + std::to_string(words);
  if (!setdone_[static_cast<std::size_t>(words)]) {
    setdone_[static_cast<std::size_t>(words)] = true;
    std::string guard = "PQ_SET" + std::to_string(words);
    std::string def = "#ifndef " + guard + "\n#define " + guard + "\ntypedef struct { uint64_t w[" + std::to_string(words) +
                      "]; } " + n + ";\n#endif\n";
    pre_ += def;
    typedefs_.push_back({nullptr, words, def});
  }
  return n;
}

std::string Cgen::typecname(Type* t)
{
  if (t->kind != TypeK::array && t->kind != TypeK::record)
    return ctype(t);
  if (t->cname.empty()) {
    std::string base;
    if (t->name != nullptr && t->name->kind == SymK::type)
      base = ismodule_ && (t->name->owner == nullptr || t->name->owner->level == 0) ? exportname(t->name->name)
                                                                                 : t->name->name;
    else
      base = "";
    t->cname = base.empty() ? names_.internal(t->kind == TypeK::array ? "pq_A" : "pq_R")
                            : found(names_.make(base), t->name->name, t->name->pos);
  }
  if (forwarded_.insert(t).second)  // once, so that pointers can name the type early
    pre_ += "typedef struct " + t->cname + " " + t->cname + ";\n", typedefs_.push_back({t, -1, "typedef struct " + t->cname + " " + t->cname + ";\n"});
  return t->cname;
}

std::string Cgen::ctyperef(Type* t)
{
  if (t == nullptr)
    return "void";
  if (t->kind == TypeK::array || t->kind == TypeK::record)
    return typecname(t);
  return ctype(t);
}

std::string Cgen::ctype(Type* t)
{
  if (t == nullptr)
    return "void";
  switch (t->kind) {
  case TypeK::integer: return "pq_int";
  case TypeK::real: return "pq_real";
  case TypeK::boolean:
  case TypeK::chr: return "pq_char";
  case TypeK::enumer: return ordtype(t);
  case TypeK::subrange: return hostof(t)->kind == TypeK::integer ? "pq_int" : ordtype(t);
  case TypeK::array:
  case TypeK::record:
    ensure(t);
    return t->cname;
  case TypeK::set: return settype(t->setwords > 0 ? t->setwords : 1);
  case TypeK::file:
    // the buffer variable and the component's size need its definition
    if (t->elem != nullptr)
      ctype(t->elem);
    return "pq_file";
  case TypeK::pointer: return cyclic(t) ? "void *" : ctyperef(t->elem) + " *";
  case TypeK::string: return "pq_str";
  case TypeK::nil: return "void *";
  case TypeK::conformant: {
    // the components, as those of the arrays it takes
    Type* e = t;
    bool packed = false;
    for (; e->kind == TypeK::conformant; e = e->elem)
      packed = e->packed;
    return storagetype(e, packed);
  }
  }
  return "void";
}

// A pointer type whose domain is a pointer type, whose domain ... is the
// type itself (type p = ^q; q = ^p): C has no such type, so each of them is
// a void pointer, and a pointer to its domain where it is dereferenced.
bool Cgen::cyclic(const Type* t)
{
  auto known = cyclic_.find(t);
  if (known != cyclic_.end())
    return known->second;
  // the chain of domains from t, until it leaves the pointer types, meets
  // a type known already or comes back to one of its own: from that one on
  // the chain is a cycle, and only then (the types of a cycle are all known
  // once one of them is)
  std::vector<const Type*> chain;
  std::unordered_set<const Type*> seen;
  const Type* p = t;
  while (p != nullptr && p->kind == TypeK::pointer && cyclic_.count(p) == 0 && seen.insert(p).second) {
    chain.push_back(p);
    p = p->elem;
  }
  bool oncycle = false;
  for (const Type* c : chain) {
    oncycle = oncycle || c == p;
    cyclic_[c] = oncycle;
  }
  return cyclic_[t];
}

// The type is defined in the C file: every type whose size or layout the C
// needs (a variable, a dereferenced pointer, new and dispose, a file's
// component) is complete there.
void Cgen::ensure(Type* t)
{
  if (t == nullptr || t->emitted)
    return;
  if (t->kind != TypeK::array && t->kind != TypeK::record) {
    if (t->kind != TypeK::pointer)
      ctype(t);  // a file: its component
    return;
  }
  if (t->kind == TypeK::array) {
    std::string elem = storagetype(t->elem, t->packed);
    std::string n = typecname(t);
    t->emitted = true;
    std::string def = "struct " + n + " { " + elem + " a[" + std::to_string(countof(t)) + "]; };\n";
    pre_ += def;
    typedefs_.push_back({t, 0, def});
    return;
  }
  if (t->kind == TypeK::record) {
    for (Field* f : t->fields)
      if (f->type != nullptr && f->type->kind != TypeK::pointer)
        ctype(f->type);
    emitrecord(t);
  }
}

void Cgen::emitfields(Type* t, VariantPart* vp, int variant, std::string& s, int indent)
{
  std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
  int n = 0;
  for (Field* f : t->fields)
    if (f->vpart == vp && f->variant == variant && f->type != nullptr) {
      s += pad + storagetype(f->type, t->packed) + " " + member(f->cname) + ";\n";
      ++n;
    }
  VariantPart* sub = vp == nullptr ? t->variant : vp->variants[static_cast<std::size_t>(variant)].sub;
  if (sub != nullptr && !sub->variants.empty()) {
    s += pad + "union {\n";
    for (std::size_t i = 0; i < sub->variants.size(); ++i) {
      s += pad + "  struct {\n";
      emitfields(t, sub, static_cast<int>(i), s, indent + 2);
      s += pad + "  } " + member(sub->variants[i].cname) + ";\n";
    }
    s += pad + "} " + member(sub->cpath) + ";\n";
    ++n;
  }
  if (n == 0)
    s += pad + "char pq_e;\n";
}

void Cgen::emitrecord(Type* t)
{
  std::string n = typecname(t);
  t->emitted = true;
  std::string s = "struct " + n + " {\n";
  emitfields(t, nullptr, -1, s, 1);
  s += "};\n";
  pre_ += s;
  typedefs_.push_back({t, 0, s});
  emitvariantchecks(t);
}

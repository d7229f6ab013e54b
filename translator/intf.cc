// Interface files: the module's declarations written back as Pascal with
// their C names, and the mark of the text.
#include "intf.h"

#include "cgen.h"
#include "diag.h"

#include <cstdio>

namespace {

// Turns the exported symbols of a checked module into Pascal text and hashes such a text into a C
// name. The walk over the export list sorts declarations into four strings by kind, which are
// joined once the walk is done. Types are written recursively: records hand their fields and
// variants to a helper that calls back for the type of each field, and a routine heading calls
// itself for routines passed as parameters. Ordinal values in bounds, case labels and constants
// share one conversion, and the C names in the marks come from the Cgen.
std::string quoted(const std::string& s)
{
  std::string r = "'";
  for (char c : s) {
    r += c;
    if (c == '\'')
      r += '\'';
  }
  return r + "'";
}

// The kind of the host type decides the form, so a value of a subrange is written as its host
// writes it: 97 of a char subrange gives 'a', and the apostrophe itself comes out doubled. An
// enumeration value with no constant at its index falls through to the plain number.
std::string ordvalue(const Type* t, int64_t v)
{
  const Type* h = hostof(t);
  if (h->kind == TypeK::chr)
    return quoted(std::string(1, static_cast<char>(v)));
  if (h->kind == TypeK::boolean)
    return v != 0 ? "true" : "false";
  if (h->kind == TypeK::enumer && v >= 0 && v < static_cast<int64_t>(h->consts.size()))
    return h->consts[static_cast<std::size_t>(v)]->name;
  return std::to_string(v);
}

// Seventeen significant digits are enough to read the same double back.
std::string realtext(double r)
{
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", r);
  std::string s = buf;
  // "%.17g" writes 2.0 as "2", which would be read back as an integer; it becomes "2.0". A text
  // such as "1e+20" is already a real.
  if (s.find_first_of(".e") == std::string::npos)
    s += ".0";
  return s;
}

// Writes one level of the record: the fields that belong to this variant, then the variant part
// nested in it, calling itself for each variant there. The fixed part is the level with vp null
// and variant -1.
std::string fields(const Type* rec, const VariantPart* vp, int variant)
{
  std::string s;
  // fields declared together with a type written out keep it together:
  // written apart, each would be a type of its own
  const Field* last = nullptr;
  for (const Field* f : rec->fields) {
    // The record keeps the fields of all levels in one list, so each call picks out its own. Tag
    // fields are passed over because the case head below writes them.
    if (f->vpart != vp || f->variant != variant || f->istag)
      continue;
    // The text so far ends with the type of the last field, so the new name goes in before that
    // tail: "a: set of char; " becomes "a, b: set of char; ". The tail is built again only to
    // learn its length.
    if (last != nullptr && f->type == last->type && f->type != nullptr && f->type->name == nullptr)
      s.insert(s.size() - (": " + pascaltype(last->type, false) + "; ").size(), ", " + f->name);
    else
      s += f->name + ": " + pascaltype(f->type, false) + "; ";
    last = f;
  }
  const VariantPart* sub = vp == nullptr ? rec->variant : vp->variants[static_cast<std::size_t>(variant)].sub;
  if (sub != nullptr) {
    s += "case ";
    if (sub->tag != nullptr)
      s += sub->tag->name + ": ";
    s += pascaltype(sub->tagtype, false) + " of ";
    for (std::size_t i = 0; i < sub->variants.size(); ++i) {
      const Variant& v = sub->variants[i];
      std::string labels;
      // Each label is a pair of first and last value: 1 to 3 and 5 to 5 give "1..3, 5".
      for (auto& l : v.labels) {
        labels += (labels.empty() ? "" : ", ") + ordvalue(sub->tagtype, l.first);
        if (l.second != l.first)
          labels += ".." + ordvalue(sub->tagtype, l.second);
      }
      s += (i != 0 ? "; " : "") + labels + ": (" + fields(rec, sub, static_cast<int>(i)) + ")";
    }
  }
  return s;
}

// With g null no C name mark is written; that is how routines passed as parameters get theirs,
// since only the exported routine itself carries one.
std::string heading(const Routine* rt, Cgen* g)
{
  std::string s = std::string(rt->isfunc ? "function " : "procedure ") + rt->name;
  if (g != nullptr)
    s += " {=" + g->cnameof(rt->sym) + "}";
  if (!rt->params.empty()) {
    s += "(";
    // the parameters of one section are written as one group, as in the
    // module itself: those of one conformant schema share its bounds, and a
    // routine passed as a parameter keeps the sections of its list
    for (std::size_t i = 0; i < rt->params.size(); ++i) {
      const Param& p = rt->params[i];
      if (i != 0)
        s += "; ";
      if (p.kind == ParamGroup::proc || p.kind == ParamGroup::func) {
        s += heading(p.sig, nullptr);
        continue;
      }
      if (p.kind == ParamGroup::var)
        s += "var ";
      s += p.sym->name;
      bool conf = p.type != nullptr && p.type->kind == TypeK::conformant;
      // Moves i over the rest of the section, adding names only; the type written after the colon
      // is that of the section's first parameter.
      while (i + 1 < rt->params.size() && rt->params[i + 1].section == p.section) {
        ++i;
        s += ", " + rt->params[i].sym->name;
      }
      s += ": ";
      if (conf) {
        // Each dimension is one conformant type inside the other, so two of them give "array
        // [a..b: integer] of array [c..d: integer] of " and then the innermost element type.
        for (const Type* c = p.type; c->kind == TypeK::conformant; c = c->elem) {
          s += std::string(c->packed ? "packed " : "") + "array [" + c->lobound->name + ".." + c->hibound->name + ": " +
               pascaltype(c->index, false) + "] of ";
          if (c->elem->kind != TypeK::conformant)
            s += pascaltype(c->elem, false);
        }
      } else {
        s += pascaltype(p.type, false);
      }
    }
    s += ")";
  }
  if (rt->isfunc)
    s += ": " + pascaltype(rt->result, false);
  return s;
}

}  // namespace

// Only the outermost type is affected by whole: the parts are asked for with false, so a named
// component appears as its name and is not written out again.
std::string pascaltype(const Type* t, bool whole)
{
  if (t == nullptr)
    return "integer";
  if (!whole && t->name != nullptr)
    return t->name->name;
  std::string p = t->packed ? "packed " : "";
  switch (t->kind) {
  case TypeK::integer: return "integer";
  case TypeK::real: return "real";
  case TypeK::boolean: return "boolean";
  case TypeK::chr: return "char";
  case TypeK::string: return "string";
  case TypeK::enumer: {
    std::string s = "(";
    for (std::size_t i = 0; i < t->consts.size(); ++i)
      s += (i != 0 ? ", " : "") + t->consts[i]->name;
    return s + ")";
  }
  case TypeK::subrange: {
    // The subrange itself is passed on; ordvalue finds the host, so bounds appear as characters or
    // constant names where the host has them.
    auto bound = [&](int64_t v) {
      std::string b = ordvalue(t, v);
      return b;
    };
    return bound(t->lo) + ".." + bound(t->hi);
  }
  case TypeK::array:
    return p + "array [" + pascaltype(t->index, false) + "] of " + pascaltype(t->elem, false);
  case TypeK::record:
    return p + "record " + fields(t, nullptr, -1) + "end";
  case TypeK::set:
    return p + "set of " + pascaltype(t->index, false);
  case TypeK::file:
    if (t->istext)
      return "text";
    return p + "file of " + pascaltype(t->elem, false);
  case TypeK::pointer:
    // Only the name of the domain type is written, never its structure, so a record that points to
    // itself does not recurse without end.
    return "^" + (t->elem != nullptr && t->elem->name != nullptr ? t->elem->name->name : t->pendingdomain);
  default:
    return "integer";
  }
}

std::string intftext(const Checker& c, Cgen& g)
{
  std::string s = "{ PASCAL-QRV interface of module " + c.head.name.name + " }\n";
  s += "module " + c.head.name.name + ";\n";
  if (!c.direct.empty()) {
    s += "import ";
    for (std::size_t i = 0; i < c.direct.size(); ++i)
      s += (i != 0 ? ", " : "") + c.direct[i]->name;
    s += ";\n";
  }
  // Exports may come in mixed order; gathering them by kind lets each group have a single heading
  // and keeps the export order within it.
  std::string consts, types, vars, routines;
  const Type* lastvar = nullptr;  // the type of the variable written last, and the text after its name
  std::string vartail;
  for (Sym* x : c.self->exports) {
    switch (x->kind) {
    case SymK::constant: {
      const Type* t = x->type;
      if (t == nullptr)
        break;
      // the constants of an enumerated type come with the type
      if (t->kind == TypeK::enumer && x->val.i >= 0 && x->val.i < static_cast<int64_t>(t->consts.size()) &&
          t->consts[static_cast<std::size_t>(x->val.i)] == x)
        break;
      std::string v;
      if (isreal(t))
        v = realtext(x->val.r);
      else if (isordinal(t))
        v = ordvalue(t, x->val.i);
      else
        v = quoted(x->val.s);
      consts += "  " + x->name + " = " + v + ";\n";
      break;
    }
    case SymK::type: {
      const Type* t = x->type;
      if (t == nullptr)
        break;
      // Only the symbol that is the type's own name writes the structure. Another name for the
      // same type writes "b = a", which keeps the two one type; without this test the definition
      // of a would read "a = a".
      bool own = t->name == x;
      std::string mark;
      if (own && (t->kind == TypeK::array || t->kind == TypeK::record))
        mark = " {=" + g.typecname(const_cast<Type*>(t)) + "}";
      types += "  " + x->name + mark + " = " + pascaltype(t, own) + ";\n";
      break;
    }
    case SymK::var:
      if (x->type == nullptr)
        break;
      // The new name goes in just before vartail, which therefore stays the end of vars and serves
      // a third variable as well.
      if (x->type == lastvar && x->type->name == nullptr) {
        // declared with the one before, with a type written out: one type
        // for both in the importer too
        vars.insert(vars.size() - vartail.size(), ", " + x->name + " {=" + g.cnameof(x) + "}");
      } else {
        vartail = ": " + pascaltype(x->type, false) + ";\n";
        vars += "  " + x->name + " {=" + g.cnameof(x) + "}" + vartail;
      }
      lastvar = x->type;
      break;
    case SymK::routine:
      routines += heading(x->rt, &g) + ";\n";
      break;
    default:
      break;
    }
  }
  // A heading is written only when its group has entries, as Pascal wants at least one declaration
  // after it.
  if (!consts.empty())
    s += "const\n" + consts;
  if (!types.empty())
    s += "type\n" + types;
  if (!vars.empty())
    s += "var\n" + vars;
  s += routines;
  s += "end.\n";
  return s;
}

std::string fingerprint(const std::string& intftext)
{
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  // Bytes are taken unsigned, so that one above 127 is not sign-extended into the upper bits of h.
  // The product wraps modulo 2^64, as FNV expects.
  for (unsigned char c : intftext) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "pq_I%016llx", static_cast<unsigned long long>(h));
  return buf;
}

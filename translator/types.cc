// Types: the required ones, the factory, and the rules of compatibility.
#include "types.h"

#include "sym.h"

#include <algorithm>

// Builds the required types with the same make and file that serve the types of a program, so each
// is one object known by its address for as long as this Types lives. The predicates below look at
// a type's kind, while compatible and assigncompat compare addresses, so a second object made for
// integer or char would not match the first.
Types::Types()
{
  integer = make(TypeK::integer);
  integer->lo = INT64_MIN;
  integer->hi = INT64_MAX;
  integer->cname = "pq_int";
  integer->size = 8;
  real = make(TypeK::real);
  real->cname = "pq_real";
  real->size = 8;
  boolean = make(TypeK::boolean);
  boolean->lo = 0;
  boolean->hi = 1;
  boolean->cname = "pq_char";
  boolean->size = 1;
  chr = make(TypeK::chr);
  chr->lo = 0;
  chr->hi = 255;
  chr->cname = "pq_char";
  chr->size = 1;
  // Needs chr to be made already, since file stores the pointer as the component type; file also
  // sets hasfile, which bars text from assignment.
  text = file(chr, false);
  text->istext = true;
  text->cname = "pq_file";
  string = make(TypeK::string);
  string->cname = "pq_str";
  string->size = strmax + 1;
  nil = make(TypeK::nil);
  nil->cname = "void *";
  // Its index stays null, which compatible takes as fitting a set of whatever base.
  emptyset = make(TypeK::set);
  emptyset->anypacked = true;
  emptyset->setwords = 1;
  emptyset->cname = "pq_set1";
}

Type* Types::make(TypeK kind)
{
  // A deque keeps its elements in place when it grows at the end, so the pointers handed out stay
  // valid. Ids start at 1.
  Type& t = types_.emplace_back();
  t.kind = kind;
  t.id = ++next_;
  return &t;
}

// Ordinals run from 0, so three constants give 0..2. consts is still empty here, and valuetext
// prints plain numbers until it is filled.
Type* Types::enumeration(int64_t count)
{
  Type* t = make(TypeK::enumer);
  t->lo = 0;
  t->hi = count - 1;
  t->size = 1;
  return t;
}

// A subrange of integer occupies an integer, unless it is a component of a
// packed structure (packedsize).
Type* Types::subrange(Type* host, int64_t lo, int64_t hi)
{
  Type* t = make(TypeK::subrange);
  // Stores the root type, never another subrange: a subrange of 1..10 gets integer as its host.
  // hostof relies on this, as it takes a single step.
  t->host = hostof(host);
  t->lo = lo;
  t->hi = hi;
  t->size = 8;
  return t;
}

// Its size counts the index's values as a real number: an index type of
// integer has more than an integer can count.
Type* Types::array(Type* index, Type* elem, bool packed)
{
  Type* t = make(TypeK::array);
  t->packed = packed;
  t->index = index;
  t->elem = elem;
  // Copied once, so a record used as component must have been through endrecord, which sets its
  // flag and size.
  t->hasfile = elem->hasfile;
  double count = static_cast<double>(index->hi) - static_cast<double>(index->lo) + 1;
  // With 1..10 of 0..255 this gives 10 bytes packed and 80 unpacked. A component of size 0, such
  // as an empty record, still counts as one byte.
  t->size = count * std::max(packed ? packedsize(elem) : elem->size, 1.0);
  return t;
}

Type* Types::record(bool packed)
{
  Type* t = make(TypeK::record);
  t->packed = packed;
  return t;
}

void Types::endrecord(Type* rec)
{
  double size = 0;
  // The fields of all variants are added up, although variants share a union in C, and padding is
  // not counted. A field whose type is null is skipped.
  for (Field* f : rec->fields)
    if (f->type != nullptr) {
      size += std::max(rec->packed ? packedsize(f->type) : f->type->size, 1.0);
      rec->hasfile |= f->type->hasfile;
    }
  rec->size = size;
}

Type* Types::set(Type* base, bool packed)
{
  Type* t = make(TypeK::set);
  t->index = base;
  t->packed = packed;
  // Words cover the values from 0 up to hi, whatever lo is: 0..63 takes one word, 10..64 two,
  // 0..255 four. hi must be small enough for the count to fit an int.
  t->setwords = static_cast<int>(base->hi / 64 + 1);
  t->size = t->setwords * 8;
  return t;
}

Type* Types::file(Type* elem, bool packed)
{
  Type* t = make(TypeK::file);
  t->packed = packed;
  t->elem = elem;
  t->hasfile = true;
  t->size = 64;
  return t;
}

// hasfile is not taken from the domain, so a pointer to a type holding files can itself be
// assigned.
Type* Types::pointer(Type* domain)
{
  Type* t = make(TypeK::pointer);
  t->elem = domain;
  t->size = 8;
  return t;
}

// The size stays 0, as bound gives only the type of the index and not the actual bounds.
Type* Types::conformant(Type* bound, Type* elem, bool packed)
{
  Type* t = make(TypeK::conformant);
  t->packed = packed;
  t->index = bound;
  t->elem = elem;
  t->hasfile = elem->hasfile;
  return t;
}

Type* Types::consset(Type* base)
{
  // Keyed by host, so constructors over 1..5 and over 10..20 share one type and compare as
  // identical.
  Type* h = hostof(base);
  auto it = consset_.find(h);
  if (it != consset_.end())
    return it->second;
  // no width of its own: each constructor is made as wide as its members
  Type* t = make(TypeK::set);
  t->index = h;
  t->anypacked = true;
  consset_[h] = t;
  return t;
}

Field* Types::field()
{
  return &fields_.emplace_back();
}

VariantPart* Types::vpart()
{
  return &vparts_.emplace_back();
}

// Label ranges include both ends, and the first match wins. With 1..3 in variant 0 and 5..5 in
// variant 1, the value 5 gives 1 and 4 gives -1.
int VariantPart::select(int64_t v) const
{
  for (std::size_t i = 0; i < variants.size(); ++i)
    for (const auto& l : variants[i].labels)
      if (v >= l.first && v <= l.second)
        return static_cast<int>(i);
  return -1;
}

bool isordinal(const Type* t)
{
  if (t == nullptr)
    return false;
  switch (t->kind) {
  case TypeK::integer:
  case TypeK::boolean:
  case TypeK::chr:
  case TypeK::enumer:
  case TypeK::subrange:
    return true;
  default:
    return false;
  }
}

Type* hostof(Type* t)
{
  return t != nullptr && t->kind == TypeK::subrange ? t->host : t;
}

const Type* hostof(const Type* t)
{
  return t != nullptr && t->kind == TypeK::subrange ? t->host : t;
}

bool isreal(const Type* t) { return t != nullptr && t->kind == TypeK::real; }
bool isinteger(const Type* t) { return hostof(t) != nullptr && hostof(t)->kind == TypeK::integer; }
bool isboolean(const Type* t) { return hostof(t) != nullptr && hostof(t)->kind == TypeK::boolean; }
bool ischar(const Type* t) { return hostof(t) != nullptr && hostof(t)->kind == TypeK::chr; }
bool isset(const Type* t) { return t != nullptr && t->kind == TypeK::set; }
bool ispointer(const Type* t) { return t != nullptr && (t->kind == TypeK::pointer || t->kind == TypeK::nil); }

// A negative lower bound costs the unsigned range: 0..200 fits in 1 byte, but -1..200 needs 2,
// because 200 exceeds 127.
int narrowbytes(const Type* t)
{
  int64_t lo = t->lo, hi = t->hi;
  if (lo >= 0)
    return hi <= 255 ? 1 : hi <= 65535 ? 2 : hi <= 4294967295LL ? 4 : 8;
  if (lo >= -128 && hi <= 127)
    return 1;
  if (lo >= -32768 && hi <= 32767)
    return 2;
  return lo >= -2147483648LL && hi <= 2147483647LL ? 4 : 8;
}

double packedsize(const Type* t)
{
  if (t->kind == TypeK::subrange && hostof(t)->kind == TypeK::integer)
    return narrowbytes(t);
  return t->size;
}

// The difference must fit in 64 bits, which the full range of integer does not. The callers here
// ask only after isstringtype, where lo is 1 and the count is simply hi.
int64_t countof(const Type* t)
{
  const Type* ix = t->index;
  return ix->hi - ix->lo + 1;
}

bool isstringtype(const Type* t)
{
  // A component that is a subrange of char rules the type out, and so does an index that is not
  // integer-based or does not start at 1.
  return t != nullptr && t->kind == TypeK::array && t->packed && ischar(t->elem) && t->elem->kind != TypeK::subrange &&
         isinteger(t->index) && t->index->lo == 1 && t->index->hi >= 1;
}

bool isstringlike(const Type* t)
{
  return t != nullptr && (t->kind == TypeK::string || isstringtype(t) || ischar(t));
}

bool compatible(const Type* a, const Type* b)
{
  if (a == nullptr || b == nullptr)
    return false;
  if (a == b)
    return true;
  // Subranges 1..5 and 3..9 match through integer; two enumerations never do, even with equally
  // many constants.
  if (isordinal(a) && isordinal(b))
    return hostof(a) == hostof(b);
  if (a->kind == TypeK::set && b->kind == TypeK::set) {
    // Must come before the call below, which answers false for a null type.
    if (a->index == nullptr || b->index == nullptr)
      return true;
    if (!compatible(a->index, b->index))
      return false;
    return a->packed == b->packed || a->anypacked || b->anypacked;
  }
  if (isstringtype(a) && isstringtype(b))
    return countof(a) == countof(b);
  // Two different pointer types fall through to false, as only identity makes them compatible.
  if ((a->kind == TypeK::nil && b->kind == TypeK::pointer) || (a->kind == TypeK::pointer && b->kind == TypeK::nil))
    return true;
  return false;
}

Assign assigncompat(const Type* to, const Type* from)
{
  if (to == nullptr || from == nullptr)
    return Assign::no;
  // Comes before the identity test, so a file or a structure holding one cannot be assigned even
  // to its own type.
  if (to->hasfile || from->hasfile)
    return Assign::no;
  if (to == from)
    return Assign::same;
  if (isreal(to) && isinteger(from))
    return Assign::toreal;
  if (isordinal(to) && isordinal(from) && compatible(to, from))
    return from->lo >= to->lo && from->hi <= to->hi ? Assign::same : Assign::range;
  if (to->kind == TypeK::set && from->kind == TypeK::set && compatible(to, from))
    return Assign::setconv;
  if (isstringtype(to) && isstringtype(from) && compatible(to, from))
    return Assign::strcopy;
  if (to->kind == TypeK::string && isstringlike(from))
    return Assign::strconv;
  // One way only: nil as the target is refused, although compatible accepts the pair in either
  // order.
  if (to->kind == TypeK::pointer && from->kind == TypeK::nil)
    return Assign::same;
  return Assign::no;
}

std::string valuetext(const Type* t, int64_t v)
{
  const Type* h = hostof(t);
  if (h->kind == TypeK::chr) {
    if (v >= 32 && v < 127)
      return std::string("'") + static_cast<char>(v) + "'";
    return "chr(" + std::to_string(v) + ")";
  }
  if (h->kind == TypeK::boolean)
    return v != 0 ? "true" : "false";
  // A value outside the constants, or an enumeration whose constants are not yet entered, is
  // printed as a number.
  if (h->kind == TypeK::enumer && v >= 0 && v < static_cast<int64_t>(h->consts.size()))
    return h->consts[static_cast<std::size_t>(v)]->name;
  return std::to_string(v);
}

std::string rangetext(const Type* t)
{
  return valuetext(t, t->lo) + ".." + valuetext(t, t->hi);
}

namespace {

// Levels of component types a type's name describes: a deeper one is
// "...", so that a name stays short however deeply its type is nested.
constexpr int namedepth = 4;

std::string describe(const Type* t, int depth)
{
  if (t == nullptr)
    return "?";
  // Tested before the depth, so a named type keeps its name at every level; only unnamed ones
  // shrink to "...".
  if (t->name != nullptr)
    return t->name->name;
  if (depth >= namedepth)
    return "...";
  auto inner = [depth](const Type* c) { return describe(c, depth + 1); };
  switch (t->kind) {
  case TypeK::integer: return "integer";
  case TypeK::real: return "real";
  case TypeK::boolean: return "boolean";
  case TypeK::chr: return "char";
  case TypeK::string: return "string";
  case TypeK::nil: return "the type of nil";
  case TypeK::enumer: {
    std::string s = "(";
    // Lists at most four constants: a fifth turns the end into ", ...)".
    for (std::size_t i = 0; i < t->consts.size() && i < 4; ++i)
      s += (i != 0 ? ", " : "") + t->consts[i]->name;
    return s + (t->consts.size() > 4 ? ", ...)" : ")");
  }
  case TypeK::subrange: return rangetext(t);
  case TypeK::array:
    // Length 1 takes the general form instead, such as "packed array [1..1] of char".
    if (isstringtype(t) && countof(t) > 1)
      return "string of " + std::to_string(countof(t)) + " characters";
    return std::string(t->packed ? "packed " : "") + "array [" + inner(t->index) + "] of " + inner(t->elem);
  case TypeK::record: return std::string(t->packed ? "packed " : "") + "record";
  case TypeK::set:
    if (t->index == nullptr)
      return "the empty set";
    return std::string(t->packed ? "packed " : "") + "set of " + inner(t->index);
  case TypeK::file: return std::string(t->packed ? "packed " : "") + "file of " + inner(t->elem);
  // While the domain is unresolved, the name noted for it stands in.
  case TypeK::pointer: return "^" + (t->elem != nullptr ? inner(t->elem) : t->pendingdomain);
  case TypeK::conformant: return "conformant array";
  }
  return "?";
}

}  // namespace

std::string tname(const Type* t)
{
  return describe(t, 0);
}

// Types: the required types, the factory, and the rules of sameness,
// compatibility and assignment compatibility, with the names of types in
// messages.
#include "sym.h"
#include "types.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fixture with a fresh type factory and symbol table for each test, and short builders over them.
// Apart from named, which changes the type it is given, each builder asks the factory for a type,
// so two calls with equal arguments can serve as two distinct types; the compatibility tests rely
// on this for enumerations, pointers, records and strings.
class TypesTest : public ::testing::Test {
protected:
  Types t;
  Symbols syms;

  Type* sub(Type* host, int64_t lo, int64_t hi) { return t.subrange(host, lo, hi); }
  Type* array(Type* index, Type* elem, bool packed = false) { return t.array(index, elem, packed); }
  // Builds exactly the shape that counts as a string type: packed, indexed by a subrange of
  // integer from 1, with char itself as the component.
  Type* str(int64_t n) { return array(sub(t.integer, 1, n), t.chr, true); }
  Type* pointer(Type* domain) { return t.pointer(domain); }
  Type* fileof(Type* elem) { return t.file(elem, false); }
  // A record of fields of these types, complete.
  Type* record(std::initializer_list<Type*> fields, bool packed = false)
  {
    Type* r = t.record(packed);
    for (Type* ft : fields) {
      Field* f = t.field();
      f->type = ft;
      r->fields.push_back(f);
    }
    // Ends the record only after its last field is in, so that the size and hasfile that the tests
    // read can take every field into account.
    t.endrecord(r);
    return r;
  }
  // Names the type in place and returns the same pointer. Give it a type made for the purpose: a
  // name put on t.integer would show in every later message of the same test.
  Type* named(Type* type, const char* name)
  {
    Sym* s = syms.sym();
    s->kind = SymK::type;
    s->name = name;
    type->name = s;
    return type;
  }
  Type* enumer(std::initializer_list<const char*> names)
  {
    Type* e = t.enumeration(static_cast<int64_t>(names.size()));
    for (const char* n : names) {
      Sym* c = syms.sym();
      c->kind = SymK::constant;
      c->name = n;
      c->type = e;
      // The ordinal is the number of constants already in the list, read before this one is
      // pushed: for (red, green, blue) red gets 0, green 1 and blue 2.
      c->val.i = static_cast<int64_t>(e->consts.size());
      e->consts.push_back(c);
    }
    return e;
  }
};

TEST_F(TypesTest, RequiredTypes)
{
  EXPECT_EQ(t.integer->lo, INT64_MIN);
  EXPECT_EQ(t.integer->hi, INT64_MAX);
  EXPECT_EQ(t.chr->lo, 0);
  EXPECT_EQ(t.chr->hi, 255);
  EXPECT_EQ(t.boolean->hi, 1);
  EXPECT_TRUE(t.text->istext);
  EXPECT_EQ(t.text->elem, t.chr);
  EXPECT_TRUE(t.text->hasfile);
  // The empty set has no base type, so code that reads index must expect null here.
  EXPECT_EQ(t.emptyset->index, nullptr);
  // each type made is a new one
  EXPECT_NE(t.record(false), t.record(false));
  EXPECT_NE(t.record(false)->id, t.record(false)->id);
}

// The bytes a type takes, as the limits count them: a subrange of integer
// occupies an integer unless it is a component of a packed structure, where
// it is as narrow as its values; a component takes at least a byte.
TEST_F(TypesTest, Sizes)
{
  // Packed, 0..255 takes one byte, so ten take 10; -1..1000 needs two, so three take 6. Unpacked,
  // either takes the 8 bytes of an integer.
  Type* byte = sub(t.integer, 0, 255);
  Type* word = sub(t.integer, -1, 1000);
  // The size is a double because array [integer] of char has 2^64 components, more than int64_t
  // can count; a power of two is exact in a double, so EXPECT_EQ holds. Records add up without
  // padding: integer and char give 8 + 1 = 9, and 0..255 with a text gives 8 + 64 = 72.
  struct {
    const char* what;
    Type* type;
    double size;
    bool hasfile;
  } cases[] = {
    {"array [1..10] of integer", array(sub(t.integer, 1, 10), t.integer), 80, false},
    {"array [1..10] of 0..255", array(sub(t.integer, 1, 10), byte), 80, false},
    {"packed array [1..10] of 0..255", array(sub(t.integer, 1, 10), byte, true), 10, false},
    {"packed array [1..3] of -1..1000", array(sub(t.integer, 1, 3), word, true), 6, false},
    {"packed array [1..4] of char", str(4), 4, false},
    {"array [boolean] of record end", array(t.boolean, record({})), 2, false},
    {"array [integer] of char", array(t.integer, t.chr), 18446744073709551616.0, false},
    {"array ['a'..'c'] of text", array(sub(t.chr, 'a', 'c'), t.text), 192, true},
    {"record integer; char end", record({t.integer, t.chr}), 9, false},
    {"packed record 0..255; boolean end", record({byte, t.boolean}, true), 2, false},
    {"record 0..255; text end", record({byte, t.text}), 72, true},
    {"set of char", t.set(t.chr, false), 32, false},
    {"set of 0..63", t.set(sub(t.integer, 0, 63), false), 8, false},
    {"set of 0..64", t.set(sub(t.integer, 0, 64), false), 16, false},
    {"file of integer", fileof(t.integer), 64, true},
    {"^text", pointer(t.text), 8, false},
    {"(a, b)", enumer({"a", "b"}), 1, false},
    {"1..2", sub(t.integer, 1, 2), 8, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.type->size, c.size) << c.what;
    EXPECT_EQ(c.type->hasfile, c.hasfile) << c.what;
  }
  // One bit for each of the 256 values of char, in words of 64 bits: 256 / 64 = 4.
  EXPECT_EQ(t.set(t.chr, false)->setwords, 4);
  // The component alone decides hasfile here: a conformant array of text contains files even
  // though its bounds are not fixed by the type.
  EXPECT_EQ(t.conformant(t.integer, t.text, false)->hasfile, true);
}

TEST_F(TypesTest, Kinds)
{
  Type* s = sub(t.integer, 1, 10);
  Type* c = sub(t.chr, 'a', 'z');
  Type* e = enumer({"red", "green"});
  EXPECT_EQ(s->host, t.integer);
  EXPECT_EQ(sub(s, 2, 3)->host, t.integer);  // a subrange of a subrange has the same host
  for (Type* x : {t.integer, t.boolean, t.chr, s, c, e})
    EXPECT_TRUE(isordinal(x)) << tname(x);
  for (Type* x : {t.real, t.string, t.text, str(3)})
    EXPECT_FALSE(isordinal(x)) << tname(x);
  EXPECT_TRUE(isinteger(s));
  EXPECT_FALSE(isinteger(c));
  EXPECT_TRUE(ischar(c));
  EXPECT_TRUE(isboolean(sub(t.boolean, 0, 1)));
  EXPECT_EQ(hostof(c), t.chr);
  // A type that is not a subrange is its own host.
  EXPECT_EQ(hostof(e), e);
  // Both bounds count: 2 - (-2) + 1 = 5.
  EXPECT_EQ(countof(array(sub(t.integer, -2, 2), t.real)), 5);
  EXPECT_EQ(countof(array(t.boolean, t.real)), 2);
  EXPECT_FALSE(isordinal(nullptr));
}

// A string type is a packed array [1..n] of char, n at least 1.
TEST_F(TypesTest, StringTypes)
{
  EXPECT_TRUE(isstringtype(str(1)));
  EXPECT_TRUE(isstringtype(str(80)));
  EXPECT_FALSE(isstringtype(array(sub(t.integer, 1, 3), t.chr, false)));   // not packed
  EXPECT_FALSE(isstringtype(array(sub(t.integer, 0, 3), t.chr, true)));    // from 0
  EXPECT_FALSE(isstringtype(array(sub(t.chr, 'a', 'c'), t.chr, true)));    // char index
  // The component must be char itself; a subrange of char is refused even with the right index and
  // packing.
  EXPECT_FALSE(isstringtype(array(sub(t.integer, 1, 3), sub(t.chr, 'a', 'z'), true)));
  EXPECT_TRUE(isstringlike(t.string));
  EXPECT_TRUE(isstringlike(t.chr));
  EXPECT_TRUE(isstringlike(str(2)));
  EXPECT_FALSE(isstringlike(t.integer));
}

TEST_F(TypesTest, Compatibility)
{
  Type* s1 = sub(t.integer, 1, 10);
  // Overlaps s1 only in 5..10. The two are compatible because they share the host integer, not
  // because of the values they have in common.
  Type* s2 = sub(t.integer, 5, 20);
  Type* c = sub(t.chr, 'a', 'z');
  Type* e1 = enumer({"a", "b"});
  // Spelled like e1 but a type of its own, so the table expects the two to be incompatible.
  Type* e2 = enumer({"a", "b"});
  Type* setc = t.set(t.chr, false);
  Type* psetc = t.set(t.chr, true);
  Type* seti = t.set(s1, false);
  Type* p1 = pointer(t.integer);
  Type* p2 = pointer(t.integer);
  // Each pair stands here once, as the loop tries it in both orders. A packed and an unpacked set
  // do not mix, while the set type of a constructor goes with either. A null type is compatible
  // with nothing, not even integer.
  struct {
    Type* a;
    Type* b;
    bool compatible;
  } cases[] = {
    {t.integer, t.integer, true}, {s1, s2, true},        {s1, t.integer, true},   {c, t.chr, true},
    {s1, c, false},               {t.integer, t.real, false}, {e1, e1, true},     {e1, e2, false},
    {sub(e1, 0, 1), e1, true},    {setc, setc, true},    {setc, psetc, false},    {setc, t.consset(t.chr), true},
    {psetc, t.consset(c), true},  {seti, t.set(s2, false), true}, {setc, seti, false}, {setc, t.emptyset, true},
    {str(3), str(3), true},       {str(3), str(4), false}, {p1, p1, true},        {p1, p2, false},
    {p1, t.nil, true},            {t.nil, p2, true},     {t.real, t.real, true},  {t.text, t.text, true},
    {nullptr, t.integer, false},
  };
  for (const auto& x : cases) {
    EXPECT_EQ(compatible(x.a, x.b), x.compatible) << tname(x.a) << " / " << tname(x.b);
    EXPECT_EQ(compatible(x.b, x.a), x.compatible) << tname(x.b) << " / " << tname(x.a);
  }
}

TEST_F(TypesTest, AssignmentCompatibility)
{
  Type* s1 = sub(t.integer, 1, 10);
  Type* s2 = sub(t.integer, 2, 5);
  Type* setc = t.set(t.chr, false);
  Type* setac = t.set(sub(t.chr, 'a', 'c'), false);
  Type* r = record({t.integer});
  Type* rf = record({t.integer, fileof(t.chr)});
  Type* p = pointer(t.integer);
  // Assign tells which conversion an assignment needs, and direction matters: 1..10 := 2..5 is
  // same, as every value fits, but 2..5 := 1..10 is range, as 7 would not. Each str(3) is a new
  // type, hence strcopy. A record goes to itself, but not to another with equal fields, and not at
  // all when it contains a file.
  struct {
    Type* to;
    Type* from;
    Assign how;
  } cases[] = {
    {t.integer, t.integer, Assign::same}, {t.integer, s1, Assign::same},      {s1, s2, Assign::same},
    {s1, t.integer, Assign::range},       {s2, s1, Assign::range},            {t.real, t.integer, Assign::toreal},
    {t.real, s1, Assign::toreal},         {t.integer, t.real, Assign::no},    {t.real, t.real, Assign::same},
    {t.chr, sub(t.chr, 'a', 'b'), Assign::same}, {t.chr, t.integer, Assign::no}, {setc, setc, Assign::same},
    {setc, setac, Assign::setconv},       {setac, setc, Assign::setconv},     {setc, t.emptyset, Assign::setconv},
    {str(3), str(3), Assign::strcopy},    {str(3), str(4), Assign::no},       {t.string, str(4), Assign::strconv},
    {t.string, t.chr, Assign::strconv},   {t.string, t.string, Assign::same}, {str(3), t.string, Assign::no},
    {r, r, Assign::same},                 {rf, rf, Assign::no},               {t.text, t.text, Assign::no},
    {p, t.nil, Assign::same},             {p, p, Assign::same},               {t.nil, p, Assign::no},
    {r, record({t.integer}), Assign::no},
  };
  for (const auto& x : cases)
    EXPECT_EQ(static_cast<int>(assigncompat(x.to, x.from)), static_cast<int>(x.how))
        << tname(x.to) << " := " << tname(x.from);
  Type* s3 = str(3);
  // One and the same type on both sides needs no strcopy, unlike the two separate str(3) in the
  // table.
  EXPECT_EQ(assigncompat(s3, s3), Assign::same);
}

// A constructor's set type: one per host type, packed or unpacked as needed.
TEST_F(TypesTest, ConstructorSets)
{
  Type* a = t.consset(sub(t.chr, 'a', 'z'));
  // The subrange 'a'..'z' is reduced to its host char before the lookup, so both calls return the
  // same pointer.
  EXPECT_EQ(a, t.consset(t.chr));
  EXPECT_EQ(a->index, t.chr);
  EXPECT_TRUE(a->anypacked);
  EXPECT_NE(t.consset(t.integer), a);
}

TEST_F(TypesTest, NamesInMessages)
{
  Type* e = enumer({"red", "green", "blue"});
  // Six constants, past the four that tname writes out before it ends the list with "...".
  Type* big = enumer({"a", "b", "c", "d", "e", "f"});
  // Bounds of a subrange are written as values of its host: ordinals 1 and 2 of e give
  // green..blue, and control characters take the chr(n) form. A type with a name is shown by that
  // name alone, also behind "^" or "of".
  struct {
    Type* type;
    const char* name;
  } cases[] = {
    {t.integer, "integer"},
    {t.real, "real"},
    {t.string, "string"},
    {t.nil, "the type of nil"},
    {t.emptyset, "the empty set"},
    {e, "(red, green, blue)"},
    {big, "(a, b, c, d, ...)"},
    {named(enumer({"x"}), "colour"), "colour"},
    {sub(t.integer, -1, 10), "-1..10"},
    {sub(t.chr, 'a', 'z'), "'a'..'z'"},
    {sub(t.chr, 0, 31), "chr(0)..chr(31)"},
    {sub(e, 1, 2), "green..blue"},
    {sub(t.boolean, 0, 1), "false..true"},
    {str(4), "string of 4 characters"},
    {array(sub(t.integer, 0, 9), t.real), "array [0..9] of real"},
    {array(t.boolean, str(2), true), "packed array [boolean] of string of 2 characters"},
    {record({}), "record"},
    {t.set(t.chr, true), "packed set of char"},
    {fileof(t.integer), "file of integer"},
    {pointer(named(record({}), "node")), "^node"},
    {nullptr, "?"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tname(c.type), c.name);
  // Writes the bounds even where tname would give the name or the list of constants: e is "(red,
  // green, blue)" there and "red..blue" here.
  EXPECT_EQ(rangetext(t.boolean), "false..true");
  EXPECT_EQ(rangetext(e), "red..blue");
}

TEST_F(TypesTest, VariantSelection)
{
  VariantPart* vp = t.vpart();
  vp->variants.resize(3);
  // Labels are pairs of first and last value, both included, and one variant may have several: 1
  // and 5..7 choose variant 0, with 2..4 of variant 1 in between. The third variant keeps no
  // labels, so no value leads to it.
  vp->variants[0].labels = {{1, 1}, {5, 7}};
  vp->variants[1].labels = {{2, 4}};
  struct {
    int64_t v;
    int variant;
  } cases[] = {{1, 0}, {2, 1}, {4, 1}, {5, 0}, {7, 0}, {8, -1}, {0, -1}};
  // The values sit on the edges of the ranges: 4 is the last of variant 1 and 5 the first of the
  // second range of variant 0. Outside every range, as with 0 and 8, select gives -1, which must
  // not be used as an index.
  for (const auto& c : cases)
    EXPECT_EQ(vp->select(c.v), c.variant) << c.v;
}

}  // namespace

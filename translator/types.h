// Types of the language as objects with identity: each type denoter makes a
// new type, a type identifier names an existing one. The rules of sameness,
// compatibility and assignment compatibility.
#pragma once

#include "diag.h"

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// The most characters a value of the extension type string holds (the
// run-time library's PQ_STRMAX); its indexes lie in 1..strmax.
constexpr int64_t strmax = 255;

// A variable of a program or module whose type takes more than heldbytes
// is held in memory of its own, made before the program starts, and
// reached through a pointer of its C name; smaller ones lie in the static
// data, which the code reaches with 32-bit offsets.
constexpr double heldbytes = 16.0 * 1024 * 1024;

struct Sym;
struct Type;
struct VariantPart;

enum class TypeK {
  integer, real, boolean, chr, enumer, subrange,  // the simple types
  array, record, set, file, pointer,
  string,     // the extension type string
  nil,        // the type of nil
  conformant, // a conformant array schema (parameters only)
};

struct Field {
  std::string name;
  Pos pos;
  Type* type = nullptr;
  std::string cname;             // the C path from the record: "x", "u.v1.x"
  VariantPart* vpart = nullptr;  // the variant part holding it, or null in the fixed part
  int variant = -1;              // its variant in vpart
  bool istag = false;            // the tag field of a variant part
};

struct Variant {
  std::vector<std::pair<int64_t, int64_t>> labels;
  std::vector<Field*> fields;
  VariantPart* sub = nullptr;    // the variant part nested in it
  std::string cname;             // the C path of its struct: "u.v1"
  Pos pos;
};

struct VariantPart {
  Field* tag = nullptr;          // the tag field, or null for a variant part without one
  Type* tagtype = nullptr;
  std::vector<Variant> variants;
  VariantPart* parent = nullptr; // the variant part that holds this one, and its variant
  int parentvariant = -1;
  std::string cpath;             // the C path of its union: "u", "u.v1.u"
  // The variant selected by the tag value v, or -1.
  int select(int64_t v) const;
};

struct Type {
  TypeK kind = TypeK::integer;
  int id = 0;                    // serial number in the unit
  bool packed = false;
  bool istext = false;           // the required type text (a file of char)
  bool anypacked = false;        // a set constructor: packed or unpacked as needed
  Type* host = nullptr;          // subrange: the host type
  int64_t lo = 0, hi = 0;        // ordinal types: the smallest and largest value
  std::vector<Sym*> consts;      // enumer: its constants in order
  Type* index = nullptr;         // array: the index type; set: the base type (null for []);
                                 // conformant: the bound type
  Type* elem = nullptr;          // array, file, conformant: the component type; pointer: the domain
  std::vector<Field*> fields;    // record: every field, fixed part first, then the variants
  VariantPart* variant = nullptr;
  std::unordered_map<std::string, Field*> fieldmap;
  Sym* name = nullptr;           // the type identifier that named it first (for messages)
  Sym* lobound = nullptr;        // conformant: the bound identifiers
  Sym* hibound = nullptr;
  std::string pendingdomain;     // pointer: the domain's name until it is known
  Pos pendingpos;
  // for the C generator
  std::string cname;             // C type of the value
  bool emitted = false;
  bool hasfile = false;          // a file is a component of it (no assignment, no value parameter)
  int setwords = 0;              // set: 64-bit words of its representation
  double size = 0;               // bytes, as far as limits need it
};

// The required types and the factory of new ones; owns them.
class Types {
public:
  Types();
  Type* integer;
  Type* real;
  Type* boolean;
  Type* chr;
  Type* text;
  Type* string;
  Type* nil;
  Type* emptyset;
  // The types the type denoters make, each a new one with its size (as far
  // as the limits need it) and its flags from its components.
  Type* enumeration(int64_t count);    // its constants are the checker's
  Type* subrange(Type* host, int64_t lo, int64_t hi);
  Type* array(Type* index, Type* elem, bool packed);
  Type* record(bool packed);           // its fields go in, then endrecord
  void endrecord(Type* rec);
  Type* set(Type* base, bool packed);
  Type* file(Type* elem, bool packed);
  Type* pointer(Type* domain);         // domain null: still to be known
  Type* conformant(Type* bound, Type* elem, bool packed);
  // The set type a constructor has whose members have the type base: a set of
  // its host type, packed or unpacked as needed.
  Type* consset(Type* base);
  Field* field();
  VariantPart* vpart();

private:
  Type* make(TypeK kind);
  std::deque<Type> types_;
  std::deque<Field> fields_;
  std::deque<VariantPart> vparts_;
  std::unordered_map<Type*, Type*> consset_;
  int next_ = 0;
};

bool isordinal(const Type* t);
bool isreal(const Type* t);
bool isinteger(const Type* t);   // integer or a subrange of it
bool isboolean(const Type* t);
bool ischar(const Type* t);
bool isset(const Type* t);
bool ispointer(const Type* t);
// A string type: packed array [1..n] of char, n >= 1.
bool isstringtype(const Type* t);
// Values of the extension type string, and what converts to it: a string
// type, char, string.
bool isstringlike(const Type* t);
// The host of a subrange, else the type itself.
Type* hostof(Type* t);
const Type* hostof(const Type* t);
// The bytes of the narrowest C integer type that holds the values of an
// ordinal type: 1, 2, 4 or 8, unsigned when none is negative.
int narrowbytes(const Type* t);
// The bytes a component of type t takes in a packed structure: a subrange
// of integer as narrow as its values allow, any other as it is.
double packedsize(const Type* t);
// Number of components of an array type (the count of its index type's values).
int64_t countof(const Type* t);

// Compatibility of two types in the sense of the language.
bool compatible(const Type* a, const Type* b);

// How a value of type from is assigned to a variable of type to.
enum class Assign {
  no,       // not assignment compatible
  same,     // as it is
  range,    // an ordinal that must lie in the range of to
  toreal,   // an integer converted to real
  setconv,  // a set whose members must lie in to's base range
  strconv,  // to the extension type string
  strcopy,  // a string type to another of the same length (copied as bytes)
};
Assign assigncompat(const Type* to, const Type* from);

// The type's name in messages: its identifier, or a description of a few
// levels of its components (deeper ones are "...").
std::string tname(const Type* t);

// An ordinal value of type t as Pascal writes it, for messages: 'a',
// chr(7), true, an enumeration's constant, a number.
std::string valuetext(const Type* t, int64_t v);

// The range of the values of an ordinal type as text, for messages.
std::string rangetext(const Type* t);

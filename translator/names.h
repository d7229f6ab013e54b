// C names of the translated program: which names C, its library and the
// run-time library keep for themselves, and a registry that gives every
// Pascal name a C name of its own, unique within the configured length.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

// True when name cannot be used as it is in the C file: a C keyword, a name
// of the C library or the run-time library, or a name that C reserves.
bool creserved(const std::string& name);
bool ckeyword(const std::string& name);
// Names no option may keep, since the C file would not compile: C keywords,
// the names of the included headers and the compiler's built-in functions,
// the prefixes C and the run-time library keep for themselves.
bool cforbidden(const std::string& name);

// name with a prefix that C or the run-time library keep taken off by
// putting a letter before it.
std::string unreserved(std::string name);

class CNames {
public:
  // length: names unique within that many characters (0: unlimited);
  // rename: reserved names get another name (else they are kept and
  // reported by the caller).
  CNames(int length, bool rename) : length_(length), rename_(rename) {}
  // For a module: the names it exports must stay apart from those of other
  // modules, also when they agree in the significant characters; a name
  // that must be changed is made of tag (a few letters derived from the
  // module's name) and a number.
  void settag(const std::string& tag) { tag_ = tag; }
  // A C name for the preferred one, unique among the names given so far;
  // the preferred name itself when it is free.
  std::string make(const std::string& preferred);
  // A name of the translator's own (prefix "pq_"): a number is added to the
  // prefix until it is unique.
  std::string internal(const std::string& prefix);
  // Records a name that exists already (from a module's interface); false
  // when it clashes with one given before.
  bool reserve(const std::string& name);
  bool taken(const std::string& name) const;
  int length() const { return length_; }

private:
  int length_;
  bool rename_;
  std::unordered_set<std::string> used_;   // the significant prefixes in use
  int serial_ = 0;
  std::string tag_;
  std::string key(const std::string& name) const;
};

// C names of the fields of one record: unique among its fields, never reserved.
class FieldNames {
public:
  std::string make(const std::string& name);

private:
  std::unordered_set<std::string> used_;
};

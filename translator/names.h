// C names of the translated program: which names C, its library and the
// run-time library keep for themselves, and a registry that gives every
// Pascal name a C name of its own, unique within the configured length.
#pragma once

#include <cstdint>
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

// The C names of one file. Names made from Pascal names are unique within
// the significant length among the names one C function can see: those of
// the file and its own locals. Names of the translator's own begin with
// "pq_", which no other name does, and are unique in full. Every name is
// found in time linear in the number of names given: each candidate that is
// tried and found taken is never tried again.
class CNames {
public:
  // The local names of one C function.
  struct Scope {
    std::unordered_set<std::string> keys;  // their significant prefixes
  };

  // length: names unique within that many characters (0: unlimited);
  // rename: reserved names get another name (else they are kept and
  // reported by the caller).
  CNames(int length, bool rename) : length_(length), rename_(rename) {}
  // For a module: the names it exports must stay apart from those of other
  // modules, also when they agree in the significant characters; a name
  // that must be changed is made of tag (a few letters derived from the
  // module's name) and a number.
  void settag(const std::string& tag) { tag_ = tag; }
  // A C name of the file for the preferred one, unique among the file's
  // names and the local names of every function so far (a local name would
  // hide it in the function that uses it); the preferred name itself when
  // it is free. Empty when no name is left within the length.
  std::string make(const std::string& preferred);
  // A local C name of the function whose names scope holds: unique among
  // them and the file's names; the preferred name itself when it is free.
  // Empty when no name is left within the length.
  std::string makelocal(const std::string& preferred, Scope& scope);
  // A name of the translator's own (prefix "pq_"): a number is added to the
  // prefix until it is unique.
  std::string internal(const std::string& prefix);
  // Records a name of the file that exists already (from a module's
  // interface); false when it clashes with one given before.
  bool reserve(const std::string& name);
  // The name's significant prefix is a name of the file.
  bool taken(const std::string& name) const;
  int length() const { return length_; }

private:
  int length_;
  bool rename_;
  std::string tag_;
  std::unordered_set<std::string> used_;     // significant prefixes of the file's names
  std::unordered_set<std::string> inlocal_;  // those of the local names of every function
  std::unordered_set<std::string> own_;      // the translator's own names, in full
  int serial_ = 0;
  // The numbered names: the next number to try for each stem and count of
  // digits (a number tried is never tried again for it).
  std::unordered_map<std::string, int64_t> next_;
  // The names of at most length characters not tried yet begin with this
  // one, in the order of spare(); "" before the first, "-" when none is left.
  std::string spare_;

  std::string key(const std::string& name) const;
  std::string first(const std::string& preferred, bool& bad) const;
  // A numbered or spare name free for free(); empty when none is left.
  template <class Free> std::string numbered(const std::string& base, bool tagged, const Free& free);
  template <class Free> std::string spare(const Free& free);
};

// C names of the fields of one record: unique among its fields, never
// reserved, told apart by all their characters.
class FieldNames {
public:
  std::string make(const std::string& name);

private:
  std::unordered_set<std::string> used_;
  std::unordered_map<std::string, int> next_;  // the next number to try for each name
};

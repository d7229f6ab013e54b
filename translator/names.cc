// C names: the reserved words and library names, and the registries.
#include "names.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const keywords[] = {
  "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum", "extern",
  "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return", "short", "signed",
  "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void", "volatile", "while",
  "asm", "typeof", "linux", "unix", "i386", "bool", "true", "false", "alignas", "alignof", "noreturn", "static_assert", "thread_local",
};

// Names of the C library that the translated file or the run-time header
// can see: a Pascal name equal to one of them gets another C name.
const char* const library[] = {
  // stddef.h, stdint.h
  "size_t", "ptrdiff_t", "wchar_t", "offsetof", "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t",
  "uint16_t", "uint32_t", "uint64_t", "intptr_t", "uintptr_t", "intmax_t", "uintmax_t", "max_align_t",
  // string.h
  "memcpy", "memmove", "memset", "memcmp", "memchr", "strlen", "strcpy", "strncpy", "strcat", "strncat",
  "strcmp", "strncmp", "strchr", "strrchr", "strstr", "strtok", "strerror", "strspn", "strcspn", "strpbrk",
  "strcoll", "strxfrm", "strdup", "strndup", "strnlen", "strsignal", "stpcpy", "stpncpy", "strtok_r",
  "strerror_r", "memccpy", "strcasecmp", "strncasecmp", "bcopy", "bzero", "bcmp", "index", "rindex", "ffs",
  "explicit_bzero", "mempcpy", "strsep", "strcasestr", "strverscmp", "strfry", "memfrob", "basename",
  "rawmemchr", "memmem", "memrchr", "strchrnul", "ffsl", "ffsll", "strcoll_l", "strxfrm_l", "strerror_l",
  "strcasecmp_l", "strncasecmp_l", "locale_t",
  // setjmp.h
  "jmp_buf", "setjmp", "longjmp", "sigjmp_buf", "sigsetjmp", "siglongjmp", "_setjmp", "_longjmp",
  // names the compiler itself knows
  "main", "abort", "exit", "malloc", "free", "calloc", "realloc", "printf", "puts", "putchar", "fputs",
  "sqrt", "sin", "cos", "exp", "log", "atan", "floor", "ceil", "fabs", "pow", "abs", "labs", "alloca",
  "NULL", "errno", "stdin", "stdout", "stderr", "FILE", "EOF",
};

bool inlist(const char* const* list, std::size_t n, const std::string& name)
{
  for (std::size_t i = 0; i < n; ++i)
    if (name == list[i])
      return true;
  return false;
}

}  // namespace

bool ckeyword(const std::string& name)
{
  return inlist(keywords, sizeof keywords / sizeof keywords[0], name);
}

bool cforbidden(const std::string& name)
{
  // C keywords, what the included headers declare and the compiler knows as
  // built-in functions, the run-time library's prefix, and what C reserves
  return ckeyword(name) || inlist(library, sizeof library / sizeof library[0], name) ||
         name.compare(0, 3, "pq_") == 0 || name.compare(0, 3, "PQ_") == 0 || (!name.empty() && name[0] == '_');
}

bool creserved(const std::string& name)
{
  // besides, the names POSIX keeps for its types (..._t)
  return cforbidden(name) || (name.size() > 2 && name.compare(name.size() - 2, 2, "_t") == 0);
}

std::string CNames::key(const std::string& name) const
{
  return length_ > 0 && name.size() > static_cast<std::size_t>(length_) ? name.substr(0, static_cast<std::size_t>(length_))
                                                                        : name;
}

bool CNames::taken(const std::string& name) const
{
  return used_.count(key(name)) != 0;
}

bool CNames::reserve(const std::string& name)
{
  bool fresh = used_.count(key(name)) == 0 && own_.count(name) == 0;
  used_.insert(key(name));
  own_.insert(name);
  return fresh;
}

std::string unreserved(std::string name)
{
  // "_x" and "pq_x" (with '_' in names, an extension) become "p_x" and "ppq_x":
  // no number behind them would make them free
  while (!name.empty() && (name[0] == '_' || name.compare(0, 3, "pq_") == 0 || name.compare(0, 3, "PQ_") == 0))
    name = "p" + name;
  return name;
}

std::string CNames::first(const std::string& preferred, bool& bad) const
{
  std::string base = unreserved(preferred.empty() ? "x" : preferred);
  bad = rename_ ? creserved(base) : cforbidden(base);
  return base;
}

namespace {

// Numbers have at most this many digits (int64_t holds 10^18): more names
// than that cannot be made anyway.
constexpr int maxdigits = 18;

int64_t power10(int d)
{
  int64_t p = 1;
  while (d-- > 0)
    p *= 10;
  return p;
}

}  // namespace

// The numbered names of base: base cut so that the number fits within the
// length, then "_" and the number ("counters2" becomes "counte_1"); for a
// module's names, the tag and the number. The numbers of each stem and
// count of digits are tried in order, each once. When the numbers no longer
// fit, every name within the length in turn.
template <class Free> std::string CNames::numbered(const std::string& base, bool tagged, const Free& free)
{
  for (int d = 1; d <= maxdigits; ++d) {
    std::string stem = tagged ? tag_ : base;
    if (length_ > 0) {
      int room = length_ - d - (tagged ? 0 : 1);
      if (room < 1)
        break;
      if (stem.size() > static_cast<std::size_t>(room))
        stem.resize(static_cast<std::size_t>(room));
    }
    std::string sep = tagged ? "" : "_";
    if (!tagged && (stem == "pq" || stem == "PQ"))
      stem.resize(1);  // "pq_1" would be a name of the run-time library's
    const int64_t lo = d == 1 ? 1 : power10(d - 1), hi = power10(d) - 1;
    auto at = next_.emplace((tagged ? "t" : "s") + stem + "#" + std::to_string(d), lo).first;
    for (int64_t& n = at->second; n <= hi;) {
      std::string cand = stem + sep + std::to_string(n++);
      if (!creserved(cand) && free(key(cand)))
        return cand;
    }
  }
  return length_ > 0 ? spare(free) : std::string();
}

// The names of one to length characters in order: by length, then
// character by character a-z, A-Z, 0-9, "_" (a name begins with a letter).
// Each is tried once; the names C and the run-time library keep are passed.
template <class Free> std::string CNames::spare(const Free& free)
{
  static const std::string chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  constexpr std::size_t letters = 52;
  for (;;) {
    if (spare_ == "-")
      return "";
    if (spare_.empty()) {
      spare_ = "a";
    } else {
      // the next name: the last character that is not the last of its
      // alphabet goes one on, those after it start again
      std::size_t i = spare_.size();
      while (i > 0) {
        --i;
        std::size_t k = chars.find(spare_[i]) + 1;
        if (k < (i == 0 ? letters : chars.size())) {
          spare_[i] = chars[k];
          break;
        }
        spare_[i] = 'a';
        if (i == 0) {
          if (spare_.size() >= static_cast<std::size_t>(length_)) {
            spare_ = "-";
            return "";
          }
          spare_ = std::string(spare_.size() + 1, 'a');
        }
      }
    }
    if (spare_.compare(0, 3, "pq_") == 0 || spare_.compare(0, 3, "PQ_") == 0) {
      // the run-time library's: on to the last of them at once
      spare_.replace(3, std::string::npos, spare_.size() - 3, '_');
      continue;
    }
    if (!creserved(spare_) && free(spare_))
      return spare_;
  }
}

std::string CNames::make(const std::string& preferred)
{
  auto free = [this](const std::string& k) { return used_.count(k) == 0 && inlocal_.count(k) == 0; };
  bool bad;
  std::string base = first(preferred, bad);
  std::string cand = !bad && free(key(base)) ? base : numbered(base, !tag_.empty() && length_ > 0, free);
  if (!cand.empty())
    used_.insert(key(cand));
  return cand;
}

std::string CNames::makelocal(const std::string& preferred, Scope& scope)
{
  auto free = [this, &scope](const std::string& k) { return used_.count(k) == 0 && scope.keys.count(k) == 0; };
  bool bad;
  std::string base = first(preferred, bad);
  std::string cand = !bad && free(key(base)) ? base : numbered(base, false, free);
  if (!cand.empty()) {
    scope.keys.insert(key(cand));
    inlocal_.insert(key(cand));
  }
  return cand;
}

std::string CNames::internal(const std::string& prefix)
{
  for (;;) {
    std::string cand = prefix + std::to_string(++serial_);
    if (own_.insert(cand).second)
      return cand;
  }
}

std::string FieldNames::make(const std::string& name)
{
  std::string base = unreserved(name);
  if (!creserved(base) && used_.insert(base).second)
    return base;
  for (int& n = next_.emplace(base, 1).first->second;;) {
    std::string cand = base + "_" + std::to_string(n++);
    if (!creserved(cand) && used_.insert(cand).second)
      return cand;
  }
}

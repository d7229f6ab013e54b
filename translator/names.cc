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
  return used_.insert(key(name)).second;
}

std::string unreserved(std::string name)
{
  // "_x" and "pq_x" (with '_' in names, an extension) become "p_x" and "ppq_x":
  // no number behind them would make them free
  while (!name.empty() && (name[0] == '_' || name.compare(0, 3, "pq_") == 0 || name.compare(0, 3, "PQ_") == 0))
    name = "p" + name;
  return name;
}

std::string CNames::make(const std::string& preferred)
{
  std::string base = unreserved(preferred.empty() ? "x" : preferred);
  bool bad = rename_ ? creserved(base) : cforbidden(base);
  if (!bad && !taken(base)) {
    used_.insert(key(base));
    return base;
  }
  if (!tag_.empty() && length_ > 0) {
    // tag and a number, within the significant length
    for (int n = 1;; ++n) {
      std::string num = std::to_string(n);
      std::string cand = tag_.substr(0, std::max<std::size_t>(1, static_cast<std::size_t>(length_) > num.size() + 1
                                                                     ? static_cast<std::size_t>(length_) - num.size()
                                                                     : 1)) + num;
      if (!creserved(cand) && !taken(cand)) {
        used_.insert(key(cand));
        return cand;
      }
    }
  }
  // base, cut so that a number fits within the significant length, then the
  // number: "counter" becomes "counte_1"
  for (int n = 1;; ++n) {
    std::string suffix = "_" + std::to_string(n);
    std::string stem = base;
    if (length_ > 0 && stem.size() + suffix.size() > static_cast<std::size_t>(length_)) {
      std::size_t keep = static_cast<std::size_t>(length_) > suffix.size() ? static_cast<std::size_t>(length_) - suffix.size() : 1;
      stem = stem.substr(0, keep);
    }
    std::string cand = stem + suffix;
    if (!creserved(cand) && !taken(cand)) {
      used_.insert(key(cand));
      return cand;
    }
  }
}

std::string CNames::internal(const std::string& prefix)
{
  for (;;) {
    std::string cand = prefix + std::to_string(++serial_);
    if (!taken(cand)) {
      used_.insert(key(cand));
      return cand;
    }
  }
}

std::string FieldNames::make(const std::string& name)
{
  std::string base = unreserved(name);
  std::string cand = base;
  for (int n = 1; creserved(cand) || used_.count(cand) != 0; ++n)
    cand = base + "_" + std::to_string(n);
  used_.insert(cand);
  return cand;
}

// Escaping outside text for the C file, the header and the listing.
#include "outtext.h"

#include <cstdio>

namespace {

// Turns bytes from outside into text fit for a C string, a C comment, an include name or one line
// of a listing. Three functions build a rewritten copy byte by byte, while cheadername() only
// answers whether the text can stand as it is. Bytes are compared as unsigned char, so those above
// 127 are never negative.
bool printable(unsigned char c)
{
  return c >= 32 && c < 127;
}

void hexbyte(std::string& r, unsigned char c)
{
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02x", c);
  r += buf;
}

}  // namespace

std::string cstring(const std::string& s)
{
  std::string r = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (printable(c) && c != '?') {
      r += static_cast<char>(c);
    } else {
      char buf[8];
      // Three octal digits are the most C reads in such an escape, so a digit that follows stays
      // apart: byte 1 and then '7' give \0017, two characters.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      r += buf;
    }
  }
  return r + "\"";
}

std::string ccomment(const std::string& s)
{
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (!printable(c)) {
      hexbyte(r, c);
      continue;
    }
    r += static_cast<char>(c);
    char next = i + 1 < s.size() ? s[i + 1] : '\0';
    if ((c == '*' && next == '/') || (c == '/' && next == '*') || (c == '?' && next == '?'))
      r += ' ';
  }
  // a backslash at the end would splice the next line onto the comment
  if (!r.empty() && r.back() == '\\')
    r += ' ';
  return r;
}

bool cheadername(const std::string& s)
{
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (!printable(c) || c == '"' || c == '\\' || (c == '?' && i + 1 < s.size() && s[i + 1] == '?'))
      return false;
  }
  return true;
}

std::string oneline(const std::string& s)
{
  std::string r;
  for (unsigned char c : s) {
    if (c < 32 || c == 127)
      hexbyte(r, c);
    else
      r += static_cast<char>(c);
  }
  return r;
}

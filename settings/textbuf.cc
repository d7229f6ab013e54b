// Texts built in buffers of fixed size.
#include "textbuf.h"

#include <cstring>

// Builds a text by appending pieces with addstr, which measures before it copies: len + n must
// stay below size, so 16 bytes hold 15 characters and the NUL.
bool addstr(char* buf, std::size_t size, const char* piece)
{
  if (piece == nullptr)
    return true;
  std::size_t len = std::strlen(buf);
  std::size_t n = std::strlen(piece);
  if (len + n >= size)
    return false;
  std::memcpy(buf + len, piece, n + 1);
  return true;
}

bool addname(char* buf, std::size_t size, const char* name)
{
  std::size_t len = std::strlen(buf);
  if (name != nullptr && name[0] == '-' && !addstr(buf, size, "./"))
    return false;
  if (addstr(buf, size, name))
    return true;
  buf[len] = '\0';
  return false;
}

bool joinstr(char* buf, std::size_t size, std::initializer_list<const char*> pieces)
{
  if (size == 0)
    return false;
  buf[0] = '\0';
  for (const char* piece : pieces) {
    if (!addstr(buf, size, piece)) {
      buf[0] = '\0';
      return false;
    }
  }
  return true;
}

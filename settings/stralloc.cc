// Allocation of kept strings, with a countdown that tests use to exhaust memory.
#include "stralloc.h"

#include <cstdlib>

long stralloc_failafter = -1;

void* stralloc(std::size_t size)
{
  if (stralloc_failafter == 0)
    return nullptr;
  if (stralloc_failafter > 0)
    --stralloc_failafter;
  return std::malloc(size);
}

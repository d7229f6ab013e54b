/* Recursion: the Fibonacci numbers by their definition, as fib.p computes
   them, with the integers of Pascal's integer type. */
#include <stdint.h>
#include <stdio.h>

static int64_t fib(int64_t n)
{
  return n < 2 ? n : fib(n - 1) + fib(n - 2);
}

int main(void)
{
  int64_t s = 0;
  for (int64_t n = 30; n <= 38; ++n)
    s += fib(n);
  printf("checksum %lld\n", (long long)s);
  return 0;
}

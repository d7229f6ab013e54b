/* A prime sieve: the primes below n by the sieve of Eratosthenes, counted,
   many times, as sieve.p does, with the integers of Pascal's integer type
   and a byte for each boolean. */
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>

enum { n = 1000000, rounds = 60 };
static bool flags[n + 1];

int main(void)
{
  int64_t count = 0, last = 0;
  for (int64_t round = 1; round <= rounds; ++round) {
    for (int64_t i = 0; i <= n; ++i)
      flags[i] = true;
    flags[0] = false;
    flags[1] = false;
    for (int64_t i = 2; i * i <= n; ++i)
      if (flags[i])
        for (int64_t j = i * i; j <= n; j += i)
          flags[j] = false;
    for (int64_t i = 0; i <= n; ++i)
      if (flags[i]) {
        ++count;
        last = i;
      }
  }
  printf("checksum %lld %lld\n", (long long)count, (long long)last);
  return 0;
}

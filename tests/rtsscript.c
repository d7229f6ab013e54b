/* Test helper of the run-time library: runs a script of reading operations
   on a text file and writes a token for each (a letter per operation). */
#ifndef PQ_SRCNAME
#define PQ_SRCNAME "t.p"
#endif
#include "pqrvrts.h"

#include "rtsscript.h"

static void token(pq_file *out, const char *s)
{
  pq_wra(out, (const unsigned char *)s, strlen(s), (pq_int)strlen(s), 0);
}

static void flag(pq_file *out, char op, int b)
{
  char t[3] = {op, b ? 'T' : 'F', '\0'};
  token(out, t);
}

/* Operations (their line number is their place in ops, from 1):
   i integer, r real, c char, s string, l readln, e eof, n eoln,
   ^ buffer, g get. */
void rts_script(pq_file *in, pq_file *out, const char *ops)
{
  for (int k = 0; ops[k] != '\0'; ++k) {
    int line = k + 1;
    pq_char c;
    pq_str s;
    switch (ops[k]) {
    case 'i':
      pq_wri(out, pq_rdi(in, line), 1, 0);
      break;
    case 'r':
      pq_wrr(out, pq_rdr(in, line), 24, 0);
      break;
    case 'c':
      c = pq_rdc(in, line);
      token(out, "'");
      pq_wrc(out, c, 1, 0);
      token(out, "'");
      break;
    case 's':
      pq_rds(in, &s, line);
      token(out, "<");
      if (s.len > 0)
        pq_wrs(out, &s, s.len, 0);
      token(out, ">");
      break;
    case 'l':
      pq_rdln(in, line);
      token(out, "L");
      break;
    case 'e':
      flag(out, 'e', pq_eof(in, line));
      break;
    case 'n':
      flag(out, 'n', pq_eoln(in, line));
      break;
    case '^':
      c = pq_tbufr(in, line);
      token(out, "^");
      pq_wrc(out, c, 1, 0);
      break;
    case 'g':
      pq_get(in, line);
      token(out, "g");
      break;
    }
    token(out, " ");
  }
}

/* Run-time library of the PASCAL-QRV stand-in translator: what the generated
   C programs include. Types, checked integer arithmetic, strings, text I/O. */
#ifndef PQRVRTS_H
#define PQRVRTS_H

#include <limits.h>

typedef long long pqrv_int;
typedef unsigned char pqrv_char;
typedef unsigned char pqrv_bool;

/* Longest string; a longer result is a run-time error. */
#define PQRV_STRMAX 255

typedef struct {
  int len;
  char ch[PQRV_STRMAX];
} pqrv_str;

/* The statement being run, for run-time error messages. */
extern const char *pqrv_srcfile;
extern long pqrv_line;
#define PQRV_AT(n) (pqrv_srcfile = pqrv_file, pqrv_line = (n))

#ifdef __cplusplus
extern "C" {
#endif

/* Ends the program with a run-time error message. */
void pqrv_fail(const char *msg) __attribute__((noreturn));
void pqrv_failnum(const char *fmt, pqrv_int n) __attribute__((noreturn));

void pqrv_start(void);
int pqrv_stop(void);

/* Integer arithmetic with Pascal's checks: overflow and division by zero
   are run-time errors, never undefined behaviour. */
static inline pqrv_int pqrv_add(pqrv_int a, pqrv_int b)
{
  pqrv_int r;
  if (__builtin_add_overflow(a, b, &r))
    pqrv_fail("integer overflow");
  return r;
}
static inline pqrv_int pqrv_sub(pqrv_int a, pqrv_int b)
{
  pqrv_int r;
  if (__builtin_sub_overflow(a, b, &r))
    pqrv_fail("integer overflow");
  return r;
}
static inline pqrv_int pqrv_mul(pqrv_int a, pqrv_int b)
{
  pqrv_int r;
  if (__builtin_mul_overflow(a, b, &r))
    pqrv_fail("integer overflow");
  return r;
}
static inline pqrv_int pqrv_neg(pqrv_int a)
{
  if (a == LLONG_MIN)
    pqrv_fail("integer overflow");
  return -a;
}
static inline pqrv_int pqrv_div(pqrv_int a, pqrv_int b)
{
  if (b == 0)
    pqrv_fail("division by zero");
  if (a == LLONG_MIN && b == -1)
    pqrv_fail("integer overflow");
  return a / b;
}
static inline pqrv_int pqrv_mod(pqrv_int a, pqrv_int b)
{
  if (b == 0)
    pqrv_fail("division by zero");
  return b == -1 ? 0 : a % b;
}
static inline pqrv_int pqrv_abs(pqrv_int a)
{
  return a < 0 ? pqrv_neg(a) : a;
}
static inline pqrv_int pqrv_sqr(pqrv_int a)
{
  return pqrv_mul(a, a);
}
static inline pqrv_bool pqrv_odd(pqrv_int a)
{
  return a % 2 != 0;
}
static inline pqrv_char pqrv_chr(pqrv_int a)
{
  if (a < 0 || a > 255)
    pqrv_failnum("chr(%lld) is not a character", a);
  return (pqrv_char)a;
}
static inline pqrv_int pqrv_succ(pqrv_int a, pqrv_int last)
{
  if (a == last)
    pqrv_fail("succ of the last value of its type");
  return a + 1;
}
static inline pqrv_int pqrv_pred(pqrv_int a, pqrv_int first)
{
  if (a == first)
    pqrv_fail("pred of the first value of its type");
  return a - 1;
}

/* Real arithmetic: IEEE doubles; only division by zero is checked. */
static inline double pqrv_rdiv(double a, double b)
{
  if (b == 0.0)
    pqrv_fail("division by zero");
  return a / b;
}
static inline double pqrv_fabs(double a)
{
  return a <= 0.0 ? 0.0 - a : a;
}
static inline double pqrv_sqrr(double a)
{
  return a * a;
}
pqrv_int pqrv_trunc(double a);
pqrv_int pqrv_round(double a);

/* Strings. */
pqrv_str pqrv_lit(int len, const char *text);
pqrv_str pqrv_chs(pqrv_int c);
pqrv_str pqrv_cat(pqrv_str a, pqrv_str b);
int pqrv_cmp(pqrv_str a, pqrv_str b);
pqrv_char pqrv_at(pqrv_str s, pqrv_int i);
void pqrv_setat(pqrv_str *s, pqrv_int i, pqrv_int c);
pqrv_int pqrv_len(pqrv_str s);
pqrv_str pqrv_copy(pqrv_str s, pqrv_int index, pqrv_int count);
pqrv_int pqrv_pos(pqrv_str sub, pqrv_str s);
void pqrv_nocase(pqrv_int selector) __attribute__((noreturn));

/* Output, with field widths. */
void pqrv_wint(pqrv_int x, pqrv_int width);
void pqrv_wexp(double x, pqrv_int width);
void pqrv_wfix(double x, pqrv_int width, pqrv_int decimals);
void pqrv_wchr(pqrv_int c, pqrv_int width);
void pqrv_wbool(pqrv_int b, pqrv_int width);
void pqrv_wstr(pqrv_str s, pqrv_int width);
void pqrv_wln(void);

/* Input. */
void pqrv_rint(pqrv_int *x);
void pqrv_rreal(double *x);
void pqrv_rchr(pqrv_char *x);
void pqrv_rstr(pqrv_str *x);
void pqrv_rln(void);
pqrv_bool pqrv_eof(void);
pqrv_bool pqrv_eoln(void);

#ifdef __cplusplus
}
#endif

#endif

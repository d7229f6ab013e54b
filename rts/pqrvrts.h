/* Run-time library of PASCAL-QRV: the interface that translated programs
   include. Types, checked arithmetic, sets, strings, files and text I/O. */
#ifndef PQRVRTS_H
#define PQRVRTS_H

/* The translated C file defines PQ_SRCNAME (its Pascal source file's name)
   before it includes this header; run-time errors name it. */
#ifndef PQ_SRCNAME
#define PQ_SRCNAME "?"
#endif

#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <setjmp.h>
#include <float.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Types ------------------------------------------------------------ */

typedef int64_t pq_int;        /* integer: maxint = 9223372036854775807 */
typedef double pq_real;        /* real: IEEE double */
typedef unsigned char pq_char; /* char (0..255) and boolean (0, 1) */

#define PQ_MAXINT INT64_MAX

/* The extension type string: at most 255 characters. */
#define PQ_STRMAX 255
typedef struct {
  unsigned char len;
  unsigned char c[PQ_STRMAX];
} pq_str;

/* Sets hold ordinal values 0..PQ_SETMAX, in 64-bit words; a set type whose
   base type's largest value is h has (h + 64) / 64 words. The translated
   file declares the set types it uses. */
#define PQ_SETMAX 4095
#define PQ_SETWORDS ((PQ_SETMAX + 64) / 64)

/* A file variable. All zero bytes is a valid, undefined file (never reset
   or rewritten, bound to no external file): the translator zeroes file
   variables wherever they come into existence. The fields are the
   library's own. */
typedef struct pq_file {
  void *fp;                 /* FILE *, or null */
  unsigned char *buf;       /* buffer variable f^ of a non-text file (with the complete
                               checks followed by its shadow) */
  size_t size;              /* element size; 0 for a text file */
  const char *name;         /* external name, or null (a temporary file) */
  int mode;                 /* the library's: undefined, inspection, generation */
  int flags;                /* the library's: text, buffer defined, eof, eoln ... */
  pq_char ch;               /* text: the buffer variable f^ (pq_tbufw gives its address) */
  pq_char chshadow;         /* its shadow, for the complete checks */
  int narrow;               /* bytes of an element in the file, when not those of f^ (pq_resetn) */
  struct pq_file *next;     /* chain of files to flush and close at the end */
} pq_file;

/* The required files input and output (standard input and output). */
extern pq_file pq_input, pq_output;

/* ---- Run-time errors ------------------------------------------------ */

/* The library's routines that can fail are called as pq_X(..., line): each
   is an inline function here that gives its pq_X_src form the caller's
   PQ_SRCNAME, so that an error in a separately translated module names
   that module's source file. */

/* Each error ends the program with "SRC:LINE: run-time error: TEXT" (or
   "SRC: run-time error: TEXT" when line is 0) on standard error, after
   flushing the output files, and exit status PQ_ERRSTATUS. The texts are
   the library's table in rtserr.c, one for each code. */
enum pq_errcode {
  PQ_EINDEX,     /* an array or string index */
  PQ_ERANGE,     /* assignment, parameter, succ, pred, chr; a real read beyond the largest */
  PQ_ECASE,
  PQ_ENIL,
  PQ_EDANGLING,
  PQ_EVARIANT,
  PQ_EOVERFLOW,
  PQ_EDIVZERO,
  PQ_EMOD,
  PQ_ENORESULT,
  PQ_ESTACK,
  PQ_EHEAP,
  PQ_ESQRT,
  PQ_ELN,
  PQ_ETRUNC,     /* trunc, round */
  PQ_EWIDTH,
  PQ_ESET,
  PQ_EDISPOSE,
  PQ_ETAG,
  PQ_EUNDEF,     /* a file never reset or rewritten */
  PQ_ENOTREAD,
  PQ_ENOTWRITE,
  PQ_EEOF,
  PQ_EBUFFER,
  PQ_ENUMBER,
  PQ_EOPEN,      /* these two are followed by the file's name ("input", */
  PQ_EIO,        /* "output", "(temporary file)" or the external name) and
                    the system's text (strerror) or the library's own */
  PQ_ESIGFPE,    /* the fault signals, with PQ_OPT_SIGNALS */
  PQ_ESIGSEGV,
  PQ_ESIGBUS,
  PQ_ESIGILL,
  PQ_ESTRLEN,
  PQ_EPACK,
  PQ_EFORLIMIT,
  PQ_EWHOLE,
  PQ_EREAL,
  PQ_ETAGSET,
  PQ_EFRAME,     /* pq_stackn: the locals alone take more than the stack */
  PQ_EGLOBAL,    /* pq_global */
  PQ_EUNDEFVAL,  /* the complete checks (+complete): a value read while undefined, */
  PQ_EUNDEFPTR,  /* a pointer dereferenced while undefined, */
  PQ_EUNDEFDISP, /* an undefined pointer disposed, */
  PQ_EINUSE,     /* a variable disposed while a reference to it is in use, */
  PQ_EBUFINUSE,  /* a file changed while its buffer variable is in use, */
  PQ_EVARINUSE   /* a variant made inactive while a field of it is in use */
};
#define PQ_ERRSTATUS 1

#if defined(__GNUC__)
#define PQ_UNUSED __attribute__((unused))
#define PQ_NORETURN __attribute__((noreturn))
#define PQ_COLD __attribute__((cold, noinline))
#define PQ_NOINLINE __attribute__((noinline))
#define PQ_LIKELY(x) __builtin_expect(!!(x), 1)
#else
#define PQ_UNUSED
#define PQ_NORETURN
#define PQ_COLD
#define PQ_NOINLINE
#define PQ_LIKELY(x) (x)
#endif

/* Ends the program with the error's message. src is the Pascal source
   file's name, line its line (0: unknown). */
PQ_NORETURN PQ_COLD void pq_fail(int code, const char *src, int line);

/* ---- Program start and end ------------------------------------------ */

/* Options of the program, chosen at translation. */
enum {
  PQ_OPT_SIGNALS = 1,   /* report SIGFPE, SIGSEGV, SIGBUS, SIGILL as run-time errors */
  PQ_OPT_STACK = 2,     /* check the stack depth at every routine entry (pq_stack) */
  PQ_OPT_COMPLETE = 4   /* the complete checks: buffer variables have shadows */
};

/* Called first by main: keeps argc and argv for pq_bind, binds input and
   output to standard input and output, sets up what opts asks for. src
   (the main program's PQ_SRCNAME) names errors that have no source of
   their own: output errors found by pq_done, faults before pq_atsrc is
   set. */
void pq_initsrc(int argc, char **argv, int opts, const char *src);
static inline void pq_init(int argc, char **argv, int opts)
{
  pq_initsrc(argc, argv, opts, PQ_SRCNAME);
}
/* Called by main at the end of the program: flushes and closes every file
   still open, removes temporary files; returns the exit status 0, or
   PQ_ERRSTATUS after an output error that was not reported yet. */
int pq_done(void);
/* halt(code): flushes and closes like pq_done, then exits with code, or
   with 255 for a code outside 0..255 (never with a status that reads as
   success for a code that is not 0); an output error not yet reported
   ends it with PQ_ERRSTATUS. */
PQ_NORETURN void pq_halt(pq_int code);

/* With PQ_OPT_SIGNALS the statement running (kept by the translated code
   when signals are reported) for the message. */
extern const char *volatile pq_atsrc;
extern volatile int pq_atline;

/* Stack depth check at routine entry (with PQ_OPT_STACK): the lowest
   address the stack may reach, set by pq_init; 0 checks nothing. */
extern uintptr_t pq_stacklimit;
static inline void pq_stack(int line)
{
  char here;
  if ((uintptr_t)&here < pq_stacklimit)
    pq_fail(PQ_ESTACK, PQ_SRCNAME, line);
}
/* The same for a routine whose locals take size bytes: PQ_EFRAME when they
   would not fit even on the whole stack, else PQ_ESTACK. The translator
   makes this check before a large frame is entered: a routine whose
   locals take more than a few pages is called through a small routine of
   the same parameters that checks, then calls the one with the locals. */
PQ_NORETURN PQ_COLD void pq_stackfail_src(size_t size, const char *src, int line);
static inline void pq_stackn(size_t size, int line)
{
  char here;
  if ((uintptr_t)&here < pq_stacklimit + size)
    pq_stackfail_src(size, PQ_SRCNAME, line);
}

/* ---- Checked integer arithmetic -------------------------------------- */

/* odd: a function, so that gcc does not fold a test of the same variable
   beside it into a condition always true or false, of which it warns
   whatever its options ((a.f != 1) || (a.f & 1)) */
static inline pq_char pq_odd(pq_int v)
{
  return (pq_char)(v & 1);
}

static inline pq_int pq_add(pq_int a, pq_int b, int line)
{
  pq_int r;
  if (__builtin_add_overflow(a, b, &r))
    pq_fail(PQ_EOVERFLOW, PQ_SRCNAME, line);
  return r;
}
static inline pq_int pq_sub(pq_int a, pq_int b, int line)
{
  pq_int r;
  if (__builtin_sub_overflow(a, b, &r))
    pq_fail(PQ_EOVERFLOW, PQ_SRCNAME, line);
  return r;
}
static inline pq_int pq_mul(pq_int a, pq_int b, int line)
{
  pq_int r;
  if (__builtin_mul_overflow(a, b, &r))
    pq_fail(PQ_EOVERFLOW, PQ_SRCNAME, line);
  return r;
}
static inline pq_int pq_neg(pq_int a, int line)
{
  if (a == INT64_MIN)
    pq_fail(PQ_EOVERFLOW, PQ_SRCNAME, line);
  return -a;
}
static inline pq_int pq_abs(pq_int a, int line)
{
  if (a == INT64_MIN)
    pq_fail(PQ_EOVERFLOW, PQ_SRCNAME, line);
  return a < 0 ? -a : a;
}
static inline pq_int pq_sqr(pq_int a, int line)
{
  return pq_mul(a, a, line);
}
/* div truncates toward zero; a zero divisor is an error, and so is the one
   quotient that overflows (-maxint-1 div -1). */
static inline pq_int pq_div(pq_int a, pq_int b, int line)
{
  if (b == 0)
    pq_fail(PQ_EDIVZERO, PQ_SRCNAME, line);
  if (b == -1 && a == INT64_MIN)
    pq_fail(PQ_EOVERFLOW, PQ_SRCNAME, line);
  return a / b;
}
/* i mod j: an error unless j > 0; the result lies in 0 .. j-1. */
static inline pq_int pq_mod(pq_int a, pq_int b, int line)
{
  pq_int r;
  if (b <= 0)
    pq_fail(PQ_EMOD, PQ_SRCNAME, line);
  r = a % b;
  return r < 0 ? r + b : r;
}
/* i mod j for a j known to be above zero. */
static inline pq_int pq_modp(pq_int a, pq_int b)
{
  pq_int r = a % b;
  return r < 0 ? r + b : r;
}
/* i mod j and i div j where neither can fail, nor mod be below zero: the
   C operators, called, for a divisor constant (the C compiler without
   optimisation makes more code of a division by a constant than of a
   call; with optimisation the two are the same). */
static inline pq_int pq_rem(pq_int a, pq_int b)
{
  return a % b;
}
static inline pq_int pq_quo(pq_int a, pq_int b)
{
  return a / b;
}
/* Real division: a zero divisor is an error. */
static inline pq_real pq_rdiv(pq_real a, pq_real b, int line)
{
  if (b == 0.0)
    pq_fail(PQ_EDIVZERO, PQ_SRCNAME, line);
  return a / b;
}

/* The same without the overflow checks (option -x). */
static inline pq_int pq_iabs(pq_int a)
{
  return a < 0 ? -a : a;
}
static inline pq_int pq_isqr(pq_int a)
{
  return a * a;
}
static inline pq_real pq_rabs(pq_real a)
{
  return a < 0 ? -a : a;
}
static inline pq_real pq_rsqr(pq_real a)
{
  return a * a;
}

/* A real result with the checks, where its value is used: beyond the
   largest real (an infinity), or not a number (made of infinities), it is
   an error, not a value. */
static inline pq_real pq_rres(pq_real r, int line)
{
#if defined(__GNUC__)
  /* one comparison, false for a value that is not a number */
  if (!PQ_LIKELY(__builtin_fabs(r) <= DBL_MAX))
#else
  if (!PQ_LIKELY(r >= -DBL_MAX && r <= DBL_MAX))
#endif
    pq_fail(PQ_EREAL, PQ_SRCNAME, line);
  return r;
}

/* ---- Range checks ------------------------------------------------------- */

/* v, when lo <= v <= hi; else the error PQ_ERANGE. */
static inline pq_int pq_rng(pq_int v, pq_int lo, pq_int hi, int line)
{
  if (!PQ_LIKELY(v >= lo && v <= hi))
    pq_fail(PQ_ERANGE, PQ_SRCNAME, line);
  return v;
}
/* The index of an array with index range lo..hi: v - lo. */
static inline pq_int pq_ix(pq_int v, pq_int lo, pq_int hi, int line)
{
  if (!PQ_LIKELY(v >= lo && v <= hi))
    pq_fail(PQ_EINDEX, PQ_SRCNAME, line);
  return v - lo;
}
static inline pq_char pq_chr(pq_int v, int line)
{
  return (pq_char)pq_rng(v, 0, 255, line);
}
/* trunc and round (halves away from zero) of a real within the integer
   range, -2^63 <= x < 2^63; the library's function decides what lies
   outside it (and a value that is not a number). */
pq_int pq_trunc_src(pq_real x, const char *src, int line);
static inline pq_int pq_trunc(pq_real x, int line)
{
  if (PQ_LIKELY(x >= -9223372036854775808.0 && x < 9223372036854775808.0))
    return (pq_int)x;
  return pq_trunc_src(x, PQ_SRCNAME, line);
}
pq_int pq_round_src(pq_real x, const char *src, int line);
static inline pq_int pq_round(pq_real x, int line)
{
  return pq_round_src(x, PQ_SRCNAME, line);
}

/* ---- Mathematical functions ------------------------------------------- */

pq_real pq_sqrt_src(pq_real x, const char *src, int line);   /* error for x < 0 */
static inline pq_real pq_sqrt(pq_real x, int line)
{
#if defined(__GNUC__)
  /* the processor's square root where there is no error */
  if (PQ_LIKELY(x >= 0))
    return __builtin_sqrt(x);
#endif
  return pq_sqrt_src(x, PQ_SRCNAME, line);
}
pq_real pq_ln_src(pq_real x, const char *src, int line);     /* error for x <= 0 */
static inline pq_real pq_ln(pq_real x, int line)
{
  return pq_ln_src(x, PQ_SRCNAME, line);
}
pq_real pq_exp(pq_real x);
pq_real pq_sin(pq_real x);
pq_real pq_cos(pq_real x);
pq_real pq_arctan(pq_real x);

/* ---- Pointers ----------------------------------------------------------- */

/* new: a zeroed block of size bytes (heap exhausted is an error: the heap
   holds at most a quarter of the machine's memory). tag is a
   value that dispose must be given again (0 for new without tag values;
   the translator derives it from the tag values given). */
void *pq_new_src(size_t size, unsigned long tag, const char *src, int line);
static inline void *pq_new(size_t size, unsigned long tag, int line)
{
  return pq_new_src(size, tag, PQ_SRCNAME, line);
}
/* dispose: nil is an error, so is a block already disposed, and a tag other
   than new's; size is the size new was given. The block is marked
   disposed so that later use is found (pq_ptr); it waits in a quarantine
   (a quarter of what the live blocks take, at least 256 KiB, at most
   8 MiB and 2^17 blocks) before its memory is used again: a block of
   128 KiB or more gives its pages back to the system, a smaller one's
   memory is joined with the free memory beside it for new of any size.
   Its header stays readable, so pq_ptr never reads memory given back.
   Finding disposed pointers is best effort: once new has made a block
   again where the old one was, a pointer to the old one looks live. */
void pq_dispose_src(void *p, size_t size, unsigned long tag, const char *src, int line);
static inline void pq_dispose(void *p, size_t size, unsigned long tag, int line)
{
  pq_dispose_src(p, size, tag, PQ_SRCNAME, line);
}
/* p itself, when it points to a live block made by pq_new; nil and
   disposed blocks are errors. */
void *pq_ptr_src(void *p, const char *src, int line);
/* The header before each block: its first word is the live mark. */
#define PQ_HEAPHEADER 16
#define PQ_LIVEMARK 0x4c4956455051ULL
static inline void *pq_ptr(void *p, int line)
{
  if (!PQ_LIKELY(p != 0 && *(const uint64_t *)((const char *)p - PQ_HEAPHEADER) == PQ_LIVEMARK))
    return pq_ptr_src(p, PQ_SRCNAME, line);
  return p;
}
/* pq_ptr for a record used as a whole, p^ assigned, assigned from, given
   as an actual parameter or written to a file: a block made by new with
   tag values is an error too. */
void *pq_ptrw_src(void *p, const char *src, int line);
static inline void *pq_ptrw(void *p, int line)
{
  return pq_ptrw_src(p, PQ_SRCNAME, line);
}
/* Before the tag field of the variant part at depth (0: the record's own)
   of the record p^ is set: changed says whether the new value selects
   another variant than the old one; that is an error when new gave the
   variant of that part. */
void pq_tagset_src(void *p, int depth, int changed, const char *src, int line);
static inline void pq_tagset(void *p, int depth, int changed, int line)
{
  if (changed)
    pq_tagset_src(p, depth, changed, PQ_SRCNAME, line);
}
/* dispose without the checks (option -x): the block of size bytes is
   given back at once, as after the quarantine. */
void pq_disposenc(void *p, size_t size);

/* A global variable of size bytes held off the static data, which the code
   reaches with 32-bit offsets: zeroed memory of its own, made before main
   runs, never given back. No memory for it is PQ_EGLOBAL, at line, the
   variable's declaration. */
void *pq_global_src(size_t size, const char *src, int line);
static inline void *pq_global(size_t size, int line)
{
  return pq_global_src(size, PQ_SRCNAME, line);
}

/* ---- Variant records ---------------------------------------------------- */

/* p, when ok; else the inactive-variant error. */
static inline void *pq_var(void *p, int ok, int line)
{
  if (!PQ_LIKELY(ok))
    pq_fail(PQ_EVARIANT, PQ_SRCNAME, line);
  return p;
}

/* ---- Complete checks (translated with +complete) ---------------------- */

/* Shadows. Every variable of a program translated with the complete
   checks has a shadow: as many bytes as the variable takes, lying delta
   bytes after it. A variable the program declares is held with its shadow
   right after it (in C, an array of two: the variable, then its shadow),
   and so is its own copy of a value parameter, a variable made by new
   (the translator asks new for twice its size) and the buffer variable of
   a non-text file (the library makes it so): for each of them delta is its
   size. A variable parameter and a conformant array parameter are given
   the delta of the variable they stand for (a variable parameter of a
   value's type also the shadow byte of what it stands for), and a with
   statement keeps the delta of its record. The layout of the variables themselves, packed or
   not, and of files is the same as without the checks.

   Shadow byte k tells of byte k of the variable: PQ_SHUNDEF while it is
   undefined, else how it was last written. A field of a variant marks its
   bytes with its variant's number, so that a field of another variant
   read from them is found. A subrange of integer held as an integer
   (outside packed structures) shows its value through an integer field
   over it, and the other way round, as a variant part without a tag field
   has it by design: such a field marks its bytes PQ_SHSUBRANGE whatever
   its variant, an integer's bytes are odd. */
#define PQ_SHUNDEF 0
#define PQ_SHSUBRANGE 1
/* written as anything but a field of a variant: a whole variable, an
   element, a pointer's variable, a field of the fixed part; integer (1)
   or other (0) */
#define PQ_SHPLAIN(integer) (2 + (integer))
/* written through a field of the variant numbered k (1..PQ_SHVARIANTS;
   the translator numbers the variants of a part in turn, from a number
   that what the part declares gives, the same in every unit) */
#define PQ_SHVARIANTS 125
#define PQ_SHVARIANT(k, integer) (2 + 2 * (k) + (integer))
/* written where the variant is not known: read from a file */
#define PQ_SHANY 255

/* The n shadow bytes at s are all want. */
static inline int pqi_shis(const unsigned char *s, size_t n, unsigned want)
{
  uint64_t all = (uint64_t)want * 0x0101010101010101ull;
  for (; n >= 8; s += 8, n -= 8) {
    uint64_t w;
    memcpy(&w, s, 8);
    if (w != all)
      return 0;
  }
  if (n >= 4) {
    uint32_t w;
    memcpy(&w, s, 4);
    if (w != (uint32_t)all)
      return 0;
    s += 4;
    n -= 4;
  }
  if (n >= 2) {
    uint16_t w;
    memcpy(&w, s, 2);
    if (w != (uint16_t)all)
      return 0;
    s += 2;
    n -= 2;
  }
  return n == 0 || *s == (unsigned char)want;
}
/* No shadow byte of the n at s is PQ_SHUNDEF. */
static inline int pqi_shset(const unsigned char *s, size_t n)
{
  for (; n >= 8; s += 8, n -= 8) {
    uint64_t w;
    memcpy(&w, s, 8);
    if ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull)
      return 0;
  }
  for (; n > 0; ++s, --n)
    if (*s == PQ_SHUNDEF)
      return 0;
  return 1;
}

/* The value of the n bytes at p, whose shadow lies delta bytes after it, is
   used, as a field or variable whose shadow bytes are want when written:
   an undefined byte is the error code (PQ_EUNDEFVAL, or PQ_EUNDEFPTR for
   a pointer to be dereferenced, PQ_EUNDEFDISP for one to be disposed); a
   byte written through another variant is PQ_EVARIANT. Returns p. */
const void *pq_defslow_src(const void *p, size_t delta, size_t n, unsigned want, int code, const char *src, int line);
static inline const void *pq_defd(const void *p, size_t delta, size_t n, unsigned want, int code, int line)
{
  if (!PQ_LIKELY(pqi_shis((const unsigned char *)p + delta, n, want)))
    return pq_defslow_src(p, delta, n, want, code, PQ_SRCNAME, line);
  return p;
}
/* The n bytes at p, whose shadow lies delta bytes after it, are used as
   characters, whatever variant wrote them: each must be defined
   (PQ_EUNDEFVAL). Returns p. */
static inline const void *pq_defs(const void *p, size_t delta, size_t n, int line)
{
  if (!PQ_LIKELY(pqi_shset((const unsigned char *)p + delta, n)))
    pq_fail(PQ_EUNDEFVAL, PQ_SRCNAME, line);
  return p;
}
/* The n bytes at p are written (v: the shadow byte of the writer), or
   become undefined. */
static inline void pq_setd(void *p, size_t delta, size_t n, unsigned v)
{
  unsigned char *s = (unsigned char *)p + delta;
  /* The shadow of a value of 8 bytes is stored as a type that no variable
     of the program has, so that the compiler need not load the program's
     values again after it, as it must after a store of characters; shadows
     are read as characters only, which any store may change. */
  if (n == 8)
    *(unsigned long long *)s = v * 0x0101010101010101ull;
  else
    memset(s, (int)v, n);
}
static inline void pq_undefd(void *p, size_t delta, size_t n)
{
  memset((unsigned char *)p + delta, PQ_SHUNDEF, n);
}
/* Before the field at p of variant k of a variant part without a tag
   field is written (the part: size bytes at part; the numbers of its n
   variants follow each other from base + 1): when the field's bytes were
   not written through that variant, the fields of the others become
   undefined, so that only one variant is active at a time. */
void pq_vact_src(unsigned char *s, size_t size, unsigned base, unsigned n, unsigned k);
static inline void pq_vact(const void *p, size_t delta, void *part, size_t size, unsigned base, unsigned n, unsigned k)
{
  unsigned b = ((const unsigned char *)p)[delta];
  if (!PQ_LIKELY(b >= 4 && b != PQ_SHANY && (b - 2) / 2 == 1 + (base + k) % PQ_SHVARIANTS))
    pq_vact_src((unsigned char *)part + delta, size, base, n, k);
}
/* The n bytes at src are copied to dst: so is their shadow. A value
   without a shadow (sdelta 0: a constant, a function's result) is defined
   everywhere. */
static inline void pq_shcopy(void *dst, size_t ddelta, const void *src, size_t sdelta, size_t n)
{
  if (sdelta == 0)
    memset((unsigned char *)dst + ddelta, PQ_SHANY, n);
  else
    memmove((unsigned char *)dst + ddelta, (const unsigned char *)src + sdelta, n);
}

/* References in use: the address each variable parameter bound to a
   component of a variable made by new, of a buffer variable or of a
   variant stands for, and the record of each with statement on one, for
   as long as they last;
   the translator pushes them and takes them off again (a labelled
   statement that gotos lead to cuts the stack back to its height there). */
extern void **pq_refs;
extern size_t pq_refn, pq_refcap;
void pq_refgrow(void);
static inline void *pq_refp(void *p)
{
  if (pq_refn == pq_refcap)
    pq_refgrow();
  pq_refs[pq_refn++] = p;
  return p;
}
static inline void pq_unref(size_t n)
{
  pq_refn -= n;
}
static inline void pq_refcut(size_t height)
{
  if (pq_refn > height)
    pq_refn = height;
}
/* Before dispose of the variable of size bytes at p: PQ_EINUSE while a
   reference lies in it. */
void pq_inuse_src(const void *p, size_t size, const char *src, int line);
static inline void pq_inuse(const void *p, size_t size, int line)
{
  if (pq_refn != 0)
    pq_inuse_src(p, size, PQ_SRCNAME, line);
}
/* Before the variant part of size bytes at p selects another variant (its
   tag field is set): PQ_EVARINUSE while a reference lies in it. */
void pq_varinuse_src(const void *p, size_t size, const char *src, int line);
static inline void pq_varinuse(const void *p, size_t size, int line)
{
  if (pq_refn != 0)
    pq_varinuse_src(p, size, PQ_SRCNAME, line);
}
/* Before f is changed (get, put, reset, rewrite, read, write, page):
   PQ_EBUFINUSE while a reference lies in its buffer variable. */
void pq_bufinuse_src(pq_file *f, const char *src, int line);
static inline void pq_bufinuse(pq_file *f, int line)
{
  if (pq_refn != 0)
    pq_bufinuse_src(f, PQ_SRCNAME, line);
}
/* Before read from f into the variable at p: PQ_EBUFINUSE when that is the
   buffer variable of f, or a component of it. */
void pq_intobuf_src(pq_file *f, const void *p, const char *src, int line);
static inline void pq_intobuf(pq_file *f, const void *p, int line)
{
  pq_intobuf_src(f, p, PQ_SRCNAME, line);
}
/* The buffer variable of a text file as a variable parameter: its
   character, whose shadow is the byte after it, taken as defined (as
   pq_tbufw does), with the shadow byte PQ_SHPLAIN(0). */
pq_char *pq_tbufref_src(pq_file *f, const char *src, int line);
static inline pq_char *pq_tbufref(pq_file *f, int line)
{
  return pq_tbufref_src(f, PQ_SRCNAME, line);
}

/* ---- Sets --------------------------------------------------------------- */

/* A set is an array of n 64-bit words; value v is bit v % 64 of word v / 64. */
static inline int pq_in(pq_int v, const uint64_t *s, int n)
{
  return v >= 0 && v < (pq_int)n * 64 && ((s[v >> 6] >> (v & 63)) & 1);
}
/* Adds lo..hi (nothing when lo > hi) to s of n words; values outside
   0 .. n*64-1 are an error. */
void pq_sadd_src(uint64_t *s, int n, pq_int lo, pq_int hi, const char *src, int line);
static inline void pq_sadd(uint64_t *s, int n, pq_int lo, pq_int hi, int line)
{
  pq_sadd_src(s, n, lo, hi, PQ_SRCNAME, line);
}
static inline void pq_sadd1(uint64_t *s, int n, pq_int v, int line)
{
  if (!PQ_LIKELY(v >= 0 && v < (pq_int)n * 64))
    pq_fail(PQ_ESET, PQ_SRCNAME, line);
  s[v >> 6] |= (uint64_t)1 << (v & 63);
}
/* r = a op b, all of n words; r may be a or b. */
static inline void pq_sunion(uint64_t *r, const uint64_t *a, const uint64_t *b, int n)
{
  for (int i = 0; i < n; ++i)
    r[i] = a[i] | b[i];
}
static inline void pq_sinter(uint64_t *r, const uint64_t *a, const uint64_t *b, int n)
{
  for (int i = 0; i < n; ++i)
    r[i] = a[i] & b[i];
}
static inline void pq_sdiff(uint64_t *r, const uint64_t *a, const uint64_t *b, int n)
{
  for (int i = 0; i < n; ++i)
    r[i] = a[i] & ~b[i];
}
static inline int pq_seq(const uint64_t *a, const uint64_t *b, int n)
{
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i])
      return 0;
  return 1;
}
/* a <= b: every member of a is one of b. */
static inline int pq_sle(const uint64_t *a, const uint64_t *b, int n)
{
  for (int i = 0; i < n; ++i)
    if (a[i] & ~b[i])
      return 0;
  return 1;
}
/* Copies set a of na words into r of nr words, the value set to be
   assigned to a variable whose base type is lo..hi (lo >= 0, hi < nr*64):
   a member outside lo..hi is an error (check != 0), or is dropped. */
void pq_sconv_src(uint64_t *r, int nr, const uint64_t *a, int na, pq_int lo, pq_int hi, int check, const char *src, int line);
static inline void pq_sconv(uint64_t *r, int nr, const uint64_t *a, int na, pq_int lo, pq_int hi, int check, int line)
{
  pq_sconv_src(r, nr, a, na, lo, hi, check, PQ_SRCNAME, line);
}

/* ---- Strings (the extension type string) ------------------------------ */

/* Each returns r. A result longer than PQ_STRMAX is an error. */
pq_str *pq_sfromc(pq_str *r, pq_char c);
pq_str *pq_sfroma_src(pq_str *r, const unsigned char *a, size_t n, const char *src, int line);
static inline pq_str *pq_sfroma(pq_str *r, const unsigned char *a, size_t n, int line)
{
  return pq_sfroma_src(r, a, n, PQ_SRCNAME, line);
}
pq_str *pq_scat_src(pq_str *r, const pq_str *a, const pq_str *b, const char *src, int line);
static inline pq_str *pq_scat(pq_str *r, const pq_str *a, const pq_str *b, int line)
{
  return pq_scat_src(r, a, b, PQ_SRCNAME, line);
}
/* copy(s, i, n): n characters from position i (1-based); i < 1 or n < 0
   is an error, beyond the end gives what is there. */
pq_str *pq_scopy_src(pq_str *r, const pq_str *s, pq_int i, pq_int n, const char *src, int line);
static inline pq_str *pq_scopy(pq_str *r, const pq_str *s, pq_int i, pq_int n, int line)
{
  return pq_scopy_src(r, s, i, n, PQ_SRCNAME, line);
}
/* pos(sub, s): the first position of sub in s, 0 when not found or sub empty. */
pq_int pq_spos(const pq_str *sub, const pq_str *s);
/* Compares as Pascal does: character by character, a shorter prefix first;
   < 0, 0, > 0. */
int pq_scmp(const pq_str *a, const pq_str *b);
/* s[i] for 1 <= i <= length(s): the index into s->c. */
static inline pq_int pq_six(const pq_str *s, pq_int i, int line)
{
  if (!PQ_LIKELY(i >= 1 && i <= s->len))
    pq_fail(PQ_EINDEX, PQ_SRCNAME, line);
  return i - 1;
}

/* s := a, copying only the characters in use. */
static inline void pq_sset(pq_str *s, const pq_str *a)
{
  memmove(s, a, (size_t)a->len + 1);
}

/* ---- Procedural parameters ------------------------------------------- */

/* A procedure or function passed as a parameter: the C function (called
   with env first, then the parameters) and the frame of the routine it was
   declared in. */
typedef struct {
  void (*fn)(void);
  void *env;
} pq_clo;
static inline pq_clo pq_closure(void (*fn)(void), void *env)
{
  pq_clo c;
  c.fn = fn;
  c.env = env;
  return c;
}

/* ---- Files -------------------------------------------------------------- */

/* Binds program parameter f, the index-th (from 1) file among the program
   parameters other than input and output, to its external file: the
   index-th command-line argument when there is one, else the file called
   name (the parameter's name, made lower case here) in the current
   directory. Files are opened by name only when they are what they should
   be: a regular file or a character device (a terminal, /dev/null); a
   directory, FIFO or socket is an error PQ_EOPEN. */
void pq_bind(pq_file *f, const char *name, int index);
/* reset and rewrite; size is the element size, 0 for a text file. A file
   bound to no external file is a temporary file, made by the first rewrite
   (in TMPDIR, else /tmp, and unlinked at once, so that it vanishes however
   the program ends); reset of a file never written (PQ_EUNDEF) or of an
   external file that does not exist (PQ_EOPEN) is an error. reset(input)
   starts standard input again when it is a file, and reads on from where
   it is when it is a pipe or terminal; rewrite(output) writes on;
   rewrite(input) and reset(output) are errors PQ_EOPEN. After rewrite
   eof(f) is true and f^ undefined; after reset f^ is the first element,
   read when the program first needs it (f^, eof, eoln, get, read). */
void pq_reset_src(pq_file *f, size_t size, const char *src, int line);
static inline void pq_reset(pq_file *f, size_t size, int line)
{
  pq_reset_src(f, size, PQ_SRCNAME, line);
}
void pq_rewrite_src(pq_file *f, size_t size, const char *src, int line);
static inline void pq_rewrite(pq_file *f, size_t size, int line)
{
  pq_rewrite_src(f, size, PQ_SRCNAME, line);
}
/* reset and rewrite of a file of a subrange of integer whose values take
   fewer bytes than an integer: f^ is a pq_int, the file holds each element
   in n bytes (1, 2 or 4; -n: a signed number), as the C integer type of
   that width lays it out, the layout of a packed array of the subrange.
   Put and write store the low n bytes of f^; get and read widen them. */
void pq_resetn_src(pq_file *f, int n, const char *src, int line);
static inline void pq_resetn(pq_file *f, int n, int line)
{
  pq_resetn_src(f, n, PQ_SRCNAME, line);
}
void pq_rewriten_src(pq_file *f, int n, const char *src, int line);
static inline void pq_rewriten(pq_file *f, int n, int line)
{
  pq_rewriten_src(f, n, PQ_SRCNAME, line);
}
/* The buffer variable f^ of a non-text file of elements of size bytes, for
   reading (must be defined) or for writing (becomes defined). The buffer
   variable of a file never reset or rewritten is a variable like any other. */
void *pq_fbufr_src(pq_file *f, size_t size, const char *src, int line);
static inline void *pq_fbufr(pq_file *f, size_t size, int line)
{
  return pq_fbufr_src(f, size, PQ_SRCNAME, line);
}
void *pq_fbufw_src(pq_file *f, size_t size, const char *src, int line);
static inline void *pq_fbufw(pq_file *f, size_t size, int line)
{
  return pq_fbufw_src(f, size, PQ_SRCNAME, line);
}
/* The buffer variable of a text file: the character (for reading, filled
   on demand, so that a terminal is read only when the program needs it)
   and its address for writing. */
pq_char pq_tbufr_src(pq_file *f, const char *src, int line);
static inline pq_char pq_tbufr(pq_file *f, int line)
{
  return pq_tbufr_src(f, PQ_SRCNAME, line);
}
pq_char *pq_tbufw_src(pq_file *f, const char *src, int line);
static inline pq_char *pq_tbufw(pq_file *f, int line)
{
  return pq_tbufw_src(f, PQ_SRCNAME, line);
}
void pq_get_src(pq_file *f, const char *src, int line);
static inline void pq_get(pq_file *f, int line)
{
  pq_get_src(f, PQ_SRCNAME, line);
}
void pq_put_src(pq_file *f, const char *src, int line);
static inline void pq_put(pq_file *f, int line)
{
  pq_put_src(f, PQ_SRCNAME, line);
}
int pq_eof_src(pq_file *f, const char *src, int line);
static inline int pq_eof(pq_file *f, int line)
{
  return pq_eof_src(f, PQ_SRCNAME, line);
}
/* eof(f) is true in generation mode; eoln(f) there is PQ_ENOTREAD, and at
   the end of the file PQ_EEOF. */
int pq_eoln_src(pq_file *f, const char *src, int line);
static inline int pq_eoln(pq_file *f, int line)
{
  return pq_eoln_src(f, PQ_SRCNAME, line);
}
/* read(f, v) and write(f, v) of a non-text file: v := f^, get(f) (at the
   end of the file an error), and f^ := v, put(f); v has the element size.
   A last element cut short in the file is not read: the file ends before
   it. */
void pq_fread_src(pq_file *f, void *v, const char *src, int line);
static inline void pq_fread(pq_file *f, void *v, int line)
{
  pq_fread_src(f, v, PQ_SRCNAME, line);
}
void pq_fwrite_src(pq_file *f, const void *v, const char *src, int line);
static inline void pq_fwrite(pq_file *f, const void *v, int line)
{
  pq_fwrite_src(f, v, PQ_SRCNAME, line);
}
/* Closes a file at the end of its variable's lifetime (a local file at the
   end of its routine, a file in a record before dispose): flushes, closes,
   removes a temporary file, and leaves f undefined (all zero). An output
   error is reported (line 0). Every file that was reset or rewritten is
   on the library's chain of open files until then: a local file must be
   closed on every way out of its routine, goto included. A file never
   used (all zero) may be closed too. */
void pq_fclose(pq_file *f);
/* Closes, as pq_fclose, every open file that lies in the size bytes at p:
   the files of a local variable at the end of its routine, of a record
   before dispose. */
void pq_fclosein(void *p, size_t size);
/* Before a goto leaves routines: closes every open file in the frames
   between the running routine and limit, an address in the frame of the
   routine that the goto leads to (below its own variables). */
void pq_unwind(const void *limit);

/* ---- Text input ---------------------------------------------------------- */

/* A text file is a sequence of lines ended by '\n' (a carriage return is
   a character like any other); a last line without its '\n' is read as if
   it had one. At a line end f^ is a blank and eoln(f) true.

   read of an integer or real: skips blanks, tabs, line ends, carriage
   returns, vertical tabs and form feeds, then reads a signed number as
   Pascal writes it (a real also as an integer); it ends at the first
   character that cannot continue it, which stays in f^. A malformed number
   ("3.", ".5", "- 5", "1e") is the error PQ_ENUMBER, the end of the file
   before the number PQ_EEOF, an integer beyond the integer range
   PQ_EOVERFLOW, a real beyond the largest real PQ_ERANGE (one below the
   smallest becomes 0 or a subnormal). Reals are converted exactly. Before
   any read from a terminal (also of f^, eof, eoln and get) the output
   text files are flushed, so that a prompt shows before the wait. */
pq_int pq_rdi_src(pq_file *f, const char *src, int line);
static inline pq_int pq_rdi(pq_file *f, int line)
{
  return pq_rdi_src(f, PQ_SRCNAME, line);
}
pq_real pq_rdr_src(pq_file *f, const char *src, int line);
static inline pq_real pq_rdr(pq_file *f, int line)
{
  return pq_rdr_src(f, PQ_SRCNAME, line);
}
/* read of a char: the buffer character (a blank at a line end), then get. */
pq_char pq_rdc_src(pq_file *f, const char *src, int line);
static inline pq_char pq_rdc(pq_file *f, int line)
{
  return pq_rdc_src(f, PQ_SRCNAME, line);
}
/* read of a string: the rest of the line, at most PQ_STRMAX characters. */
void pq_rds_src(pq_file *f, pq_str *s, const char *src, int line);
static inline void pq_rds(pq_file *f, pq_str *s, int line)
{
  pq_rds_src(f, s, PQ_SRCNAME, line);
}
/* readln: skips to the start of the next line. */
void pq_rdln_src(pq_file *f, const char *src, int line);
static inline void pq_rdln(pq_file *f, int line)
{
  pq_rdln_src(f, PQ_SRCNAME, line);
}

/* ---- Text output --------------------------------------------------------- */

/* Field widths w (and decimals d) below 1 are an error. A value shorter
   than its field is written right-aligned after blanks; a field of any
   size is written without a buffer of that size. Standard output is fully
   buffered (line buffered on a terminal); an output error ends the program
   with PQ_EIO at the write that finds it, or at the end (pq_done). */
#define PQ_WINT 1      /* default width of integers: as many places as needed */
#define PQ_WBOOL 5     /* of booleans: " true" or "false" (a field cuts them) */
#define PQ_WCHAR 1
#define PQ_WREAL 22    /* of reals, in the floating-point form */
#define PQ_EXPDIGITS 3 /* digits of the exponent: " 3.14000000000000E+000" */
void pq_wri_src(pq_file *f, pq_int v, pq_int w, const char *src, int line);
static inline void pq_wri(pq_file *f, pq_int v, pq_int w, int line)
{
  pq_wri_src(f, v, w, PQ_SRCNAME, line);
}
void pq_wrc_src(pq_file *f, pq_char c, pq_int w, const char *src, int line);
static inline void pq_wrc(pq_file *f, pq_char c, pq_int w, int line)
{
  pq_wrc_src(f, c, w, PQ_SRCNAME, line);
}
/* A boolean as "true" or "false". */
void pq_wrb_src(pq_file *f, int b, pq_int w, const char *src, int line);
static inline void pq_wrb(pq_file *f, int b, pq_int w, int line)
{
  pq_wrb_src(f, b, w, PQ_SRCNAME, line);
}
/* A packed array of char (or string constant) of n characters; a field
   shorter than n takes its first w characters. */
void pq_wra_src(pq_file *f, const unsigned char *a, size_t n, pq_int w, const char *src, int line);
static inline void pq_wra(pq_file *f, const unsigned char *a, size_t n, pq_int w, int line)
{
  pq_wra_src(f, a, n, w, PQ_SRCNAME, line);
}
void pq_wrs_src(pq_file *f, const pq_str *s, pq_int w, const char *src, int line);
static inline void pq_wrs(pq_file *f, const pq_str *s, pq_int w, int line)
{
  pq_wrs_src(f, s, w, PQ_SRCNAME, line);
}
/* ... in its own length (the default width). */
static inline void pq_wrbd(pq_file *f, int b, int line)
{
  pq_wrb(f, b, b ? 4 : 5, line);
}
/* A string in its own length (the default width; nothing for ''). */
static inline void pq_wrsd(pq_file *f, const pq_str *s, int line)
{
  if (s->len > 0)
    pq_wra(f, s->c, s->len, s->len, line);
}
/* Floating-point form in w places: sign (blank or '-'), one digit, '.', at
   least one digit, 'E', the exponent's sign and PQ_EXPDIGITS digits; in
   max(w, PQ_EXPDIGITS + 6) places, w - PQ_EXPDIGITS - 5 of them after the
   point. The digits shown are the exact binary value rounded, halves away
   from zero. -0.0 is written as 0.0 (with a blank: it is not < 0).
   Infinities and NaN (in either form) are "Inf", "-Inf" and "NaN",
   right-aligned in w. */
void pq_wrr_src(pq_file *f, pq_real x, pq_int w, const char *src, int line);
static inline void pq_wrr(pq_file *f, pq_real x, pq_int w, int line)
{
  pq_wrr_src(f, x, w, PQ_SRCNAME, line);
}
/* Fixed-point form with d decimals, in at least w places: '-' when the value
   is negative (-0.001:6:2 is " -0.00"; -0.0 has none), the integer digits
   (at least "0"), '.', d digits, rounded like the floating-point form. */
void pq_wrf_src(pq_file *f, pq_real x, pq_int w, pq_int d, const char *src, int line);
static inline void pq_wrf(pq_file *f, pq_real x, pq_int w, pq_int d, int line)
{
  pq_wrf_src(f, x, w, d, PQ_SRCNAME, line);
}
void pq_wrln_src(pq_file *f, const char *src, int line);
static inline void pq_wrln(pq_file *f, int line)
{
  pq_wrln_src(f, PQ_SRCNAME, line);
}
/* page: ends a started line, then writes a form feed. */
void pq_page_src(pq_file *f, const char *src, int line);
static inline void pq_page(pq_file *f, int line)
{
  pq_page_src(f, PQ_SRCNAME, line);
}

#ifdef __cplusplus
}
#endif

#endif

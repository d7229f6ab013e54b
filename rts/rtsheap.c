/* Run-time library of PASCAL-QRV: new and dispose, with a header on each
   block that lets dispose and pointer use find nil and disposed pointers;
   the memory of large global variables. */
#define _DEFAULT_SOURCE 1 /* MAP_ANONYMOUS */
#include "rtsint.h"

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#if !defined(MAP_ANONYMOUS) && defined(MAP_ANON)
#define MAP_ANONYMOUS MAP_ANON
#endif

/* Marks in a block's header. A disposed block keeps DEAD until new hands
   its memory out again, so a pointer to it is found as long as that has
   not happened: detection of disposed pointers is best effort. The check
   of a pointer reads the header before the block it points to, so the
   memory of a block made by new is never given back to the C library: the
   header of every block ever made stays readable. */
#define LIVE PQ_LIVEMARK
#define DEAD 0x444541445051ULL

/* 16 bytes, so that the block after it keeps malloc's alignment of 16. */
typedef union header {
  struct {
    uint64_t mark;
    unsigned long tag;
  } h;
  _Alignas(16) unsigned char align[16];
} header;

/* A disposed block's size and its successor in the quarantine or its pool
   are kept in its own storage, which new makes at least that large. */
typedef struct dead {
  size_t size;
  union header *next;
} dead;

static dead *deadof(union header *b)
{
  return (dead *)(b + 1);
}

/* The size a block of size bytes is made with: enough for its dead record,
   a multiple of the header's size. */
static size_t payload(size_t size)
{
  size_t n = size < sizeof(dead) ? sizeof(dead) : size;
  return (n + sizeof(header) - 1) / sizeof(header) * sizeof(header);
}

/* Blocks of at least BIGBLOCK bytes have pages of their own: the header
   at the end of a page, the block on the pages after it. Once out of the
   quarantine such a block waits in its pool like a smaller one, as long
   as those waiting hold at most BIGPOOLBYTES; beyond that, or when memory
   runs short, its pages are given back to the system, except the header's
   page, which stays as a tombstone until a big block is made again right
   after it. */
#define BIGBLOCK ((size_t)128 * 1024)
#define BIGPOOLBYTES ((size_t)64 * 1024 * 1024)
static size_t pagesize;
static header *tombstones; /* the headers of big blocks whose pages are gone */
static size_t bigpooled;   /* the bytes of the big blocks in the pools */

static size_t pages(size_t size)
{
  return (size + pagesize - 1) / pagesize * pagesize;
}

/* The link of a tombstone, at the start of its page: the block's own
   pages, with its dead record, are gone. */
static header **tombnext(header *b)
{
  return (header **)((char *)(b + 1) - pagesize);
}

/* Disposed blocks of one size, once out of the quarantine, wait in the
   pool of that size for new to make one of it again. The pools are an
   open hash table by size; a program has few sizes, those of its types.
   When the table is half full it doubles. */
typedef struct pool {
  size_t size; /* 0: a free entry */
  header *first;
} pool;
static pool *pools;
static size_t npools, poolsused;

static pool *poolof(size_t size)
{
  for (size_t i = size / sizeof(header) * 0x9e3779b97f4a7c15u & (npools - 1);; i = (i + 1) & (npools - 1))
    if (pools[i].size == size || pools[i].size == 0)
      return &pools[i];
}

/* The pool of size, made when it is not there yet; null when there is no
   memory for it. */
static pool *poolfor(size_t size)
{
  if (2 * (poolsused + 1) > npools) {
    size_t n = npools == 0 ? 64 : 2 * npools;
    pool *old = pools, *fresh = calloc(n, sizeof(pool));
    if (fresh == 0)
      return 0;
    size_t oldn = npools;
    pools = fresh;
    npools = n;
    for (size_t i = 0; i < oldn; ++i)
      if (old[i].size != 0)
        *poolof(old[i].size) = old[i];
    free(old);
  }
  pool *p = poolof(size);
  if (p->size == 0) {
    p->size = size;
    ++poolsused;
  }
  return p;
}

/* The heap holds at most 1/HEAPSHARE of the machine's memory: a program
   that allocates without end is stopped with "heap exhausted" before the
   system runs out of memory and kills it without a word (the system lets
   allocations far beyond its memory succeed). heapused counts the memory
   the blocks hold, live, disposed or waiting in a pool, with their
   headers and the C library's own (MALLOCCOST, in its units of
   MALLOCUNIT), and the tombstones of big blocks. */
#define HEAPSHARE 4
#define MALLOCCOST 8
#define MALLOCUNIT 16
static size_t heaplimit, heapused;

static size_t cost(size_t size)
{
  if (size >= BIGBLOCK)
    return pagesize + pages(size);
  return (sizeof(header) + size + MALLOCCOST + MALLOCUNIT - 1) / MALLOCUNIT * MALLOCUNIT;
}

static size_t findheaplimit(void)
{
  long pages = sysconf(_SC_PHYS_PAGES);
  long pagesize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pagesize <= 0 || (size_t)pages > SIZE_MAX / (size_t)pagesize)
    return SIZE_MAX;
  return (size_t)pages / HEAPSHARE * (size_t)pagesize;
}

/* The pages of a big block go back to the system; its header stays. */
static void unmapbig(header *b)
{
  size_t len = pages(deadof(b)->size);
  munmap((char *)(b + 1), len);
  heapused -= len;
  *tombnext(b) = tombstones;
  tombstones = b;
}

/* A disposed block's memory, out of the quarantine, into its pool (or,
   when the pool table cannot grow, a small block stays where it is,
   disposed). */
static void release(header *b)
{
  size_t size = deadof(b)->size;
  int big = size >= BIGBLOCK;
  pool *p = big && bigpooled + pages(size) > BIGPOOLBYTES ? 0 : poolfor(size);
  if (p == 0) {
    if (big)
      unmapbig(b);
    return;
  }
  if (big)
    bigpooled += pages(size);
  deadof(b)->next = p->first;
  p->first = b;
}

/* Disposed blocks wait here, oldest first, before their memory is used
   again, so that a recently disposed pointer is still found. Beyond
   QUARANTINEBYTES in all or QUARANTINEBLOCKS blocks the oldest leave it. */
#define QUARANTINEBYTES ((size_t)8 * 1024 * 1024)
#define QUARANTINEBLOCKS ((size_t)1 << 17)
static header *qfirst, *qlast;
static size_t qbytes, qblocks;

static void releaseoldest(void)
{
  header *b = qfirst;
  qfirst = deadof(b)->next;
  if (qfirst == 0)
    qlast = 0;
  qbytes -= sizeof(header) + deadof(b)->size;
  --qblocks;
  release(b);
}

/* When memory runs short: the quarantine is emptied, and the pages of the
   big blocks waiting go back to the system. False when nothing was left
   to give back. */
static int giveback(void)
{
  int any = qfirst != 0 || bigpooled != 0;
  while (qfirst != 0)
    releaseoldest();
  for (size_t i = 0; i < npools && bigpooled != 0; ++i)
    if (pools[i].size >= BIGBLOCK)
      while (pools[i].first != 0) {
        header *b = pools[i].first;
        pools[i].first = deadof(b)->next;
        unmapbig(b);
      }
  bigpooled = 0;
  return any;
}

/* A big block of size bytes, zeroed, with its header; after a tombstone
   when the pages after it are still free. Null when the system has no
   memory. */
static header *makebig(size_t size)
{
  size_t len = pages(size);
  if (tombstones != 0) {
    header *t = tombstones;
    char *want = (char *)(t + 1);
    char *got = mmap(want, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (got == want) {
      tombstones = *tombnext(t);
      heapused -= pagesize;
      return t;
    }
    if (got != MAP_FAILED)
      munmap(got, len);
  }
  if (len > SIZE_MAX - pagesize)
    return 0;
  char *m = mmap(0, pagesize + len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED)
    return 0;
  return (header *)(m + pagesize) - 1;
}

/* A zeroed block of size bytes with its header, from its pool or new
   memory; null when there is none. */
static header *make(size_t size)
{
  pool *p = npools != 0 ? poolof(size) : 0;
  if (p != 0 && p->first != 0) {
    header *b = p->first;
    p->first = deadof(b)->next;
    heapused -= cost(size);
    if (size >= BIGBLOCK)
      bigpooled -= pages(size);
    memset(b, 0, sizeof(header) + size);
    return b;
  }
  if (size >= BIGBLOCK)
    return makebig(size);
  return calloc(1, sizeof(header) + size);
}

_Static_assert(sizeof(header) == PQ_HEAPHEADER, "the header's size is known to the translated code");

static header *hdr(void *p)
{
  return (header *)p - 1;
}

void *pq_new_src(size_t size, unsigned long tag, const char *src, int line)
{
  pqi_src = src;
  if (heaplimit == 0) {
    heaplimit = findheaplimit();
    long ps = sysconf(_SC_PAGESIZE);
    pagesize = ps > 0 ? (size_t)ps : 4096;
  }
  if (size > SIZE_MAX / 2)
    pq_fail(PQ_EHEAP, pqi_src, line);
  size = payload(size);
  /* What waits to be used again is given back before giving up. */
  header *b = 0;
  while (cost(size) > heaplimit - heapused || (b = make(size)) == 0)
    if (!giveback())
      pq_fail(PQ_EHEAP, pqi_src, line);
  b->h.mark = LIVE;
  b->h.tag = tag;
  heapused += cost(size);
  return b + 1;
}

/* The block's memory waits in the quarantine, or, without the checks, is
   used again at once. */
static void disposed(header *b, size_t size, int quarantine)
{
  b->h.mark = DEAD;
  deadof(b)->size = payload(size);
  deadof(b)->next = 0;
  if (!quarantine) {
    release(b);
    return;
  }
  if (qlast != 0)
    deadof(qlast)->next = b;
  else
    qfirst = b;
  qlast = b;
  qbytes += sizeof(header) + deadof(b)->size;
  ++qblocks;
  while (qfirst != 0 && (qbytes > QUARANTINEBYTES || qblocks > QUARANTINEBLOCKS))
    releaseoldest();
}

void pq_dispose_src(void *p, size_t size, unsigned long tag, const char *src, int line)
{
  pqi_src = src;
  if (p == 0)
    pq_fail(PQ_EDISPOSE, pqi_src, line);
  header *b = hdr(p);
  if (b->h.mark != LIVE)
    pq_fail(PQ_EDANGLING, pqi_src, line);
  if (b->h.tag != tag)
    pq_fail(PQ_ETAG, pqi_src, line);
  disposed(b, size, 1);
}

void *pq_ptr_src(void *p, const char *src, int line)
{
  pqi_src = src;
  if (p == 0)
    pq_fail(PQ_ENIL, pqi_src, line);
  if (hdr(p)->h.mark != LIVE)
    pq_fail(PQ_EDANGLING, pqi_src, line);
  return p;
}

void *pq_ptrw_src(void *p, const char *src, int line)
{
  pq_ptr_src(p, src, line);
  if (hdr(p)->h.tag != 0)
    pq_fail(PQ_EWHOLE, pqi_src, line);
  return p;
}

/* new's tag holds one digit of base 64 for each variant part it was given
   a variant of, the record's own first. */
void pq_tagset_src(void *p, int depth, int changed, const char *src, int line)
{
  pqi_src = src;
  int given = 0;
  for (unsigned long t = hdr(p)->h.tag; t != 0; t /= 64)
    ++given;
  if (changed && depth < given)
    pq_fail(PQ_ETAGSET, pqi_src, line);
}

void pq_disposenc(void *p, size_t size)
{
  if (p == 0)
    return;
  disposed(hdr(p), size, 0);
}

void *pq_global_src(size_t size, const char *src, int line)
{
  void *m = mmap(0, size == 0 ? 1 : size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED)
    pq_fail(PQ_EGLOBAL, src, line);
  return m;
}

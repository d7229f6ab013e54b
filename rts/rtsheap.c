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
   heap's memory is the library's own and is never given back, neither to
   the C library nor to the system (but for the pages of a big block
   after its header): the header of every block ever made stays readable. */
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

_Static_assert(sizeof(header) == PQ_HEAPHEADER, "the header's size is known to the translated code");

/* A disposed block waiting in the quarantine keeps its size and its
   successor in its own storage, which new makes at least that large. */
typedef struct dead {
  size_t size;
  union header *next;
} dead;

static dead *deadof(header *b)
{
  return (dead *)(b + 1);
}

static header *hdr(void *p)
{
  return (header *)p - 1;
}

static size_t pagesize;

static size_t pages(size_t size)
{
  return (size + pagesize - 1) / pagesize * pagesize;
}

/* ---- Small blocks --------------------------------------------------------

   Blocks of less than BIGBLOCK bytes lie in chunks of CHUNK bytes from the
   system, side by side: a size word, the header, the block itself. The
   size word holds the size of the whole (a multiple of 16, at least
   MINSMALL) and two flags: FREE, the memory is free, on the free list of
   its size class, the size repeated in its last word; PREVFREE, the memory
   just before is free. Free memory never lies beside free memory: what
   comes free is joined with its free neighbours, so that memory disposed
   by blocks of one size is made again by blocks of any size. A chunk's
   first size word is 8 bytes in, so that every block is aligned to 16; its
   last word is a size word of 0, never free, that ends it. */
#define BIGBLOCK ((size_t)128 * 1024)
#define CHUNK ((size_t)1 << 20)
#define WORD sizeof(size_t)
#define OVERHEAD (WORD + sizeof(header))
#define FREE ((size_t)1)
#define PREVFREE ((size_t)2)
#define FLAGS ((size_t)15)

/* Free memory's links on its list, after the header. */
typedef struct links {
  char *next, *prev;
} links;

/* The least a piece of memory takes: its size word, a header, its links
   and its last word. */
#define MINSMALL ((OVERHEAD + sizeof(links) + WORD + 15) / 16 * 16)

static size_t *wordof(char *s)
{
  return (size_t *)s;
}

static size_t extent(char *s)
{
  return *wordof(s) & ~FLAGS;
}

static header *smallhdr(char *s)
{
  return (header *)(s + WORD);
}

static char *smallof(header *b)
{
  return (char *)b - WORD;
}

static links *linksof(char *s)
{
  return (links *)(s + OVERHEAD);
}

/* The memory a small block of size bytes takes. */
static size_t smallsize(size_t size)
{
  size_t n = (OVERHEAD + size + 15) / 16 * 16;
  return n < MINSMALL ? MINSMALL : n;
}

/* Free memory is listed by its size: each size up to EXACTMAX has a list
   of its own, larger ones a list for each power of two. */
#define EXACTMAX ((size_t)1024)
#define NCLASSES 80
static char *freelist[NCLASSES];
static uint64_t nonempty[(NCLASSES + 63) / 64];

static int classof(size_t n)
{
  if (n <= EXACTMAX)
    return (int)(n / 16);
  int log2 = 63 - __builtin_clzll((unsigned long long)n - 1); /* 2^log2 < n <= 2^(log2+1) */
  return (int)(EXACTMAX / 16) + 1 + log2 - 10;
}

static void unlist(char *s)
{
  links *l = linksof(s);
  int c = classof(extent(s));
  if (l->prev != 0)
    linksof(l->prev)->next = l->next;
  else
    freelist[c] = l->next;
  if (l->next != 0)
    linksof(l->next)->prev = l->prev;
  if (freelist[c] == 0)
    nonempty[c / 64] &= ~((uint64_t)1 << (c % 64));
}

/* The n bytes at s are free (the memory before them is not). */
static void addfree(char *s, size_t n)
{
  *wordof(s) = n | FREE;
  *wordof(s + n - WORD) = n;
  *wordof(s + n) |= PREVFREE;
  smallhdr(s)->h.mark = DEAD;
  int c = classof(n);
  links *l = linksof(s);
  l->prev = 0;
  l->next = freelist[c];
  if (l->next != 0)
    linksof(l->next)->prev = s;
  freelist[c] = s;
  nonempty[c / 64] |= (uint64_t)1 << (c % 64);
}

/* The free memory at s, on its list, is n bytes now: it keeps its place
   on the list when its size class stays. */
static void resizefree(char *s, size_t n)
{
  if (classof(n) != classof(extent(s))) {
    unlist(s);
    addfree(s, n);
    return;
  }
  *wordof(s) = n | FREE;
  *wordof(s + n - WORD) = n;
  *wordof(s + n) |= PREVFREE;
}

/* The memory of the small block at s comes free, joined with its free
   neighbours. */
static void freesmall(char *s)
{
  size_t n = extent(s);
  char *next = s + n;
  if (*wordof(next) & FREE) {
    n += extent(next);
    unlist(next);
  }
  if (*wordof(s) & PREVFREE) {
    char *before = s - *wordof(s - WORD);
    resizefree(before, extent(before) + n);
    return;
  }
  addfree(s, n);
}

/* Free memory of at least n bytes, still on its list; null when there is
   none. A list of one size gives its first; a list of a range of sizes its
   first that is large enough; else the first of the next list that has
   any, all of whose memory is larger. */
static char *findfree(size_t n)
{
  int c = classof(n);
  char *s = freelist[c];
  if (n > EXACTMAX)
    while (s != 0 && extent(s) < n)
      s = linksof(s)->next;
  if (s == 0) {
    for (int w = (c + 1) / 64; w < (int)(sizeof nonempty / sizeof nonempty[0]); ++w) {
      uint64_t bits = nonempty[w];
      if (w == (c + 1) / 64)
        bits &= ~(uint64_t)0 << ((c + 1) % 64);
      if (bits != 0) {
        s = freelist[w * 64 + __builtin_ctzll(bits)];
        break;
      }
    }
  }
  return s;
}

/* The heap holds at most 1/HEAPSHARE of the machine's memory: a program
   that allocates without end is stopped with "heap exhausted" before the
   system runs out of memory and kills it without a word (the system lets
   allocations far beyond its memory succeed). heapused counts the chunks
   of the small blocks and the pages of the big ones, live, disposed or
   waiting to be made again, and the tombstones of big blocks. */
#define HEAPSHARE 4
static size_t heaplimit, heapused;

static size_t findheaplimit(void)
{
  long pages = sysconf(_SC_PHYS_PAGES);
  long pagesize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pagesize <= 0 || (size_t)pages > SIZE_MAX / (size_t)pagesize)
    return SIZE_MAX;
  return (size_t)pages / HEAPSHARE * (size_t)pagesize;
}

/* A new chunk, all of it free; false when the heap may not grow or the
   system has no memory. */
static int newchunk(void)
{
  if (CHUNK > heaplimit - heapused)
    return 0;
  char *m = mmap(0, CHUNK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED)
    return 0;
  heapused += CHUNK;
  *wordof(m + CHUNK - WORD) = 0;
  addfree(m + WORD, CHUNK - 2 * WORD);
  return 1;
}

/* A small block of size bytes, zeroed, with its header; taken from the
   end of the free memory found, so that the memory before it keeps its
   place and the header there stays disposed. Null when there is none. */
static header *makesmall(size_t size)
{
  size_t n = smallsize(size);
  char *s = findfree(n);
  if (s == 0) {
    if (!newchunk())
      return 0;
    s = findfree(n);
  }
  size_t have = extent(s);
  if (have - n >= MINSMALL) {
    resizefree(s, have - n);
    s += have - n;
    *wordof(s) = n | PREVFREE;
  } else {
    unlist(s);
    n = have;
    *wordof(s) = n;
  }
  *wordof(s + n) &= ~PREVFREE;
  header *b = smallhdr(s);
  memset(b, 0, sizeof(header) + size);
  return b;
}

/* ---- Big blocks ----------------------------------------------------------

   Blocks of at least BIGBLOCK bytes have pages of their own: the header at
   the end of a page, the block on the pages after it. Once out of the
   quarantine such a block waits in its pool for a new of its size, as long
   as those waiting hold at most BIGPOOLBYTES; beyond that, or when memory
   runs short, its pages are given back to the system, except the header's
   page, which stays as a tombstone until a big block is made again right
   after it. */
#define BIGPOOLBYTES ((size_t)64 * 1024 * 1024)
static header *tombstones; /* the headers of big blocks whose pages are gone */
static size_t bigpooled;   /* the bytes of the big blocks in the pools */

/* The link of a tombstone, at the start of its page: the block's own
   pages, with its dead record, are gone. */
static header **tombnext(header *b)
{
  return (header **)((char *)(b + 1) - pagesize);
}

/* Disposed big blocks of one count of pages, once out of the quarantine,
   wait in the pool of that size. The pools are an open hash table by size;
   a program has few sizes of big blocks. When the table is half full it
   doubles. */
typedef struct pool {
  size_t size; /* 0: a free entry */
  header *first;
} pool;
static pool *pools;
static size_t npools, poolsused;

static pool *poolof(size_t size)
{
  for (size_t i = (size_t)((size / 16 * 0x9e3779b97f4a7c15ull) >> 40) & (npools - 1);; i = (i + 1) & (npools - 1))
    if (pools[i].size == size || pools[i].size == 0)
      return &pools[i];
}

/* The pool of size, made when it is not there yet; null when there is no
   memory for it. */
static pool *poolfor(size_t size)
{
  if (2 * (poolsused + 1) > npools) {
    size_t n = npools == 0 ? 16 : 2 * npools;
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

/* The memory a big block of size bytes takes: its header's page and its
   own pages. */
static size_t bigcost(size_t size)
{
  return pagesize + pages(size);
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

/* A disposed big block out of the quarantine: into its pool, or its pages
   back to the system. */
static void releasebig(header *b)
{
  size_t size = deadof(b)->size;
  pool *p = bigpooled + pages(size) > BIGPOOLBYTES ? 0 : poolfor(pages(size));
  if (p == 0) {
    unmapbig(b);
    return;
  }
  bigpooled += pages(size);
  deadof(b)->next = p->first;
  p->first = b;
}

/* A big block of size bytes, zeroed, with its header: from its pool, or
   after a tombstone when the pages after it are still free, or new pages.
   Null when the heap may not grow or the system has no memory. */
static header *makebig(size_t size)
{
  pool *p = npools != 0 ? poolof(pages(size)) : 0;
  if (p != 0 && p->first != 0) {
    header *b = p->first;
    p->first = deadof(b)->next;
    bigpooled -= pages(size);
    memset(b, 0, sizeof(header) + size);
    return b;
  }
  size_t len = pages(size);
  if (bigcost(size) > heaplimit - heapused)
    return 0;
  if (tombstones != 0) {
    header *t = tombstones;
    char *want = (char *)(t + 1);
    char *got = mmap(want, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (got == want) {
      tombstones = *tombnext(t);
      heapused += len;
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
  heapused += pagesize + len;
  return (header *)(m + pagesize) - 1;
}

/* ---- The quarantine ------------------------------------------------------

   Disposed blocks wait here, oldest first, before their memory is used
   again, so that a recently disposed pointer is still found. It holds at
   most a QUARANTINESHARE'th of what the live blocks take, but always up
   to QUARANTINEMIN bytes, and never more than QUARANTINEMAX bytes or
   QUARANTINEBLOCKS blocks: beyond, the oldest leave it. So a program's
   memory grows by at most a quarter for it, and a small program's by at
   most QUARANTINEMIN. */
#define QUARANTINESHARE 4
#define QUARANTINEMIN ((size_t)256 * 1024)
#define QUARANTINEMAX ((size_t)8 * 1024 * 1024)
#define QUARANTINEBLOCKS ((size_t)1 << 17)
static header *qfirst, *qlast;
static size_t qbytes, qblocks;
static size_t livebytes; /* what the live blocks take */

/* What a block of size bytes takes, for the quarantine's bounds. */
static size_t takes(size_t size)
{
  return size >= BIGBLOCK ? bigcost(size) : smallsize(size);
}

static size_t quarantinebound(void)
{
  size_t share = livebytes / QUARANTINESHARE;
  return share < QUARANTINEMIN ? QUARANTINEMIN : share > QUARANTINEMAX ? QUARANTINEMAX : share;
}

/* A disposed block's memory is used again: a small one comes free, a big
   one goes to its pool. */
static void release(header *b)
{
  if (deadof(b)->size >= BIGBLOCK)
    releasebig(b);
  else
    freesmall(smallof(b));
}

static void releaseoldest(void)
{
  header *b = qfirst;
  qfirst = deadof(b)->next;
  if (qfirst == 0)
    qlast = 0;
  qbytes -= takes(deadof(b)->size);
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
    while (pools[i].first != 0) {
      header *b = pools[i].first;
      pools[i].first = deadof(b)->next;
      unmapbig(b);
    }
  bigpooled = 0;
  return any;
}

/* ---- new, dispose and pointer use ------------------------------------------ */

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
  /* What waits to be used again is given back before giving up. */
  header *b = 0;
  while ((b = size >= BIGBLOCK ? makebig(size) : makesmall(size)) == 0)
    if (!giveback())
      pq_fail(PQ_EHEAP, pqi_src, line);
  b->h.mark = LIVE;
  b->h.tag = tag;
  livebytes += takes(size);
  return b + 1;
}

/* The block's memory waits in the quarantine, or, without the checks, is
   used again at once. */
static void disposed(header *b, size_t size, int quarantine)
{
  b->h.mark = DEAD;
  deadof(b)->size = size;
  deadof(b)->next = 0;
  livebytes -= takes(size);
  if (!quarantine) {
    release(b);
    return;
  }
  if (qlast != 0)
    deadof(qlast)->next = b;
  else
    qfirst = b;
  qlast = b;
  qbytes += takes(size);
  ++qblocks;
  while (qfirst != 0 && (qbytes > quarantinebound() || qblocks > QUARANTINEBLOCKS))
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

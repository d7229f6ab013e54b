/* Run-time library of PASCAL-QRV: new and dispose, with a header on each
   block that lets dispose and pointer use find nil and disposed pointers. */
#include "rtsint.h"

#include <stdlib.h>
#include <unistd.h>

/* Marks in a block's header. A disposed block keeps DEAD while it waits
   in the quarantine; after it is freed its memory may be reused, so a
   pointer to it is found only as long as the memory still shows DEAD:
   detection of disposed pointers is best effort. */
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

/* A disposed block's size and its successor in the quarantine are kept in
   its own storage, which new makes at least that large. */
typedef struct dead {
  size_t size;
  union header *next;
} dead;

static dead *deadof(union header *b)
{
  return (dead *)(b + 1);
}

static size_t payload(size_t size)
{
  return size < sizeof(dead) ? sizeof(dead) : size;
}

/* Disposed blocks wait here, oldest first, before they are freed, so that
   a recently disposed pointer is still found. Beyond QUARANTINEBYTES in
   all or QUARANTINEBLOCKS blocks the oldest are freed. */
#define QUARANTINEBYTES ((size_t)8 * 1024 * 1024)
#define QUARANTINEBLOCKS ((size_t)1 << 17)
static header *qfirst, *qlast;
static size_t qbytes, qblocks;

static void freeoldest(void)
{
  header *b = qfirst;
  qfirst = deadof(b)->next;
  if (qfirst == 0)
    qlast = 0;
  qbytes -= sizeof(header) + deadof(b)->size;
  --qblocks;
  b->h.mark = 0;
  free(b);
}

/* The heap holds at most 1/HEAPSHARE of the machine's memory: a program
   that allocates without end is stopped with "heap exhausted" before the
   system runs out of memory and kills it without a word (the system lets
   allocations far beyond its memory succeed). heapused counts the blocks
   made and not yet disposed, with their headers and the C library's own
   (MALLOCCOST, in its units of MALLOCUNIT). */
#define HEAPSHARE 4
#define MALLOCCOST 8
#define MALLOCUNIT 16
static size_t heaplimit, heapused;

static size_t cost(size_t size)
{
  return (sizeof(header) + payload(size) + MALLOCCOST + MALLOCUNIT - 1) / MALLOCUNIT * MALLOCUNIT;
}

static size_t findheaplimit(void)
{
  long pages = sysconf(_SC_PHYS_PAGES);
  long pagesize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pagesize <= 0 || (size_t)pages > SIZE_MAX / (size_t)pagesize)
    return SIZE_MAX;
  return (size_t)pages / HEAPSHARE * (size_t)pagesize;
}

static void released(size_t size)
{
  size_t n = cost(size);
  heapused = n < heapused ? heapused - n : 0;
}

_Static_assert(sizeof(header) == PQ_HEAPHEADER, "the header's size is known to the translated code");

static header *hdr(void *p)
{
  return (header *)p - 1;
}

void *pq_new_src(size_t size, unsigned long tag, const char *src, int line)
{
  pqi_src = src;
  if (heaplimit == 0)
    heaplimit = findheaplimit();
  if (size > SIZE_MAX / 2 || cost(size) > heaplimit - heapused)
    pq_fail(PQ_EHEAP, pqi_src, line);
  header *b = calloc(1, sizeof(header) + payload(size));
  /* Memory held by the quarantine is given back before giving up. */
  while (b == 0 && qfirst != 0) {
    while (qfirst != 0)
      freeoldest();
    b = calloc(1, sizeof(header) + payload(size));
  }
  if (b == 0)
    pq_fail(PQ_EHEAP, pqi_src, line);
  b->h.mark = LIVE;
  b->h.tag = tag;
  heapused += cost(size);
  return b + 1;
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
  b->h.mark = DEAD;
  released(size);
  deadof(b)->size = payload(size);
  deadof(b)->next = 0;
  if (qlast != 0)
    deadof(qlast)->next = b;
  else
    qfirst = b;
  qlast = b;
  qbytes += sizeof(header) + deadof(b)->size;
  ++qblocks;
  while (qfirst != 0 && (qbytes > QUARANTINEBYTES || qblocks > QUARANTINEBLOCKS))
    freeoldest();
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
  released(size);
  header *b = hdr(p);
  b->h.mark = 0;
  free(b);
}

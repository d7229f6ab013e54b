/* Run-time library of PASCAL-QRV: new and dispose, with a header on each
   block that lets dispose and pointer use find nil and disposed pointers. */
#include "rtsint.h"

#include <stdlib.h>

/* Marks in a block's header. A disposed block keeps DEAD while it waits
   in the quarantine; after it is freed its memory may be reused, so a
   pointer to it is found only as long as the memory still shows DEAD:
   detection of disposed pointers is best effort. */
#define LIVE 0x4c4956455051ULL
#define DEAD 0x444541445051ULL

typedef union header {
  struct {
    uint64_t mark;
    unsigned long tag;
    size_t size;
    union header *next; /* in the quarantine */
  } h;
  max_align_t align;
} header;

/* Disposed blocks wait here, oldest first, before they are freed, so that
   a recently disposed pointer is still found. Beyond QUARANTINEBYTES in
   all or QUARANTINEBLOCKS blocks the oldest are freed. */
#define QUARANTINEBYTES ((size_t)64 * 1024 * 1024)
#define QUARANTINEBLOCKS ((size_t)1 << 20)
static header *qfirst, *qlast;
static size_t qbytes, qblocks;

static void freeoldest(void)
{
  header *b = qfirst;
  qfirst = b->h.next;
  if (qfirst == 0)
    qlast = 0;
  qbytes -= sizeof(header) + b->h.size;
  --qblocks;
  b->h.mark = 0;
  free(b);
}

static header *hdr(void *p)
{
  return (header *)p - 1;
}

void *pq_new_src(size_t size, unsigned long tag, const char *src, int line)
{
  pqi_src = src;
  if (size > SIZE_MAX - sizeof(header))
    pq_fail(PQ_EHEAP, pqi_src, line);
  header *b = calloc(1, sizeof(header) + size);
  /* Memory held by the quarantine is given back before giving up. */
  while (b == 0 && qfirst != 0) {
    while (qfirst != 0)
      freeoldest();
    b = calloc(1, sizeof(header) + size);
  }
  if (b == 0)
    pq_fail(PQ_EHEAP, pqi_src, line);
  b->h.mark = LIVE;
  b->h.tag = tag;
  b->h.size = size;
  return b + 1;
}

void pq_dispose_src(void *p, unsigned long tag, const char *src, int line)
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
  b->h.next = 0;
  if (qlast != 0)
    qlast->h.next = b;
  else
    qfirst = b;
  qlast = b;
  qbytes += sizeof(header) + b->h.size;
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

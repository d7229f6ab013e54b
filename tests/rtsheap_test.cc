// Run-time library, the heap: new gives zeroed blocks; dispose and pointer
// use find nil, disposed and mismatched pointers.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

TEST(RtsHeap, NewIsZeroedAndLive)
{
  unsigned char* p = static_cast<unsigned char*>(pq_new(1000, 0, 1));
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(p[i], 0) << i;
  EXPECT_EQ(pq_ptr(p, 1), p);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(max_align_t), 0u);
  void* empty = pq_new(0, 0, 1);
  EXPECT_NE(empty, nullptr);
  EXPECT_NE(empty, p);
  pq_dispose(p, 1000, 0, 1);
  pq_dispose(empty, 0, 0, 1);
}

// Disposed blocks wait before their memory is reused, so that new does not
// hand out a recently disposed block again; past the quarantine's bounds
// the memory of the oldest is made again.
TEST(RtsHeap, DisposedBlocksAreNotReusedAtOnce)
{
  std::set<void*> disposed;
  for (int i = 0; i < 1000; ++i) {
    void* p = pq_new(48, 7, 1);
    EXPECT_EQ(disposed.count(p), 0u) << i;
    pq_dispose(p, 48, 7, 1);
    disposed.insert(p);
  }
  for (int i = 0; i < (1 << 17) + 1000; ++i)
    pq_dispose(pq_new(16, 0, 1), 16, 0, 1);
  for (int i = 0; i < 3; ++i)
    pq_dispose(pq_new(5 << 20, 0, 1), 5 << 20, 0, 1);
}

// Blocks of many sizes made and disposed in a random order, with and
// without the quarantine: each is zeroed when made, and keeps what was
// written into it until it is disposed, so that no two live blocks share
// memory however the disposed memory was joined and cut again.
TEST(RtsHeap, BlocksNeverOverlap)
{
  struct Live {
    unsigned char* p;
    size_t size;
    unsigned char fill;
  };
  std::vector<Live> live;
  std::mt19937 rng(12345);
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  auto intact = [](const Live& b) {
    for (size_t i = 0; i < b.size; ++i)
      if (b.p[i] != b.fill)
        return false;
    return true;
  };
  for (int step = 0; step < 30000; ++step) {
    if (live.empty() || pick(100) < 55) {
      size_t size = pick(10) == 0 ? pick(4000) : pick(10) == 0 ? 120000 + pick(20000) : pick(200);
      auto* p = static_cast<unsigned char*>(pq_new(size, 0, 1));
      for (size_t i = 0; i < size; ++i)
        ASSERT_EQ(p[i], 0) << "step " << step << " size " << size;
      unsigned char fill = static_cast<unsigned char>(1 + pick(255));
      memset(p, fill, size);
      live.push_back({p, size, fill});
    } else {
      size_t k = pick(live.size());
      ASSERT_TRUE(intact(live[k])) << "step " << step << " size " << live[k].size;
      if (step % 2 == 0)
        pq_dispose(live[k].p, live[k].size, 0, 1);
      else
        pq_disposenc(live[k].p, live[k].size);
      live[k] = live.back();
      live.pop_back();
    }
  }
  for (const Live& b : live) {
    ASSERT_TRUE(intact(b)) << "size " << b.size;
    pq_dispose(b.p, b.size, 0, 1);
  }
}

// A pointer disposed long ago, after more blocks than the quarantine holds,
// is still found, and its check reads no memory given back to the C library
// (the sanitizer build stops at such a read).
TEST(RtsHeapDeathTest, DisposedLongAgo)
{
  EXPECT_EXIT(
      {
        void* p = pq_new(16, 0, 3);
        pq_dispose(p, 16, 0, 3);
        for (int i = 0; i < (1 << 17) + 10; ++i)
          pq_dispose(pq_new(32, 0, 3), 32, 0, 3);
        pq_ptr(p, 4);
      },
      ::testing::ExitedWithCode(1), "^t.p:4: run-time error: pointer to a disposed variable used\n$");
  EXPECT_EXIT(
      {
        void* p = pq_new(1 << 20, 0, 3);
        pq_dispose(p, 1 << 20, 0, 3);
        for (int i = 0; i < 20; ++i)
          pq_dispose(pq_new(1 << 20, 0, 3), 1 << 20, 0, 3);
        pq_ptr(p, 4);
      },
      ::testing::ExitedWithCode(1), "^t.p:4: run-time error: pointer to a disposed variable used\n$");
}

TEST(RtsHeapRun, Errors)
{
  const std::string rte = "t.p:4: run-time error: ";
  const std::string limit = "struct rlimit rl = {256u << 20, 256u << 20}; setrlimit(RLIMIT_AS, &rl);\n";
  const std::vector<RtsCase> cases = {
      {"dispose nil", "pq_dispose(0, 16, 0, 4);", "", "", rte + "dispose of a nil pointer\n", 1},
      {"dispose twice", "void *p = pq_new(8, 0, 3); pq_dispose(p, 8, 0, 3); pq_dispose(p, 8, 0, 4);", "", "",
       rte + "pointer to a disposed variable used\n", 1},
      {"use after dispose", "void *p = pq_new(8, 0, 3); pq_dispose(p, 8, 0, 3); pq_ptr(p, 4);", "", "",
       rte + "pointer to a disposed variable used\n", 1},
      {"use after dispose and new", "void *p = pq_new(16, 0, 3); pq_dispose(p, 16, 0, 3); pq_new(16, 0, 3); pq_ptr(p, 4);",
       "", "", rte + "pointer to a disposed variable used\n", 1},
      {"nil used", "pq_ptr(0, 4);", "", "", rte + "nil pointer dereferenced\n", 1},
      {"other tag", "void *p = pq_new(16, 2, 3); pq_dispose(p, 16, 3, 4);", "", "",
       rte + "dispose with other variants than new\n", 1},
      {"same tag", "void *p = pq_new(16, 2, 3); pq_dispose(p, 16, 2, 4); pq_wra(OUT, S(\"ok\"), 2, 4);", "", "ok", ""},
      {"heap exhausted", limit + "pq_new((size_t)1 << 30, 0, 4);", "", "", rte + "heap exhausted\n", 1},
      {"size beyond memory", "pq_new((size_t)-1 - 4, 0, 4);", "", "", rte + "heap exhausted\n", 1},
      // The quarantine's memory is given back before the heap is exhausted.
      {"quarantine given back",
       limit + "for (int i = 0; i < 8; ++i) pq_dispose(pq_new(20u << 20, 0, 3), 20u << 20, 0, 3);\n"
               "void *big = pq_new(150u << 20, 0, 4); pq_wrb(OUT, big != 0, 1, 4);",
       "", "t", ""},
      {"global variable", "pq_int *g = pq_global(3u << 20, 2); g[(3u << 20) / 8 - 1] = 7;\n"
                          "pq_wri(OUT, g[0] + g[(3u << 20) / 8 - 1], 1, 4);", "", "7", ""},
      {"no memory for a global variable", limit + "pq_global(1u << 30, 4);", "", "", rte + "memory exhausted (the variables of the program)\n", 1},
      // Smaller disposed blocks are made again by new of their size: rounds
      // of 150 MiB each fit in 256 MiB.
      {"small blocks made again",
       limit + "static void *b[150000]; for (int r = 0; r < 4; ++r) {\n"
               "  for (int i = 0; i < 150000; ++i) b[i] = pq_new(1000, 0, 3);\n"
               "  for (int i = 0; i < 150000; ++i) pq_dispose(b[i], 1000, 0, 3); }\n"
               "pq_wra(OUT, S(\"ok\"), 2, 4);",
       "", "ok", ""},
      // Memory disposed by blocks of one size is made again by blocks of
      // another: rounds of 150 MiB, their sizes alternating, fit in 256 MiB.
      // The blocks of a round are kept on a list through their first word.
      {"disposed memory made again at another size",
       limit + "for (int r = 0; r < 4; ++r) {\n"
               "  size_t n = r % 2 ? 1480 : 1000; long k = (150l << 20) / (r % 2 ? 1504 : 1024); void *head = 0;\n"
               "  for (long i = 0; i < k; ++i) { void **p = pq_new(n, 0, 3); *p = head; head = p; }\n"
               "  while (head != 0) { void *next = *(void **)head; pq_dispose(head, n, 0, 3); head = next; } }\n"
               "pq_wra(OUT, S(\"ok\"), 2, 4);",
       "", "ok", ""},
      {"disposed small blocks made again at another size",
       limit + "for (int r = 0; r < 4; ++r) {\n"
               "  size_t n = r % 2 ? 72 : 24; long k = (150l << 20) / (r % 2 ? 96 : 48); void *head = 0;\n"
               "  for (long i = 0; i < k; ++i) { void **p = pq_new(n, 0, 3); *p = head; head = p; }\n"
               "  while (head != 0) { void *next = *(void **)head; pq_dispose(head, n, 0, 3); head = next; } }\n"
               "pq_wra(OUT, S(\"ok\"), 2, 4);",
       "", "ok", ""},
      {"disposed long ago",
       "void *p = pq_new(16, 0, 3); pq_dispose(p, 16, 0, 3);\n"
       "for (int i = 0; i < (1 << 17) + 10; ++i) pq_dispose(pq_new(32, 0, 3), 32, 0, 3);\npq_ptr(p, 4);",
       "", "", rte + "pointer to a disposed variable used\n", 1},
  };
  RtsProg prog("", cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace

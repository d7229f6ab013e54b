// Run-time library, the heap: new gives zeroed blocks; dispose and pointer
// use find nil, disposed and mismatched pointers.
#define PQ_SRCNAME "t.p"
#include "pqrvrts.h"
#include "rtsprog.h"
#include "testutil.h"

#include <set>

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
// the oldest are freed (the sanitizer build checks that nothing is used
// after it is freed).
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

// Run-time library, the complete checks: shadows of values read, written,
// copied and made undefined, the variants they tell apart, the buffer
// variables' shadows that the library keeps, and the references in use
// that dispose and the file operations must not pull away.
#include "rtsprog.h"
#include "testutil.h"

namespace {

const std::string rte = "t.p:3: run-time error: ";
const std::string undefined = rte + "value of an undefined variable used\n";
const std::string inactive = rte + "field of an inactive variant used\n";
const int complete = 4;  // PQ_OPT_COMPLETE

// v: a variable of 16 bytes held with its shadow, as the translator holds
// them; rd reads n bytes at offset k of it as a field whose shadow bytes are
// want, and prints "ok".
const std::string prelude = R"(
static unsigned char v[2][16];
static pq_file f;
static void rd(size_t k, size_t n, unsigned want)
{
  pq_defd(&v[0][k], sizeof v[0], n, want, PQ_EUNDEFVAL, 3);
  pq_wra(OUT, S("ok"), 2, 3);
}
static void wr(size_t k, size_t n, unsigned how)
{
  pq_setd(&v[0][k], sizeof v[0], n, how);
}
)";

const std::vector<RtsCase> cases = {
    // values
    {"undefined", "rd(0, 8, PQ_SHPLAIN(1));", "", "", undefined, 1},
    {"written", "wr(0, 8, PQ_SHPLAIN(1)); rd(0, 8, PQ_SHPLAIN(1));", "", "ok", ""},
    {"each size", "wr(0, 15, PQ_SHPLAIN(0)); rd(0, 1, PQ_SHPLAIN(0)); rd(1, 2, PQ_SHPLAIN(0)); rd(3, 4, PQ_SHPLAIN(0));"
                  "rd(7, 8, PQ_SHPLAIN(0)); rd(0, 15, PQ_SHPLAIN(0));",
     "", "okokokokok", ""},
    {"last byte undefined", "wr(0, 14, PQ_SHPLAIN(0)); rd(0, 14, PQ_SHPLAIN(0)); rd(0, 15, PQ_SHPLAIN(0));", "", "ok",
     undefined, 1},
    {"first byte undefined", "wr(1, 8, PQ_SHPLAIN(0)); rd(0, 8, PQ_SHPLAIN(0));", "", "", undefined, 1},
    {"made undefined", "wr(0, 16, PQ_SHPLAIN(0)); pq_undefd(&v[0][4], sizeof v[0], 4); rd(0, 4, PQ_SHPLAIN(0));"
                       "rd(8, 8, PQ_SHPLAIN(0)); rd(2, 4, PQ_SHPLAIN(0));",
     "", "okok", undefined, 1},
    {"undefined pointer", "pq_defd(&v[0][0], 16, 8, PQ_SHPLAIN(0), PQ_EUNDEFPTR, 3);", "", "",
     rte + "undefined pointer dereferenced\n", 1},
    {"undefined pointer disposed", "pq_defd(&v[0][0], 16, 8, PQ_SHPLAIN(0), PQ_EUNDEFDISP, 3);", "", "",
     rte + "dispose of an undefined pointer\n", 1},
    // variants: a field of one variant read where another wrote is found,
    // unless one is an integer and the other a subrange held as one;
    // undefined comes first
    {"same variant", "wr(0, 8, PQ_SHVARIANT(7, 0)); rd(0, 8, PQ_SHVARIANT(7, 0));", "", "ok", ""},
    {"other variant", "wr(0, 8, PQ_SHVARIANT(7, 0)); rd(0, 8, PQ_SHVARIANT(8, 0));", "", "", inactive, 1},
    {"integer over a real", "wr(0, 8, PQ_SHVARIANT(7, 0)); rd(0, 8, PQ_SHVARIANT(8, 1));", "", "", inactive, 1},
    {"real over an integer", "wr(0, 8, PQ_SHVARIANT(7, 1)); rd(0, 8, PQ_SHVARIANT(8, 0));", "", "", inactive, 1},
    {"integer and subrange", "wr(0, 8, PQ_SHSUBRANGE); rd(0, 8, PQ_SHVARIANT(8, 1)); wr(0, 8, PQ_SHVARIANT(7, 1));"
                             "rd(0, 8, PQ_SHSUBRANGE); wr(0, 8, PQ_SHPLAIN(1)); rd(0, 8, PQ_SHSUBRANGE);"
                             "rd(0, 8, PQ_SHVARIANT(7, 1));",
     "", "okokok", inactive, 1},
    {"integers of two variants", "wr(0, 8, PQ_SHVARIANT(7, 1)); rd(0, 8, PQ_SHVARIANT(8, 1));", "", "", inactive, 1},
    {"subrange over a real", "wr(0, 8, PQ_SHVARIANT(7, 0)); rd(0, 8, PQ_SHSUBRANGE);", "", "", inactive, 1},
    {"fixed part over a variant", "wr(0, 8, PQ_SHVARIANT(1, 0)); rd(0, 8, PQ_SHPLAIN(0));", "", "", inactive, 1},
    {"half of another variant", "wr(0, 8, PQ_SHVARIANT(2, 0)); wr(0, 4, PQ_SHVARIANT(3, 0)); rd(0, 8, PQ_SHVARIANT(3, 0));",
     "", "", inactive, 1},
    {"undefined before inactive", "wr(0, 4, PQ_SHVARIANT(2, 0)); rd(0, 8, PQ_SHVARIANT(3, 0));", "", "", undefined, 1},
    {"any variant", "wr(0, 16, PQ_SHANY); rd(0, 8, PQ_SHVARIANT(9, 0)); rd(8, 8, PQ_SHPLAIN(1));", "", "okok", ""},
    // read so, they become the variant read: another is found from then on
    {"any variant read", "wr(0, 8, PQ_SHANY); rd(0, 4, PQ_SHVARIANT(9, 0)); rd(4, 4, PQ_SHPLAIN(0)); rd(0, 4, PQ_SHVARIANT(9, 0));"
                         "rd(4, 4, PQ_SHPLAIN(0)); rd(0, 4, PQ_SHVARIANT(8, 0));",
     "", "okokokok", inactive, 1},
    // copies carry the shadow; a value without one is defined
    {"copied", "unsigned char w[2][16] = {{0}}; wr(0, 4, PQ_SHVARIANT(5, 0)); pq_shcopy(w[0], 16, v[0], 16, 16);"
               "pq_undefd(v[0], 16, 16); pq_shcopy(v[0], 16, w[0], 16, 16); rd(0, 4, PQ_SHVARIANT(5, 0));"
               "rd(0, 5, PQ_SHVARIANT(5, 0));",
     "", "ok", undefined, 1},
    {"copied from a value", "pq_shcopy(v[0], 16, \"constant\", 0, 8); rd(0, 8, PQ_SHVARIANT(5, 1)); rd(0, 9, PQ_SHPLAIN(0));",
     "", "ok", undefined, 1},
    // references: dispose of a variable with one in it
    {"disposed in use", "char *p = pq_new(32, 0, 2); pq_refp(p + 31); pq_inuse(p, 16, 3); pq_wra(OUT, S(\"beyond\"), 6, 3);"
                        "pq_inuse(p, 32, 3);",
     "", "beyond", rte + "dispose of a variable that a variable parameter or with statement still uses\n", 1},
    {"disposed when no longer in use", "char *p = pq_new(32, 0, 2); pq_refp(p); pq_refp(p + 8); pq_unref(1);"
                                       "pq_refp(p + 8); pq_refcut(1); pq_unref(1); pq_inuse(p, 32, 3); pq_dispose(p, 32, 0, 3);"
                                       "pq_wra(OUT, S(\"ok\"), 2, 3);",
     "", "ok", ""},
    {"many references", "char *p = pq_new(8, 0, 2); for (int i = 0; i < 100000; ++i) pq_refp(&v[0][0]);"
                        "pq_inuse(p, 8, 3); pq_refp(p + 7); pq_unref(100001); pq_inuse(p, 8, 3);"
                        "pq_refp(&v[0][0]); pq_refp(p); pq_inuse(p, 8, 3);",
     "", "", rte + "dispose of a variable that a variable parameter or with statement still uses\n", 1},
    // references: a variant part given another variant while one lies in it
    {"variant in use", "pq_refp(&v[0][8]); pq_varinuse(&v[0][0], 8, 3); pq_wra(OUT, S(\"beside\"), 6, 3);"
                       "pq_varinuse(&v[0][4], 8, 3);",
     "", "beside", rte + "variant changed while a variable parameter or with statement uses a field of it\n", 1},
    // references: a file changed while its buffer variable is in use
    {"buffer in use", "pq_rewrite(&f, 8, 2); pq_refp((char *)pq_fbufw(&f, 8, 2) + 4); pq_bufinuse(&pq_output, 3);"
                      "pq_bufinuse(&f, 3);",
     "", "", rte + "file changed while a variable parameter or with statement uses its buffer variable\n", 1, complete},
    {"text buffer in use", "pq_rewrite(&f, 0, 2); pq_char *c = pq_tbufref(&f, 2); *c = 'x';"
                           "pq_defd(c, 1, 1, PQ_SHPLAIN(0), PQ_EUNDEFVAL, 2); pq_refp(c); pq_bufinuse(&f, 3);",
     "", "", rte + "file changed while a variable parameter or with statement uses its buffer variable\n", 1, complete},
    {"buffer no longer in use", "pq_rewrite(&f, 8, 2); pq_refp(pq_fbufw(&f, 8, 2)); pq_unref(1); pq_bufinuse(&f, 3);"
                                "pq_wra(OUT, S(\"ok\"), 2, 3);",
     "", "ok", "", 0, complete},
    // the shadow of a buffer variable: undefined after rewrite and put,
    // defined in any variant when an element is read, undefined at the end
    {"buffer after rewrite", "pq_rewrite(&f, 8, 2); pq_defd(pq_fbufw(&f, 8, 2), 8, 8, PQ_SHPLAIN(1), PQ_EUNDEFVAL, 3);", "",
     "", undefined, 1, complete},
    {"buffer read", "pq_rewrite(&f, 8, 2); unsigned char *b = pq_fbufw(&f, 8, 2); memset(b, 1, 8);"
                    "pq_setd(b, 8, 8, PQ_SHPLAIN(1)); pq_put(&f, 2); pq_defd(b, 8, 8, PQ_SHPLAIN(1), PQ_EUNDEFVAL, 4);",
     "", "", "t.p:4: run-time error: value of an undefined variable used\n", 1, complete},
    {"buffer read back", "pq_rewrite(&f, 8, 2); unsigned char *b = pq_fbufw(&f, 8, 2); memset(b, 1, 8); pq_put(&f, 2);"
                         "pq_reset(&f, 8, 2); b = pq_fbufr(&f, 8, 2); pq_defd(b, 8, 8, PQ_SHVARIANT(3, 0), PQ_EUNDEFVAL, 3);"
                         "pq_wra(OUT, S(\"ok\"), 2, 3); pq_get(&f, 2); b = pq_fbufw(&f, 8, 2);"
                         "pq_defd(b, 8, 8, PQ_SHPLAIN(1), PQ_EUNDEFVAL, 3);",
     "", "ok", undefined, 1, complete},
    {"buffer of a file never opened", "pq_defd(pq_fbufw(&f, 4, 2), 4, 4, PQ_SHPLAIN(0), PQ_EUNDEFVAL, 3);", "", "",
     undefined, 1, complete},
};

TEST(RtsShadow, Programs)
{
  RtsProg prog(prelude, cases);
  for (const auto& c : cases)
    prog.check(c);
}

}  // namespace

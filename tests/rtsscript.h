/* Test helper of the run-time library: a script of reading operations on a
   text file, run in the test process and in built programs alike. */
#ifndef RTSSCRIPT_H
#define RTSSCRIPT_H
#include "pqrvrts.h"
#ifdef __cplusplus
extern "C" {
#endif
void rts_script(pq_file *in, pq_file *out, const char *ops);
#ifdef __cplusplus
}
#endif
#endif

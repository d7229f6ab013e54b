/* Stand-in for the translator (started as pqrv) and for gcc, for the benchmark
   only: each leaves the files the real program would and does nothing else. */
#include <stdio.h>
#include <string.h>

static int touch(const char* name, const char* text)
{
  FILE* f = fopen(name, "w");
  if (f == NULL)
    return 1;
  fputs(text, f);
  return fclose(f) != 0;
}

static int translator(int argc, char** argv)
{
  const char* src = NULL;
  char name[512];
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '+' && argv[i][0] != '-')
      src = argv[i];
  }
  if (src == NULL || strlen(src) > 400)
    return 1;
  const char* ext[] = {".c", ".h", ".lst"};
  for (int i = 0; i < 3; ++i) {
    snprintf(name, sizeof name, "%s%s", src, ext[i]);
    if (touch(name, "/* translated */\n"))
      return 1;
  }
  return touch("linkinfo.tmp", "prog\n");
}

/* gcc -c ... x.c leaves x.o; gcc -o x ... leaves x. */
static int compiler(int argc, char** argv)
{
  char name[512];
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "-o") == 0 && i + 1 < argc)
      return touch(argv[i + 1], "");
  }
  for (int i = 1; i < argc; ++i) {
    size_t n = strlen(argv[i]);
    if (n > 2 && n < 400 && strcmp(argv[i] + n - 2, ".c") == 0) {
      snprintf(name, sizeof name, "%.*s.o", (int)(n - 2), argv[i]);
      return touch(name, "");
    }
  }
  return 1;
}

int main(int argc, char** argv)
{
  const char* self = strrchr(argv[0], '/');
  self = self != NULL ? self + 1 : argv[0];
  return strcmp(self, "pqrv") == 0 ? translator(argc, argv) : compiler(argc, argv);
}

// Environment file: the search and the section reader shared by both programs.
#include "settings.h"
#include "openin.h"
#include "stralloc.h"
#include "textbuf.h"

#include <cstdlib>
#include <initializer_list>

unsigned char* const flaglist[noflags] = {
    &on_verbose, &on_list,     &on_warning, &on_merge,    &os_code,
    &on_code,    &on_index,    &on_number,  &on_dump,     &on_terminal,
    &on_rename,  &on_include,  &on_srcdir,  &on_remove,   &on_prototyp,
    &on_reverse, &os_verbose,  &on_sysrts,  &on_handling, &on_fastfor,
};

FILE* envfile = nullptr;

static bool envjoin(const char* a, const char* b, const char* c)
{
  return joinstr(envname, envnamesize, {a, b, c});
}

// A place holds the file when it opens as one (a directory of that name does not).
static bool envtry(const char* a, const char* b, const char* c)
{
  if (!envjoin(a, b, c))
    return false;
  envfile = fopenin(envname);
  return envfile != nullptr;
}

int envsearch()
{
  sysenv = std::getenv("PQRV_SYS");
  const char* usr = std::getenv("PQRV_USR");
  const char* home = std::getenv("HOME");
  envfile = nullptr;
  if (envtry("", "", patch.envfnam))
    return 1;
  if (usr != nullptr && envtry(usr, "", patch.envfnam))
    return 2;
  if (envtry(home != nullptr ? home : "", patch.usrdir, patch.envfnam))
    return 3;
  if (sysenv != nullptr && envtry(sysenv, "", patch.envfnam))
    return 4;
  if (envtry(patch.sysdir, "", patch.envfnam))
    return 5;
  envjoin(patch.sysdir, "", patch.envfnam);  // always fits: 63 + 15 < 256
  return 0;
}

int getnext()
{
  int c;
  while ((c = std::getc(envfile)) != EOF) {
    if (c == envmark)
      return std::getc(envfile);
  }
  std::fputs(invalidenv, stdout);
  return EOF;
}

int getflag(unsigned char* flag)
{
  int c = std::getc(envfile);
  if (c == envmark)
    std::ungetc(c, envfile);
  else if (c != EOF)  // a file cut inside the list leaves the flag as it was
    *flag = static_cast<unsigned char>(c);
  return c;
}

// Seeks the section; true when its mark was found.
static bool envseek(int letter)
{
  int c;
  do
    c = getnext();
  while (c != letter && c != EOF);
  return c == letter;
}

bool getchars(char* buf, int n, FILE* stream)
{
  int i = 0;
  bool ended = false;
  while (i < n - 1) {
    int c = std::getc(stream);
    if (c == EOF) {
      ended = true;
      break;
    }
    buf[i++] = static_cast<char>(c);
    if (c == '\n')
      break;
  }
  buf[i] = '\0';
  return !ended;
}

char* b_fgets()
{
  int len = std::getc(envfile);
  if (len == EOF || len < 2)
    return emptystring();
  char* s = static_cast<char*>(stralloc(static_cast<std::size_t>(len)));
  if (s == nullptr)
    return nullptr;
  if (!getchars(s, len, envfile) && !keepcut)
    s[0] = '\0';
  return s;
}

// The strings of one section, each into its setting, in order; false when
// memory ran out (the settings not reached keep their values).
static bool readstrings(std::initializer_list<const char**> settings)
{
  for (const char** setting : settings) {
    char* s = b_fgets();
    if (s == nullptr)
      return false;
    *setting = s;
  }
  return true;
}

static bool readsections(const char** first, bool derive)
{
  if (envseek('o')) {
    for (unsigned char* flag : flaglist)
      getflag(flag);
  }
  envseek('i');
  if (!readstrings({first, &ov_include}))
    return false;
  envseek('e');
  if (!readstrings({&codfext, &dclfext, &intfext, &srcfext, &lstfext, &objfext, &libfext,
                    &exefext}))
    return false;
  if (derive) {
    modfext = intfext;
    dmpfext = lstfext;
  }
  envseek('p');
  if (!readstrings({&findmod, &runtime}))
    return false;
  if (envseek('n')) {
    int c = std::getc(envfile);
    if (c != EOF)  // a file cut after the mark keeps the length as it was
      namelength = c;
  }
  return true;
}

bool envload(const char** first, bool derive)
{
  bool read = readsections(first, derive);
  std::fclose(envfile);
  envfile = nullptr;
  return read;
}

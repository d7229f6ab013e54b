// Writing the environment file (configuration editor only).
#include "cfgenv.h"

#include "replace.h"

#include <cstring>
#include <initializer_list>

static replacement outfile;

static void putbyte(int c)
{
  unsigned char b = static_cast<unsigned char>(c);
  replacewrite(outfile, &b, 1);
}

void setmark(int letter)
{
  putbyte(envmark);
  putbyte(letter);
}

// A string ends at a line feed: the readers end it there, and only a damaged
// file can have put one into a setting (an answer ends at the line end), so
// what follows it is not written and the file reads back as written.
void b_fputs(const char* s)
{
  if (s == nullptr)
    s = "";
  std::size_t len = std::strcspn(s, "\n");
  putbyte(static_cast<int>(len + 1));
  replacewrite(outfile, s, len);
}

static void b_fputempty(int count)
{
  while (count-- > 0)
    b_fputs("");
}

// A string longer than its length byte can describe cannot be stored.
static bool storable(const char* s)
{
  return s == nullptr || std::strcspn(s, "\n") <= static_cast<std::size_t>(maxstring);
}

// The file replaces what bore its name (a new file beside it, renamed over
// it), so a failed write leaves the old file as it was; it keeps the old
// file's permissions. Strings that cannot be stored are refused before
// anything is written.
int envwrite()
{
  const char* strings[] = {ov_rename, ov_include, codfext, dclfext, intfext,
                           srcfext,   lstfext,    objfext, libfext, exefext,
                           findmod,   runtime};
  outfile.error[0] = '\0';
  for (const char* s : strings) {
    if (!storable(s))
      return 1;
  }
  if (!replacestart(outfile, patch.envfnam, replacesync))
    return 1;

  setmark('o');
  for (unsigned char* flag : flaglist)
    putbyte(*flag);
  setmark('i');
  b_fputs(ov_rename);
  b_fputs(ov_include);
  b_fputempty(2);
  setmark('e');
  for (const char* ext : {codfext, dclfext, intfext, srcfext, lstfext, objfext,
                          libfext, exefext})
    b_fputs(ext);
  b_fputempty(2);
  setmark('p');
  b_fputs(findmod);
  b_fputs(runtime);
  b_fputempty(2);
  setmark('n');
  putbyte(namelength & 0xFF);
  setmark('c');
  b_fputempty(2);
  for (int letter = 'u'; letter <= 'z'; ++letter)
    setmark(letter);
  return replaceend(outfile) ? 0 : 1;
}

const char* envfailure()
{
  return outfile.error[0] != '\0' ? outfile.error : patch.envfnam;
}

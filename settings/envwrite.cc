// Writing the environment file (configuration editor only).
#include "cfgenv.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

static FILE* outfile;

void setmark(int letter)
{
  std::putc(envmark, outfile);
  std::putc(letter, outfile);
}

// A string ends at a line feed: the readers end it there, and only a damaged
// file can have put one into a setting (an answer ends at the line end), so
// what follows it is not written and the file reads back as written.
void b_fputs(const char* s)
{
  if (s == nullptr)
    s = "";
  std::size_t len = std::strcspn(s, "\n");
  std::putc(static_cast<int>(len + 1), outfile);
  std::fwrite(s, 1, len, outfile);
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

// The file is written beside its final name and renamed over it, so a failed
// write leaves the old file as it was. Strings that cannot be stored are
// refused before anything is written.
int envwrite()
{
  const char* strings[] = {ov_rename, ov_include, codfext, dclfext, intfext,
                           srcfext,   lstfext,    objfext, libfext, exefext,
                           findmod,   runtime};
  for (const char* s : strings) {
    if (!storable(s))
      return 1;
  }
  std::string temp = std::string(patch.envfnam) + ".new";
  outfile = std::fopen(temp.c_str(), "wbx");
  if (outfile == nullptr && errno == EEXIST && std::remove(temp.c_str()) == 0)
    outfile = std::fopen(temp.c_str(), "wbx");
  if (outfile == nullptr)
    return 1;
  // The file it replaces keeps its mode (one the user keeps private stays so).
  struct stat old;
  if (stat(patch.envfnam, &old) == 0 && S_ISREG(old.st_mode))
    fchmod(fileno(outfile), old.st_mode & 07777);

  setmark('o');
  for (unsigned char* flag : flaglist)
    std::putc(*flag, outfile);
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
  std::putc(namelength & 0xFF, outfile);
  setmark('c');
  b_fputempty(2);
  for (int letter = 'u'; letter <= 'z'; ++letter)
    setmark(letter);

  bool written = std::ferror(outfile) == 0;
  if (std::fclose(outfile) != 0)
    written = false;
  outfile = nullptr;
  if (!written || std::rename(temp.c_str(), patch.envfnam) != 0) {
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}

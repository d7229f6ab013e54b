// The installer's dialogue and steps: drive and directory questions, the
// label of the distribution disk, the disk check, the outside commands and
// the relocation of the installed files.
#include "install.h"
#include "relocate.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

int startdrive;
char srcdrive, dstdrive;
int pascal;
int full, update, hardware;
char prodname[prodlimit];
char sysanswer[answerlimit];
const char* sysdir;
char cmdbuf[cmdlimit];
ffblk label;

namespace {

constexpr int esc = 27;
constexpr int done = 0;  // exit status of a completed installation
constexpr std::size_t markpos = 0, kindpos = 1, spacepos = 2, pointpos = 3, spaceend = 5,
                      diskpos = 6, productpos = 7, qrvpos = 8;

const char installing[] = "Installing %s system";
// The disk's list of the files that name the system directory.
const char relocatelist[] = "relocate.lst";

struct product {
  char mark;          // at productpos; 0: any other
  const char* name;
  const char* dir;    // the default system directory
};
const product products[] = {
    {'P', "PASCAL-QRV", "PQRV"},
    {0, "C-QRV", "CQRV"},
};

struct kinddesc {
  char mark;          // at kindpos; 0: any other
  int* flag;          // nullptr: a plain installation
  const char* heading;
  const char* note;   // nullptr: none
};
const kinddesc kinds[] = {
    {'S', &full, installing, "DO NOT FORGET TO READ README.1ST FIRST !!!\n"},
    {'U', &update, "Updating the %s system", "DO NOT FORGET TO READ README.UPD FIRST !!!\n"},
    {'H', &hardware, "Installing Hardware adaptation to the %s system",
     "DO NOT FORGET TO READ README.R87 FIRST !!!\n"},
    {0, nullptr, installing, nullptr},
};

const product& productof(int ispascal)
{
  return products[ispascal ? 0 : 1];
}

const kinddesc& kindof()
{
  for (const auto& k : kinds)
    if (k.flag != nullptr && *k.flag)
      return k;
  return kinds[sizeof kinds / sizeof kinds[0] - 1];
}

// The name from pos to its end equals text; a shorter name has no such part.
bool tailis(const char* name, std::size_t pos, const char* text)
{
  return std::strlen(name) >= pos && std::strcmp(name + pos, text) == 0;
}

// Makes the report of a failed system call: message, ": ", the system's text.
void errreport(const char* message)
{
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", message, dos_errtext());
}

// One key, echoed, in upper case; -1 for ESC or the end of input, which end the run.
int readkey()
{
  int key = dos_getche();
  if (key < 0 || key == esc)
    return -1;
  if (key >= 'a' && key <= 'z')
    key -= 'a' - 'A';
  return key;
}

// The answer goes into command lines, so only plain names pass.
bool saneanswer(const char* answer)
{
  for (const char* p = answer; *p != '\0'; ++p) {
    char c = *p;
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              std::strchr("_-.\\", c) != nullptr;
    if (!ok)
      return false;
  }
  return true;
}

// Fills cmdbuf; a text that would not fit is never cut: false after saying
// so, and the run ends.
bool vmakecmd(const char* format, std::va_list ap)
{
  int n = std::vsnprintf(cmdbuf, cmdlimit, format, ap);
  if (n < 0 || static_cast<std::size_t>(n) >= cmdlimit) {
    std::fflush(stdout);
    std::fprintf(stderr, "\nCommand too long for the command buffer: %s\n", format);
    return false;
  }
  return true;
}

__attribute__((format(printf, 1, 2))) bool makecmd(const char* format, ...)
{
  std::va_list ap;
  va_start(ap, format);
  bool made = vmakecmd(format, ap);
  va_end(ap);
  return made;
}

// Runs a step's command; false, after saying which command and why, when it
// could not be formed or started or did not end with status 0.
__attribute__((format(printf, 1, 2))) bool runcmd(const char* format, ...)
{
  std::va_list ap;
  va_start(ap, format);
  bool made = vmakecmd(format, ap);
  va_end(ap);
  if (!made)
    return false;
  int status = dos_system(cmdbuf);
  if (status == 0)
    return true;
  if (status < 0)
    errreport("\nUnable to start the command processor");
  std::fflush(stdout);
  if (status < 0)
    std::fprintf(stderr, "\nInstallation failed: %s\n", cmdbuf);
  else
    std::fprintf(stderr, "\nInstallation failed: %s ended with status %d\n", cmdbuf, status);
  return false;
}

// The drive the run is to use must stand for a directory; false after
// saying which drive is not mapped and how it is mapped.
bool mapped(char letter)
{
  if (dos_checkdrive(letter - 'A') == 0)
    return true;
  std::fflush(stdout);
  std::fprintf(stderr, "\nDrive %c is not mapped: %s\n", letter, dos_errtext());
  return false;
}

}  // namespace

char askdrive(const char* word)
{
  int drives = dos_setdrive(dos_getdrive());
  for (;;) {
    std::printf("\nEnter %s drive ", word);
    int key = readkey();
    if (key < 0)
      return 0;
    if (key < 'A' || key > 'Z')
      std::printf("\nIt is a wrong drive letter !");
    else if (key - 'A' < drives)
      return static_cast<char>(key);
    else
      std::printf("\nNo such drive");
  }
}

const char* asksysdir(int ishardware, int ispascal)
{
  const char* fallback = productof(ispascal).dir;
  for (;;) {
    sysanswer[0] = '\0';
    std::printf("\nEnter system directory\n");
    if (!ishardware)
      std::printf("Default is %s \n", fallback);
    long len = dos_gets(sysanswer, answerlimit);
    if (len < 0)
      return nullptr;
    // A zero byte would hide the rest of the line from the check.
    if (static_cast<std::size_t>(len) < answerlimit &&
        std::strlen(sysanswer) == static_cast<std::size_t>(len) && saneanswer(sysanswer))
      break;
    std::printf("\nNot a valid directory name: at most %d letters, digits, '_', '-', '.' or '\\' !",
                static_cast<int>(answerlimit - 1));
  }
  if (ishardware || sysanswer[0] != '\0')
    return sysanswer;
  return fallback;
}

std::int16_t disknum(char drive)
{
  ffblk rec{};
  if (!makecmd("%c:*.*", drive) || dos_findfirst(cmdbuf, &rec, FA_LABEL) != 0)
    return 0;
  rec.ff_name[FF_NAMESIZE - 1] = '\0';
  if (rec.ff_name[markpos] != label.ff_name[markpos])
    return 0;
  if (tailis(rec.ff_name, productpos, "PQRV"))
    return 1;
  return static_cast<std::int16_t>(rec.ff_name[diskpos] - '0');
}

void decodelabel()
{
  char* name = label.ff_name;
  name[FF_NAMESIZE - 1] = '\0';
  full = update = hardware = 0;
  if (tailis(name, qrvpos, "QRV")) {
    pascal = 0;
    full = 1;
  } else {
    pascal = name[productpos] == productof(1).mark;
    for (const auto& k : kinds)
      if (k.flag != nullptr && name[kindpos] == k.mark)
        *k.flag = 1;
  }
  std::snprintf(prodname, prodlimit, "%s", productof(pascal).name);
  name[spaceend] = '\0';
  name[pointpos] = '.';
}

const char* diskspace()
{
  return label.ff_name + spacepos;
}

int install()
{
  startdrive = dos_getdrive();
  std::printf("ESC aborts!\n");
  srcdrive = askdrive("source");
  if (srcdrive == 0 || !mapped(srcdrive) || !makecmd("%c:*.*", srcdrive))
    return escstatus;
  dos_findfirst(cmdbuf, &label, FA_LABEL);
  decodelabel();
  std::printf("\nInstallation program for %s\n", prodname);
  std::printf("\nInstallation requires at least %s MB disk space !\n", diskspace());
  std::printf("Be sure that you have them on your target disk !\n");

  dstdrive = askdrive("target");
  if (dstdrive == 0 || !mapped(dstdrive))
    return escstatus;
  dos_setdrive(dstdrive - 'A');
  if (dos_chdir("\\") != 0)
    errreport("\nUnable to go to root directory\n");

  for (;;) {
    sysdir = asksysdir(hardware, pascal);
    if (sysdir == nullptr)
      return escstatus;
    if (full && dos_mkdir(sysdir) != 0) {
      errreport("\nThe directory might already exist !");
      continue;
    }
    if (dos_chdir(sysdir) != 0) {
      errreport("\nUnable to go to this directory");
      continue;
    }
    break;
  }
  std::printf(kindof().heading, prodname);

  while (disknum(srcdrive) != expecteddisk) {
    std::printf("\nEnter disk %d into drive %c and press a key", expecteddisk, srcdrive);
    if (readkey() < 0)
      return escstatus;
  }

  std::printf("\nCopying files ...\n");
  if (!runcmd("xcopy %c:*.* %c:\\%s /s", srcdrive, dstdrive, sysdir))
    return failstatus;
  std::printf("\nUnpacking files ...\n");
  if (!runcmd("pkunzip -d zipfile.zip") || !runcmd("erase zipfile.zip"))
    return failstatus;
  // The package's files that name the system directory it was built for are
  // rewritten for this one here, not by the command processor, which knows
  // only the commands of the disk format.
  if (!relocate(relocatelist)) {
    std::fflush(stdout);
    std::fprintf(stderr, "\nInstallation failed: the files %s names are not all rewritten\n",
                 relocatelist);
    return failstatus;
  }
  dos_setdrive(startdrive);

  std::printf("\n\tIMPORTANT !!!\n\n");
  if (const char* note = kindof().note)
    std::fputs(note, stdout);
  std::printf("\n END OF THE INSTALLATION \n");
  return done;
}

// DOS services for the installer and its command processor: drives, volume
// labels, directories, console keys and lines, and the command processor.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Attribute bit of a volume-label entry in a directory search.
constexpr int FA_LABEL = 8;

// A label name as a search returns it: at most 8 characters, a '.', at most
// 3 more, and the terminating zero.
constexpr std::size_t FF_NAMESIZE = 13;

// The record a directory search fills, laid out as DOS lays it out (43 bytes).
struct ffblk {
  char ff_reserved[21];       // search state kept by the system
  unsigned char ff_attrib;
  unsigned char ff_ftime[2];  // DOS time of the last change, low byte first
  unsigned char ff_fdate[2];  // DOS date of the last change, low byte first
  unsigned char ff_fsize[4];
  char ff_name[FF_NAMESIZE];  // always zero-terminated
};
static_assert(sizeof(ffblk) == 43, "the search record has DOS's layout");

// Drives are numbered from A = 0.
int dos_getdrive();
// Makes drive the current one when the system has it; returns the number of
// drive letters the system provides either way.
int dos_setdrive(int drive);

// Finds the first entry matching pattern ("X:*.*" names drive X) with the
// attributes attrib; only volume-label searches (FA_LABEL) are provided.
// Fills rec and returns 0, or returns -1 and leaves rec as it was.
int dos_findfirst(const char* pattern, ffblk* rec, int attrib);

// 0 when a directory stands for drive, else -1 and dos_errtext() tells how
// the drive is mapped on this system and what is wrong with it.
int dos_checkdrive(int drive);

// Directory operations on DOS paths ("X:" prefix, '\' between names, "\" the
// root). Return 0, or -1 with the reason in dos_errtext().
int dos_mkdir(const char* path);
int dos_chdir(const char* path);

// Reads one key and echoes it; returns it (0 to 255), or -1 at end of input.
// Standard output is flushed first, so the prompt shows.
int dos_getche();
// Reads one line from the same stream as dos_getche, without its line end,
// into buf (at most size-1 characters, always zero-terminated; the rest of a
// longer line is read and dropped). Returns the length of the whole line, or
// -1 at end of input before any character.
long dos_gets(char* buf, std::size_t size);

// Runs command through the command processor and waits for it. Returns its
// exit status, or -1 when the command processor could not be started.
int dos_system(const char* command);

// The system's text for the reason the last call of this layer failed.
const char* dos_errtext();

// The stream keys and lines come from, and the one keys are echoed to.
extern std::FILE* dos_in;
extern std::FILE* dos_out;

// Reads the drive table and the current drive afresh; every drive's current
// directory goes back to its root. The first call of the layer does it itself.
// Relative drive directories and a relative COMSPEC are made absolute from
// the working directory of that moment, in the environment too.
void dos_init();

// How names that do not exist yet are written: upper case, as DOS stores
// them (dos_mkdir does so), or as given.
enum dosnames { DOS_UPPER, DOS_ASGIVEN };

// For the command processor, which works on the same drive table: turns a DOS
// path into the path of the host system. Existing names are found whatever
// their case. Returns 0, or -1 with the reason in dos_errtext() (a path that
// would lead outside its drive's directory is refused).
int dos_hostpath(const char* path, std::string& host, dosnames newnames = DOS_UPPER);

// ---- Names, as the layer and the command processor read them ----

// DOS compares names without case: 'a' to 'z' count as 'A' to 'Z'.
inline char dosupper(char c)
{
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Both '\' and '/' separate the names of a DOS path.
inline bool dossep(char c)
{
  return c == '\\' || c == '/';
}

// path and name joined by '\', unless path ends at a drive or a separator.
std::string dosjoin(const std::string& path, const std::string& name);

// A name given by a file (an archive entry, a line of a list) as a DOS path
// relative to the current directory: with withdirs its directories, else its
// last name alone. False when it would lead outside that directory
// (absolute, on a drive, or through any "..").
bool dosrelpath(const char* name, bool withdirs, std::string& path);

// Where the POSIX layer keeps a drive's volume label: the first line of this
// file in the drive's directory (never copied as a file of the disk).
constexpr char labelfile[] = ".label";

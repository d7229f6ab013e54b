// Replacing a file by name: every file the tool set writes goes through
// here. The new contents go to a file created exclusively beside the old one
// under a name of its own, are written whole and checked, and the new file
// is renamed over the old name; so nothing that bears either name (a link
// planted there) is written through, and a failure leaves the old file as it
// was and no new file behind.
#pragma once

#include <cstddef>
#include <sys/types.h>

// The target's path with the temporary's suffix; a longer one fails with
// ENAMETOOLONG before anything is made.
constexpr std::size_t replacepathlimit = 4096;
// The failure as "NAME: system text"; a longer name is cut there.
constexpr std::size_t replaceerrlimit = replacepathlimit + 128;
// Small writes gather here; a write that would pass it goes out first.
constexpr std::size_t replacebuflimit = 8192;

// How a replacement is made (flags, or-ed).
constexpr unsigned replacesync = 1;   // the contents reach the disk before the rename
constexpr unsigned replaceowner = 2;  // the old file's owner and group, where the system lets us

// One replacement under way.
struct replacement {
  int fd = -1;
  int err = 0;                      // errno of the first failure, 0 while none
  unsigned flags = 0;
  const char* target = nullptr;     // the caller's name, kept until the end
  char temp[replacepathlimit] = ""; // the new file, beside the target
  char error[replaceerrlimit] = ""; // after a failure: "NAME: system text"
  char buf[replacebuflimit];        // bytes not yet written
  std::size_t used = 0;
};

// Starts replacing the file path: creates the new file, which takes the
// permissions of the old one when that is a regular file, else mode as the
// umask leaves it. False on failure.
bool replacestart(replacement& r, const char* path, unsigned flags = 0, mode_t mode = 0666);
// Adds size bytes to the new file. After a failure nothing more is written
// and every call is false.
bool replacewrite(replacement& r, const void* data, std::size_t size);
bool replaceputs(replacement& r, const char* text);
// Ends the replacement: the writes and the close checked (and with
// replacesync the contents on the disk), the new file renamed over the old
// name. False when anything failed since the start; the new file is then
// removed and the old one left as it was.
bool replaceend(replacement& r);
// Gives the replacement up: the new file removed, the old one left.
void replacedrop(replacement& r);

// All of it at once: start, write size bytes of data, end.
bool replacefile(replacement& r, const char* path, const void* data, std::size_t size, unsigned flags = 0,
                 mode_t mode = 0666);

// Seams for tests: every write of a new file goes through replacesyswrite
// (same contract as write(2)), and each name tried comes from the next
// number of replacerandom.
extern ssize_t (*replacesyswrite)(int fd, const void* buf, std::size_t count);
extern unsigned long (*replacerandom)();

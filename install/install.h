// The installer: reads the distribution disk's volume label, asks for the
// drives and the system directory, and copies and unpacks the package.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dos.h"

constexpr std::size_t prodlimit = 40;    // the product name, NUL
constexpr std::size_t answerlimit = 20;  // the directory answer: 19 characters, NUL;
                                         // a longer answer is refused and asked again
constexpr std::size_t cmdlimit = 40;     // the search pattern or one outside command, NUL;
                                         // the longest command takes 38 bytes
constexpr int expecteddisk = 1;          // the disk of the set that is copied
constexpr int escstatus = 1;             // exit status of ESC, of ended input, of an unmapped drive
constexpr int failstatus = 2;            // exit status of a failed step

extern int startdrive;                  // current at start, A = 0
extern char srcdrive, dstdrive;         // upper case
extern int pascal;                      // the product is PASCAL-QRV (else C-QRV)
extern int full, update, hardware;      // the kind; none of them: a plain installation
extern char prodname[prodlimit];
extern char sysanswer[answerlimit];
extern const char* sysdir;              // the answer or the product's default
extern char cmdbuf[cmdlimit];
extern ffblk label;                     // the first disk's label, for the whole run

// Asks for the "source" or "target" drive; returns its letter in upper case,
// or 0 after ESC or at the end of input, which end the run.
char askdrive(const char* word);
// Asks for the system directory; returns the name to use, or null at the end
// of input, which ends the run.
const char* asksysdir(int ishardware, int ispascal);
// The number of the disk in drive; 0 without a label or for another set.
std::int16_t disknum(char drive);
// Decodes label's name into the product and the kind, fills prodname, and
// cuts the disk-space text out of the name.
void decodelabel();
const char* diskspace();
// The whole installation; returns the exit status.
int install();

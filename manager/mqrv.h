// State and phases of the compile manager: command line, translation, C
// compilation, link, run; each outside program is judged before the next starts.
#pragma once

#include <cstddef>

constexpr std::size_t syscalllimit = 256;  // a command under construction, NUL
constexpr std::size_t useroptlimit = 100;  // the _c texts, each with a blank, NUL
constexpr std::size_t editlimit = 100;     // the editor's command, NUL

struct command;
extern command sys_call;          // the command being started
extern int retc;                  // status of the last program started
extern char user_c_opt[useroptlimit];
extern unsigned char on_debug;    // _t: show each command before it starts
extern unsigned char verbose;     // cleared by _v
extern unsigned char ok_retc;     // judge a phase by status (1) or by its output file (0)

// A phase of the run either lets it go on or ends it with an exit status.
constexpr int goon = 1;  // never an exit status of the manager

void waitp();
// Starts a command, shown first under _t with its label ("cc= %s\n" etc.);
// returns its status.
int start(const char* shown, const command& cmd);
// False, after saying why, when a command did not fit its storage (fits
// false, or the command's own record) or has too many words.
bool startable(const char* what, bool fits, const command& cmd);
// The command builders fill cmd (syscalllimit characters); false when it would not fit.
bool comp(command& cmd);
bool list(command& cmd);
bool type(command& cmd);
void edit(const char* path, const char* name);
// The link phase: goon, or the status that ends the run.
int linkp();

// The installer's command processor as a module: the three commands of the
// distribution disk, xcopy, pkunzip and erase, on the drives of the DOS
// layer, and the pieces they are made of.
// The program qrvcmd (qrvcmd.cc) hands its command text to runcommand.
#pragma once

#include <string>
#include <vector>

using words = std::vector<std::string>;

// Exit statuses of a command.
constexpr int cmddone = 0;    // the command did all it was asked
constexpr int cmdfailed = 1;  // some of it could not be done
constexpr int cmdbad = 2;     // no such command, or bad words

// The words of a command text, split at blanks and tabs.
words split(const std::string& text);
// DOS wildcards, case ignored: '?' one character, '*' any run; "*.*" all.
bool match(const char* pat, const char* name);

// The commands, given their words (w[0] is the command's name).
int xcopy(const words& w);
int pkunzip(const words& w);
int erase(const words& w);

// Runs a command text: its first word names the command. Returns its status.
int runcommand(const std::string& text);

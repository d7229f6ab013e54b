// The installer's command processor as a module: the commands xcopy, pkunzip,
// erase and relocate on the drives of the DOS layer, and the pieces they are
// made of.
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
// path and name joined by '\', unless path ends at a drive or a separator.
std::string dosjoin(const std::string& path, const std::string& name);
// An archive entry's name as a relative DOS path (with withdirs its
// directories, else its last name alone); false when it would lead outside
// the directory it is unpacked in (absolute, on a drive, or through "..").
bool entrypath(const char* name, bool withdirs, std::string& path);

// The commands, given their words (w[0] is the command's name).
int xcopy(const words& w);
int pkunzip(const words& w);
int erase(const words& w);
// relocate LIST: rewrites the files that LIST names, which hold the system
// directory the package was built for (LIST's first line), for the one it is
// installed in, the current directory: "program NAME" in its patch area,
// "text NAME" wherever the directory stands, "settings NAME" in each string
// of a settings file that is exactly the directory. NAMEs are relative to
// the current directory. A missing LIST means nothing to rewrite.
int relocate(const words& w);

// Runs a command text: its first word names the command. Returns its status.
int runcommand(const std::string& text);

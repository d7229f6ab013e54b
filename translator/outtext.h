// Outside text in the files the translator writes: every byte that comes
// from the source, a file name or the settings reaches the C through here.
#pragma once

#include <string>

// A C string literal of the bytes of s, quotes included: the quote, the
// backslash, '?' (trigraphs) and every byte outside printable ASCII as an
// octal escape. Fit for a string, a character array and #line.
std::string cstring(const std::string& s);

// s as text inside a C comment on one line: printable ASCII as it is, but
// no "*/" or "/*" (a blank goes between), no "??" (a trigraph), no backslash
// at the end (a blank follows it), and every other byte as \xNN; so nothing
// of s can end the comment, splice a line onto it or make the C compiler warn.
std::string ccomment(const std::string& s);

// True when s can stand between the quotes of #include "...", which knows
// no escapes: printable ASCII without the quote, the backslash and "??".
bool cheadername(const std::string& s);

// s on one line of a text file (the listing, the dump): every byte below
// the blank and DEL as \xNN, so that a name cannot begin a line of its own.
std::string oneline(const std::string& s);

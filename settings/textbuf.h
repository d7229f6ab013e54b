// Texts built in buffers of fixed size: a piece is added whole or not at all,
// so a text is never cut and a buffer never overrun.
#pragma once

#include <cstddef>
#include <initializer_list>

// Appends piece (null: nothing) to the NUL-terminated text in buf of size bytes.
// False, with the text left as it was, when the piece does not fit.
bool addstr(char* buf, std::size_t size, const char* piece);

// Appends a file name as a word of a command: one that starts with '-' gets
// "./" before it, so that no program takes it for an option. False, with the
// text left as it was, when the name with its prefix does not fit.
bool addname(char* buf, std::size_t size, const char* name);

// The pieces (null ones add nothing) joined in buf; false, with buf empty,
// when they do not fit together.
bool joinstr(char* buf, std::size_t size, std::initializer_list<const char*> pieces);

// Patch area in a program file: finding the one area, checking its layout,
// reading and changing its fields in the file's bytes held in memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How a field holds its value.
enum fieldkind {
  charword,   // one character in a 32-bit little-endian integer (pathchar)
  charbyte,   // one character (point)
  dirtext,    // NUL-terminated text that ends with the path separator
  nametext,   // NUL-terminated file name, not empty
};

struct patchfield {
  const char* name;
  std::size_t offset;  // from the first byte of the marker
  std::size_t size;    // a text field holds at most size - 1 characters
  fieldkind kind;
};

constexpr int nofields = 8;
extern const patchfield fieldlist[nofields];

// The field of that name, or null.
const patchfield* findfield(const std::string& name);

// Offset in image of its one patch area, after checking that image is an ELF
// program file whose area lies in its writable initialised data and has the
// layout of the programs. -1 and a reason in error otherwise.
long findarea(const std::vector<unsigned char>& image, std::string& error);

// The field's value as text: the character itself for the one-character fields.
std::string getfield(const std::vector<unsigned char>& image, long area,
                     const patchfield& field);

// Stores value in the field (unused bytes zeroed), or leaves image as it was
// and gives the reason in error.
bool setfield(std::vector<unsigned char>& image, long area, const patchfield& field,
              const std::string& value, std::string& error);

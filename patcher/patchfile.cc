// Patch area in a program file: the ELF checks, the search for the marker,
// the layout check and the field table.
#include "patchfile.h"

#include "patcharea.h"

#include <cstdint>
#include <cstring>
#include <elf.h>

// The layout is the programs' own, taken from the declaration they are built with.
const patchfield fieldlist[nofields] = {
    {"pathchar", offsetof(patcharea, pathchar), sizeof(patcharea::pathchar), charword},
    {"point", offsetof(patcharea, point), sizeof(patcharea::point), charbyte},
    {"sysdir", offsetof(patcharea, sysdir), sizeof(patcharea::sysdir), dirtext},
    {"usrdir", offsetof(patcharea, usrdir), sizeof(patcharea::usrdir), dirtext},
    {"envfnam", offsetof(patcharea, envfnam), sizeof(patcharea::envfnam), nametext},
    {"patterns", offsetof(patcharea, patterns), sizeof(patcharea::patterns), nametext},
    {"linkinfo", offsetof(patcharea, linkinfo), sizeof(patcharea::linkinfo), nametext},
    {"rtifnam", offsetof(patcharea, rtifnam), sizeof(patcharea::rtifnam), nametext},
};

constexpr std::size_t areasize = sizeof(patcharea);
constexpr char marker[] = "patch-area:";  // with its NUL, the comment field
static_assert(sizeof(marker) == sizeof(patcharea::comment), "marker fills the comment field");

const patchfield* findfield(const std::string& name)
{
  for (const patchfield& f : fieldlist)
    if (name == f.name)
      return &f;
  return nullptr;
}

namespace {

// Reads the ELF file's header and program headers, in the byte order and word
// size the file declares, refusing any read past its end.
struct elfreader {
  const std::vector<unsigned char>& image;
  bool msb;
  bool wide;  // 64-bit
  bool ok = true;

  std::uint64_t get(std::uint64_t off, unsigned size)
  {
    if (off > image.size() || size > image.size() - off) {
      ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (unsigned i = 0; i < size; ++i) {
      unsigned shift = 8 * (msb ? size - 1 - i : i);
      v |= static_cast<std::uint64_t>(image[off + i]) << shift;
    }
    return v;
  }
  // A field that is 4 bytes wide in 32-bit files and 8 in 64-bit ones.
  std::uint64_t word(std::uint64_t off32, std::uint64_t off64)
  {
    return wide ? get(off64, 8) : get(off32, 4);
  }
};

struct segment {
  std::uint64_t type, flags, offset, vaddr, filesz, memsz;
};

// The program headers, or false when the file is not an ELF program file.
bool readsegments(const std::vector<unsigned char>& image, std::vector<segment>& segs,
                  std::string& error)
{
  error = "not a program file (no ELF header)";
  if (image.size() < EI_NIDENT || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0)
    return false;
  unsigned char cls = image[EI_CLASS], data = image[EI_DATA];
  if ((cls != ELFCLASS32 && cls != ELFCLASS64) ||
      (data != ELFDATA2LSB && data != ELFDATA2MSB))
    return false;
  elfreader r{image, data == ELFDATA2MSB, cls == ELFCLASS64};
  std::uint64_t type = r.get(16, 2);
  if (r.ok && type != ET_EXEC && type != ET_DYN) {
    error = "not a program file (an ELF file, but no executable)";
    return false;
  }
  std::uint64_t phoff = r.word(28, 32);
  std::uint64_t phentsize = r.get(r.wide ? 54 : 42, 2);
  std::uint64_t phnum = r.get(r.wide ? 56 : 44, 2);
  std::uint64_t minent = r.wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr);
  if (!r.ok || phnum == 0 || phentsize < minent) {
    error = "not a program file (damaged ELF header)";
    return false;
  }
  for (std::uint64_t i = 0; i < phnum && r.ok; ++i) {
    std::uint64_t p = phoff + i * phentsize;
    segment s;
    s.type = r.get(p, 4);
    if (r.wide) {
      s.flags = r.get(p + 4, 4);
      s.offset = r.get(p + 8, 8);
      s.vaddr = r.get(p + 16, 8);
      s.filesz = r.get(p + 32, 8);
      s.memsz = r.get(p + 40, 8);
    } else {
      s.offset = r.get(p + 4, 4);
      s.vaddr = r.get(p + 8, 4);
      s.filesz = r.get(p + 16, 4);
      s.memsz = r.get(p + 20, 4);
      s.flags = r.get(p + 24, 4);
    }
    segs.push_back(s);
  }
  if (!r.ok) {
    error = "not a program file (damaged ELF program headers)";
    return false;
  }
  return true;
}

// Whether the area at off lies in the file part of a writable loaded segment
// and outside the part the loader makes read-only after relocation: only
// there does the running program see what the file holds, as data it owns.
bool inwritabledata(const std::vector<segment>& segs, std::uint64_t off)
{
  for (const segment& s : segs) {
    if (s.type != PT_LOAD || (s.flags & PF_W) == 0 || off < s.offset ||
        off - s.offset > s.filesz || areasize > s.filesz - (off - s.offset))
      continue;
    std::uint64_t addr = s.vaddr + (off - s.offset);
    for (const segment& r : segs)
      if (r.type == PT_GNU_RELRO && addr + areasize > r.vaddr && addr < r.vaddr + r.memsz)
        return false;
    return true;
  }
  return false;
}

// The layout check of one field: one character, or a text of at most
// size - 1 characters whose unused bytes are zero.
bool fieldsound(const unsigned char* a, const patchfield& f)
{
  const unsigned char* p = a + f.offset;
  switch (f.kind) {
  case charword:
    return p[0] != 0 && p[1] == 0 && p[2] == 0 && p[3] == 0;
  case charbyte:
    return p[0] != 0;
  case dirtext:
  case nametext: {
    const void* end = std::memchr(p, 0, f.size);
    if (end == nullptr)
      return false;
    for (auto q = static_cast<const unsigned char*>(end); q < p + f.size; ++q)
      if (*q != 0)
        return false;
    return true;
  }
  }
  return false;
}

}  // namespace

long findarea(const std::vector<unsigned char>& image, std::string& error)
{
  std::vector<segment> segs;
  if (!readsegments(image, segs, error))
    return -1;
  long found = -1;
  int count = 0;
  for (std::size_t i = 0; i + sizeof(marker) <= image.size(); ++i) {
    if (std::memcmp(image.data() + i, marker, sizeof(marker)) == 0) {
      if (count++ == 0)
        found = static_cast<long>(i);
    }
  }
  if (count == 0) {
    error = "no patch area (marker \"patch-area:\" not found)";
    return -1;
  }
  if (count > 1) {
    error = std::to_string(count) + " patch-area markers; a program file holds exactly one";
    return -1;
  }
  if (!inwritabledata(segs, static_cast<std::uint64_t>(found))) {
    error = "the patch area does not lie in the program's writable data";
    return -1;
  }
  const unsigned char* a = image.data() + found;
  for (const patchfield& f : fieldlist)
    if (!fieldsound(a, f)) {
      error = std::string("damaged patch area: field ") + f.name;
      return -1;
    }
  for (std::size_t i = offsetof(patcharea, padding); i < areasize; ++i)
    if (a[i] != 0) {
      error = "damaged patch area: padding";
      return -1;
    }
  return found;
}

std::string getfield(const std::vector<unsigned char>& image, long area,
                     const patchfield& field)
{
  const char* p = reinterpret_cast<const char*>(image.data() + area + field.offset);
  if (field.kind == charword || field.kind == charbyte)
    return std::string(1, p[0]);
  return std::string(p, strnlen(p, field.size));
}

bool setfield(std::vector<unsigned char>& image, long area, const patchfield& field,
              const std::string& value, std::string& error)
{
  if (value.find('\0') != std::string::npos) {
    error = std::string(field.name) + " may not hold a NUL character";
    return false;
  }
  unsigned char* p = image.data() + area + field.offset;
  switch (field.kind) {
  case charword:
  case charbyte:
    if (value.size() != 1) {
      error = std::string(field.name) + " is one character";
      return false;
    }
    break;
  case dirtext: {
    // The programs join a directory and a file name as they stand.
    char sep = static_cast<char>(image[area + offsetof(patcharea, pathchar)]);
    if (value.empty() || (value.back() != '/' && value.back() != sep)) {
      error = std::string(field.name) + " must end with the path separator";
      return false;
    }
    break;
  }
  case nametext:
    if (value.empty()) {
      error = std::string(field.name) + " may not be empty";
      return false;
    }
    break;
  }
  if (field.kind == dirtext || field.kind == nametext) {
    if (value.size() > field.size - 1) {
      error = std::string(field.name) + " holds at most " + std::to_string(field.size - 1) +
              " characters";
      return false;
    }
  }
  std::memset(p, 0, field.size);
  std::memcpy(p, value.data(), value.size());
  return true;
}

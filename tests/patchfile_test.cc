// Patch area in a program file: ELF checks, the search for the one marker, the
// layout check, and reading and changing fields, on small ELF images made here.
#include "patchfile.h"
#include "patcharea.h"
#include "testutil.h"

#include <cstdint>
#include <cstring>
#include <elf.h>
#include <functional>

namespace {

using image_t = std::vector<unsigned char>;

// The patch area as the programs are built with it.
std::string area(char sep = '/', const char* sysdir = "/usr/pqrv/sys/")
{
  // The braces zero all the members, and the layout check relies on that: it refuses an area whose
  // padding is not zero or whose field has stray bytes behind its text, and strcpy writes just the
  // text and one NUL.
  patcharea a{};
  // Twelve bytes are the eleven characters of the marker and its NUL, which belongs to the marker:
  // with another byte in its place no marker is found.
  std::memcpy(a.comment, "patch-area:", 12);
  a.pathchar[0] = static_cast<unsigned char>(sep);
  a.point = '.';
  std::strcpy(a.sysdir, sysdir);
  std::strcpy(a.usrdir, "/pqrv/");
  std::strcpy(a.envfnam, "r47.env");
  std::strcpy(a.patterns, "patterns.bin");
  std::strcpy(a.linkinfo, "linkinfo.tmp");
  std::strcpy(a.rtifnam, "r47rts.i");
  // The length is given because the area is full of NULs; built from the pointer alone, the string
  // would end after the marker.
  return std::string(reinterpret_cast<const char*>(&a), sizeof a);
}

// The defaults describe a file that is accepted, so a case sets just the member it is about. It
// stays an aggregate so that {false, true} can stand for a 32-bit big-endian file.
struct elfspec {
  bool wide = true;          // 64-bit
  bool msb = false;          // big-endian
  unsigned type = ET_DYN;
  unsigned flags = PF_R | PF_W;  // of the segment that holds the data
  bool relro = false;        // the data lies in the part made read-only after relocation
};

// Leaves room for the headers at their largest: a 64-byte ELF header and two 56-byte program
// headers end at byte 176. The same offset serves 32-bit files, so the expected position does not
// depend on the class.
constexpr std::size_t dataoffset = 256;

// An ELF file with one loaded segment holding data at dataoffset.
image_t makeelf(const std::string& data, const elfspec& s = {})
{
  image_t img(dataoffset + data.size(), 0);
  // Writes the low size bytes of v at off in the image's own byte order, whatever the machine
  // running the test uses. ET_DYN, which is 3, put at 16 in two bytes gives 03 00 little-endian
  // and 00 03 big-endian.
  auto put = [&](std::size_t off, std::uint64_t v, unsigned size) {
    for (unsigned i = 0; i < size; ++i)
      img[off + (s.msb ? size - 1 - i : i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  std::memcpy(img.data(), ELFMAG, SELFMAG);
  img[EI_CLASS] = s.wide ? ELFCLASS64 : ELFCLASS32;
  img[EI_DATA] = s.msb ? ELFDATA2MSB : ELFDATA2LSB;
  img[EI_VERSION] = EV_CURRENT;
  put(16, s.type, 2);
  std::size_t ehsize = s.wide ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
  std::size_t phsize = s.wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr);
  unsigned phnum = s.relro ? 2 : 1;
  if (s.wide) {
    put(32, ehsize, 8);
    put(54, phsize, 2);
    put(56, phnum, 2);
  } else {
    put(28, ehsize, 4);
    put(42, phsize, 2);
    put(44, phnum, 2);
  }
  // Both kinds of entry describe the same bytes, the whole of data. The flags are the second field
  // of a 64-bit entry but come near the end of a 32-bit one.
  auto phdr = [&](std::size_t p, unsigned type, unsigned flags) {
    // The address, 0x10100, differs from the file offset, 256, so that a search returning an
    // address instead of a file position fails the test.
    std::uint64_t vaddr = 0x10000 + dataoffset;
    if (s.wide) {
      put(p, type, 4);
      put(p + 4, flags, 4);
      put(p + 8, dataoffset, 8);
      put(p + 16, vaddr, 8);
      put(p + 32, data.size(), 8);
      put(p + 40, data.size(), 8);
    } else {
      put(p, type, 4);
      put(p + 4, dataoffset, 4);
      put(p + 8, vaddr, 4);
      put(p + 16, data.size(), 4);
      put(p + 20, data.size(), 4);
      put(p + 24, flags, 4);
    }
  };
  // The load entry keeps its own flags even with relro set, so the second entry alone makes that
  // case unacceptable.
  phdr(ehsize, PT_LOAD, s.flags);
  if (s.relro)
    phdr(ehsize + phsize, PT_GNU_RELRO, PF_R);
  std::memcpy(img.data() + dataoffset, data.data(), data.size());
  return img;
}

// These keep the area away from both ends of the segment and put it at byte 256 + 40 = 296. They
// must be defined above areacases, whose initialiser already calls at() and so needs the length of
// before.
const std::string before(40, 'b'), after(24, 'a');

image_t program() { return makeelf(before + area() + after); }

// Position of a field's first byte in program().
std::size_t at(std::size_t fieldoffset) { return dataoffset + before.size() + fieldoffset; }

// program() with count bytes from offset set to byte.
std::function<image_t()> changed(std::size_t offset, unsigned char byte, std::size_t count = 1)
{
  // Captured by value, since the function runs long after changed() has returned.
  return [=] {
    image_t i = program();
    std::memset(&i[offset], byte, count);
    return i;
  };
}

struct areacase {
  const char* what;
  std::function<image_t()> make;
  const char* error;  // empty: the area is found at its place
};

// The bare offsets are those of the 64-bit header that program() makes. Writing 1 to byte 34 adds
// 0x10000 to the program header offset at bytes 32 to 39, giving 65600, past the end; byte 56 is
// the low byte of the header count. The first 200 bytes of an area are too few because rtifnam
// ends at 193 + 16 = 209.
const areacase areacases[] = {
    {"64-bit little-endian program", program, ""},
    {"32-bit big-endian program",
     [] { return makeelf(before + area() + after, {false, true}); }, ""},
    {"position-independent or not", [] {
       elfspec s;
       s.type = ET_EXEC;
       return makeelf(before + area() + after, s);
     }, ""},
    {"text file", [] { std::string t = "#!/bin/sh\n" + area(); return image_t(t.begin(), t.end()); },
     "not a program file (no ELF header)"},
    {"empty file", [] { return image_t(); }, "not a program file (no ELF header)"},
    {"ELF of an unknown class", changed(EI_CLASS, 7), "not a program file (no ELF header)"},
    {"object file", [] {
       elfspec s;
       s.type = ET_REL;
       return makeelf(before + area() + after, s);
     }, "not a program file (an ELF file, but no executable)"},
    {"program headers past the end", changed(34, 1),
     "not a program file (damaged ELF program headers)"},
    {"no program headers", changed(56, 0), "not a program file (damaged ELF header)"},
    {"header cut short", [] {
       image_t i = program();
       i.resize(40);
       return i;
     }, "not a program file (damaged ELF header)"},
    {"no marker", [] { return makeelf(before + after); },
     "no patch area (marker \"patch-area:\" not found)"},
    {"marker without its NUL", [] {
       std::string a = area();
       a[11] = ' ';
       return makeelf(before + a + after);
     }, "no patch area (marker \"patch-area:\" not found)"},
    {"two areas", [] { return makeelf(area() + area()); },
     "2 patch-area markers; a program file holds exactly one"},
    {"second marker outside the loaded data", [] {
       // Appended behind the data, the second marker lies outside the segment, whose size makeelf
       // has already written. It still counts: the search for markers covers the whole file, not
       // just the loaded part.
       image_t i = program();
       const char m[] = "patch-area:";
       i.insert(i.end(), m, m + sizeof m);
       return i;
     }, "2 patch-area markers; a program file holds exactly one"},
    {"marker in read-only data", [] {
       elfspec s;
       s.flags = PF_R;
       return makeelf(before + area() + after, s);
     }, "the patch area does not lie in the program's writable data"},
    {"marker in data made read-only after relocation", [] {
       elfspec s;
       s.relro = true;
       return makeelf(before + area() + after, s);
     }, "the patch area does not lie in the program's writable data"},
    {"area runs past its segment", [] { return makeelf(before + area().substr(0, 200)); },
     "the patch area does not lie in the program's writable data"},
    {"separator of more than one byte", changed(at(offsetof(patcharea, pathchar) + 1), 1),
     "damaged patch area: field pathchar"},
    {"no separator", changed(at(offsetof(patcharea, pathchar)), 0),
     "damaged patch area: field pathchar"},
    {"no point", changed(at(offsetof(patcharea, point)), 0),
     "damaged patch area: field point"},
    {"sysdir without its NUL",
     changed(at(offsetof(patcharea, sysdir)), 'x', sizeof(patcharea::sysdir)),
     "damaged patch area: field sysdir"},
    {"unused bytes of envfnam not zero", changed(at(offsetof(patcharea, envfnam) + 15), 'x'),
     "damaged patch area: field envfnam"},
    {"rtifnam without its NUL",
     changed(at(offsetof(patcharea, rtifnam)), 'x', sizeof(patcharea::rtifnam)),
     "damaged patch area: field rtifnam"},
    {"padding not zero", changed(at(offsetof(patcharea, padding) + 2), 1),
     "damaged patch area: padding"},
};

TEST(PatchArea, FoundOnlyInSoundProgramFiles)
{
  for (const areacase& c : areacases) {
    SCOPED_TRACE(c.what);
    image_t img = c.make();
    std::string error;
    long found = findarea(img, error);
    if (*c.error == '\0') {
      EXPECT_EQ(found, static_cast<long>(at(0)));
    } else {
      EXPECT_EQ(found, -1);
      EXPECT_EQ(error, c.error);
    }
  }
}

TEST(PatchArea, FieldsAsTheProgramsLayThemOut)
{
  image_t img = program();
  std::string error;
  long a = findarea(img, error);
  ASSERT_GE(a, 0) << error;
  const char* expected[][2] = {
      {"pathchar", "/"},         {"point", "."},           {"sysdir", "/usr/pqrv/sys/"},
      {"usrdir", "/pqrv/"},      {"envfnam", "r47.env"},   {"patterns", "patterns.bin"},
      {"linkinfo", "linkinfo.tmp"}, {"rtifnam", "r47rts.i"},
  };
  // The loop indexes expected by the field number; a field added to fieldlist alone must stop the
  // test before that runs past the array.
  ASSERT_EQ(std::size(expected), static_cast<std::size_t>(nofields));
  for (int i = 0; i < nofields; ++i) {
    EXPECT_STREQ(fieldlist[i].name, expected[i][0]);
    EXPECT_EQ(getfield(img, a, fieldlist[i]), expected[i][1]) << expected[i][0];
  }
  // Plain numbers instead of offsetof: the area in this test is built from the same struct, so the
  // checks above would still pass if its layout changed.
  EXPECT_EQ(findfield("sysdir")->offset, 17u);
  EXPECT_EQ(findfield("rtifnam")->offset, 193u);
  EXPECT_EQ(findfield("rtifnam")->size, 16u);
  EXPECT_EQ(findfield("comment"), nullptr);
  EXPECT_EQ(findfield("SYSDIR"), nullptr);
}

struct setcase {
  const char* field;
  std::string value;
  const char* error;  // empty: stored
  char sep = '/';     // the program's path separator
};

// Values at the limit stand next to values one past it: sysdir takes 61 + 2 = 63 characters and
// refuses 64. The separator is the one stored in the image, so the same C: path is refused with
// '/' and stored with a backslash; with a backslash a path ending in '/' is stored as well. A new
// pathchar is accepted although the directories still end in the old one.
const setcase setcases[] = {
    {"sysdir", "/opt/pqrv/sys/", ""},
    {"sysdir", "/" + std::string(61, 'd') + "/", ""},
    {"sysdir", "/" + std::string(62, 'd') + "/", "sysdir holds at most 63 characters"},
    {"sysdir", "/opt/pqrv/sys", "sysdir must end with the path separator"},
    {"sysdir", "", "sysdir must end with the path separator"},
    {"sysdir", "C:\\PQRV\\", "", '\\'},
    {"sysdir", "C:\\PQRV\\", "sysdir must end with the path separator"},
    {"sysdir", "/opt/pqrv/", "", '\\'},
    {"usrdir", "/.pqrv/", ""},
    {"usrdir", "pqrv", "usrdir must end with the path separator"},
    {"envfnam", "settings.env", ""},
    {"envfnam", std::string(15, 'e'), ""},
    {"envfnam", std::string(16, 'e'), "envfnam holds at most 15 characters"},
    {"envfnam", "", "envfnam may not be empty"},
    {"linkinfo", "link.tmp", ""},
    {"rtifnam", std::string(16, 'r'), "rtifnam holds at most 15 characters"},
    {"patterns", "p.bin", ""},
    {"envfnam", std::string("r47\0x", 5), "envfnam may not hold a NUL character"},
    {"pathchar", "\\", ""},
    {"pathchar", "//", "pathchar is one character"},
    {"pathchar", "", "pathchar is one character"},
    {"point", "_", ""},
    {"point", "..", "point is one character"},
};

TEST(PatchArea, ChangingAFieldKeepsTheLayout)
{
  for (const setcase& c : setcases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    image_t img = makeelf(before + area(c.sep) + after);
    const image_t old = img;
    std::string error;
    long a = findarea(img, error);
    ASSERT_GE(a, 0) << error;
    const patchfield& f = *findfield(c.field);
    bool ok = setfield(img, a, f, c.value, error);
    if (*c.error != '\0') {
      EXPECT_FALSE(ok);
      EXPECT_EQ(error, c.error);
      // A refused value must leave no byte changed, so a caller can go on using the image after an
      // error.
      EXPECT_EQ(img, old);
      continue;
    }
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(getfield(img, a, f), c.value);
    // Every byte outside the field stays; inside it, the value and zeros.
    for (std::size_t i = 0; i < img.size(); ++i) {
      std::size_t lo = a + f.offset, hi = lo + f.size;
      if (i < lo || i >= hi) {
        ASSERT_EQ(img[i], old[i]) << "byte " << i;
      } else if (i - lo >= c.value.size()) {
        ASSERT_EQ(img[i], 0) << "byte " << i;
      }
    }
    // The changed image must pass the same search and layout check again, or it could not be
    // changed a second time.
    EXPECT_EQ(findarea(img, error), a) << error;
  }
}

// The new value is eleven characters shorter than linkinfo.tmp. Leftovers behind its NUL would not
// show in a reading that stops there, so the whole field is compared byte by byte.
TEST(PatchArea, ShorterValueClearsTheRestOfTheField)
{
  image_t img = program();
  std::string error;
  long a = findarea(img, error);
  const patchfield& f = *findfield("linkinfo");
  ASSERT_TRUE(setfield(img, a, f, "l", error));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&img[a + f.offset]), f.size),
            std::string("l") + std::string(15, '\0'));
}

}  // namespace

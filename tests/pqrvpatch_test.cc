// pqrvpatch as users meet it: listing and changing the patch area of copies of
// the built mqrv, pqrvcfg and pqrv, running the patched copies, and every
// refusal leaving the file exactly as it was.
#include "testutil.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Runs the built pqrvpatch as a child process and compares its output, error text and exit status
// with fixed strings. Changes go to copies in temporary directories; the built mqrv, pqrvcfg and
// pqrv are only listed, read or copied. Patched copies are then run with a temporary HOME, so that
// their messages show which paths they really look in. Refusals come from a table whose entries
// make their own file, and the test compares contents and directory names before and after.
const std::string sysdir = CONFIGURED_SYSDIR;

// A copy of a built program, with its mode.
std::string copyprog(const TempDir& dir, const std::string& name)
{
  std::string to = dir / name;
  // Overwriting is needed where a loop makes the same program again in one directory, as the mode
  // test does.
  fs::copy_file(builtprog(name), to, fs::copy_options::overwrite_existing);
  return to;
}

RunResult run(const std::vector<std::string>& argv, const std::string& cwd = "",
              std::optional<std::string> input = std::nullopt, const std::string& home = "")
{
  RunSpec spec;
  spec.argv = argv;
  spec.cwd = cwd;
  spec.input = input;
  // An empty home leaves HOME out of spec.env, as for pqrvpatch itself. The patched programs get a
  // temporary directory, which keeps their results independent of the real home.
  if (!home.empty())
    spec.env["HOME"] = home;
  return runprog(spec);
}

RunResult patchtool(std::vector<std::string> args)
{
  args.insert(args.begin(), builtprog("pqrvpatch"));
  return run(args);
}

// The exact text printed for an unpatched program: names padded to ten columns, in the order in
// which the usage text gives the fields.
std::string listing(const std::string& sep)
{
  return "pathchar  " + sep + "\npoint     .\nsysdir    " + sysdir +
         "\nusrdir    /pqrv/\nenvfnam   r47.env\npatterns  patterns.bin\n"
         "linkinfo  linkinfo.tmp\nrtifnam   r47rts.i\n";
}

// A string as the settings file holds it: one byte of length plus one, then the characters, with
// no terminator. lp(".c") gives the byte 3 and two characters, lp("") the single byte 1.
std::string lp(const std::string& s) { return std::string(1, static_cast<char>(s.size() + 1)) + s; }

// A small settings file with the manager's extensions; a flag list shorter
// than 20 bytes leaves the others at their built-in values.
std::string settingsfile(const std::string& flags = std::string(20, '\0'))
{
  // Each part opens with a newline and a letter: the flags after o, two empty strings after i and
  // again after p, eight extensions after e, one byte after n. With the default flags that makes
  // 65 bytes.
  return "\no" + flags + "\ni" + lp("") + lp("") + "\ne" + lp(".c") + lp(".h") + lp(".mod") + lp(".p") +
         lp(".lst") + lp(".o") + lp(".a") + lp(".exe") + "\np" + lp("") + lp("") + "\nn\x08";
}

TEST(PatchTool, ListsTheFieldsOfEachProgram)
{
  const char* cases[][2] = {{"mqrv", "/"}, {"pqrvcfg", "/"}, {"pqrv", "/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    RunResult r = patchtool({builtprog(c[0])});
    EXPECT_EQ(r.out, listing(c[1]));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(PatchTool, ShowsOneField)
{
  const char* cases[][3] = {
      {"mqrv", "sysdir", CONFIGURED_SYSDIR}, {"mqrv", "envfnam", "r47.env"},
      {"pqrvcfg", "pathchar", "/"},          {"pqrvcfg", "rtifnam", "r47rts.i"},
      {"pqrv", "sysdir", CONFIGURED_SYSDIR}, {"pqrv", "linkinfo", "linkinfo.tmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c[0]) + " " + c[1]);
    RunResult r = patchtool({builtprog(c[0]), c[1]});
    EXPECT_EQ(r.out, std::string(c[2]) + "\n");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(PatchTool, PatchedManagerLooksInTheNewSystemDirectory)
{
  TempDir dir, work, home;
  std::string prog = copyprog(dir, "mqrv");
  std::string newsys = dir / "newsys/";
  RunResult p = patchtool({prog, "sysdir", newsys});
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_EQ(p.out + p.err, "");

  RunResult r = run({prog, "prog"}, work.path(), std::nullopt, home.path());
  // Position 0 means that nothing was printed before the message. newsys does not exist yet, so
  // the lookup fails but still shows the patched path.
  EXPECT_EQ(r.out.find(" environment file " + newsys + "r47.env   n o t   found.\n"), 0u) << r.out;
  EXPECT_EQ(r.status, 255);

  // A settings file of another name in the new directory is found and read.
  ASSERT_EQ(patchtool({prog, "envfnam", "my.env"}).status, 0);
  makedirs(newsys);
  writefile(newsys + "my.env", settingsfile());
  r = run({prog, "_t", "prog"}, work.path(), std::nullopt, home.path());
  EXPECT_NE(r.out.find("Configuration file " + newsys + "my.env found\n"), std::string::npos)
      << r.out;
  // The status is 255 as in the run above, so only the text tells a settings file that was found
  // from one that was not.
  EXPECT_EQ(r.status, 255);

  // Nothing but the two fields changed.
  std::string before = readfile(builtprog("mqrv")), after = readfile(prog);
  ASSERT_EQ(before.size(), after.size());
  // Adding the NUL makes the search text twelve bytes, the marker with its terminator. The offsets
  // below count from the marker's first byte.
  std::size_t area = before.find(std::string("patch-area:") + '\0');
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Each slot is one byte wider than the longest value: 81 - 17 = 64 for a sysdir of 63
    // characters, 161 - 145 = 16 for an envfnam of 15. With the area at 1000, bytes 1017 to 1080
    // and 1145 to 1160 may differ, and a change at 1081 fails the test.
    bool insysdir = i >= area + 17 && i < area + 81;
    bool inenvfnam = i >= area + 145 && i < area + 161;
    if (!insysdir && !inenvfnam) {
      ASSERT_EQ(before[i], after[i]) << "byte " << i;
    }
  }
}

TEST(PatchTool, PatchedEditorFindsHelpAndSettingsInTheNewSystemDirectory)
{
  TempDir dir, work, home;
  std::string prog = copyprog(dir, "pqrvcfg");
  std::string newsys = dir / "newsys/";
  makedirs(newsys);
  // Only the help file goes into the new directory, so one run shows both outcomes: the help is
  // found there and r47.env is not.
  fs::copy_file(buildsysdir() + "cqrv.hlp", newsys + "cqrv.hlp");
  ASSERT_EQ(patchtool({prog, "sysdir", newsys}).status, 0);

  RunResult r = run({prog}, work.path(), "q\n", home.path());
  EXPECT_EQ(r.out.find("Environment file " + newsys + "r47.env not found.  Initializing file r47.env\n"),
            0u) << r.out;
  EXPECT_EQ(r.out.find("Help file"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(firsthelpline(buildsysdir() + "cqrv.hlp")), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0);

  // The editor writes its settings file under the patched name.
  ASSERT_EQ(patchtool({prog, "envfnam", "cfg.env"}).status, 0);
  r = run({prog}, work.path(), "u\nq\n", home.path());
  EXPECT_EQ(r.status, 0);
  // Both sessions ran in this directory, so the exact list also shows that the first one, ended by
  // q alone, wrote no r47.env.
  EXPECT_EQ(listdir(work.path()), std::vector<std::string>{"cfg.env"});
  // The temporary directory's name varies in length, and the size grows by two for each of its
  // characters: 20 characters give 91 + 40 = 131 bytes.
  EXPECT_EQ(readfile(work / "cfg.env").size(), 91 + newsys.size() * 2);
}

// The translator takes its settings file, the run-time interface file and
// the name of the link information file from its patch area.
TEST(PatchTool, PatchedTranslatorLooksInTheNewSystemDirectory)
{
  TempDir dir, work, home;
  std::string prog = copyprog(dir, "pqrv");
  std::string newsys = dir / "newsys/";
  makedirs(newsys);
  ASSERT_EQ(patchtool({prog, "sysdir", newsys}).status, 0);
  ASSERT_EQ(patchtool({prog, "linkinfo", "link.inf"}).status, 0);
  writefile(work / "t.p", "program t;\nbegin\nend.\n");

  // Settings with the option l on: the listing holds every line.
  writefile(newsys + "r47.env", settingsfile(std::string("\0\1", 2)));
  RunResult r = run({prog, "t"}, work.path(), std::nullopt, home.path());
  // newsys holds no r47rts.i during this run, and the translation still succeeds without a
  // message. The file written further down turns the same command into a refusal.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile(work / "t.lst"), "PASCAL-QRV translator, listing of t.p\n\n"
                                      "    1  program t;\n    2  begin\n    3  end.\n\nno errors\n");
  // link.inf standing here in place of linkinfo.tmp shows that the second patch took effect.
  EXPECT_EQ(listdir(work.path()), (std::vector<std::string>{"link.inf", "t.c", "t.h", "t.lst", "t.p"}));

  writefile(newsys + "r47rts.i", "version 2\nheader pqrvrts.h\n");
  r = run({prog, "t"}, work.path(), std::nullopt, home.path());
  EXPECT_EQ(r.out, "pqrv: the run-time library of " + newsys +
                       "r47rts.i is of version 2; this translator needs version 1\n");
  EXPECT_EQ(r.status, 2);
}

TEST(PatchTool, KeepsTheModeAndThePatchedProgramRuns)
{
  TempDir dir, work;
  // 0555 denies writing to the owner too, so the tool must not depend on opening the program for
  // writing. It stays last, since a further pass would make copyprog overwrite that read-only
  // file.
  for (mode_t mode : {0751, 0700, 0555}) {
    SCOPED_TRACE(mode);
    std::string prog = copyprog(dir, "mqrv");
    ASSERT_EQ(chmod(prog.c_str(), mode), 0);
    RunResult p = patchtool({prog, "sysdir", "/elsewhere/"});
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(modeof(prog), mode);
    // A temporary file left beside the program would appear here as a second name.
    EXPECT_EQ(listdir(dir.path()), std::vector<std::string>{"mqrv"});
    RunResult r = run({prog, "prog"}, work.path(), std::nullopt, work.path());
    EXPECT_EQ(r.out.find(" environment file /elsewhere/r47.env   n o t   found.\n"), 0u) << r.out;
  }
}

// One row of the refusal table. make runs inside the test with a fresh directory, so the built
// programs are read then and not while the table is initialized before main.
struct refusal {
  const char* what;
  std::function<std::string(const TempDir&)> make;  // makes the file, returns its path
  std::vector<std::string> change;                  // field and value
  const char* reason;
  bool soundfile = false;  // only the value is refused; the file lists fine
};

std::string withbytes(const TempDir& dir, const std::string& name, const std::string& bytes)
{
  writefile(dir / name, bytes);
  // The execute bits make this a program by its mode, so the refusal has to come from its
  // contents.
  chmod((dir / name).c_str(), 0755);
  return dir / name;
}

// The long values miss by one: a slash, 62 letters and a slash are 64 characters against 63, and
// sixteen-chars.ev is 16 against 15.
const refusal refusals[] = {
    {"value one too long", [](const TempDir& d) { return copyprog(d, "mqrv"); },
     {"sysdir", "/" + std::string(62, 's') + "/"}, "sysdir holds at most 63 characters", true},
    {"file name one too long", [](const TempDir& d) { return copyprog(d, "pqrvcfg"); },
     {"envfnam", "sixteen-chars.ev"}, "envfnam holds at most 15 characters", true},
    {"directory without its separator", [](const TempDir& d) { return copyprog(d, "mqrv"); },
     {"sysdir", "/opt/pqrv"}, "sysdir must end with the path separator", true},
    {"separator of two characters", [](const TempDir& d) { return copyprog(d, "mqrv"); },
     {"pathchar", "//"}, "pathchar is one character", true},
    {"script", [](const TempDir& d) {
       // The marker's text stands in the script, yet the reason given is the missing ELF header,
       // so the format is judged before the marker.
       return withbytes(d, "script", "#!/bin/sh\n# patch-area:\necho hello\n");
     }, {"sysdir", "/x/"}, "not a program file (no ELF header)"},
    {"two patch areas", [](const TempDir& d) {
       std::string prog = readfile(builtprog("mqrv"));
       std::size_t a = prog.find(std::string("patch-area:") + '\0');
       // The first area stays in place and 212 bytes from its marker on are repeated behind the
       // end of the program, which gives the count of 2 in the message.
       return withbytes(d, "mqrv", prog + prog.substr(a, 212));
     }, {"sysdir", "/x/"}, "2 patch-area markers; a program file holds exactly one"},
    {"no patch area", [](const TempDir& d) {
       std::string prog = readfile(builtprog("mqrv"));
       // Changing one letter removes the marker while the ELF header and the size stay as they
       // were.
       prog[prog.find(std::string("patch-area:") + '\0')] = 'q';
       return withbytes(d, "mqrv", prog);
     }, {"sysdir", "/x/"}, "no patch area (marker \"patch-area:\" not found)"},
    {"marker only in read-only text", [](const TempDir& d) { return copyprog(d, "pqrvpatch"); },
     {"sysdir", "/x/"}, "the patch area does not lie in the program's writable data"},
    {"directory", [](const TempDir& d) {
       makedirs(d / "bin");
       return d / "bin";
     }, {"sysdir", "/x/"}, "not a program file (a directory)"},
    {"missing file", [](const TempDir& d) { return d / "missing"; }, {"sysdir", "/x/"},
     "cannot open: No such file or directory"},
};

TEST(PatchTool, RefusalsLeaveTheFileAsItWas)
{
  for (const refusal& c : refusals) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string path = c.make(dir);
    std::string before = readfile(path);
    std::vector<std::string> names = listdir(dir.path());
    // Listing comes first, with the path alone, then the change. An unsound file gives the same
    // reason both times; with soundfile set the listing must succeed and only the change is
    // refused.
    for (bool show : {true, false}) {
      std::vector<std::string> args{path};
      if (!show)
        args.insert(args.end(), c.change.begin(), c.change.end());
      RunResult r = patchtool(args);
      if (show && c.soundfile) {
        EXPECT_EQ(r.status, 0);
        continue;
      }
      EXPECT_EQ(r.err, "pqrvpatch: " + path + ": " + c.reason + "\n");
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.status, 1);
    }
    EXPECT_EQ(readfile(path), before);
    // Comparing names also catches a leftover temporary file, or a missing path that the tool
    // created.
    EXPECT_EQ(listdir(dir.path()), names);
  }
}

TEST(PatchTool, WrongArgumentsGetTheUsage)
{
  const std::string usage =
      "usage: pqrvpatch PROGRAM               show the patch-area fields\n"
      "       pqrvpatch PROGRAM FIELD         show the value of one field\n"
      "       pqrvpatch PROGRAM FIELD VALUE   change one field\n"
      "fields: pathchar point sysdir usrdir envfnam patterns linkinfo rtifnam\n";
  TempDir dir;
  std::string prog = copyprog(dir, "mqrv");
  std::string before = readfile(prog);
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{}, usage},
      {{prog, "sysdir", "/a/", "extra"}, usage},
      {{prog, "comment", "x"}, "pqrvpatch: unknown field comment\n" + usage},
      {{prog, "SYSDIR"}, "pqrvpatch: unknown field SYSDIR\n" + usage},
  };
  // These cases end with status 2, where a refused file or value ends with 1. SYSDIR is unknown
  // because field names are matched with their case.
  for (const auto& c : cases) {
    RunResult r = patchtool(c.args);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 2);
  }
  EXPECT_EQ(readfile(prog), before);
}

}  // namespace

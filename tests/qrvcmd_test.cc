// The installer's command processor qrvcmd, run as the installer runs it:
// qrvcmd /C "command", in the current directory of the current drive.
#include "testutil.h"
#include "zipfixture.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Qrvcmd : public ::testing::Test {
protected:
  TempDir a, c;  // drives A and C; C is current

  // Without a second argument the command runs in the root of drive C. Drive D is given no
  // directory, which the tests use for a drive that does not exist. A directory passed here lies
  // under c, since C is the current drive.
  RunResult run(const std::string& text, const std::string& where = "")
  {
    RunSpec s;
    s.argv = {builthelper("qrvcmd"), "/C", text};
    s.cwd = where.empty() ? c.path() : where;
    s.env = {{"DOS_DRIVE_A", a.path()}, {"DOS_DRIVE_C", c.path()}, {"DOS_CURDRIVE", "C"}};
    return runprog(s);
  }
};

TEST_F(Qrvcmd, OtherCommandsAreRefused)
{
  // These runs use a RunSpec of their own that sets no drives: each line is answered before a
  // drive is needed, even the xcopy with a bad switch. A blank command is no error and gives
  // status 0.
  struct Case {
    std::vector<std::string> args;  // after the program name
    std::string err;
    int status;
  } cases[] = {
      {{"/C", "dir"}, "Bad command or file name - dir\n", 2},
      {{"/C", "del x; rm -rf /"}, "Bad command or file name - del\n", 2},
      {{"/C", "format C:"}, "Bad command or file name - format\n", 2},
      {{"/C", "  "}, "", 0},
      {{"/K", "erase x"}, "Usage: qrvcmd /C COMMAND\n", 2},
      {{}, "Usage: qrvcmd /C COMMAND\n", 2},
      {{"/C", "xcopy"}, "Usage: xcopy SOURCE [DESTINATION] [/s]\n", 2},
      {{"/C", "xcopy A: C: /q"}, "Invalid switch - /q\n", 2},
      {{"/C", "pkunzip -d"}, "Usage: pkunzip [-d] ARCHIVE\n", 2},
      {{"/C", "pkunzip -x a.zip"}, "Usage: pkunzip [-d] ARCHIVE\n", 2},
      {{"/C", "erase"}, "Usage: erase FILE\n", 2},
  };
  for (const auto& cs : cases) {
    RunSpec s;
    s.argv = {builthelper("qrvcmd")};
    s.argv.insert(s.argv.end(), cs.args.begin(), cs.args.end());
    s.cwd = c.path();
    RunResult r = runprog(s);
    // The last row has no arguments at all in one case, and back() of an empty vector is
    // undefined, so each message tests for that first.
    EXPECT_EQ(r.out, "") << (cs.args.empty() ? "" : cs.args.back());
    EXPECT_EQ(r.err, cs.err) << (cs.args.empty() ? "" : cs.args.back());
    EXPECT_EQ(r.status, cs.status) << (cs.args.empty() ? "" : cs.args.back());
  }
}

TEST_F(Qrvcmd, XcopyCopiesTheDiskButNotItsLabel)
{
  // Only the .label in the root of the disk is its label. The one in sub is copied like another
  // file, which makes the count 3.
  writefile(a / ".label", "PS2.5x1P\n");
  writefile(a / "readme.1st", "read me");
  makedirs(a / "sub/deeper");
  writefile(a / "sub/.label", "just a file");
  writefile(a / "sub/deeper/x.txt", "x");
  // With /s a directory is made only for the files below it, so this one must not appear in the
  // copy.
  makedirs(a / "empty");
  makedirs(c / "PQRV");
  // A time far from the present, so that a copy stamped with the moment of copying would not
  // compare equal.
  fs::last_write_time(a / "readme.1st", fs::file_time_type(std::chrono::hours(24 * 365 * 30)));
  RunResult r = run("xcopy A:*.* C:\\PQRV /s", c / "PQRV");
  EXPECT_EQ(r.out, "A:readme.1st\nA:sub\\.label\nA:sub\\deeper\\x.txt\n3 File(s) copied\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(c / "PQRV"), (std::vector<std::string>{"readme.1st", "sub"}))
      << "no label, no empty directory, the names as on the disk";
  EXPECT_EQ(readfile(c / "PQRV/readme.1st"), "read me");
  EXPECT_EQ(readfile(c / "PQRV/sub/.label"), "just a file");
  EXPECT_EQ(readfile(c / "PQRV/sub/deeper/x.txt"), "x");
  EXPECT_EQ(fs::last_write_time(c / "PQRV/readme.1st"), fs::last_write_time(a / "readme.1st"));
}

TEST_F(Qrvcmd, XcopyWithoutSubdirectoriesAndWithPatterns)
{
  writefile(a / "one.txt", "1");
  writefile(a / "two.doc", "2");
  writefile(a / "THREE.TXT", "3");
  makedirs(a / "sub");
  writefile(a / "sub/four.txt", "4");
  // The pattern matches THREE.TXT in spite of its case, and the drive letter is echoed as typed.
  // Without /s sub/four.txt stays behind, and two.doc does not match.
  RunResult r = run("xcopy a:*.txt c:\\new");
  EXPECT_EQ(r.out, "a:THREE.TXT\na:one.txt\n2 File(s) copied\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(c / "new"), (std::vector<std::string>{"THREE.TXT", "one.txt"}))
      << "the destination is made";
  // TWO.DOC finds two.doc and is reported under its name on the disk; C:\NEW must lead to the
  // directory new made above, not to a second one.
  r = run("xcopy A:\\TWO.DOC C:\\NEW");
  EXPECT_EQ(r.out, "A:\\two.doc\n1 File(s) copied\n");
  EXPECT_TRUE(fileexists(c / "new/two.doc")) << "an existing directory in any case";
  r = run("xcopy A:SUB C:\\NEW2");
  EXPECT_EQ(r.out, "A:SUB\\four.txt\n1 File(s) copied\n") << "a directory: its files";
  // The count still goes to standard output; the message goes to standard error and the status
  // becomes 1.
  r = run("xcopy A:*.xyz C:\\NEW /s");
  EXPECT_EQ(r.out, "0 File(s) copied\n");
  EXPECT_EQ(r.err, "File not found - A:*.xyz\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(Qrvcmd, XcopyNeverCopiesIntoItself)
{
  makedirs(c / "PQRV");
  writefile(c / "PQRV/file", "keep");
  // The current directory is C:\PQRV, so C:*.* without a backslash means the files of C:\PQRV,
  // which is also the destination.
  RunResult r = run("xcopy C:*.* C:\\PQRV /s", c / "PQRV");
  EXPECT_EQ(r.err, "File cannot be copied onto itself - C:*.*\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(readfile(c / "PQRV/file"), "keep");
  // Here the destination lies below the source, so a copy with /s would meet its own output. It
  // has to be refused before COPY is made.
  r = run("xcopy C:\\*.* C:\\PQRV\\COPY /s", c / "PQRV");
  EXPECT_EQ(r.err, "Cannot perform a cyclic copy - C:\\*.*\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(fileexists(c / "PQRV/COPY"));
}

TEST_F(Qrvcmd, XcopyOfWhatIsNotThere)
{
  // An empty out marks a source refused before the search starts: a drive that is not there, or a
  // path above the root of the drive. Where the search runs and finds nothing, the count of 0 is
  // printed.
  struct Case {
    const char* text;
    const char* out;
    const char* err;
  } cases[] = {
      {"xcopy D:*.* C:\\X", "", "Cannot read - D:*.*: No such device\n"},
      {"xcopy A:\\NOPE\\*.* C:\\X", "0 File(s) copied\n",
       "Cannot read - A:\\NOPE\\: No such file or directory\n"},
      {"xcopy A:\\NOPE C:\\X", "0 File(s) copied\n", "File not found - A:\\NOPE\n"},
      {"xcopy A:..\\*.* C:\\X", "", "Cannot copy - A:..\\*.*: Permission denied\n"},
  };
  for (const auto& cs : cases) {
    RunResult r = run(cs.text);
    EXPECT_EQ(r.out, cs.out) << cs.text;
    EXPECT_EQ(r.err, cs.err) << cs.text;
    EXPECT_EQ(r.status, 1) << cs.text;
    // C:\X must not be made when there is nothing to put in it.
    EXPECT_EQ(listdir(c.path()), std::vector<std::string>{}) << cs.text;
  }
}

TEST_F(Qrvcmd, XcopyPassesOverLinks)
{
  TempDir outside;
  writefile(outside / "secret", "secret");
  writefile(a / "plain", "p");
  fs::create_symlink(outside / "secret", a / "link");
  fs::create_directory_symlink(outside.path(), a / "dirlink");
  // Links to files and to directories are passed over without a message: the count is 1 and only
  // the plain file arrives.
  RunResult r = run("xcopy A:*.* C:\\ /s");
  EXPECT_EQ(r.out, "A:plain\n1 File(s) copied\n");
  EXPECT_EQ(listdir(c.path()), std::vector<std::string>{"plain"});
  // Nor does it write through a link in the destination.
  fs::create_symlink(outside / "secret", c / "OTHER");
  writefile(a / "other", "overwrite");
  // The name other matches the link OTHER in the destination whatever the case, so writing to it
  // would change the file outside the drive.
  r = run("xcopy A:other C:\\");
  EXPECT_EQ(r.err, "Cannot copy - A:other: Permission denied\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(readfile(outside / "secret"), "secret");
}

TEST_F(Qrvcmd, PkunzipWithAndWithoutDirectories)
{
  makedirs(c / "PQRV");
  // The entry lib/ is a directory and gets no line in the output; the directories of the other
  // entries are made as needed.
  makezip(c / "PQRV/zipfile.zip",
          {{"lib/", ""}, {"lib/rts.a", "rts"}, {"include/rts.h", "h"}, {"top.txt", "t"}});
  RunResult r = run("pkunzip -d zipfile.zip", c / "PQRV");
  EXPECT_EQ(r.out, "  Inflating: lib\\rts.a\n  Inflating: include\\rts.h\n  Inflating: top.txt\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(c / "PQRV"),
            (std::vector<std::string>{"include", "lib", "top.txt", "zipfile.zip"}));
  EXPECT_EQ(readfile(c / "PQRV/lib/rts.a"), "rts");
  EXPECT_EQ(readfile(c / "PQRV/include/rts.h"), "h");
  makedirs(c / "FLAT");
  // Without -d the directory part of each entry is dropped. The files land in the current
  // directory, not beside the archive, whose name is found in any case.
  r = run("pkunzip C:\\PQRV\\ZIPFILE.ZIP", c / "FLAT");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(c / "FLAT"), (std::vector<std::string>{"rts.a", "rts.h", "top.txt"}));
}

TEST_F(Qrvcmd, PkunzipKeepsEntriesInsideTheDirectory)
{
  TempDir outside;
  makedirs(c / "PQRV/SUB");
  // The entry linked/through.txt matches this link in another case and would be unpacked outside
  // the drive if the link were followed.
  fs::create_directory_symlink(outside.path(), c / "PQRV/LINKED");
  // Names are judged as written, with both kinds of slash: sub/../also.txt would end up inside the
  // directory but is skipped for its "..", while a "." part is just dropped. The third member
  // marks an entry that is a link, its content being the target.
  makezip(c / "PQRV/zipfile.zip", {
                                      {"../evil.txt", "x"},
                                      {"sub/../../evil2.txt", "x"},
                                      {"/abs.txt", "x"},
                                      {"\\abs2.txt", "x"},
                                      {"C:drive.txt", "x"},
                                      {"sub\\..\\..\\evil3.txt", "x"},
                                      {"link", "/etc/passwd", true},
                                      {"linked/through.txt", "x"},
                                      {"sub/./fine.txt", "fine"},
                                      {"sub/../also.txt", "also"},
                                  });
  RunResult r = run("pkunzip -d zipfile.zip", c / "PQRV");
  EXPECT_EQ(r.out, "  Inflating: sub\\fine.txt\n");
  EXPECT_EQ(r.err,
            "Skipped - ../evil.txt: it would lead outside the directory\n"
            "Skipped - sub/../../evil2.txt: it would lead outside the directory\n"
            "Skipped - /abs.txt: it would lead outside the directory\n"
            "Skipped - \\abs2.txt: it would lead outside the directory\n"
            "Skipped - C:drive.txt: it would lead outside the directory\n"
            "Skipped - sub\\..\\..\\evil3.txt: it would lead outside the directory\n"
            "Skipped - link: links are not unpacked\n"
            "Cannot make directory - linked: Permission denied\n"
            "Skipped - sub/../also.txt: it would lead outside the directory\n");
  // The good entry is unpacked all the same, but the skipped ones make the status 1.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(listdir(outside.path()), std::vector<std::string>{});
  EXPECT_EQ(listdir(c.path()), std::vector<std::string>{"PQRV"});
  EXPECT_EQ(listdir(c / "PQRV"),
            (std::vector<std::string>{"LINKED", "SUB", "zipfile.zip"}));
  EXPECT_EQ(readfile(c / "PQRV/SUB/fine.txt"), "fine") << "into the existing SUB";
}

TEST_F(Qrvcmd, PkunzipOfNoArchive)
{
  ASSERT_EQ(mkfifo((c / "pipe.zip").c_str(), 0644), 0);
  // Built by hand because run() sets no timeout. Nobody writes to the pipe, so a waiting open is
  // cut off after 5 seconds instead of holding up the tests.
  RunSpec s;
  s.argv = {builthelper("qrvcmd"), "/C", "pkunzip -d pipe.zip"};
  s.cwd = c.path();
  s.env = {{"DOS_DRIVE_C", c.path()}, {"DOS_CURDRIVE", "C"}};
  s.timeout = 5;
  RunResult p = runprog(s);
  EXPECT_EQ(p.err, "Cannot open - pipe.zip: not a regular file\n");  // not waited on
  EXPECT_EQ(p.status, 1);
  writefile(c / "bad.zip", "not an archive");
  RunResult r = run("pkunzip -d bad.zip");
  EXPECT_EQ(r.err, "Cannot open - bad.zip: Not a zip archive\n");
  EXPECT_EQ(r.status, 1);
  r = run("pkunzip -d missing.zip");
  EXPECT_EQ(r.err, "Cannot open - missing.zip: No such file\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(Qrvcmd, Erase)
{
  makedirs(c / "PQRV/DIR");
  writefile(c / "PQRV/ZIPFILE.ZIP", "z");
  // The name is typed in lower case and must find ZIPFILE.ZIP. The first row of the table below
  // repeats the command and relies on the file being gone.
  RunResult r = run("erase zipfile.zip", c / "PQRV");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(fileexists(c / "PQRV/ZIPFILE.ZIP"));
  struct Case {
    const char* text;
    const char* err;
  } cases[] = {
      {"erase zipfile.zip", "Cannot erase - zipfile.zip: No such file or directory\n"},
      {"erase DIR", "Cannot erase - DIR: Is a directory\n"},
      {"erase ..\\..\\x", "Cannot erase - ..\\..\\x: Permission denied\n"},
      {"erase D:x", "Cannot erase - D:x: No such device\n"},
  };
  // From C:\PQRV the first ".." reaches the root of the drive and the second would leave it, hence
  // the refusal of ..\..\x.
  for (const auto& cs : cases) {
    r = run(cs.text, c / "PQRV");
    EXPECT_EQ(r.err, cs.err) << cs.text;
    EXPECT_EQ(r.status, 1) << cs.text;
  }
  EXPECT_TRUE(fs::is_directory(c / "PQRV/DIR"));
}

}  // namespace

// Black-box runs of the built translator pqrv: its command line, the files
// it leaves for a program, a module and a failed translation, the listing,
// and the link information file.
#include "testutil.h"

#include <string>
#include <vector>

namespace {

const std::string usage =
    "PASCAL-QRV stand-in translator (a subset of the language)\n"
    "Syntax : pqrv [options] source[.p]\n"
    "  options +x or -x, x one of v l w m c x n f d h t r s:\n"
    "  +l / -l : full listing (the default) / listing of the lines with errors only\n"
    "  +s      : write the outputs beside the source instead of in the current directory\n"
    "  +t      : show every error on the terminal as well\n"
    "  +v      : report what was written\n"
    "  the other letters are accepted and have no effect\n";

const std::string good = "program t;\nvar i: integer;\nbegin\n  i := 1\nend.\n";
const std::string bad = "program t;\nbegin\n  x := 1;\n\ty := 'a' +\nend.\n";

class Pqrv : public InTempDir {
protected:
  RunResult pqrv(const std::vector<std::string>& args, const std::string& sys = "")
  {
    RunSpec s;
    s.argv = {builtprog("pqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    if (!sys.empty())
      s.env["PQRV_SYS"] = sys;
    return runprog(s);
  }
};

TEST_F(Pqrv, CommandLineFaults)
{
  struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
    {{}, usage},
    {{"+q", "t"}, "pqrv: unknown option +q\n" + usage},
    {{"t", "-ll"}, "pqrv: unknown option -ll\n" + usage},
    {{"+"}, "pqrv: unknown option +\n" + usage},
    {{"+l"}, "pqrv: no source file named\n" + usage},
    {{"a", "b"}, "pqrv: more than one source file: a and b\n"},
    {{"nosuch"}, "pqrv: cannot read the source file nosuch.p\n"},
    {{"dir/.p"}, "pqrv: no file name in dir/.p\n"},
    {{"folder"}, "pqrv: cannot read the source file folder.p\n"},
  };
  makedirs("folder.p");
  for (const auto& c : cases) {
    RunResult r = pqrv(c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.status, 2);
  }
  EXPECT_EQ(listdir(dir.path()), std::vector<std::string>{"folder.p"});
}

TEST_F(Pqrv, ProgramLeavesCFileHeaderListingAndLinkInformation)
{
  writefile("t.p", good);
  std::vector<std::string> args;
  for (char c : std::string("vlwmcxnfdhtr")) {  // every option letter is taken
    args.push_back(std::string("+") + c);
    args.push_back(std::string("-") + c);
  }
  for (const std::string name : {"t", "t.p"}) {
    std::vector<std::string> a = args;
    a.push_back(name);
    RunResult r = pqrv(a);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "t.c", "t.h", "t.lst", "t.p"}));
    EXPECT_EQ(readfile("linkinfo.tmp"), "PASCAL-QRV link information of program t\n");
    EXPECT_EQ(readfile("t.h"),
              "/* Declarations of program t, written by the PASCAL-QRV stand-in translator. */\n"
              "#ifndef PQRV_PROGRAM_T_H\n#define PQRV_PROGRAM_T_H\n\n#include \"pqrvrts.h\"\n\n\n#endif\n");
  }
  // the last -l asked for the lines with errors only: there are none
  EXPECT_EQ(readfile("t.lst"), "PASCAL-QRV stand-in translator, listing of t.p\n\n\nno errors\n");
  EXPECT_EQ(pqrv({"t"}).status, 0);
  EXPECT_EQ(readfile("t.lst"), "PASCAL-QRV stand-in translator, listing of t.p\n\n"
                               "    1  program t;\n    2  var i: integer;\n    3  begin\n    4    i := 1\n    5  end.\n"
                               "\nno errors\n");
}

TEST_F(Pqrv, SourceNameKeepsAnotherExtension)
{
  writefile("t.pas.p", good);
  EXPECT_EQ(pqrv({"t.pas"}).status, 0);
  EXPECT_TRUE(fileexists("t.pas.c"));
}

TEST_F(Pqrv, ModuleLeavesItsInterfaceAndNoLinkInformation)
{
  writefile("m.p", "module m;\nfunction twice(n: integer): integer;\nbegin twice := 2 * n end;\nend.\n");
  writefile("linkinfo.tmp", "left from an earlier program\n");
  RunResult r = pqrv({"+v", "m"});
  EXPECT_EQ(r.out, "pqrv: module m translated: m.c, m.h, m.mod\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"m.c", "m.h", "m.lst", "m.mod", "m.p"}));
  EXPECT_EQ(readfile("m.mod"), "{ Interface of module m, written by the PASCAL-QRV stand-in translator }\n"
                               "module m;\nfunction twice(n: integer): integer;\nend.\n");
}

// An output that cannot be written (a directory of its name holding a file)
// ends the run with status 2; a C file that cannot be written takes the link
// information with it, and +v reports nothing as translated.
TEST_F(Pqrv, OutputsThatCannotBeWritten)
{
  writefile("t.p", good);
  makedirs("t.lst/x");
  RunResult r = pqrv({"t"});
  EXPECT_EQ(r.out, "pqrv: cannot write t.lst\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fileexists("t.h"));

  makedirs("u.c/x");
  writefile("u.p", "program u;\nbegin\nend.\n");
  r = pqrv({"+v", "u"});
  EXPECT_EQ(r.out, "pqrv: cannot write u.c\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(fileexists("u.h"));
  EXPECT_FALSE(fileexists("linkinfo.tmp"));
}

TEST_F(Pqrv, FailureLeavesTheListingAndNoCFile)
{
  writefile("t.p", bad);
  writefile("t.c", "int main(void) { return 0; }\n");  // from an earlier good run
  writefile("linkinfo.tmp", "old\n");
  RunResult r = pqrv({"t"});
  EXPECT_EQ(r.out, "pqrv: 3 errors in t.p, see the listing t.lst\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"t.lst", "t.p"}));
  EXPECT_EQ(readfile("t.lst"), "PASCAL-QRV stand-in translator, listing of t.p\n\n"
                               "    1  program t;\n    2  begin\n    3    x := 1;\n"
                               "*** line 3, column 3: undeclared name 'x'\n"
                               "    4  \ty := 'a' +\n"
                               "*** line 4, column 2: undeclared name 'y'\n"
                               "    5  end.\n"
                               "*** line 5, column 1: expression expected, found 'end'\n"
                               "\n3 errors\n");
}

TEST_F(Pqrv, ShortListingAndErrorsOnTheTerminal)
{
  writefile("t.p", bad);
  RunResult r = pqrv({"-l", "+t", "t"});
  EXPECT_EQ(r.out, "t.p:3:3: undeclared name 'x'\nt.p:4:2: undeclared name 'y'\n"
                   "t.p:5:1: expression expected, found 'end'\n"
                   "pqrv: 3 errors in t.p, see the listing t.lst\n");
  EXPECT_EQ(readfile("t.lst"), "PASCAL-QRV stand-in translator, listing of t.p\n\n"
                               "    3    x := 1;\n*** line 3, column 3: undeclared name 'x'\n"
                               "    4  \ty := 'a' +\n*** line 4, column 2: undeclared name 'y'\n"
                               "    5  end.\n*** line 5, column 1: expression expected, found 'end'\n"
                               "\n3 errors\n");
}

TEST_F(Pqrv, ErrorAtTheEndOfTheFileComesAfterTheLastLine)
{
  writefile("t.p", "program t;\nbegin\n");
  EXPECT_EQ(pqrv({"t"}).status, 1);
  EXPECT_EQ(readfile("t.lst"), "PASCAL-QRV stand-in translator, listing of t.p\n\n"
                               "    1  program t;\n    2  begin\n"
                               "*** line 3, column 1: ';' or 'end' expected, found end of file\n\n1 error\n");
}

TEST_F(Pqrv, OutputsBesideTheSourceWithS)
{
  makedirs("src");
  writefile("src/t.p", good);
  EXPECT_EQ(pqrv({"+s", "src/t"}).status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "src"}));
  EXPECT_EQ(listdir(dir / "src"), (std::vector<std::string>{"t.c", "t.h", "t.lst", "t.p"}));
  EXPECT_EQ(readfile("linkinfo.tmp"), "PASCAL-QRV link information of program t\n");
  // without +s everything but the source lands in the current directory
  EXPECT_EQ(pqrv({"src/t"}).status, 0);
  EXPECT_EQ(listdir(dir.path()), (std::vector<std::string>{"linkinfo.tmp", "src", "t.c", "t.h", "t.lst"}));
}

TEST_F(Pqrv, LinkInformationNamesTheObjectFileOfEveryModule)
{
  makedirs("src");
  makedirs("sys");
  writefile("here.mod", "module here;\nimport deep;\nprocedure h;\nend.\n");
  writefile("src/besides.mod", "module besides;\nprocedure b;\nend.\n");
  writefile("sys/deep.mod", "module deep;\nprocedure d;\nend.\n");
  writefile("src/t.p", "program t;\nimport besides, here;\nbegin b; h end.\n");
  RunResult r = pqrv({"src/t"}, dir / "sys/");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(readfile("linkinfo.tmp"), "PASCAL-QRV link information of program t\n"
                                      "src/besides.o\nhere.o\n" + dir / "sys/deep.o\n");
}

TEST_F(Pqrv, ObjectFileNameWithALineEndIsRefused)
{
  makedirs("a\nb");
  writefile("a\nb/m.mod", "module m;\nprocedure p;\nend.\n");
  writefile("a\nb/t.p", "program t;\nimport m;\nbegin p end.\n");
  RunResult r = pqrv({"a\nb/t"}, "/nonexistent/");
  EXPECT_EQ(r.out, "pqrv: the object file of module m has a line end in its name\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fileexists("t.c"));
  EXPECT_FALSE(fileexists("linkinfo.tmp"));
}

TEST_F(Pqrv, MissingModule)
{
  writefile("t.p", "program t;\nimport gone;\nbegin end.\n");
  RunResult r = pqrv({"t"}, "/nonexistent/sys/");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(readfile("t.lst").find("*** line 2, column 8: module 'gone' not found: no interface file gone.mod "
                                   "in the current directory, /nonexistent/sys/\n"),
            std::string::npos)
      << readfile("t.lst");
}

}  // namespace

// Black-box runs of the built error lister eqrv on listings of the
// translator: each error with its source line and a caret under its column.
#include "testutil.h"

#include <string>

namespace {

// The tests name their files without a directory, so the lister must run in the same working
// directory that writefile and makedirs write to.
class Eqrv : public InTempDir {
protected:
  // args holds only what follows the program name; the path of the built lister goes in front as
  // argv[0].
  RunResult eqrv(const std::vector<std::string>& args)
  {
    RunSpec s;
    s.argv = {builtprog("eqrv")};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    return runprog(s);
  }
};

// Warnings are not errors: the lister leaves them out.
const std::string listing = "PASCAL-QRV translator, listing of t.p\n\n"
                            "    1  program t;\n"
                            "    2  \tx := 1;   \n"
                            "*** line 2, column 2: 'x' is not declared\n"
                            "--- warning, line 2, column 4: not an error\n"
                            "*** line 2, column 12: ';' expected\n"
                            "    3  end.\n"
                            "*** line 3, column 4: an error on the last line\n"
                            "*** line 9, column 1: 'end' expected, found the end of the file\n"
                            "*** line two, column 1: not an error line\n"
                            "*** line 2, column 99999999999: not an error line either\n"
                            "\n4 errors, 1 warning\n";

TEST_F(Eqrv, ShowsEachErrorWithItsLineAndACaret)
{
  // The carriage returns must not reach the output: the expected source lines end in a bare line
  // feed, while the blanks before it stay.
  writefile("t.p", "program t;\r\n\tx := 1;   \r\nend.\r\n");
  writefile("t.lst", listing);
  RunResult r = eqrv({"t.p", "t.lst"});
  EXPECT_EQ(r.out, "t.p:2:2: 'x' is not declared\n"
                   "\tx := 1;   \n"
                   "\t^\n"
                   "t.p:2:12: ';' expected\n"
                   "\tx := 1;   \n"
                   "\t          ^\n"
                   "t.p:3:4: an error on the last line\n"
                   "end.\n"
                   "   ^\n"
                   "t.p:9:1: 'end' expected, found the end of the file\n");
  // Status 0 although four errors were shown: the status tells of the lister's own run, not of the
  // listed program.
  EXPECT_EQ(r.status, 0);
}

// The source is named as mqrv and pqrv take it: without its extension, or
// with another one, the source extension of the settings is put behind it.
TEST_F(Eqrv, SourceNamedWithOrWithoutItsExtension)
{
  writefile("t.p", "program t;\n\tx := 1;   \nend.\n");
  writefile("t.lst", listing);
  const std::string shown = "t.p:2:2: 'x' is not declared\n\tx := 1;   \n\t^\n";
  for (const char* name : {"t", "t.p"}) {
    RunResult r = eqrv({name, "t.lst"});
    EXPECT_EQ(r.out.substr(0, shown.size()), shown) << name;
    EXPECT_EQ(r.status, 0) << name;
  }
  writefile("t.x.p", "program t;\n\tx := 1;   \nend.\n");
  RunResult r = eqrv({"t.x", "t.lst"});
  EXPECT_EQ(r.out.substr(0, 8), "t.x.p:2:") << r.out;
  // With the source extension of a settings file that the editor wrote.
  RunSpec cfg;
  cfg.argv = {builtprog("pqrvcfg")};
  cfg.input = "ts .pas\ne\n";
  ASSERT_EQ(runprog(cfg).status, 0);
  ASSERT_TRUE(fileexists("r47.env"));
  // t.p is still in the directory, so t leads to t.pas only when the lister takes the extension
  // from the settings file.
  writefile("t.pas", "program t;\n\tx := 1;   \nend.\n");
  r = eqrv({"t", "t.lst"});
  EXPECT_EQ(r.out.substr(0, 10), "t.pas:2:2:") << r.out;
}

TEST_F(Eqrv, WithoutTheSourceOnlyTheMessages)
{
  writefile("t.lst", listing);
  RunResult r = eqrv({"t.p", "t.lst"});
  // A missing source costs only the source lines and carets; the note follows the messages and the
  // status stays 0.
  EXPECT_EQ(r.out, "t.p:2:2: 'x' is not declared\nt.p:2:12: ';' expected\nt.p:3:4: an error on the last line\n"
                   "t.p:9:1: 'end' expected, found the end of the file\n"
                   "eqrv: source file t.p not found; its lines are not shown\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Eqrv, ListingWithoutErrors)
{
  writefile("t.p", "program t; begin end.\n");
  writefile("t.lst", "PASCAL-QRV translator, listing of t.p\n\n    1  program t; begin end.\n"
                     "--- warning, line 1, column 1: only a warning\n\nno errors, 1 warning\n");
  RunResult r = eqrv({"t.p", "t.lst"});
  EXPECT_EQ(r.out, "eqrv: no errors in t.lst\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Eqrv, CommandLineFaults)
{
  RunResult r = eqrv({});
  EXPECT_EQ(r.out, "Error lister of the PASCAL-QRV translator\nSyntax : eqrv source listing\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(eqrv({"t.p"}).status, 2);
  r = eqrv({"t.p", "none.lst"});
  EXPECT_EQ(r.out, "eqrv: cannot read the listing none.lst\n");
  EXPECT_EQ(r.status, 2);
  // On Linux a directory can be opened for reading and fails only at the first read, so checking
  // the open alone would not catch this case.
  makedirs("dir.lst");
  r = eqrv({"t.p", "dir.lst"});
  EXPECT_EQ(r.out, "eqrv: cannot read the listing dir.lst\n");
  EXPECT_EQ(r.status, 2);
}

}  // namespace

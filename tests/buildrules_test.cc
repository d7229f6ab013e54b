// Programs of many modules built by GNU make and by CMake with the rules of
// the system directory (pqrv.mk, pqrv.cmake): in parallel and in the order
// of their imports the first time, nothing the second time, and after a
// change only the changed unit and the units that read its interface.
#include "testutil.h"

#include <algorithm>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// Twenty modules m01 to m20 where m<i> imports m<i/2> (m01 imports none)
// and f<i> = f<i/2> + i, f01 = 1; the program imports the ten modules m11
// to m20 and writes the sum of their functions, which is 285.
void writeproject(const std::string& dir)
{
  auto nn = [](int i) { return std::string(i < 10 ? "0" : "") + std::to_string(i); };
  for (int i = 1; i <= 20; ++i) {
    std::string m = "m" + nn(i), f = "f" + nn(i);
    std::string text = "module " + m + ";\n";
    if (i == 1)
      text += "function " + f + ": integer;\nbegin " + f + " := 1 end;\nend.\n";
    else
      text += "import m" + nn(i / 2) + ";\nfunction " + f + ": integer;\nbegin " + f + " := f" + nn(i / 2) +
              " + " + std::to_string(i) + " end;\nend.\n";
    writefile(dir + "/" + m + ".p", text);
  }
  std::string imports, sum;
  for (int i = 11; i <= 20; ++i) {
    imports += (i > 11 ? ", m" : "m") + nn(i);
    sum += (i > 11 ? " + f" : "f") + nn(i);
  }
  writefile(dir + "/prog.p", "program prog(output);\nimport " + imports + ";\nbegin writeln(" + sum + ") end.\n");
}

std::string modules()
{
  std::string names;
  for (int i = 1; i <= 20; ++i)
    names += (i > 1 ? " m" : "m") + std::string(i < 10 ? "0" : "") + std::to_string(i);
  return names;
}

// Every file of dir dated to one moment long past, plus offset seconds for
// the file touched: the order of changes is then that of these times alone.
void settime(const std::string& path, long long offset)
{
  timespec times[2] = {{1000000000 + offset, 0}, {1000000000 + offset, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

void aged(const std::string& dir)
{
  for (const std::string& name : listdir(dir))
    settime(dir + "/" + name, 0);
}

// The units a build translated, from what it shows of its commands: the
// word after "prefix" without its directory and extension, sorted.
std::vector<std::string> translated(const std::string& out, const std::string& prefix)
{
  std::vector<std::string> units;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find(prefix);
    if (at == std::string::npos)
      continue;
    std::string name = line.substr(at + prefix.size());
    name = name.substr(0, name.find(' '));
    name = name.substr(name.rfind('/') + 1);
    units.push_back(name.substr(0, name.find('.')));
  }
  std::sort(units.begin(), units.end());
  return units;
}

class BuildRules : public ::testing::Test {
protected:
  TempDir project, home;
  RunResult run(const std::vector<std::string>& argv, const std::string& cwd)
  {
    RunSpec s;
    s.argv = argv;
    s.cwd = cwd;
    s.env = {{"PATH", ownpath()}, {"HOME", home.path()}, {"PQRV_SYS", buildsysdir()}};
    s.timeout = 120;
    return runprog(s);
  }
};

const std::vector<std::string> afterm05 = {"m05", "m10", "m11", "m20", "prog"};

TEST_F(BuildRules, MakeBuildsTwentyModulesInParallelAndAgainOnlyWhatChanged)
{
  writeproject(project.path());
  writefile(project / "Makefile",
            "PROGRAMS = prog\nMODULES = " + modules() + "\ninclude " + buildsysdir() + "pqrv.mk\n");
  aged(project.path());
  RunResult r = run({"make", "-j8"}, project.path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(translated(r.out, "pqrv  +deps ").size(), 21u) << r.out;
  EXPECT_EQ(run({project / "prog"}, project.path()).out, "285\n");

  r = run({"make", "-j8"}, project.path());
  EXPECT_EQ(r.out, "make: Nothing to be done for 'all'.\n");
  EXPECT_EQ(r.status, 0);

  aged(project.path());
  settime(project / "m05.p", 10);
  r = run({"make", "-j8"}, project.path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(translated(r.out, "pqrv  +deps "), afterm05) << r.out;
  EXPECT_EQ(translated(r.out, "-o "), (std::vector<std::string>{"m05", "m10", "m11", "m20", "prog", "prog"}))
      << "compiled, and the program linked: " << r.out;

  r = run({"make", "clean"}, project.path());
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> left = listdir(project.path());
  EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](const std::string& n) {
    return n == "Makefile" || n.substr(n.size() - 2) == ".p";
  })) << ::testing::PrintToString(left);
}

// The same with CMake, and a module from outside the build: its interface
// file beside the sources, its object file given as a library. Only the
// dependency file tells that the program reads that interface.
TEST_F(BuildRules, CMakeFunctionBuildsInOrderAndAgainOnlyWhatChanged)
{
  writeproject(project.path());
  writefile(project / "ext.p", "module ext;\nfunction seven: integer;\nbegin seven := 7 end;\nend.\n");
  writefile(project / "prog.p",
            "program prog(output);\nimport m11, m20, ext;\nbegin writeln(f11 + f20 + seven) end.\n");
  RunResult r = run({"pqrv", "ext"}, project.path());
  ASSERT_EQ(r.status, 0) << r.out;
  r = run({"gcc", "-c", "-w", "-I" + buildsysdir(), "ext.c"}, project.path());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string mods;
  for (int i = 1; i <= 20; ++i)
    mods += std::string(" m") + (i < 10 ? "0" : "") + std::to_string(i) + ".p";
  writefile(project / "CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.20)\nproject(demo LANGUAGES C)\ninclude(" + buildsysdir() +
                "pqrv.cmake)\npqrv_add_executable(prog PROGRAM prog.p MODULES" + mods +
                " LIBRARIES ${CMAKE_SOURCE_DIR}/ext.o)\n");
  std::string build = project / "build";
  r = run({CMAKE_EXE, "-S", project.path(), "-B", build, "-G", "Unix Makefiles", "-DCMAKE_C_COMPILER=" NESTED_C},
          project.path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  r = run({CMAKE_EXE, "--build", build, "-j8"}, project.path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(translated(r.out, "Translating PASCAL-QRV ").size(), 21u) << r.out;
  EXPECT_EQ(run({build + "/prog"}, project.path()).out, "64\n");

  r = run({CMAKE_EXE, "--build", build, "-j8"}, project.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find("Translating"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Building"), std::string::npos) << r.out;

  struct Case {
    const char* touched;
    std::vector<std::string> rebuilt;
  } cases[] = {
      {"m05.p", {"m05", "m10", "m11", "m20", "prog"}},
      {"ext.mod", {"prog"}},  // known from the dependency file alone
  };
  // CMake's own files keep their times: the touched file is set to now,
  // after the build before it ended.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touched);
    timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    ASSERT_EQ(utimensat(AT_FDCWD, (project / c.touched).c_str(), now, 0), 0);
    r = run({CMAKE_EXE, "--build", build, "-j8"}, project.path());
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(translated(r.out, "Translating PASCAL-QRV "), c.rebuilt) << r.out;
  }
}

}  // namespace

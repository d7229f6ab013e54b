// What a user installs: manual pages, the staged install of a nested build,
// the distribution disk installed with the installer, and the Debian package.
#include "testutil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string sysdir = CONFIGURED_SYSDIR;
const std::string diskdir = DISK_DIR;
const std::string helpfile = std::string(SOURCE_DIR) + "/data/cqrv.hlp";

RunResult run(const std::vector<std::string>& argv, const std::string& cwd = "",
              std::optional<std::string> input = std::nullopt,
              const std::map<std::string, std::optional<std::string>>& env = {}, int timeout = 30)
{
  RunSpec spec;
  spec.argv = argv;
  spec.cwd = cwd;
  spec.input = input;
  spec.env = env;
  spec.timeout = timeout;
  return runprog(spec);
}

bool haveprogram(const std::string& name)
{
  return run({"sh", "-c", "command -v " + name}).status == 0;
}

std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    v.push_back(l);
  return v;
}

// Whether the fragments appear in text in this order.
void expectinorder(const std::string& text, const std::vector<std::string>& fragments)
{
  std::size_t at = 0;
  for (const std::string& f : fragments) {
    std::size_t found = text.find(f, at);
    EXPECT_NE(found, std::string::npos) << "missing, or out of order: \"" << f << "\"\nin:\n" << text;
    if (found != std::string::npos)
      at = found + f.size();
  }
}

// The settings file with the editor's built-in values, as its writer lays it out.
std::string editorsettings()
{
  auto lp = [](const std::string& s) { return std::string(1, static_cast<char>(s.size() + 1)) + s; };
  const unsigned char flags[20] = {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0};
  std::string f = "\no";
  f.append(reinterpret_cast<const char*>(flags), sizeof flags);
  f += "\ni" + lp("") + lp("") + lp("") + lp("");
  f += "\ne" + lp(".c") + lp(".h") + lp(".mod") + lp(".p") + lp(".lst") + lp(".obj") + lp(".lib") +
       lp(".exe") + lp("") + lp("");
  f += "\np" + lp(sysdir) + lp(sysdir) + lp("") + lp("");
  f += "\nn\x08\nc" + lp("") + lp("") + "\nu\nv\nw\nx\ny\nz";
  return f;
}

// ---- Manual pages ------------------------------------------------------------

std::vector<std::string> manpages()
{
  return {"mqrv.1", "pqrvcfg.1", "pqrvpatch.1", "r47.env.5", "pqrv.1", "eqrv.1", "pqrvinstall.1"};
}

TEST(ManualPages, RenderWithoutWarnings)
{
  ASSERT_TRUE(haveprogram("man") && haveprogram("groff")) << "man-db and groff are needed";
  for (const std::string& page : manpages()) {
    for (const std::string& file : {std::string(MAN_DIR) + page, std::string(MAN_DIR) + page + ".gz"}) {
      SCOPED_TRACE(file);
      RunResult r = run({"man", "--warnings", "-E", "UTF-8", "-l", file}, "", std::nullopt,
                        {{"MANWIDTH", "80"}, {"LC_ALL", "C.UTF-8"}});
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.status, 0);
      EXPECT_NE(r.out.find("NAME"), std::string::npos);
    }
    RunResult g = run({"groff", "-ww", "-z", "-man", std::string(MAN_DIR) + page});
    EXPECT_EQ(g.err, "") << page;
    EXPECT_EQ(g.status, 0) << page;
  }
}

// The pages in man/ still hold placeholders that the build fills in; their
// names say so, so that nobody reads one as a page (man -l man/mqrv.1).
TEST(ManualPages, SourcesAreNamedAsTemplates)
{
  std::vector<std::string> names = listdir(std::string(SOURCE_DIR) + "/man");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_GT(name.size(), 3u);
    EXPECT_EQ(name.substr(name.size() - 3), ".in") << name;
  }
  for (const std::string& page : manpages())
    EXPECT_TRUE(fileexists(std::string(SOURCE_DIR) + "/man/" + page + ".in")) << page;
}

TEST(ManualPages, NameTheConfiguredSystemDirectory)
{
  for (const char* page : {"mqrv.1", "pqrvcfg.1", "r47.env.5", "pqrv.1"}) {
    std::string roff = readfile(std::string(MAN_DIR) + page);
    EXPECT_NE(roff.find(" " + sysdir), std::string::npos) << page;
    EXPECT_EQ(roff.find('@'), std::string::npos) << page;
  }
}

// ---- The build tree -------------------------------------------------------------

// With the build's bin/ first on PATH (as the README's "by hand" use puts
// it), none of its programs may stand in for a system command: a script's
// "install -d" would start the installer and wait for a key.
TEST(BuildTree, ProgramsShadowNoSystemCommand)
{
  std::vector<std::string> programs = listdir(builtprog(""));
  for (const char* name : {"install", "qrvcmd"})
    EXPECT_EQ(std::count(programs.begin(), programs.end(), name), 0) << name;
  for (const char* name : {"install", "qrvcmd"})
    EXPECT_EQ(modeof(builthelper(name)), 0755u) << name;
}

#if STATIC_PROGRAMS
// The programs that start often are static: the loader binds no shared
// library at their start (bench/ measures what that saves).
TEST(BuildTree, ManagerAndEditorNeedNoSharedLibraries)
{
  for (const char* name : {"mqrv", "pqrvcfg"}) {
    SCOPED_TRACE(name);
    RunResult r = run({"readelf", "-l", "-d", builtprog(name)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("program interpreter"), std::string::npos);
    EXPECT_EQ(r.out.find("(NEEDED)"), std::string::npos) << r.out;
  }
}
#endif

// ---- Staged install of a nested build ----------------------------------------

TEST(StagedInstall, ProgramsFindTheirFilesInTheConfiguredSystemDirectory)
{
  TempDir t, work, home;
  std::string stage = t / "stage", build = t / "build", stagesys = stage + "/sys/";
  RunResult r = run({CMAKE_EXE, "-S", SOURCE_DIR, "-B", build, "-G", NESTED_GENERATOR,
                     "-DCMAKE_CXX_COMPILER=" NESTED_CXX, "-DCMAKE_C_COMPILER=" NESTED_C,
                     "-DCMAKE_BUILD_TYPE=Debug", "-DPQRV_TESTS=OFF", "-DPQRV_SYSDIR=" + stagesys,
                     "-DCMAKE_INSTALL_PREFIX=" + stage},
                    "", std::nullopt, {}, 120);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  r = run({CMAKE_EXE, "--build", build, "-j", "6", "--target", "mqrv", "pqrvcfg", "manpages"}, "",
          std::nullopt, {}, 240);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  for (const char* component : {"mqrv", "pqrvcfg", "help", "man"}) {
    r = run({CMAKE_EXE, "--install", build, "--component", component});
    ASSERT_EQ(r.status, 0) << component << "\n" << r.out << r.err;
  }

  EXPECT_EQ(listdir(stage + "/bin"), (std::vector<std::string>{"mqrv", "pqrvcfg"}));
  EXPECT_EQ(modeof(stage + "/bin/mqrv"), 0755u);
  EXPECT_EQ(modeof(stage + "/bin/pqrvcfg"), 0755u);
  EXPECT_EQ(listdir(stagesys), std::vector<std::string>{"cqrv.hlp"});
  EXPECT_EQ(readfile(stagesys + "cqrv.hlp"), readfile(helpfile));
  EXPECT_EQ(modeof(stagesys + "cqrv.hlp"), 0644u);
  EXPECT_EQ(listdir(stage + "/share/man/man1"),
            (std::vector<std::string>{"eqrv.1.gz", "mqrv.1.gz", "pqrv.1.gz", "pqrvcfg.1.gz",
                                      "pqrvinstall.1.gz", "pqrvpatch.1.gz"}));
  EXPECT_EQ(listdir(stage + "/share/man/man5"), std::vector<std::string>{"r47.env.5.gz"});
  r = run({builtprog("pqrvpatch"), stage + "/bin/mqrv", "sysdir"});
  EXPECT_EQ(r.out, stagesys + "\n");

  // Staging under DESTDIR moves the system directory along with the rest.
  std::string dest = t / "dest";
  r = run({CMAKE_EXE, "--install", build, "--component", "help"}, "", std::nullopt,
          {{"DESTDIR", dest}});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(listdir(dest + stagesys), std::vector<std::string>{"cqrv.hlp"});
  r = run({CMAKE_EXE, "--install", build, "--component", "mqrv"}, "", std::nullopt,
          {{"DESTDIR", dest}});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(listdir(dest + stage + "/bin"), std::vector<std::string>{"mqrv"});

  // The editor finds its help file there and, no settings file existing yet,
  // names the one it would have read there.
  std::map<std::string, std::optional<std::string>> env{{"HOME", home.path()}};
  r = run({stage + "/bin/pqrvcfg"}, work.path(), "q\n", env);
  EXPECT_EQ(r.out.find("Environment file " + stagesys + "r47.env not found.  Initializing file r47.env\n"),
            0u) << r.out;
  EXPECT_EQ(r.out.find("Help file"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(firsthelpline(helpfile)), std::string::npos) << r.out;

  // A settings file written into the system directory serves both programs.
  r = run({stage + "/bin/pqrvcfg"}, stagesys, "u\nq\n", env);
  ASSERT_EQ(r.status, 0);
  ASSERT_TRUE(fileexists(stagesys + "r47.env"));
  r = run({stage + "/bin/mqrv", "_t", "prog"}, work.path(), std::nullopt, env);
  EXPECT_NE(r.out.find("Configuration file " + stagesys + "r47.env found\n"), std::string::npos)
      << r.out;
  r = run({stage + "/bin/pqrvcfg"}, work.path(), "q\n", env);
  EXPECT_EQ(r.out.find("Environment file " + stagesys + "r47.env found.  Copying to file r47.env"), 0u)
      << r.out;
  EXPECT_NE(r.out.find(firsthelpline(helpfile)), std::string::npos) << r.out;
}

TEST(StagedInstall, ConfigureRefusesASystemDirectoryTheProgramsCannotUse)
{
  struct {
    std::string sysdir, message;
  } cases[] = {
      {"/usr/pqrv/sys", "PQRV_SYSDIR must end with the path separator '/'"},
      {"pqrv/sys/", "PQRV_SYSDIR must be an absolute directory"},
      {"/" + std::string(61, 's') + "/x/", "PQRV_SYSDIR holds at most 63 characters"},
      {"/usr/pq\"rv/", "PQRV_SYSDIR may not contain quotes or backslashes"},
      {"/usr/pq;rv/", "PQRV_SYSDIR may not contain semicolons"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sysdir);
    TempDir t;
    RunResult r = run({CMAKE_EXE, "-S", SOURCE_DIR, "-B", t / "build", "-G", NESTED_GENERATOR,
                       "-DCMAKE_CXX_COMPILER=" NESTED_CXX, "-DCMAKE_C_COMPILER=" NESTED_C,
                       "-DPQRV_TESTS=OFF", "-DPQRV_SYSDIR=" + c.sysdir},
                      "", std::nullopt, {}, 120);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// ---- Distribution disk --------------------------------------------------------

std::vector<std::string> zipnames(const std::string& zip)
{
  RunResult r = run({"unzip", "-Z1", zip});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> v = lines(r.out);
  std::sort(v.begin(), v.end());
  return v;
}

std::string zipmember(const std::string& zip, const std::string& name)
{
  RunResult r = run({"unzip", "-p", zip, name});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// What the build's install rules put into each place, from a staged install
// of the build tree: the system directory, bin/ and the manual pages.
struct Installed {
  std::vector<std::string> sysfiles, programs;
  std::vector<std::string> manpages;  // below the man directory, as man1/mqrv.1.gz
};

const Installed& installed()
{
  static const Installed tree = [] {
    TempDir stage;
    RunResult r = run({CMAKE_EXE, "--install", BUILD_DIR, "--prefix", "/p"}, "", std::nullopt,
                      {{"DESTDIR", stage.path()}}, 120);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    Installed t;
    t.sysfiles = listdir(stage.path() + sysdir);
    t.programs = listdir(stage / "p/bin");
    for (const char* section : {"man1", "man5"})
      for (const std::string& page : listdir(stage / "p/share/man/" + section))
        t.manpages.push_back(std::string(section) + "/" + page);
    return t;
  }();
  return tree;
}

// The disk's settings file: the editor's built-in values with the object and
// library extensions of the tool chain.
std::string disksettings(const std::string& dir)
{
  std::string f = editorsettings();
  auto replace = [&f](const std::string& from, const std::string& to) {
    std::size_t at = f.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    f.replace(at, from.size(), to);
  };
  replace("\x05.obj\x05.lib", "\x03.o\x03.a");
  const std::string lpsys = std::string(1, static_cast<char>(sysdir.size() + 1)) + sysdir;
  const std::string lpdir = std::string(1, static_cast<char>(dir.size() + 1)) + dir;
  replace(lpsys + lpsys, lpdir + lpdir);
  return f;
}

TEST(DistributionDisk, HoldsTheInstallerTheArchiveAndTheReadmes)
{
  EXPECT_EQ(listdir(diskdir), (std::vector<std::string>{".label", "README.1ST", "README.R87",
                                                         "README.UPD", "install", "qrvcmd",
                                                         "zipfile.zip"}));
  EXPECT_EQ(modeof(diskdir + "install"), 0755u);
  EXPECT_EQ(modeof(diskdir + "qrvcmd"), 0755u);

  std::string label = readfile(diskdir + ".label");
  ASSERT_EQ(label.size(), 9u) << label;
  EXPECT_EQ(label.substr(0, 2), "PS");
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(label[2])) &&
              std::isdigit(static_cast<unsigned char>(label[4])));
  EXPECT_EQ(label.substr(5), "_1P\n");
}

// The archive holds the whole tool set for this machine: what the build
// installs into the system directory, the programs, the manual pages, the
// settings file, and the list of files to rewrite at installation.
TEST(DistributionDisk, ArchiveHoldsTheWholeToolSet)
{
  const std::string zip = diskdir + "zipfile.zip";
  std::vector<std::string> expected = {"r47.env", "relocate.lst"};
  for (const std::string& f : installed().sysfiles)
    expected.push_back(f);
  for (const std::string& p : installed().programs)
    expected.push_back("bin/" + p);
  // The pages go uncompressed, so that the installer can rewrite them.
  for (const std::string& m : installed().manpages)
    expected.push_back("man/" + m.substr(0, m.size() - std::string(".gz").size()));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(zipnames(zip), expected);
  for (const char* program : {"mqrv", "pqrvcfg", "pqrvpatch", "pqrv", "eqrv"})
    EXPECT_NE(std::find(expected.begin(), expected.end(), std::string("bin/") + program),
              expected.end()) << program;
  EXPECT_EQ(zipmember(zip, "cqrv.hlp"), readfile(helpfile));
  EXPECT_EQ(zipmember(zip, "r47.env"), disksettings(sysdir));
  std::string list = zipmember(zip, "relocate.lst");
  expectinorder(list, {"\n" + sysdir + "\n", "program bin/mqrv\n", "program bin/pqrv\n",
                       "program bin/pqrvcfg\n", "text man/man1/mqrv.1\n", "settings r47.env\n"});
  RunResult r = run({"unzip", "-Z", zip, "bin/mqrv"});
  EXPECT_EQ(r.out.substr(0, 10), "-rwxr-xr-x") << r.out;
}

class DiskInstall : public ::testing::Test {
protected:
  TempDir a, c, home, work;
  std::string label;

  void SetUp() override
  {
    fs::copy(diskdir, a.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    label = readfile(a / ".label");
  }

  RunResult install()
  {
    return run({a / "install"}, work.path(), "ac\n",
               {{"DOS_DRIVE_A", a.path()}, {"DOS_DRIVE_C", c.path()}, {"DOS_CURDRIVE", "C"}});
  }
  // The installed system directory, as the programs name it.
  std::string installed() { return fs::canonical(c / "PQRV").string() + "/"; }
};

TEST_F(DiskInstall, InstallsFromDriveAOntoDriveC)
{
  RunResult r = install();
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  expectinorder(r.out, {
      "ESC aborts!\n",
      "\nEnter source drive a",
      "\nInstallation program for PASCAL-QRV\n",
      "\nInstallation requires at least " + label.substr(2, 1) + "." + label.substr(4, 1) +
          " MB disk space !\n",
      "\nEnter target drive c",
      "\nEnter system directory\nDefault is PQRV \n",
      "Installing PASCAL-QRV system",
      "\nCopying files ...\n",
      "\nUnpacking files ...\n",
      "  Relocated: bin\\mqrv\n",
      "\n\tIMPORTANT !!!\n\nDO NOT FORGET TO READ README.1ST FIRST !!!\n",
      "\n END OF THE INSTALLATION \n",
  });

  ASSERT_EQ(listdir(c.path()), std::vector<std::string>{"PQRV"});
  // The disk's files (no archive, no label) and the archive's, unpacked.
  std::vector<std::string> expected{"README.1ST", "README.R87", "README.UPD", "install", "qrvcmd"};
  std::vector<std::string> unpacked = zipnames(diskdir + "zipfile.zip");
  for (const std::string& name : unpacked) {
    std::string top = name.substr(0, name.find('/'));
    if (std::find(expected.begin(), expected.end(), top) == expected.end())
      expected.push_back(top);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listdir(c / "PQRV"), expected);
  EXPECT_EQ(readfile(c / "PQRV/cqrv.hlp"), readfile(helpfile));
  EXPECT_EQ(modeof(c / "PQRV/install"), 0755u);
  EXPECT_EQ(modeof(c / "PQRV/bin/mqrv"), 0755u);

  // The programs and the settings file name the installed system directory.
  for (const char* program : {"mqrv", "pqrvcfg", "pqrv"}) {
    r = run({builtprog("pqrvpatch"), c / ("PQRV/bin/" + std::string(program)), "sysdir"});
    EXPECT_EQ(r.out, installed() + "\n") << program << r.err;
  }
  EXPECT_EQ(readfile(c / "PQRV/r47.env"), disksettings(installed()));
  // So do the manual pages and the rules for make and CMake that name it.
  for (const char* file : {"man/man1/mqrv.1", "man/man1/pqrvcfg.1", "man/man5/r47.env.5", "man/man1/pqrv.1",
                           "pqrv.mk", "pqrv.cmake"}) {
    std::string text = readfile(c / ("PQRV/" + std::string(file)));
    EXPECT_NE(text.find(installed()), std::string::npos) << file;
    EXPECT_EQ(text.find(sysdir), std::string::npos) << file;
  }

  // The label's figure covers what was installed, rounded up to a tenth of a
  // megabyte; 9.9, its largest, stands for any more.
  std::uintmax_t total = 0;
  for (const auto& e : fs::recursive_directory_iterator(c / "PQRV"))
    if (e.is_regular_file())
      total += e.file_size();
  std::uintmax_t tenths = static_cast<std::uintmax_t>((label[2] - '0') * 10 + (label[4] - '0'));
  if (tenths < 99) {
    EXPECT_LE(total * 10, tenths * 1048576) << total;
  }
  EXPECT_GT(total * 10, (tenths - 1) * 1048576) << total;
}

// An installation leaves a working tree: with its bin/ on PATH and nothing
// else set, mqrv builds the example module and program with the installed
// settings, run-time library and help, and runs it; the editor finds its
// settings and help file there.
TEST_F(DiskInstall, InstalledTreeBuildsAndRunsTheExample)
{
  ASSERT_EQ(install().status, 0);
  for (const char* source : {"numbers.p", "demo.p"})
    fs::copy_file(std::string(SOURCE_DIR) + "/examples/" + source, work / source);
  const char* path = std::getenv("PATH");
  std::map<std::string, std::optional<std::string>> env{
      {"HOME", home.path()},
      {"PATH", c / "PQRV/bin" + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
  RunResult r = run({"mqrv", "_t", "numbers"}, work.path(), std::nullopt, env);
  EXPECT_NE(r.out.find("Configuration file " + installed() + "r47.env found\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  r = run({"mqrv", "_v", "_x", "demo"}, work.path(), std::nullopt, env);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("PASCAL-QRV demo\n"), std::string::npos) << r.out;
  EXPECT_TRUE(fileexists(work / "demo.exe"));

  r = run({"pqrvcfg"}, work.path(), "q\n", env);
  EXPECT_EQ(r.out.find("Environment file " + installed() + "r47.env found.  Copying to file r47.env"),
            0u) << r.out;
  EXPECT_EQ(r.out.find("Help file"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(firsthelpline(helpfile)), std::string::npos) << r.out;
}

// ---- Debian package -------------------------------------------------------------

struct debentry {
  std::string mode, owner, path;
};

std::vector<debentry> debcontents(const std::string& deb)
{
  RunResult r = run({"dpkg-deb", "-c", deb});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<debentry> v;
  for (const std::string& l : lines(r.out)) {
    std::istringstream in(l);
    debentry e;
    std::string size, date, time;
    in >> e.mode >> e.owner >> size >> date >> time >> e.path;
    v.push_back(e);
  }
  return v;
}

TEST(DebianPackage, ContentsModesAndLintian)
{
  ASSERT_TRUE(haveprogram("dpkg-deb") && haveprogram("lintian")) << "dpkg-deb and lintian are needed";
  TempDir t;
  RunResult r = run({CPACK_EXE, "--config", CPACK_CONFIG, "-B", t.path()}, "", std::nullopt, {}, 240);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::string deb;
  for (const std::string& n : listdir(t.path()))
    if (n.size() > 4 && n.substr(n.size() - 4) == ".deb")
      deb = t / n;
  ASSERT_FALSE(deb.empty()) << r.out;

  const std::string exe = "-rwxr-xr-x", data = "-rw-r--r--";
  std::vector<std::pair<std::string, std::string>> required{
      {exe, "./usr/bin/mqrv"},
      {exe, "./usr/bin/pqrvcfg"},
      {exe, "./usr/bin/pqrvpatch"},
      {data, "." + sysdir + "cqrv.hlp"},
      {data, "./usr/share/man/man1/mqrv.1.gz"},
      {data, "./usr/share/man/man1/pqrvcfg.1.gz"},
      {data, "./usr/share/man/man1/pqrvpatch.1.gz"},
      {data, "./usr/share/man/man5/r47.env.5.gz"},
      {data, "./usr/share/doc/pqrv-tools/copyright"},
      {data, "./usr/share/doc/pqrv-tools/changelog.gz"},
      {exe, "./usr/libexec/pqrv/install"},
      {exe, "./usr/libexec/pqrv/qrvcmd"},
      {exe, "./usr/bin/pqrv"},
      {exe, "./usr/bin/eqrv"},
      {data, "./usr/share/man/man1/pqrv.1.gz"},
      {data, "./usr/share/man/man1/eqrv.1.gz"},
      {data, "./usr/share/man/man1/pqrvinstall.1.gz"},
      {data, "." + sysdir + "rts.a"},
      {data, "." + sysdir + "pqrv.mk"},
      {data, "." + sysdir + "pqrv.cmake"},
      {data, "." + sysdir + "pqrvrts.h"},
  };

  std::vector<debentry> entries = debcontents(deb);
  for (const auto& [mode, path] : required) {
    auto e = std::find_if(entries.begin(), entries.end(),
                          [&](const debentry& x) { return x.path == path; });
    ASSERT_NE(e, entries.end()) << path;
    EXPECT_EQ(e->mode, mode) << path;
  }
  for (const debentry& e : entries) {
    SCOPED_TRACE(e.path);
    EXPECT_EQ(e.owner, "root/root");
    EXPECT_EQ(e.path.rfind("./usr/", 0), 0u);
    if (e.mode[0] == 'd')
      EXPECT_EQ(e.mode, "drwxr-xr-x");
    else
      EXPECT_TRUE(e.mode == exe || e.mode == data) << e.mode;
    // install would shadow the system's own command.
    EXPECT_NE(e.path, "./usr/bin/install");
  }

  // Stripping keeps the patch area of the packaged programs.
  r = run({"dpkg-deb", "-x", deb, t / "root"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* prog : {"mqrv", "pqrvcfg"}) {
    r = run({builtprog("pqrvpatch"), t / "root/usr/bin/" + prog, "sysdir"});
    EXPECT_EQ(r.out, sysdir + "\n") << prog << r.err;
  }

  r = run({"lintian", deb}, "", std::nullopt, {}, 240);
  for (const std::string& l : lines(r.out))
    EXPECT_NE(l.rfind("E: ", 0), 0u) << l;
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  std::cout << "lintian:\n" << r.out;
}

}  // namespace

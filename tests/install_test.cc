// The installer: label decoding and the disk check against a fake of the DOS
// layer, and black-box runs of the built install with directories standing
// for the drives, a recording command processor, and a real terminal.
#include "install.h"

#include "testutil.h"
#include "tmuxpane.h"
#include "zipfixture.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// ---- A recording fake of the DOS layer, for the installer's own steps ----

namespace fake {
std::vector<std::string> calls;
int drive = 3;                           // D
std::map<std::string, std::string> labels;  // pattern: name; missing: no label
std::deque<int> keys;
std::deque<std::string> lines;
std::map<int, std::string> curdir;       // drive: the last directory entered
std::string letter(int d) { return std::string(1, static_cast<char>('A' + d)); }
}  // namespace fake

std::FILE* dos_in = stdin;
std::FILE* dos_out = stdout;
void dos_init() {}
int dos_getdrive() { return fake::drive; }
int dos_setdrive(int d)
{
  fake::calls.push_back("setdrive " + fake::letter(d));
  if (d >= 0 && d < 5)
    fake::drive = d;
  return 5;
}
int dos_findfirst(const char* pattern, ffblk* rec, int attrib)
{
  fake::calls.push_back(std::string("findfirst ") + pattern + " " + std::to_string(attrib));
  auto it = fake::labels.find(pattern);
  if (it == fake::labels.end())
    return -1;
  std::memset(rec, 0, sizeof *rec);
  std::snprintf(rec->ff_name, sizeof rec->ff_name, "%s", it->second.c_str());
  return 0;
}
int dos_mkdir(const char* path)
{
  fake::calls.push_back(std::string("mkdir ") + path);
  return 0;
}
int dos_chdir(const char* path)
{
  fake::calls.push_back(std::string("chdir ") + path);
  fake::curdir[fake::drive] = path;
  return 0;
}
int dos_getche()
{
  if (fake::keys.empty())
    return -1;
  int k = fake::keys.front();
  fake::keys.pop_front();
  return k;
}
long dos_gets(char* buf, std::size_t size)
{
  if (fake::lines.empty())
    return -1;
  std::snprintf(buf, size, "%s", fake::lines.front().c_str());
  long len = static_cast<long>(fake::lines.front().size());
  fake::lines.pop_front();
  return len;
}
int dos_system(const char* command)
{
  fake::calls.push_back(std::string("system ") + command);
  return 0;
}
int dos_checkdrive(int d)
{
  fake::calls.push_back("checkdrive " + fake::letter(d));
  return 0;
}
const char* dos_errtext() { return "fake"; }
// No file of the package is there to rewrite.
int dos_hostpath(const char* path, std::string& host, dosnames)
{
  fake::calls.push_back(std::string("hostpath ") + path);
  host = std::string("/nonexistent/") + path;
  return 0;
}

namespace {

// ---- Label decoding and the disk check ----

TEST(InstallLabel, DecodingByPositions)
{
  struct Case {
    const char* name;      // as the search returns it
    const char* product;
    int full, update, hardware;
    const char* space;
  } cases[] = {
      {"PS2.5x1P", "PASCAL-QRV", 1, 0, 0, "2.5"},
      {"PU1x5y1P", "PASCAL-QRV", 0, 1, 0, "1.5"},
      {"PH0,7z1P", "PASCAL-QRV", 0, 0, 1, "0.7"},
      {"PX3.0x1P", "PASCAL-QRV", 0, 0, 0, "3.0"},
      {"Ps2.5x1p", "C-QRV", 0, 0, 0, "2.5"},  // only upper case marks count
      {"PS2.5x1C", "C-QRV", 1, 0, 0, "2.5"},
      {"", "C-QRV", 0, 0, 0, ""},
      {"PS2", "C-QRV", 1, 0, 0, "2."},       // the point lands past the short name
      // A name whose part from position 8 on is "QRV": C-QRV, full installation.
      {"PU2.5x1PQRV", "C-QRV", 1, 0, 0, "2.5"},
      {"XH1.0x1XQRV", "C-QRV", 1, 0, 0, "1.0"},
      // As the search returns a long label, with '.' at position 8.
      {"PU2.5x1P.QRV", "PASCAL-QRV", 0, 1, 0, "2.5"},
      {"PU2.5x1PQRVX", "PASCAL-QRV", 0, 1, 0, "2.5"},
  };
  for (const auto& c : cases) {
    std::memset(&label, 0, sizeof label);
    std::snprintf(label.ff_name, sizeof label.ff_name, "%s", c.name);
    full = update = hardware = 1;
    decodelabel();
    EXPECT_STREQ(prodname, c.product) << c.name;
    EXPECT_EQ(pascal, std::strcmp(c.product, "PASCAL-QRV") == 0) << c.name;
    EXPECT_EQ(full, c.full) << c.name;
    EXPECT_EQ(update, c.update) << c.name;
    EXPECT_EQ(hardware, c.hardware) << c.name;
    EXPECT_STREQ(diskspace(), c.space) << c.name;
  }
}

TEST(InstallLabel, DiskNumber)
{
  struct Case {
    const char* first;  // the first disk's name
    const char* disk;   // nullptr: no label
    int number;
  } cases[] = {
      {"PS2.5x1P", "PS2.5x1P", 1},
      {"PS2.5x1P", "PS2.5x2P", 2},
      {"PS2.5x1P", "PU0.0x3C", 3},    // only position 0 tells the set
      {"PS2.5x1P", "QS2.5x1P", 0},    // another set
      {"PS2.5x1P", nullptr, 0},
      {"", "PS2.5x1P", 0},            // the first disk had no label
      {"PS2.5x1P", "PS2.5x9PQRV", 1}, // "PQRV" from position 7: disk 1
      {"PS2.5x1P", "PS2.5x9P.QRV", 9},
      {"PS2.5x1P", "PS2.5xAP", 'A' - '0'},
      {"PS", "PS", -'0'},             // signed: nothing at position 6
  };
  for (const auto& c : cases) {
    std::memset(&label, 0, sizeof label);
    std::snprintf(label.ff_name, sizeof label.ff_name, "%s", c.first);
    fake::labels.clear();
    if (c.disk)
      fake::labels["B:*.*"] = c.disk;
    fake::calls.clear();
    EXPECT_EQ(disknum('B'), c.number) << c.first << " / " << (c.disk ? c.disk : "none");
    EXPECT_EQ(fake::calls, std::vector<std::string>{"findfirst B:*.* 8"});
  }
}

TEST(InstallSteps, DriveAtStartIsCurrentAgainAtTheEnd)
{
  fake::calls.clear();
  fake::drive = 3;
  fake::labels = {{"A:*.*", "PS2.5x1P"}};
  fake::keys = {'a', 'c'};
  fake::lines = {"pqrv"};
  std::memset(&label, 0, sizeof label);
  int status = -1;
  stdoutof([&] { status = install(); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fake::calls, (std::vector<std::string>{
                             "setdrive D",            // the number of drive letters
                             "checkdrive A",          // a directory stands for it
                             "findfirst A:*.* 8",     // the label
                             "setdrive D",
                             "checkdrive C",
                             "setdrive C",            // the target drive
                             "chdir \\",
                             "mkdir pqrv",
                             "chdir pqrv",
                             "findfirst A:*.* 8",     // disk 1 is in the drive
                             "system xcopy A:*.* C:\\pqrv /s",
                             "system pkunzip -d zipfile.zip",
                             "system erase zipfile.zip",
                             "hostpath relocate.lst",  // rewritten here, not by COMSPEC
                             "hostpath ",
                             "setdrive D",
                         }));
  EXPECT_EQ(fake::drive, 3);
  EXPECT_EQ(fake::curdir[2], "pqrv") << "the target drive keeps the system directory";
}

// ---- Black-box runs of the built installer ----

const std::string esc = "\x1b";

std::string drivequestion(const std::string& word, const std::string& key)
{
  return "\nEnter " + word + " drive " + key;
}

std::string program(const std::string& product, const std::string& space)
{
  return "\nInstallation program for " + product + "\n" +
         "\nInstallation requires at least " + space + " MB disk space !\n" +
         "Be sure that you have them on your target disk !\n";
}

// The start of every run that takes A as source and C as target.
std::string opening(const std::string& product, const std::string& space)
{
  return "ESC aborts!\n" + drivequestion("source", "a") + program(product, space) +
         drivequestion("target", "c");
}

// fallback empty: no default is offered.
std::string dirquestion(const std::string& fallback)
{
  std::string q = "\nEnter system directory\n";
  if (!fallback.empty())
    q += "Default is " + fallback + " \n";
  return q;
}

const std::string steps = "\nCopying files ...\n\nUnpacking files ...\n";
const std::string diskprompt = "\nEnter disk 1 into drive A and press a key";
const std::string refused =
    "\nNot a valid directory name: at most 19 letters, digits, '_', '-', '.' or '\\' !";

std::string closing(const std::string& note)
{
  return "\n\tIMPORTANT !!!\n\n" + note + "\n END OF THE INSTALLATION \n";
}

const std::string note1st = "DO NOT FORGET TO READ README.1ST FIRST !!!\n";
const std::string noteupd = "DO NOT FORGET TO READ README.UPD FIRST !!!\n";
const std::string noter87 = "DO NOT FORGET TO READ README.R87 FIRST !!!\n";

std::string real(const std::string& path)
{
  return fs::canonical(path).string();
}

class InstallRun : public ::testing::Test {
protected:
  TempDir disk, hard, work;  // drive A, drive C, the log

  // The distribution disk: its label (none when empty), a README and the archive.
  void makedisk(const std::string& labeltext)
  {
    if (!labeltext.empty())
      writefile(disk / ".label", labeltext + "\n");
    writefile(disk / "README.1ST", "read me\n");
    makezip(disk / "zipfile.zip", {{"LIB/RTS.A", "rts"}, {"doc/guide.txt", "guide"}});
  }

  RunSpec spec(const std::string& input)
  {
    RunSpec s;
    s.argv = {builthelper("install")};
    s.input = input;
    s.cwd = work.path();
    s.env = {
        {"DOS_DRIVE_A", disk.path()},
        {"DOS_DRIVE_C", hard.path()},
        {"COMSPEC", testsdir() + "/comspec-record.sh"},
        {"COMSPEC_LOG", work / "log"},
        {"COMSPEC_NEXT", std::nullopt},
        {"COMSPEC_FAIL", std::nullopt},
    };
    return s;
  }

  // A run whose commands are only recorded.
  RunResult run(const std::string& input,
                const std::map<std::string, std::optional<std::string>>& extra = {})
  {
    RunSpec s = spec(input);
    for (const auto& [k, v] : extra)
      s.env[k] = v;
    return runprog(s);
  }

  // The commands the processor received, each as "directory|argc|/C|text".
  std::vector<std::string> received()
  {
    std::vector<std::string> lines;
    std::istringstream in(readfile(work / "log"));
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  std::vector<std::string> commands(const std::string& where, const std::string& sysdir)
  {
    std::string d = real(where) + "|2|/C|";
    return {d + "xcopy A:*.* C:\\" + sysdir + " /s", d + "pkunzip -d zipfile.zip",
            d + "erase zipfile.zip"};
  }
};

// What a full installation of the disk of makedisk shows with the package's
// own command processor.
const std::string installedpascal =
    opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") + "Installing PASCAL-QRV system" +
    "\nCopying files ...\n" + "A:README.1ST\nA:zipfile.zip\n2 File(s) copied\n" +
    "\nUnpacking files ...\n" + "  Inflating: LIB\\RTS.A\n  Inflating: doc\\guide.txt\n" +
    closing(note1st);

TEST_F(InstallRun, FullInstallationOfPascal)
{
  makedisk("PS2.5x1P");
  RunSpec s = spec("ac\n");
  s.env["COMSPEC_NEXT"] = builthelper("qrvcmd");
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, installedpascal);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(received(), commands(hard / "PQRV", "PQRV"));
  EXPECT_EQ(listdir(hard.path()), std::vector<std::string>{"PQRV"});
  EXPECT_EQ(listdir(hard / "PQRV"), (std::vector<std::string>{"LIB", "README.1ST", "doc"}))
      << "no label, and the archive is gone";
  EXPECT_EQ(readfile(hard / "PQRV/README.1ST"), "read me\n");
  EXPECT_EQ(readfile(hard / "PQRV/LIB/RTS.A"), "rts");
  EXPECT_EQ(readfile(hard / "PQRV/doc/guide.txt"), "guide") << "names kept as in the archive";
  EXPECT_TRUE(fileexists(disk / "zipfile.zip")) << "the disk is left as it was";
}

TEST_F(InstallRun, OwnCommandProcessorWhenComspecIsUnset)
{
  makedisk("PS2.5x1P");
  RunResult r = run("AC\n", {{"COMSPEC", std::nullopt}});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(received(), std::vector<std::string>{});
  EXPECT_EQ(listdir(hard / "PQRV"), (std::vector<std::string>{"LIB", "README.1ST", "doc"}));
  EXPECT_EQ(readfile(hard / "PQRV/LIB/RTS.A"), "rts");
  EXPECT_NE(r.out.find("\nEnter source drive A"), std::string::npos) << "echoed as typed";
}

// Completed runs of each kind of installation: the label, the directory that
// is there beforehand and the answers decide the dialogue, the reports and
// where the commands run.
struct KindCase {
  const char* name;
  const char* label;
  const char* existing;  // made on drive C before the run
  const char* input;
  const char* product;
  const char* space;
  const char* fallback;  // "": no default is offered
  int questions;         // how often the directory question is asked
  const char* heading;
  const std::string* note;
  const char* err;
  const char* sysdir;    // the system directory, as the answer names it
  const char* where;     // the system directory on disk
  const char* absent;    // nullptr, or a name on drive C the run must not make
  const char* why;
};

const KindCase kindcases[] = {
    {"UpdateIntoAnExistingDirectory", "PU1.5x1P", "PQRV", "ac\n", "PASCAL-QRV", "1.5", "PQRV",
     1, "Updating the PASCAL-QRV system", &noteupd, "", "PQRV", "PQRV", nullptr, ""},
    {"UpdateIntoAMissingDirectory", "PU1.5x1P", "OTHER", "ac\nother\n", "PASCAL-QRV", "1.5",
     "PQRV", 2, "Updating the PASCAL-QRV system", &noteupd,
     "\nUnable to go to this directory: No such file or directory\n", "other", "OTHER", "PQRV",
     "an update makes no directory"},
    {"HardwareAdaptationWithAnAnswer", "XH0.5x1C", "CQRV", "acCQRV\n", "C-QRV", "0.5", "", 1,
     "Installing Hardware adaptation to the C-QRV system", &noter87, "", "CQRV", "CQRV", nullptr,
     ""},
    {"HardwareAdaptationWithoutAnAnswer", "PH0.5x1P", "PQRV", "ac\npqrv\n", "PASCAL-QRV", "0.5",
     "", 2, "Installing Hardware adaptation to the PASCAL-QRV system", &noter87,
     "\nUnable to go to this directory: No such file or directory\n", "pqrv", "PQRV", nullptr,
     "the empty answer is tried as the name, no default applies"},
    {"PlainInstallation", "PX3.0x1P", "PQRV", "ac\n", "PASCAL-QRV", "3.0", "PQRV", 1,
     "Installing PASCAL-QRV system", nullptr, "", "PQRV", "PQRV", nullptr, "no note"},
    {"FullInstallationNeverGoesIntoAnExistingDirectory", "PS2.5x1P", "PQRV", "ac\nnew\n",
     "PASCAL-QRV", "2.5", "PQRV", 2, "Installing PASCAL-QRV system", &note1st,
     "\nThe directory might already exist !: File exists\n", "new", "NEW", nullptr,
     "made with an upper-case name"},
    // A long label comes back with '.' at position 8, so the "QRV" and "PQRV"
    // endings never hold: the positions decide.
    {"QrvLabelIsDecodedByPositions", "PU2.5x1PQRV", "PQRV", "ac\n", "PASCAL-QRV", "2.5", "PQRV",
     1, "Updating the PASCAL-QRV system", &noteupd, "", "PQRV", "PQRV", nullptr, ""},
};

void PrintTo(const KindCase& c, std::ostream* os)
{
  *os << c.name;
}

class InstallKind : public InstallRun, public ::testing::WithParamInterface<KindCase> {};

TEST_P(InstallKind, Completes)
{
  const KindCase& c = GetParam();
  makedisk(c.label);
  makedirs(hard / c.existing);
  RunResult r = run(c.input);
  std::string questions;
  for (int i = 0; i < c.questions; ++i)
    questions += dirquestion(c.fallback);
  EXPECT_EQ(r.out, opening(c.product, c.space) + questions + c.heading + steps +
                       closing(c.note != nullptr ? *c.note : ""))
      << c.why;
  EXPECT_EQ(r.err, c.err) << c.why;
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::is_directory(hard / c.where)) << c.why;
  EXPECT_EQ(received(), commands(hard / c.where, c.sysdir));
  if (c.absent != nullptr) {
    EXPECT_FALSE(fileexists(hard / c.absent)) << c.why;
  }
}

INSTANTIATE_TEST_SUITE_P(Install, InstallKind, ::testing::ValuesIn(kindcases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallRun, LabelOfMoreThanEightCharacters)
{
  makedisk("PS2.5x9PQRV");
  RunResult r = run("ac\n" + esc);
  EXPECT_EQ(r.out, opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") +
                       "Installing PASCAL-QRV system" + diskprompt)
      << "disk 9, not disk 1";
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(fs::is_directory(hard / "PQRV"));
  EXPECT_EQ(received(), std::vector<std::string>{});
}

TEST_F(InstallRun, NoLabelAtAll)
{
  makedisk("");
  makedirs(hard / "CQRV");
  RunResult r = run("ac\nxY\n" + esc);
  EXPECT_EQ(r.out, opening("C-QRV", "") + dirquestion("CQRV") + "Installing C-QRV system" +
                       diskprompt + "x" + diskprompt + "Y" + diskprompt + "\n" + diskprompt);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(received(), std::vector<std::string>{});
}

// A named pipe as the label file would make the installer wait for ever in
// the open, where ESC cannot end it: it counts as no label.
TEST_F(InstallRun, LabelFileThatIsANamedPipeIsNoLabel)
{
  makedisk("");
  ASSERT_EQ(mkfifo((disk / ".label").c_str(), 0644), 0);
  RunSpec s = spec("a" + esc);
  s.timeout = 5;
  RunResult r = runprog(s);
  EXPECT_EQ(r.out, "ESC aborts!\n" + drivequestion("source", "a") + program("C-QRV", "") +
                       drivequestion("target", ""));
  EXPECT_EQ(r.status, 1);
}

TEST_F(InstallRun, DriveLetters)
{
  makedisk("PS2.5x1P");
  writefile(hard / ".label", "OTHER\n");
  struct Case {
    const char* lastdrive;  // nullptr: unset, E
    std::string input;
    std::string out;
  } cases[] = {
      {nullptr, "1f\nZ@[`{c" + esc,
       "ESC aborts!" "\n" + drivequestion("source", "1") + "\nIt is a wrong drive letter !" +
           drivequestion("source", "f") + "\nNo such drive" + drivequestion("source", "\n") +
           "\nIt is a wrong drive letter !" + drivequestion("source", "Z") + "\nNo such drive" +
           drivequestion("source", "@") + "\nIt is a wrong drive letter !" +
           drivequestion("source", "[") + "\nIt is a wrong drive letter !" +
           drivequestion("source", "`") + "\nIt is a wrong drive letter !" +
           drivequestion("source", "{") + "\nIt is a wrong drive letter !" +
           drivequestion("source", "c") + program("C-QRV", "H.R") +
           drivequestion("target", "")},
      // E and F are drives, but no directory stands for them.
      {nullptr, "e" + esc, "ESC aborts!\n" + drivequestion("source", "e")},
      {"F", "f" + esc, "ESC aborts!\n" + drivequestion("source", "f")},
      {"B", "c" + esc, "ESC aborts!\n" + drivequestion("source", "c") + "\nNo such drive" +
                           drivequestion("source", "")},
  };
  for (const auto& c : cases) {
    RunResult r = run(c.input, {{"DOS_LASTDRIVE", c.lastdrive ? std::optional<std::string>(
                                                                    c.lastdrive)
                                                              : std::nullopt}});
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.status, 1) << c.input;
  }
}

TEST_F(InstallRun, EscOrEndOfInputAtEachKeyPrompt)
{
  makedisk("PS2.5x2P");
  struct Case {
    std::string input;
    std::string out;
  } cases[] = {
      {"", "ESC aborts!\n" + drivequestion("source", "")},
      {esc, "ESC aborts!\n" + drivequestion("source", "")},
      {"a", "ESC aborts!\n" + drivequestion("source", "a") + program("PASCAL-QRV", "2.5") +
                drivequestion("target", "")},
      {"a" + esc + "c\n", "ESC aborts!\n" + drivequestion("source", "a") +
                              program("PASCAL-QRV", "2.5") + drivequestion("target", "")},
      {"ac\n", opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") +
                   "Installing PASCAL-QRV system" + diskprompt},
      {"ac\n" + esc, opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") +
                         "Installing PASCAL-QRV system" + diskprompt},
  };
  for (const auto& c : cases) {
    fs::remove_all(hard / "PQRV");
    RunResult r = run(c.input);
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, "") << c.input;
    EXPECT_EQ(r.status, 1) << c.input;
  }
  EXPECT_EQ(received(), std::vector<std::string>{});
}

// The end of input at the directory question ends the run with status 1, as
// at the key prompts: after no answer at all, and after a refused answer.
TEST_F(InstallRun, EndOfInputAtTheDirectoryQuestion)
{
  struct Case {
    std::string label;
    bool existing;      // PQRV is there already
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"PU1.5x1P", true, "ac", opening("PASCAL-QRV", "1.5") + dirquestion("PQRV"), ""},
      {"PS1.5x1P", false, "ac", opening("PASCAL-QRV", "1.5") + dirquestion("PQRV"), ""},
      {"PH1.5x1P", true, "ac", opening("PASCAL-QRV", "1.5") + dirquestion(""), ""},
      {"PS1.5x1P", false, "acbad name\n",
       opening("PASCAL-QRV", "1.5") + dirquestion("PQRV") + refused + dirquestion("PQRV"), ""},
      {"PS1.5x1P", true, "ac\n",
       opening("PASCAL-QRV", "1.5") + dirquestion("PQRV") + dirquestion("PQRV"),
       "\nThe directory might already exist !: File exists\n"},
      {"PU1.5x1P", false, "acmissing",
       opening("PASCAL-QRV", "1.5") + dirquestion("PQRV") + dirquestion("PQRV"),
       "\nUnable to go to this directory: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label + " " + c.input);
    makedisk(c.label);
    fs::remove_all(hard / "PQRV");
    if (c.existing)
      makedirs(hard / "PQRV");
    RunResult r = run(c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(received(), std::vector<std::string>{});
    EXPECT_EQ(fs::exists(hard / "PQRV"), c.existing) << "nothing made";
  }
}

TEST_F(InstallRun, RefusedDirectoryNames)
{
  const std::string names[] = {
      "a b",  "x;rm -rf x", "$HOME",  "a/b",   "C:\\X",  "PQRV*", "`id`", "a\tb",
      "\xc3\xa4", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "\"x\"",
      std::string("PQRV\0;x", 7), "\x1b",
  };
  for (const std::string& name : names) {
    makedisk("PS2.5x1P");
    fs::remove_all(hard / "PQRV");
    fs::remove(work / "log");
    RunResult r = run("ac" + name + "\n\n");
    EXPECT_EQ(r.out, opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") + refused +
                         dirquestion("PQRV") + "Installing PASCAL-QRV system" + steps +
                         closing(note1st))
        << name;
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(received(), commands(hard / "PQRV", "PQRV")) << name;
  }
}

// 19 characters fill the answer buffer, and the copy command with them takes
// 37 characters and the zero of the 40-byte command buffer; a 20th character
// gets the answer refused and the question again.
TEST_F(InstallRun, DirectoryAnswerAtItsLimitAndOnePast)
{
  const std::string name = "A_b-9.Z\\DEFGHIJKLMN";  // '\' between names: made below A_B-9.Z
  ASSERT_EQ(name.size(), 19u);
  struct Case {
    std::string input;
    std::string out;
    std::string installed;  // the directory on drive C
    std::string sysdir;     // as the commands name it
  } cases[] = {
      {"ac" + name + "\n",
       opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") + "Installing PASCAL-QRV system" + steps +
           closing(note1st),
       "A_B-9.Z/DEFGHIJKLMN", name},
      {"ac" + name + "O\n\n",
       opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") + refused + dirquestion("PQRV") +
           "Installing PASCAL-QRV system" + steps + closing(note1st),
       "PQRV", "PQRV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    makedisk("PS2.5x1P");
    fs::remove_all(hard / "A_B-9.Z");
    fs::remove_all(hard / "PQRV");
    fs::remove(work / "log");
    makedirs(hard / "A_B-9.Z");
    RunResult r = run(c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::is_directory(hard / c.installed));
    EXPECT_EQ(received(), commands(hard / c.installed, c.sysdir));
    EXPECT_EQ(listdir(hard / "A_B-9.Z"),
              c.sysdir == name ? std::vector<std::string>{"DEFGHIJKLMN"} : std::vector<std::string>{});
  }
  EXPECT_EQ(std::string("xcopy A:*.* C:\\" + name + " /s").size() + 1, 38u);
}

TEST_F(InstallRun, NoDirectoryOutsideTheTargetDrive)
{
  makedisk("PS2.5x1P");
  RunResult r = run("ac..\\OUT\n\\..\\OUT\n\n");
  EXPECT_EQ(r.err, "\nThe directory might already exist !: Permission denied\n"
                   "\nThe directory might already exist !: Permission denied\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(fileexists(real(hard.path()) + "/../OUT"));
  EXPECT_EQ(received(), commands(hard / "PQRV", "PQRV"));
}

// A drive that no directory stands for is named with the variable that maps
// it, and the run ends: nothing could be read or installed there.
TEST_F(InstallRun, DriveThatIsNotMapped)
{
  struct Case {
    const char* what;
    std::string input;
    std::map<std::string, std::optional<std::string>> env;
    std::string out;
    std::string err;
  } cases[] = {
      {"source", "a", {{"DOS_DRIVE_A", std::nullopt}}, "ESC aborts!\n" + drivequestion("source", "a"),
       "\nDrive A is not mapped: DOS_DRIVE_A names no directory\n"},
      {"source of no directory", "a", {{"DOS_DRIVE_A", "/nonexistent/floppy"}},
       "ESC aborts!\n" + drivequestion("source", "a"),
       "\nDrive A is not mapped: DOS_DRIVE_A names /nonexistent/floppy, which does not exist\n"},
      {"target", "ad\n", {},
       "ESC aborts!\n" + drivequestion("source", "a") + program("PASCAL-QRV", "2.5") +
           drivequestion("target", "d"),
       "\nDrive D is not mapped: DOS_DRIVE_D names no directory\n"},
  };
  makedisk("PS2.5x1P");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = run(c.input, c.env);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(received(), std::vector<std::string>{});
  }
}

// A step that fails ends the installation: the failed command is named, the
// closing text is left out, and the status is 2.
TEST_F(InstallRun, CommandProcessorThatCannotStart)
{
  makedisk("PS2.5x1P");
  RunResult r = run("ac\n", {{"COMSPEC", work / "missing"}});
  EXPECT_EQ(r.out, opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") +
                       "Installing PASCAL-QRV system" + "\nCopying files ...\n");
  EXPECT_EQ(r.err, "\nUnable to start the command processor: No such file or directory\n"
                   "\nInstallation failed: xcopy A:*.* C:\\PQRV /s\n");
  EXPECT_EQ(r.status, 2);
}

// Each step's result is judged: a command that fails ends the run after it.
TEST_F(InstallRun, FailedStepEndsTheInstallation)
{
  struct Case {
    const char* what;
    std::string failing;  // the command that fails, as the processor gets it
    std::string after;    // what the run shows after the heading
  } cases[] = {
      {"copy", "xcopy A:*.* C:\\PQRV /s", "\nCopying files ...\n"},
      {"unpacking", "pkunzip -d zipfile.zip", "\nCopying files ...\n\nUnpacking files ...\n"},
      {"erasing", "erase zipfile.zip", "\nCopying files ...\n\nUnpacking files ...\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makedisk("PS2.5x1P");
    fs::remove_all(hard / "PQRV");
    fs::remove(work / "log");
    RunResult r = run("ac\n", {{"COMSPEC_FAIL", c.failing}});
    EXPECT_EQ(r.out, opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") +
                         "Installing PASCAL-QRV system" + c.after);
    EXPECT_EQ(r.err, "\nInstallation failed: " + c.failing + " ended with status 3\n");
    EXPECT_EQ(r.status, 2);
    std::vector<std::string> all = commands(hard / "PQRV", "PQRV"), given = received();
    ASSERT_FALSE(given.empty());
    EXPECT_EQ(given.back(), real(hard / "PQRV") + "|2|/C|" + c.failing) << "nothing after it";
  }
}

// The installer rewrites the installed files that name the system directory
// the package was built for itself, after the three commands of the disk
// format, so a command processor that knows only those installs the package.
TEST_F(InstallRun, InstalledFilesAreRelocatedWithoutTheCommandProcessor)
{
  makedisk("PS2.5x1P");
  makezip(disk / "zipfile.zip", {{"relocate.lst", "/built/sys/\ntext LIB/RTS.A\n"},
                                 {"LIB/RTS.A", "GROUP ( /built/sys/pqrvrt.a )\n"}});
  RunResult r = run("ac\n", {{"COMSPEC_NEXT", builthelper("qrvcmd")}});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(received(), commands(hard / "PQRV", "PQRV"));
  EXPECT_NE(r.out.find("  Inflating: LIB\\RTS.A\n  Relocated: LIB\\RTS.A\n\n\tIMPORTANT !!!"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(readfile(hard / "PQRV/LIB/RTS.A"), "GROUP ( " + real(hard / "PQRV") + "/pqrvrt.a )\n");
}

// A file the list names that cannot be rewritten fails the installation.
TEST_F(InstallRun, FailedRelocationEndsTheInstallation)
{
  makedisk("PS2.5x1P");
  makezip(disk / "zipfile.zip", {{"relocate.lst", "/built/sys/\ntext LIB/RTS.A\ntext missing\n"},
                                 {"LIB/RTS.A", "/built/sys/\n"}});
  RunResult r = run("ac\n", {{"COMSPEC_NEXT", builthelper("qrvcmd")}});
  EXPECT_EQ(r.err, "Cannot relocate - missing: cannot open: No such file or directory\n"
                   "\nInstallation failed: the files relocate.lst names are not all rewritten\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out.find(" END OF THE INSTALLATION "), std::string::npos) << r.out;
  EXPECT_EQ(readfile(hard / "PQRV/LIB/RTS.A"), real(hard / "PQRV") + "/\n") << "the others are rewritten";
}

// The copies that the package's command processor refuses: the drives are
// the same folder, or the target lies inside the source.
TEST_F(InstallRun, RefusedCopyIsAFailedInstallation)
{
  struct Case {
    const char* what;
    std::string input;
    std::map<std::string, std::optional<std::string>> env;
    std::string refusal;
  } cases[] = {
      {"source and target drive alike", "aa\n", {}, "File cannot be copied onto itself - A:*.*\n"},
      {"two drives of one folder", "ac\n", {{"DOS_DRIVE_C", disk.path()}},
       "Cannot perform a cyclic copy - A:*.*\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makedisk("PS2.5x1P");
    fs::remove_all(disk / "PQRV");
    auto env = c.env;
    env["COMSPEC_NEXT"] = builthelper("qrvcmd");
    RunResult r = run(c.input, env);
    EXPECT_EQ(r.out.find(" END OF THE INSTALLATION "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.refusal), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\nInstallation failed: xcopy A:*.* "), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 2);
  }
}

// Drive directories and a command processor named relative to where the
// installer starts keep naming those places after it has gone into the
// system directory, for the command processor too.
TEST_F(InstallRun, RelativeDrivesAndCommandProcessor)
{
  makedisk("PS2.5x1P");
  fs::create_directory_symlink(disk.path(), work / "floppy");
  fs::create_directory_symlink(hard.path(), work / "hd");
  makedirs(work / "tools");
  fs::copy_file(testsdir() + "/comspec-record.sh", work / "tools/comspec-record.sh");
  RunResult r = run("ac\n", {{"DOS_DRIVE_A", "floppy"},
                             {"DOS_DRIVE_C", "hd"},
                             {"COMSPEC", "tools/comspec-record.sh"},
                             {"COMSPEC_NEXT", builthelper("qrvcmd")}});
  EXPECT_EQ(r.out, installedpascal);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(received(), commands(hard / "PQRV", "PQRV"));
  EXPECT_EQ(listdir(hard / "PQRV"), (std::vector<std::string>{"LIB", "README.1ST", "doc"}));
  EXPECT_EQ(readfile(hard / "PQRV/LIB/RTS.A"), "rts");
}

// ---- A run that waits for the disk to be changed ----

// The installer with pipes to talk to it step by step.
class Session {
public:
  explicit Session(const RunSpec& spec)
  {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
      throw std::runtime_error("pipe failed");
    std::vector<std::string> envs = runenv(spec);
    std::vector<std::string> args = spec.argv;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(out[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1]})
        close(fd);
      std::vector<char*> envp, argv;
      for (auto& e : envs)
        envp.push_back(e.data());
      envp.push_back(nullptr);
      for (auto& a : args)
        argv.push_back(a.data());
      argv.push_back(nullptr);
      if (chdir(spec.cwd.c_str()) != 0)
        _exit(126);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~Session()
  {
    if (to_ >= 0)
      close(to_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(from_);
  }
  // Reads until the output so far ends with text.
  bool waitfor(const std::string& text, int seconds = 20)
  {
    for (int waited = 0; waited < seconds * 100; ++waited) {
      if (out.size() >= text.size() && out.compare(out.size() - text.size(), text.size(), text) == 0)
        return true;
      pollfd p{from_, POLLIN, 0};
      if (poll(&p, 1, 10) > 0) {
        char buf[4096];
        ssize_t n = read(from_, buf, sizeof buf);
        if (n <= 0)
          return false;
        out.append(buf, static_cast<std::size_t>(n));
      }
    }
    return false;
  }
  void send(const std::string& bytes)
  {
    ASSERT_EQ(write(to_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int finish()
  {
    close(to_);
    to_ = -1;
    char buf[4096];
    ssize_t n;
    while ((n = read(from_, buf, sizeof buf)) > 0)
      out.append(buf, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string out;

private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

TEST_F(InstallRun, DiskOfTheSetIsChangedForDiskOne)
{
  makedisk("PS2.5x2P");
  Session s(spec(""));
  s.send("ac\n");
  std::string before = opening("PASCAL-QRV", "2.5") + dirquestion("PQRV") +
                       "Installing PASCAL-QRV system" + diskprompt;
  ASSERT_TRUE(s.waitfor(before)) << s.out;
  s.send("x");  // still disk 2
  ASSERT_TRUE(s.waitfor("x" + diskprompt)) << s.out;
  writefile(disk / ".label", "QS2.5x1P\n");  // disk 1 of another set
  s.send("y");
  ASSERT_TRUE(s.waitfor("y" + diskprompt)) << s.out;
  writefile(disk / ".label", "PU0.0x1C\n");  // disk 1 of the first disk's set
  s.send("z");
  EXPECT_EQ(s.finish(), 0);
  EXPECT_EQ(s.out, before + "x" + diskprompt + "y" + diskprompt + "z" + steps + closing(note1st));
  EXPECT_EQ(received(), commands(hard / "PQRV", "PQRV"));
}

// ---- In a real terminal ----

class InstallTerminal : public InstallRun {
protected:
  void SetUp() override { ASSERT_TRUE(havetmux()) << "tmux is needed (scripts/deps installs it)"; }

  Tmux pane{work / "tmux.sock", "t"};
  // Sends keys (tmux send-keys arguments) to the installer's terminal.
  void keys(const std::vector<std::string>& args) { ASSERT_TRUE(pane.send(args)); }
  std::string screen() const { return pane.text(); }
  // Waits until the screen holds text.
  bool showing(const std::string& text) const { return pane.showing(text); }
  static std::string quoted(const std::string& s) { return "'" + s + "'"; }

  // Starts the installer in a new terminal; afterwards the shell there shows
  // its status and writes the terminal's settings to the file stty.
  void start()
  {
    // The shell outlives a ^C that ends the program.
    std::string cmd = "trap : INT; env DOS_DRIVE_A=" + quoted(disk.path()) + " DOS_DRIVE_C=" +
                      quoted(hard.path()) + " COMSPEC=" +
                      quoted(testsdir() + "/comspec-record.sh") + " COMSPEC_LOG=" +
                      quoted(work / "log") + " " + quoted(builthelper("install")) +
                      "; echo \"status $?\"; stty -a > " + quoted(work / "stty") +
                      "; echo done; exec sleep 60";
    ASSERT_TRUE(pane.start(cmd, 100, 40));
  }
  void expectsane()
  {
    std::string stty = readfile(work / "stty");
    EXPECT_NE(stty.find(" icanon"), std::string::npos) << stty;
    EXPECT_NE(stty.find(" echo "), std::string::npos) << stty;
    EXPECT_EQ(stty.find("-icanon"), std::string::npos) << stty;
  }
};

TEST_F(InstallTerminal, KeysWithoutReturnAndASaneTerminalAfterEsc)
{
  makedisk("PS2.5x2P");
  start();
  ASSERT_TRUE(showing("Enter source drive")) << screen();
  keys({"-l", "a"});
  // The key is taken without RETURN: the program goes on at once.
  ASSERT_TRUE(showing("Enter target drive")) << screen();
  EXPECT_NE(screen().find("Enter source drive a\nInstallation program for PASCAL-QRV"),
            std::string::npos)
      << screen();
  keys({"-l", "c"});
  ASSERT_TRUE(showing("Default is PQRV")) << screen();
  // The line is read with the terminal's own echo and editing.
  keys({"-l", "pqrx"});
  keys({"BSpace"});
  keys({"-l", "v"});
  // (The screen shows no blanks at the ends of its lines.)
  ASSERT_TRUE(showing("Default is PQRV\npqrv")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(showing("press a key")) << screen();
  keys({"-l", "k"});
  ASSERT_TRUE(showing("press a keyk\nEnter disk 1 into drive A and press a key")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(showing("done")) << screen();
  EXPECT_NE(screen().find("status 1"), std::string::npos) << screen();
  EXPECT_TRUE(fs::is_directory(hard / "PQRV"));
  expectsane();
  EXPECT_EQ(received(), std::vector<std::string>{});
}

TEST_F(InstallTerminal, TypedAheadKeysAndLineAreKept)
{
  makedisk("PS2.5x1P");
  start();
  ASSERT_TRUE(showing("Enter source drive")) << screen();
  keys({"-l", "acpqrv\r"});
  ASSERT_TRUE(showing("done")) << screen();
  EXPECT_NE(screen().find("status 0"), std::string::npos) << screen();
  EXPECT_EQ(received(), commands(hard / "PQRV", "pqrv"));
  expectsane();
}

TEST_F(InstallTerminal, InterruptedWhileWaitingForAKey)
{
  makedisk("PS2.5x1P");
  start();
  ASSERT_TRUE(showing("Enter source drive")) << screen();
  keys({"C-c"});
  ASSERT_TRUE(showing("done")) << screen();
  EXPECT_NE(screen().find("status 130"), std::string::npos) << screen();
  expectsane();
}

}  // namespace

// The configuration editor pqrvcfg as its users meet it: transcripts of whole
// runs (standard input, environment, files before) compared byte for byte with
// what it writes, its exit status and the settings file it leaves.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cfgenv.h"
#include "r47cfg.h"
#include "r47hlp.h"
#include "stralloc.h"
#include "testutil.h"
#include "tmuxpane.h"

namespace {

// The built-in system directory of the editor under test: the test's own, so
// that nothing installed on the machine takes part in a run.
const std::string builtin = ownsysdir();

// ---- settings files, built from the file format -----------------------------

// Flag positions in the options section.
enum flagindex {
  // The order is the order of the bytes in the file, from fverbose at 0 to ffastfor at 19. Moving
  // a name changes what each test writes and expects.
  fverbose, flist, fwarning, fmerge, fscode, fcode, findex, fnumber, fdump, fterminal,
  frename, finclude, fsrcdir, fremove, fproto, freverse, fsverbose, fsysrts, fhandling,
  ffastfor,
};

// The settings as a test wants them, starting from the built-in values. bytes() turns them into
// the file, so the same object can serve as the file a run finds and as the file it must leave.
struct Env {
  // The length 20 has to be given: the second byte is zero, and a string made from the bare
  // literal would end there after one flag.
  std::string flags{"\x01\x00\x01\x00\x00\x00\x01\x01\x00\x00\x01\x00\x00\x01\x00\x01\x00\x01\x00\x00",
                    20};
  std::string first, include;
  // C-code, header, interface, source, dump, object, library, executable
  std::vector<std::string> ext{".c", ".h", ".mod", ".p", ".lst", ".obj", ".lib", ".exe"};
  std::string findmod = builtin, runtime = builtin;
  int namelength = 8;

  // Returns the object itself, so that calls can be chained. On a temporary, as in
  // Env{}.flag(flist, 1), the result must be copied or used within the same expression and not
  // kept as a reference.
  Env& flag(int index, int value)
  {
    flags[static_cast<std::size_t>(index)] = static_cast<char>(value);
    return *this;
  }
};

// The length byte counts itself: ".c" is written as 3 and two characters, the empty string as a
// single 1. The longest string that fits has 254 characters, giving 255; one more would wrap the
// byte to 0.
std::string lp(const std::string& s)  // a length-prefixed string
{
  return std::string(1, static_cast<char>(s.size() + 1)) + s;
}

std::string bytes(const Env& e)
{
  // The order of the sections is fixed, each opened by a line feed and a letter. The pairs of 1
  // bytes are what two empty strings would give.
  std::string f = "\no" + e.flags + "\ni" + lp(e.first) + lp(e.include) + "\x01\x01" + "\ne";
  for (const std::string& x : e.ext)
    f += lp(x);
  f += "\x01\x01\np" + lp(e.findmod) + lp(e.runtime) + "\x01\x01";
  // The name length is one byte, not a string; 0 stands for unlimited and 255 is the greatest
  // value.
  f += "\nn" + std::string(1, static_cast<char>(e.namelength & 0xFF));
  f += "\nc\x01\x01\nu\nv\nw\nx\ny\nz";
  return f;
}

// The file builder of these tests against the bytes the editor's built-in
// values give with the system directory /usr/pqrv/sys/.
TEST(SettingsFileOracle, BuiltInValuesGiveTheKnownBytes)
{
  // Written out by hand and not through lp() or bytes(), so that a mistake in those cannot hide in
  // both sides of the comparison. The lengths 22 and 6 are passed because a bare literal would
  // stop at its first zero byte.
  std::string whole(
      "\x0A\x6F\x01\x00\x01\x00\x00\x00\x01\x01\x00\x00\x01\x00\x00\x01\x00\x01\x00\x01\x00\x00",
      22);
  whole += std::string("\x0A\x69\x01\x01\x01\x01", 6);
  whole += "\x0A\x65\x03.c\x03.h\x05.mod\x03.p\x05.lst\x05.obj\x05.lib\x05.exe\x01\x01";
  // 0x0F is 15: the 14 characters of /usr/pqrv/sys/ and the length byte itself.
  whole += "\x0A\x70\x0F/usr/pqrv/sys/\x0F/usr/pqrv/sys/\x01\x01";
  whole += "\x0A\x6E\x08\x0A\x63\x01\x01\x0A\x75\x0A\x76\x0A\x77\x0A\x78\x0A\x79\x0A\x7A";
  // Checks the literal above before it is used: a hexadecimal escape that swallowed a following
  // character would change the size.
  EXPECT_EQ(whole.size(), 119u);
  Env builtins;
  builtins.findmod = builtins.runtime = "/usr/pqrv/sys/";
  EXPECT_EQ(bytes(builtins), whole);
}

// ---- expected output ----------------------------------------------------------

const std::string M = "Command (o/n/t/i/r/h/d/u/e/q/k/+/-) or ? for help : ";
const std::string PLUS = "Which option to turn on (v/l/w/m/c/x/n/d/t/r/s/rm) or ? for help : ";
const std::string MINUS = "Which option to turn off (v/l/w/m/c/x/n/d/t/r/s/rm) or ? for help : ";
// A question is printed only when the input line is used up. "o" and RETURN brings this one, while
// "ov" on one line goes straight to the answer, and the expected texts leave the question out.
const std::string OPT = "Which option to change (v/l/w/m/c/x/n/d/t/r/s/rm) or ? for help : ";
const std::string NOPT = "Which option to change (s/r/p/c/l/y/c/v) or ? for help : ";
const std::string TYPE = "Enter first character (s/c/d/i/h/o/l/e) or ? for help : ";
const std::string HELPQ = "Help on (o/n/t/i/r/h/d/u/e/q/+/-) or ? for help : ";
const std::string DISCARD = "Do you really want to discard all changes  (y/n)? ";
// Follows when the discard question is not answered with y, also when the input ends there. One
// character is taken as the answer and the rest of the line stays: after q, the line "no" gives n
// as the answer and then o as a command, so OPT comes next without an M between.
const std::string USE_E = "   Use the e command to quit with update.\n";
const std::string NOTE = " Note: Use the 'n' command to set this option to normal status.\n";
const std::string NY = " Note: Use the 'ny' command to switch to normal usage.\n";
const std::string BEWARE =
    "Be sure, that the current directory is not the system directory!!!\n\n";
// The warning is a string of its own because it is printed even when the answer is typed ahead:
// "kn" shows BEWARE and leaves out the question.
const std::string BESURE =
    BEWARE + "Do you really want to discard the configuration in the current directory? ";
// Closes the h command, also for a key without a topic, as in "he", and when the input ends at
// HELPQ. A ? typed at the main question or in another menu shows its topic without this line.
const std::string BACK = "\nNow you are back in the main menu.\n";
const std::string UPDATED = "File r47.env updated\n";
// A setting the file cannot hold; the system's refusal of the file named.
const std::string WRITEFAILED = "Error: Write failed on file  r47.env\n";
const std::string WRITEFAILEDDIR = "Error: Write failed on file  r47.env: Is a directory\n";
// A remark and not a refusal: "inc" is stored and written although this line is printed. An empty
// extension does not bring it. NOSEPARATOR is different, since there the old extension is kept.
const std::string DOT = "An extension should start with a \".\".\n";
// The separator of POSIX paths, which the system directory has too.
const std::string NOSEPARATOR = "An extension may not hold the path separator \"/\".\n";
const std::string SLASH = "A pathname should end with a \"/\".\n";

// Names between @ signs stand for directories known only when a test runs; substitute() fills them
// in just before the comparison.
const std::string NOTFOUND =
    "Environment file @BUILTIN@r47.env not found.  Initializing file r47.env\n";
const std::string INVALID = "invalid environment-file\n\n";
const std::string LOCAL = "Local environment file found.   Modifying file r47.env.\n";

// The display of the built-in settings with PQRV_SYS set to @SYS@.
const std::string DISPLAY =
    "\n\nO = command line Options:  v -l +w -m  c +x +n -f -d -h -t +r -s\n"
    "N = Non command line options: -src +rm -proto +lv +y  c  v\n"
    "\n"
    "T =  filename-extensions, file Types :  \n"
    "  Source   : .p         C-code   : .c         Dump     : .lst     \n"
    "  Interface: .mod       Header   : .h         Object   : .obj     \n"
    "  Library  : .lib       Execute  : .exe     \n"
    "\n"
    "I = pathname of interface-files: @BUILTIN@\n"
    "R = pathname of runtime interface is system directory @SYS@\n"
    "L = length of C identifiers = 8\n";

// Nine is the least width, not a limit: ".p" gets seven blanks, while ".interface" with ten
// characters is written whole and pushes the rest of the line to the right.
std::string pad9(const std::string& s)  // as "%-9s" writes a value
{
  return s.size() >= 9 ? s : s + std::string(9 - s.size(), ' ');
}

// The display with pieces replaced, each {old, new} once.
std::string display(const std::vector<std::pair<std::string, std::string>>& changes)
{
  // Works on a copy, one change after the other, so a later piece is looked up in the text that
  // the earlier changes left. The first match is the one replaced, which is why callers give
  // enough of the line around a short value to make it unique.
  std::string d = DISPLAY;
  for (const auto& [from, to] : changes) {
    std::size_t at = d.find(from);
    // A piece that is not found is reported, since a change that silently did nothing would leave
    // the display expecting the old value.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
      d.replace(at, from.size(), to);
  }
  return d;
}

// The help file of these tests: one short line per topic, and two long topics.
std::string helpfixture()
{
  // The first line stands before any topic. A topic starts at a line with a period and its key,
  // and case counts: D is shown at start-up, d is reached through h. The keys & and _ are the help
  // of the + and - menus. There is no topic e, which the case "he" relies on.
  std::string h = "transcript help file\n";
  for (const char* key : {"D", "?", "H", "&", "_", "O", "N", "T", "o", "d", "+"})
    h += std::string(".") + key + " topic\n(help " + key + ")\n";
  // x and y lie on the two sides of the page limit: 23 lines are shown in one go, while with 24
  // the editor stops after the 23rd and asks.
  h += ".x 24 lines\n";
  for (int i = 1; i <= 24; ++i)
    h += "X" + std::to_string(i) + "\n";
  h += ".y 23 lines\n";
  for (int i = 1; i <= 23; ++i)
    h += "Y" + std::to_string(i) + "\n";
  return h;
}

// Both ends are included, so xlines('X', 1, 23) is the page shown before the question.
std::string xlines(char c, int from, int to)
{
  std::string s;
  for (int i = from; i <= to; ++i)
    s += c + std::to_string(i) + "\n";
  return s;
}

const std::string PAGE = " <<< Press the RETURN key to continue  or  q RETURN to quit >>>\n";
const std::string HELPD = "(help D)\n";
// Strings of one source file are initialized from top to bottom, so this one has to stay below the
// four it is joined from.
const std::string START = NOTFOUND + DISPLAY + HELPD + M;  // start-up with nothing found

// The options of the '+' and '-' menus in menu order, each with the flag it sets;
// verbose and code also become specified and add the note on normal status.
struct switchable {
  char letter;
  const char* name;
  int flag;
};
// The order drives both the typed input and the expected answers, so the two stay in step when a
// row is added. The i option is not here: it asks for a file name instead of reporting a switch.
const switchable switchables[] = {
    {'v', "verbose", fverbose}, {'l', "listing", flist},   {'w', "warning", fwarning},
    {'m', "merge", fmerge},     {'c', "code", fcode},      {'x', "index", findex},
    {'n', "number", fnumber},   {'d', "dump", fdump},      {'t', "terminal", fterminal},
    {'h', "handling", fhandling}, {'f', "fastfor", ffastfor}, {'s', "srcdir", fsrcdir},
    {'r', "rename", frename},
};

// Every option switched by the sign's menu, one command a line: the input, what
// the editor answers up to the next question, and the settings it then holds.
std::string switchallinput(char sign)
{
  // Each option gets a line of its own, so the main question comes back after every one of them.
  std::string in;
  for (const switchable& o : switchables)
    in += std::string(1, sign) + o.letter + "\n";
  return in;
}

// The text for switchallinput() with the matching sign: "on" goes with '+' and "off" with '-'.
std::string switchalloutput(const char* state)  // state "on" or "off"
{
  std::string out;
  for (const switchable& o : switchables) {
    out += std::string(o.name) + " switched " + state + ".\n";
    if (o.flag == fverbose || o.flag == fcode)
      out += NOTE;
    out += M;
  }
  return out;
}

Env switchallsettings(int value)
{
  // Verbose and code count as specified whichever way they are switched, so these two flags are 1
  // even when value is 0.
  Env e = Env{}.flag(fsverbose, 1).flag(fscode, 1);
  for (const switchable& o : switchables)
    e.flag(o.flag, value);
  return e;
}

// ---- the cases -------------------------------------------------------------------

// Environment variables a case sets, each to its own directory under the case's root.
enum places { none = 0, SYS = 1, USR = 2, HOME = 4 };
// Where the fixture help file is put: beside the system directory's files, in the current
// directory, or nowhere.
enum helpplace { helpinsys, helpincwd, nohelp };

// Filled by position, so a case that needs a late member must also give those before it. The
// default for after demands that no settings file is left; a case that writes {} there replaces
// this and makes no demand on the file.
struct Case {
  const char* name;
  std::string input;
  std::string out;            // with @SYS@, @USR@, @HOME@, @BUILTIN@ for the paths
  // Files present before, by path under the root (cwd/, sys/, usr/, home/);
  // a path ending in '/' is a directory, one ending in '|' a named pipe.
  std::map<std::string, std::string> before = {};
  // Files after: the bytes expected, or nullopt for a file that must not exist.
  std::map<std::string, std::optional<std::string>> after = {{"cwd/r47.env", std::nullopt}};
  // An int and not the enum, because cases join places with |, as in SYS | USR.
  int env = SYS;
  helpplace help = helpinsys;
  // For cases whose start-up text is not under test, such as a directory bearing the name of the
  // settings file; out then begins with M.
  bool fromprompt = false;    // compare the output from the first main question on
  std::vector<std::string> args = {};  // command-line arguments after the program name
  int status = 0;
};

// googletest prints the parameter of a test through this function, found because it is in the
// namespace of Case. Without it a failure would show a dump of the raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

// The length marks the file it came from: the search cases use 10 for the current directory, 11
// for PQRV_USR, 12 for HOME and 13 for PQRV_SYS, so the "L =" line tells which one was loaded.
Env loaded(int length)
{
  Env e;
  e.namelength = length;
  return e;
}

// 254 characters are the most the file can hold, as the length byte is then 255. 255 are the most
// the editor keeps of an answer, and 300 are cut to 255.
const std::string x254(254, 'x'), x255(255, 'x'), x300(300, 'x');

// Builds the settings that the cases need and then the table. The same settings often appear twice
// in a case, as bytes() for a file and as display() for the screen, and the two have to be changed
// together.
std::vector<Case> cases()
{
  Env allon;
  // 20 is the number of flags. With all of them on, finclude is set while the name is empty, and
  // no include line is expected: the display goes by the name and not by the flag.
  for (int i = 0; i < 20; ++i)
    allon.flag(i, 1);
  Env alloff;
  // With the specified flags off as well, v and c are shown with a blank and not with a minus.
  // fsysrts is off too, so the runtime line shows the stored path instead of the system directory.
  for (int i = 0; i < 20; ++i)
    alloff.flag(i, 0);
  // Off but specified, which the display shows as -v and -c; the same flags unspecified would show
  // a blank.
  Env specifiedoff = Env{}.flag(fsverbose, 1).flag(fverbose, 0).flag(fscode, 1).flag(fcode, 0);
  Env include;
  include.include = "my.inc";
  // The runtime path counts only while fsysrts is 0; with 1 the display names the system directory
  // whatever the path is.
  Env ownruntime = Env{}.flag(fsysrts, 0);
  ownruntime.runtime = "/rt/";
  Env emptyruntime = Env{}.flag(fsysrts, 0);
  emptyruntime.runtime = "";
  Env longext;
  // ext[3] is the source extension and ext[2] the interface. Both are longer than nine characters,
  // to check that the columns do not cut them.
  longext.ext[3] = ".verylongext";
  longext.ext[2] = ".interface";
  Env carried;
  // No line of the display shows this string and no case sets it by a command, so only the file
  // written by u can tell that it was kept.
  carried.first = "carried along";
  Env sysrtsoff = Env{}.flag(fsysrts, 0);
  // A file that ends after two flags: the other flags keep their values, the
  // strings read after the end are empty.
  Env cutflags = Env{}.flag(flist, 1);
  // The name length is no string and stays at 8, so the expected display changes the flags, the
  // extensions and the interface path but not the "L =" line.
  cutflags.ext = {"", "", "", "", "", "", "", ""};
  cutflags.findmod = cutflags.runtime = "";

  Env types;
  types.ext = {".cc", ".hh", ".int", ".src", ".dmp", ".o", ".a", ".out"};
  Env paths;
  paths.findmod = "/usr/mod/";
  // Typed after r, a path of one's own also switches the system directory off, hence fsysrts 0 in
  // the next line.
  paths.runtime = "c:\\rt\\";
  paths.flag(fsysrts, 0);
  // Shared by two opposite cases: "+i" with a name must produce this file, and "-i" with an empty
  // answer must lead from it back to the built-in settings. In both the flag ends up agreeing with
  // whether a name is there.
  Env includeon = Env{}.flag(finclude, 1);
  includeon.include = "my.inc";
  Env long254;
  // A file with the longest string that can be stored; its length byte is 255.
  long254.ext[3] = x254;

  // Serves as the file left by a plain u or e and as the file found at the start. Where it is
  // given on both sides, the run must not have touched it.
  const std::string builtinfile = bytes(Env{});

  // M stands wherever the editor has used up its line and asks again. With no change pending q
  // leaves at once; otherwise DISCARD comes first. A failed write leaves the settings unsaved and
  // the loop running, so e then shows M again instead of ending. Status 1 is expected only where
  // the input ends after such a failure; when a later u succeeds, the status is 0 again.
  return {
      // Start-up and the ends of the loop.
      {"EmptyInput", "", START},
      {"QuitAtOnce", "q\n", START},
      {"SampleOneAnswerPerLine", "t\ni\ninc\nq\ny\n",
       START + TYPE + "Current  Interface extension  is  .mod\n" +
           "Enter new   Interface extension : " + " Interface extension  set to \"inc\"\n" +
           DOT + M + DISCARD},
      {"SampleTypedAhead", "ti inc\nqy\n",
       START + " Interface extension  set to \"inc\"\n" + DOT + M},
      {"QuitAnsweredNoThenO", "ov\nq\nno\nq\nq\ny\n",
       START + "verbose toggled to -\n" + NOTE + M + DISCARD + USE_E + OPT + M + DISCARD},
      {"QuitAnsweredUpperY", "+l\nq\nY\n", START + "listing switched on.\n" + M + DISCARD},
      {"QuitAtTheOptionQuestionStillCountsAsChange", "o\nq\nq\ny\n", START + OPT + M + DISCARD},
      {"InputEndsAtTheDiscardQuestion", "+l\nq\n",
       START + "listing switched on.\n" + M + DISCARD + USE_E},
      {"LastCommandWithoutLineEnd", "d", START + DISPLAY + HELPD},
      {"ArgumentsAreIgnored", "", START, {}, {{"cwd/r47.env", std::nullopt}}, SYS, helpinsys,
       false, {"-x", "r47.env", "q"}},

      // Writing.
      {"UpdateWritesTheBuiltInSettings", "u\nq\n", START + UPDATED + M, {},
       {{"cwd/r47.env", builtinfile}, {"cwd/r47.env.new", std::nullopt}}},
      {"ExitWithChanges", "+l\ne\n", START + "listing switched on.\n" + M + UPDATED, {},
       {{"cwd/r47.env", bytes(Env{}.flag(flist, 1))}}},
      {"ExitWithoutChanges", "e\n", START + UPDATED, {}, {{"cwd/r47.env", builtinfile}}},
      {"ExitAsTheLastCharacter", "e", START + UPDATED, {}, {{"cwd/r47.env", builtinfile}}},
      {"UpdateThenChangeThenQuitAsks", "u\n-w\nq\ny\n",
       START + UPDATED + M + "warning switched off.\n" + M + DISCARD, {},
       {{"cwd/r47.env", builtinfile}}},
      // The new file gets a name of its own: what bears another is left alone.
      {"WriteLeavesOtherFilesAlone", "+l\ne\n", START + "listing switched on.\n" + M + UPDATED,
       {{"cwd/r47.env.new/", ""}, {"cwd/r47.env.new/keep", "kept"}},
       {{"cwd/r47.env", bytes(Env{}.flag(flist, 1))}, {"cwd/r47.env.new/keep", "kept"}}},
      {"WriteFailsWhereTheFileNameIsADirectory", "e\ne\nq\ny\n",
       M + WRITEFAILEDDIR + M + WRITEFAILEDDIR + M + DISCARD, {{"cwd/r47.env/", ""}},
       {{"cwd/r47.env.new", std::nullopt}}, SYS, helpinsys, true},
      // Nothing saved: the input ended after a write that failed.
      {"InputEndsAfterAFailedWrite", "+l\ne\n",
       START + "listing switched on.\n" + M + WRITEFAILEDDIR + M, {{"cwd/r47.env/", ""}},
       {{"cwd/r47.env.new", std::nullopt}}, SYS, helpinsys, false, {}, 1},
      {"InputEndsAfterAFailedWriteAndAGoodOne", "ts " + x255 + "\nu\nts .p\nu\n",
       START + "Source extension set to \"" + x255 + "\"\n" + DOT + M + WRITEFAILED + M +
           "Source extension set to \".p\"\n" + M + UPDATED + M,
       {}, {{"cwd/r47.env", builtinfile}}},
      {"LongestStorableAnswer", "ts " + x254 + "\nu\n",
       START + "Source extension set to \"" + x254 + "\"\n" + DOT + M + UPDATED + M, {},
       {{"cwd/r47.env", bytes(long254)}}},
      {"AnswerTooLongForTheFileIsNotWritten", "ts " + x255 + "\nu\nq\ny\n",
       LOCAL + DISPLAY + HELPD + M + "Source extension set to \"" + x255 + "\"\n" + DOT + M +
           WRITEFAILED + M + DISCARD,
       {{"cwd/r47.env", builtinfile}}, {{"cwd/r47.env", builtinfile}}},
      {"AnswerPastTheLineBufferIsCut", "ts " + x300 + "\nq\ny\n",
       START + "Source extension set to \"" + x255 + "\"\n" + DOT + M + DISCARD},

      // Loading from each place of the search.
      {"LoadsFromTheCurrentDirectory", "q\n",
       LOCAL + display({{"= 8", "= 10"}}) + HELPD + M,
       {{"cwd/r47.env", bytes(loaded(10))}, {"usr/r47.env", bytes(loaded(11))}},
       {{"cwd/r47.env", bytes(loaded(10))}}, SYS | USR},
      {"LoadsFromPqrvUsrAndWritesHere", "u\n",
       "Environment file @USR@r47.env found.  Copying to file r47.env" +
           display({{"= 8", "= 11"}}) + HELPD + M + UPDATED + M,
       {{"usr/r47.env", bytes(loaded(11))}, {"home/pqrv/r47.env", bytes(loaded(12))},
        {"sys/r47.env", bytes(loaded(13))}},
       {{"cwd/r47.env", bytes(loaded(11))}, {"usr/r47.env", bytes(loaded(11))}},
       SYS | USR | HOME},
      {"LoadsFromHome", "q\n",
       "Environment file @HOME@/pqrv/r47.env found.  Copying to file r47.env" +
           display({{"= 8", "= 12"}}) + HELPD + M,
       {{"home/pqrv/r47.env", bytes(loaded(12))}, {"sys/r47.env", bytes(loaded(13))}},
       {{"cwd/r47.env", std::nullopt}}, SYS | HOME},
      {"LoadsFromPqrvSys", "q\n",
       "Environment file @SYS@r47.env found.  Copying to file r47.env" +
           display({{"= 8", "= 13"}}) + HELPD + M,
       {{"sys/r47.env", bytes(loaded(13))}}, {{"cwd/r47.env", std::nullopt}}, SYS | USR},
      {"FileCutInsideTheFlags", "u\n",
       LOCAL + INVALID + INVALID + INVALID + INVALID +
           display({{" v -l", " v +l"},
                     {"Source   : " + pad9(".p"), "Source   : " + pad9("")},
                     {"C-code   : " + pad9(".c"), "C-code   : " + pad9("")},
                     {"Dump     : " + pad9(".lst"), "Dump     : " + pad9("")},
                     {"Interface: " + pad9(".mod"), "Interface: " + pad9("")},
                     {"Header   : " + pad9(".h"), "Header   : " + pad9("")},
                     {"Object   : " + pad9(".obj"), "Object   : " + pad9("")},
                     {"Library  : " + pad9(".lib"), "Library  : " + pad9("")},
                     {"Execute  : " + pad9(".exe"), "Execute  : " + pad9("")},
                     {"files: @BUILTIN@", "files: "}}) +
           HELPD + M + UPDATED + M,
       {{"cwd/r47.env", std::string("\no\x01\x01", 4)}},
       {{"cwd/r47.env", bytes(cutflags)}}},
      {"CarriesTheFirstIncludeString", "u\n", LOCAL + DISPLAY + HELPD + M + UPDATED + M,
       {{"cwd/r47.env", bytes(carried)}}, {{"cwd/r47.env", bytes(carried)}}},

      // The display.
      {"DisplaysSpecifiedOff", "q\n",
       LOCAL + display({{"  v -l", " -v -l"}, {"  c +x", " -c +x"}, {"+y  c  v", "+y -c -v"}}) +
           HELPD + M,
       {{"cwd/r47.env", bytes(specifiedoff)}}, {}},
      {"DisplaysAllOn", "q\n",
       LOCAL + display({{"Options:  v -l +w -m  c +x +n -f -d -h -t +r -s",
                         "Options: +v +l +w +m +c +x +n +f +d +h +t +r +s"},
                        {"options: -src +rm -proto +lv +y  c  v",
                         "options: +src +rm +proto +lv +y +c +v"}}) +
           HELPD + M,
       {{"cwd/r47.env", bytes(allon)}}, {}},
      {"DisplaysAllOff", "q\n",
       LOCAL + display({{"Options:  v -l +w -m  c +x +n -f -d -h -t +r -s",
                         "Options:  v -l -w -m  c -x -n -f -d -h -t -r -s"},
                        {"options: -src +rm -proto +lv +y  c  v",
                         "options: -src -rm -proto -lv -y  c  v"},
                        {"is system directory @SYS@", ": @BUILTIN@"}}) +
           HELPD + M,
       {{"cwd/r47.env", bytes(alloff)}}, {}},
      {"DisplaysTheIncludeFileName", "q\n",
       LOCAL + display({{"-s\nN =", "-s\nI = include file name:  my.inc\nN ="}}) + HELPD + M,
       {{"cwd/r47.env", bytes(include)}}, {}},
      {"DisplaysTheOwnRuntimePath", "q\n",
       LOCAL + display({{"+lv +y", "+lv -y"}, {"is system directory @SYS@", ": /rt/"}}) +
           HELPD + M,
       {{"cwd/r47.env", bytes(ownruntime)}}, {}},
      {"DisplaysAnEmptyRuntimePath", "q\n",
       LOCAL + display({{"+lv +y", "+lv -y"}, {"is system directory @SYS@", ": "}}) + HELPD + M,
       {{"cwd/r47.env", bytes(emptyruntime)}}, {}},
      {"DisplaysUnlimitedLength", "q\n", LOCAL + display({{"= 8", "is unlimited"}}) + HELPD + M,
       {{"cwd/r47.env", bytes(loaded(0))}}, {}},
      {"DisplaysLength255", "q\n", LOCAL + display({{"= 8", "= 255"}}) + HELPD + M,
       {{"cwd/r47.env", bytes(loaded(255))}}, {}},
      {"DisplaysLongExtensionsWhole", "q\n",
       LOCAL + display({{"Source   : " + pad9(".p"), "Source   : .verylongext"},
                        {"Interface: " + pad9(".mod"), "Interface: .interface"}}) +
           HELPD + M,
       {{"cwd/r47.env", bytes(longext)}}, {}},

      // Option menus.
      {"ToggleVerboseTypedAhead", "ov\nd\nq\ny\n",
       START + "verbose toggled to -\n" + NOTE + M +
           display({{"  v -l", " -v -l"}, {"+y  c  v", "+y  c -v"}}) + HELPD + M + DISCARD},
      {"VerboseNotSpecified", "nv\nd\n",
       LOCAL + display({{"  v -l", " +v -l"}, {"+y  c  v", "+y  c +v"}}) + HELPD + M +
           "verbose changed to not specified\n" + M + DISPLAY + HELPD + M,
       {{"cwd/r47.env", bytes(Env{}.flag(fsverbose, 1))}}, {}},
      {"UpperCaseCommands", "OV\nQ\nY\n", START + "verbose toggled to -\n" + NOTE + M + DISCARD},
      {"PlusAll", switchallinput('+') + "u\n", START + switchalloutput("on") + UPDATED + M,
       {}, {{"cwd/r47.env", bytes(switchallsettings(1))}}},
      {"MinusAll", switchallinput('-') + "u\n", START + switchalloutput("off") + UPDATED + M,
       {}, {{"cwd/r47.env", bytes(switchallsettings(0))}}},
      {"ToggleTwice", "ol\nol\noc\n",
       START + "listing toggled to +\n" + M + "listing toggled to -\n" + M +
           "code toggled to +\n" + NOTE + M},
      {"PlusThenUnknownCommand", "+rm\n",
       START + "rename switched on.\n" + "Unknown command: m = 0x6d\n" + M},
      {"UndefinedOptionDiscardsTheLine", "+z ov\n-\nq\n",
       START + "undefined option: z = 0x7a\n" + M + MINUS + M},
      {"IncludeFileSwitchedOnAsksForTheName", "+i\nmy.inc\nu\n",
       START + "Currently empty  Include file name \nEnter new   Include file name : " +
           " Include file name  set to \"my.inc\"\n" + M + UPDATED + M,
       {}, {{"cwd/r47.env", bytes(includeon)}}},
      {"IncludeFileSwitchedOffStillAsks", "-i\n\nu\n",
       LOCAL + display({{"-s\nN =", "-s\nI = include file name:  my.inc\nN ="}}) + HELPD + M +
           "Current  Include file name  is  my.inc\nEnter new   Include file name : " +
           " Include file name  set empty\n" + M + UPDATED + M,
       {{"cwd/r47.env", bytes(includeon)}}, {{"cwd/r47.env", builtinfile}}},
      {"IncludeFileToggled", "oi x.h\n",
       START + " include file name  set to \"x.h\"\n" + M},

      // The N menu.
      {"NMenu", "ns\nnr\nnp\nnl\nnc\nnq\nnz rest\nny\nny\nu\n",
       START + "srcdir toggled to +\n" + M + "remove toggled to -\n" + M +
           "prototyping toggled to +\n" + M + "link reverse toggled to -\n" + M +
           "code changed to not specified\n" + M + M + "undefined option: z = 0x7a\n" + M +
           "runtime command enabled, 'r' specification in use\n" + M +
           "runtime command disabled, system directory in use\n" + M + UPDATED + M,
       {}, {{"cwd/r47.env",
             bytes(Env{}.flag(fsrcdir, 1).flag(fremove, 0).flag(fproto, 1).flag(freverse, 0))}}},

      // Extensions.
      {"EveryExtension", "ts .src\ntc .cc\nti .int\ntd .dmp\nth .hh\nto .o\ntl .a\n.e .out\nu\n",
       START + "Source extension set to \".src\"\n" + M + " C-code extension  set to \".cc\"\n" +
           M + " Interface extension  set to \".int\"\n" + M +
           " Dump extension  set to \".dmp\"\n" + M + " Header extension  set to \".hh\"\n" + M +
           " Object extension  set to \".o\"\n" + M + " Library extension  set to \".a\"\n" + M +
           " Executable extension  set to \".out\"\n" + M + UPDATED + M,
       {}, {{"cwd/r47.env", bytes(types)}}},
      {"ExtensionAskedLineByLine", "t\ns\n\nt\nd\nlst\nd\n",
       START + TYPE + "Current Source extension is  .p\nEnter new  Source extension: " +
           "Source extension set empty\n" + M + TYPE +
           "Current  Dump extension  is  .lst\nEnter new   Dump extension : " +
           " Dump extension  set to \"lst\"\n" + DOT + M +
           display({{"Source   : " + pad9(".p"), "Source   : " + pad9("")},
                    {"Dump     : " + pad9(".lst"), "Dump     : " + pad9("lst")}}) +
           HELPD + M},
      {"ExtensionMenuQuitAndUnknown", "tq more\ntz\n",
       START + M + "Unknown typ: z = 0x7a\n" + M},

      // Paths and name length.
      {"Paths", "i\n/usr/mod/\nr c:\\rt\\\nd\nu\n",
       START + "Current  Interface path  is  @BUILTIN@\nEnter new   Interface path : " +
           " Interface path  set to \"/usr/mod/\"\n" + M +
           " Runtime path  set to \"c:\\rt\\\"\n" + NY + SLASH + M +
           display({{"+lv +y", "+lv -y"}, {"files: @BUILTIN@", "files: /usr/mod/"},
                    {"is system directory @SYS@", ": c:\\rt\\"}}) +
           HELPD + M + UPDATED + M,
       {}, {{"cwd/r47.env", bytes(paths)}}},
      // An extension never names another directory: one with the separator
      // is refused and the old one kept.
      {"ExtensionWithThePathSeparatorIsRefused", "tl ../x.a\nto\n/o\nu\n",
       START + NOSEPARATOR + M + "Current  Object extension  is  .obj\n" +
           "Enter new   Object extension : " + NOSEPARATOR + M + UPDATED + M,
       {}, {{"cwd/r47.env", builtinfile}}},
      {"EmptyPaths", "i\n\nr\n\n",
       START + "Current  Interface path  is  @BUILTIN@\nEnter new   Interface path : " +
           " Interface path  set empty\n" + M +
           "Current  Runtime path  is  @BUILTIN@\nEnter new   Runtime path : " +
           " Runtime path  set empty\n" + NY + M},
      {"RuntimePathAfterDisabled", "r /x\n",
       LOCAL + display({{"+lv +y", "+lv -y"}, {"is system directory @SYS@", ": @BUILTIN@"}}) +
           HELPD + M + " Runtime path  set to \"/x\"\n" + NY + SLASH + M,
       {{"cwd/r47.env", bytes(sysrtsoff)}}, {}},
      {"NameLengths",
       "l 5\nl 6\nl 255\nl 256\nl 0\nl -1\nl\n\nl abc\nl 99999999999999999999\nl  +7x\nu\n",
       START + "Specify a value between 6 and 255\n" + M + "Namelength set to 6\n" + M +
           "Namelength set to 255\n" + M + "Specify a value between 6 and 255\n" + M +
           "Namelength set to unlimited\n" + M + "Specify a value between 6 and 255\n" + M +
           "Current  Namelength  is  0\nEnter new   Namelength : " +
           "Namelength set to unlimited\n" + M + "Namelength set to unlimited\n" + M +
           "Specify a value between 6 and 255\n" + M + "Namelength set to 7\n" + M + UPDATED + M,
       {}, {{"cwd/r47.env", bytes(loaded(7))}}},
      {"RefusedLengthIsNoChange", "l 5\nq\n", START + "Specify a value between 6 and 255\n" + M},

      // Deleting the settings file.
      {"DeleteWithoutFile", "k\ny\n", START + BESURE + "Error: Remove failed! \n" + M},
      {"DeleteWithUnsavedChanges", "+l\nk\ny\n",
       LOCAL + DISPLAY + HELPD + M + "listing switched on.\n" + M + BESURE,
       {{"cwd/r47.env", builtinfile}, {"usr/r47.env", builtinfile}},
       {{"cwd/r47.env", std::nullopt}, {"usr/r47.env", builtinfile}}, SYS | USR},
      {"DeleteDeclined", "kn\nq\n", LOCAL + DISPLAY + HELPD + M + BEWARE + M,
       {{"cwd/r47.env", builtinfile}}, {{"cwd/r47.env", builtinfile}}},
      {"DeleteRefusesADirectory", "ky\nq\n",
       M + BEWARE + "Error: Remove failed! \n" + M, {{"cwd/r47.env/", ""}},
       {{"cwd/r47.env/", ""}}, SYS, helpinsys, true},

      // Help.
      {"HelpOverview", "?\n", START + "(help ?)\n" + M},
      {"HelpAloneAsksAfterTopicH", "h\nd\n", START + "(help H)\n" + HELPQ + "(help d)\n" + BACK + M},
      {"HelpTypedAhead", "hd\n", START + "(help d)\n" + BACK + M},
      {"HelpQuestionMark", "h\n?\no\n",
       START + "(help H)\n" + HELPQ + "(help H)\n" + HELPQ + "(help o)\n" + BACK + M},
      {"HelpOnAKeyWithoutTopic", "he\n", START + BACK + M},
      {"QuestionMarkAtEverySubMenu", "+?q\n-?q\no?q\nn?q\nt?q\n",
       START + "(help &)\n" + M + "(help _)\n" + M + "(help O)\n" + M + "(help N)\n" + M +
           "(help T)\n" + M},
      {"QuestionMarkAsksAgain", "t\n?\ns .x\n",
       START + TYPE + "(help T)\n" + TYPE + "Source extension set to \".x\"\n" + M},
      {"Help23LinesWithoutPageBreak", "hy\nq\n", START + xlines('Y', 1, 23) + BACK + M},
      {"Help24LinesGoOnWithReturn", "hx\n\nq\n",
       START + xlines('X', 1, 23) + PAGE + "X24\n" + BACK + M},
      {"Help24LinesQuit", "hx\nq\nq\n", START + xlines('X', 1, 23) + PAGE + BACK + M},
      {"HelpFromTheCurrentDirectory", "?\n",
       NOTFOUND + DISPLAY + "Local help file found. \n" + HELPD + M + "(help ?)\n" + M, {}, {},
       SYS, helpincwd},
      // Named pipes bearing the names of the files the editor reads would make
      // it wait for ever in the open; they count as no file.
      {"SettingsFileThatIsANamedPipeIsPassedOver", "q\n", START, {{"cwd/r47.env|", ""}}, {}},
      {"HelpFileThatIsANamedPipeIsPassedOver", "?\n", START + "(help ?)\n" + M,
       {{"cwd/cqrv.hlp|", ""}}},
      {"NoHelpFileAnywhere", "?\n",
       NOTFOUND + display({{"directory @SYS@", "directory @BUILTIN@"}}) +
           "Help file @BUILTIN@cqrv.hlp not found.\n" + M +
           "Help file @BUILTIN@cqrv.hlp not found.\n" + M,
       {}, {}, none, nohelp},

      // Unknown commands and the end of input inside a command.
      {"UnknownCommandDiscardsTheLine", "x abc\n\xc4\n",
       START + "Unknown command: x = 0x78\n" + M + "Unknown command: \xc4 = 0xc4\n" + M},
      {"InputEndsAtASubMenu", "+", START},
      {"InputEndsAtTheHelpQuestion", "h", START + BACK},
      {"InputEndsAtTheDeleteQuestion", "k", START + BEWARE},
  };
}

// Has no state of its own: each Case becomes one test, and all it needs is made afresh in the
// body.
class Transcript : public ::testing::TestWithParam<Case> {};

// The search goes on behind the inserted value, so a value that holds its own name cannot make the
// loop endless.
std::string substitute(std::string s, const std::map<std::string, std::string>& names)
{
  for (const auto& [name, value] : names) {
    for (std::size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + value.size()))
      s.replace(at, name.size(), value);
  }
  return s;
}

TEST_P(Transcript, Run)
{
  // Files are laid out first, then the program runs once, then its output, status and files are
  // compared. The checks after the run are EXPECTs, so a wrong text does not hide a wrong file.
  const Case& c = GetParam();
  TempDir root;
  // All the places exist in every case, whether or not a variable names them. For HOME the editor
  // looks in the subdirectory pqrv.
  for (const char* d : {"cwd", "sys", "usr", "home/pqrv"})
    makedirs(root / d);
  // sys/ and usr/ end in a slash because the editor puts the file name right behind them. HOME has
  // none, so the expected texts write /pqrv/ themselves.
  const std::map<std::string, std::string> names = {
      {"@SYS@", root / "sys/"}, {"@USR@", root / "usr/"}, {"@HOME@", root / "home"},
      {"@BUILTIN@", builtin}};
  if (c.help == helpinsys)
    writefile(root / "sys/cqrv.hlp", helpfixture());
  if (c.help == helpincwd)
    writefile(root / "cwd/cqrv.hlp", helpfixture());
  // The map hands out paths in sorted order, so "cwd/r47.env.new/" comes before
  // "cwd/r47.env.new/keep" and the directory exists when the file in it is written. The last
  // character picks the kind of file, so a path may not be empty.
  for (const auto& [path, content] : c.before) {
    if (path.back() == '/')
      makedirs(root / path);
    else if (path.back() == '|')
      ASSERT_EQ(mkfifo((root / path.substr(0, path.size() - 1)).c_str(), 0644), 0);
    else
      writefile(root / path, content);
  }

  RunSpec spec;
  spec.argv = {ownprog("pqrvcfg")};
  spec.argv.insert(spec.argv.end(), c.args.begin(), c.args.end());
  spec.input = c.input;
  spec.cwd = root / "cwd";
  spec.timeout = 10;  // a run that waits in an open is cut short
  // Each bit adds its own variable; a place the case does not name is left out of the environment
  // given to the run.
  if (c.env & SYS)
    spec.env["PQRV_SYS"] = root / "sys/";
  if (c.env & USR)
    spec.env["PQRV_USR"] = root / "usr/";
  if (c.env & HOME)
    spec.env["HOME"] = root / "home";
  RunResult r = runprog(spec);

  std::string expected = substitute(c.out, names);
  std::string out = r.out;
  // Cuts off all that was printed before the first main question. If that question never came, the
  // whole output is shown and the test ends here, since there would be nothing to compare.
  if (c.fromprompt) {
    std::size_t first = out.find(M);
    ASSERT_NE(first, std::string::npos) << out;
    out = out.substr(first);
  }
  EXPECT_EQ(out, expected);
  // The editor's error messages are part of the dialogue on standard output, so nothing may appear
  // here even in the cases where a write fails.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, c.status);
  for (const auto& [path, content] : c.after) {
    SCOPED_TRACE(path);
    // nullopt asks that the path is absent. For a path ending in a slash only its existence is
    // checked and the content is ignored; for others the bytes must agree.
    if (!content)
      EXPECT_FALSE(fileexists(root / path));
    else if (path.back() == '/')
      EXPECT_TRUE(fileexists(root / path));
    else
      EXPECT_EQ(readfile(root / path), *content);
  }
  // Nothing but the settings file is ever left in the working directory.
  for (const std::string& name : listdir(root / "cwd")) {
    // The keys of before may carry a closing slash or bar that the directory listing lacks, so the
    // name is looked up in all three forms. A temporary file left by a failed write has none of
    // these names and is reported.
    bool known = name == "r47.env" || name == "cqrv.hlp" || c.before.count("cwd/" + name) ||
                 c.before.count("cwd/" + name + "/") || c.before.count("cwd/" + name + "|");
    EXPECT_TRUE(known) << "left behind: " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, Transcript, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and consist of letters and digits.
                           return std::string(info.param.name);
                         });

}  // namespace

// A search place whose path does not fit the 256-byte name buffer is passed over.
TEST(Loading, PlaceTooLongForTheFileNameIsPassedOver)
{
  TempDir root;
  makedirs(root / "cwd");
  makedirs(root / "home/pqrv");
  // The file to fall back on, with length 12; the one in the long directory has 11, so the display
  // tells which was taken.
  writefile(root / "home/pqrv/r47.env", bytes(loaded(12)));
  // 248 characters and "r47.env" fit in 255; 249 do not.
  for (std::size_t length : {248u, 249u}) {
    SCOPED_TRACE(length);
    std::string usr = root.path() + "/u" + std::to_string(length) + "/";
    // Fills up with u before the closing slash until the path has exactly the wanted length. The
    // temporary directory's own path must be shorter than that, or the difference of the two sizes
    // would wrap.
    usr.insert(usr.size() - 1, std::string(length - usr.size(), 'u'));
    ASSERT_EQ(usr.size(), length);
    makedirs(usr);
    writefile(usr + "r47.env", bytes(loaded(11)));
    RunSpec spec;
    spec.argv = {ownprog("pqrvcfg")};
    spec.input = "q\n";
    spec.cwd = root / "cwd";
    spec.env["PQRV_USR"] = usr;
    spec.env["HOME"] = root / "home";
    RunResult r = runprog(spec);
    // 248 and the 7 characters of r47.env make 255, and 256 with the closing zero byte. One
    // character more and the search goes on to HOME.
    std::string found = length == 248 ? usr + "r47.env" : root / "home/pqrv/r47.env";
    std::string expected =
        "Environment file " + found + " found.  Copying to file r47.env" +
        display({{"= 8", length == 248 ? "= 11" : "= 12"}}) +
        "Help file @BUILTIN@cqrv.hlp not found.\n" + M;
    // PQRV_SYS is not set here, so the editor falls back on the built-in directory, and @SYS@ in
    // the display stands for that too.
    EXPECT_EQ(r.out, substitute(expected, {{"@BUILTIN@", builtin}, {"@SYS@", builtin}}));
    EXPECT_EQ(r.status, 0);
  }
}

// ---- in a real terminal ---------------------------------------------------------

namespace {

// The same questions as M and TYPE without the blank at the end, which a captured screen line does
// not keep.
const std::string mainq = "Command (o/n/t/i/r/h/d/u/e/q/k/+/-) or ? for help :";
const std::string typeq = "Enter first character (s/c/d/i/h/o/l/e) or ? for help :";

// The keys of the first step are not sent: that step only waits for the start-up screen.
struct Step {
  std::string keys;                // one line of input, RETURN added
  std::vector<std::string> shows;  // the last lines of the screen afterwards
};

// Starts the editor in a pane, its standard input the terminal or the named
// file, and checks the screen after every line given; then the file written.
void terminalrun(const std::string& input, const std::vector<Step>& steps)
{
  // A failed ASSERT leaves only this function and not the test that called it, so callers must not
  // rely on anything after the call.
  ASSERT_TRUE(havetmux()) << "tmux is needed (scripts/deps installs it)";
  TempDir root;
  makedirs(root / "cwd");
  makedirs(root / "sys");
  writefile(root / "sys/cqrv.hlp", helpfixture());
  int fifo = -1;
  std::string redirect;
  // Any other word, such as "keys", leaves standard input on the terminal.
  if (input == "fifo") {
    ASSERT_EQ(mkfifo((root / "in").c_str(), 0600), 0);
    // Held open for both reading and writing through all steps, so that the shell's open of the
    // pipe finds a writer and the editor sees no end of input between two lines.
    fifo = open((root / "in").c_str(), O_RDWR);  // does not wait for the reader
    ASSERT_GE(fifo, 0);
    redirect = " <'" + root / "in" + "'";
  }
  // Declared after root and therefore destroyed before it, while the directory of its socket is
  // still there.
  Tmux tmux(root / "tmux.sock");
  // The echo puts the exit status on the screen, where the last step looks for it. The sleep keeps
  // the pane alive after the editor has ended, so that the screen can still be read.
  const std::string command = "cd '" + root / "cwd" + "' && PQRV_SYS='" + root / "sys/" +
                              "' '" + ownprog("pqrvcfg") + "'" + redirect +
                              "; echo \"exit status $?\"; sleep 60";
  // 200 columns keep the long temporary paths from wrapping, and 60 rows hold the dialogue.
  ASSERT_TRUE(tmux.start(command, 200, 60));
  bool first = true;
  for (const Step& step : steps) {
    SCOPED_TRACE("typed: \"" + step.keys + "\"");
    if (!first && fifo >= 0) {
      std::string line = step.keys + "\n";
      ASSERT_EQ(write(fifo, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    } else if (!first) {
      ASSERT_TRUE(tmux.type(step.keys));
    }
    first = false;
    // The next line is sent only when this screen has appeared. Sending it earlier would make it
    // typed ahead and would not show that the question was printed in time.
    ASSERT_TRUE(tmux.waitfor(step.shows)) << tmux.shown();
  }
  if (fifo >= 0)
    close(fifo);
  Env written;
  // The one change that both scripts make; a script that sets anything else needs another
  // expectation here.
  written.ext[2] = "inc";
  EXPECT_EQ(readfile(root / "cwd/r47.env"), bytes(written));
}

// The start-up display and its help topic fit a screen of 25 lines of 80
// columns: the first line is still on it when the first command is asked for.
// The settings file's paths are short, so no line of the display wraps.
TEST(Terminal, StartUpFitsAScreenOf25LinesOf80Columns)
{
  ASSERT_TRUE(havetmux()) << "tmux is needed (scripts/deps installs it)";
  TempDir root;
  makedirs(root / "cwd");
  makedirs(root / "sys");
  // The help file that belongs to the program and not the fixture, because the length of its
  // start-up topic decides whether the screen is enough.
  writefile(root / "sys/cqrv.hlp", readfile(testsdir() + "/../data/cqrv.hlp"));
  // With fsysrts off the display shows the short runtime path below instead of the long temporary
  // directory in PQRV_SYS.
  Env settings = Env{}.flag(fsysrts, 0);
  settings.findmod = "/m/";
  settings.runtime = "/r/";
  writefile(root / "cwd/r47.env", bytes(settings));
  Tmux tmux(root / "tmux.sock");
  const std::string command = "cd '" + root / "cwd" + "' && PQRV_SYS='" + root / "sys/" +
                              "' '" + ownprog("pqrvcfg") + "'; sleep 60";
  // 80 columns by 25 rows, the size that the start-up text has to fit.
  ASSERT_TRUE(tmux.start(command, 80, 25));
  ASSERT_TRUE(tmux.waitfor({mainq})) << tmux.shown();
  std::vector<std::string> screen = tmux.screen();
  ASSERT_FALSE(screen.empty());
  // LOCAL is the first line the editor prints. One line too many, or one that wraps, would have
  // scrolled it off the top.
  EXPECT_EQ(screen.front() + "\n", LOCAL) << tmux.shown();
}

// Keys typed one line at a time: each question is on the screen, and the
// editor waits, before its answer is typed (trailing blanks are not part of a
// captured line).
TEST(Terminal, EveryQuestionIsShownBeforeItsAnswerIsTyped)
{
  // The terminal echoes what is typed, so each answer stands behind its question, as in mainq + "
  // t". In the last help steps an empty line of keys is the RETURN that turns the page.
  terminalrun("keys",
              {
                  {"", {"L = length of C identifiers = 8", "(help D)", mainq}},
                  {"t", {mainq + " t", typeq}},
                  {"i",
                   {typeq + " i", "Current  Interface extension  is  .mod",
                    "Enter new   Interface extension :"}},
                  {"inc",
                   {"Enter new   Interface extension : inc",
                    " Interface extension  set to \"inc\"",
                    "An extension should start with a \".\".", mainq}},
                  {"hx",
                   {"X22", "X23",
                    " <<< Press the RETURN key to continue  or  q RETURN to quit >>>"}},
                  {"", {"X24", "", "Now you are back in the main menu.", mainq}},
                  {"u", {mainq + " u", "File r47.env updated", mainq}},
                  {"q", {mainq + " q", "exit status 0"}},
              });
}

// The same with standard input from a pipe: the terminal no longer echoes,
// and its line discipline no longer pushes the questions out; the editor's
// own flushing must.
TEST(Terminal, QuestionsAreFlushedWhenInputIsNoTerminal)
{
  // Without an echo there is no line break after a question either, so the next output follows on
  // the same line: mainq, a blank, and then typeq.
  terminalrun("fifo",
              {
                  {"", {"L = length of C identifiers = 8", "(help D)", mainq}},
                  {"t", {mainq + " " + typeq}},
                  {"i",
                   {mainq + " " + typeq + " Current  Interface extension  is  .mod",
                    "Enter new   Interface extension :"}},
                  {"inc",
                   {"Enter new   Interface extension :  Interface extension  set to \"inc\"",
                    "An extension should start with a \".\".", mainq}},
                  {"hx",
                   {"X22", "X23",
                    " <<< Press the RETURN key to continue  or  q RETURN to quit >>>"}},
                  {"", {"X24", "", "Now you are back in the main menu.", mainq}},
                  {"u", {mainq + " File r47.env updated", mainq}},
                  {"q", {mainq + " exit status 0"}},
              });
}

}  // namespace

// ---- the command loop in this process ----------------------------------------

namespace {

// Exhausted memory, which no run of the program can be brought to: the loop
// ends with -999 (25 to the shell) after its message. The settings file is
// in the current directory, the built-in system directory is the test's own.
class ExhaustedMemory : public InTempDir {
protected:
  // Calls cfgmain() as a function, so all it reads from globals is set first: the environment, the
  // system directory, the input and the allocation limit. The text it prints is kept in out, the
  // result is its status.
  int run(const std::string& input, long failafter)
  {
    // With these set, files of the user's own could be found and loaded before the built-in
    // directory is tried.
    for (const char* name : {"PQRV_SYS", "PQRV_USR", "HOME"})
      unsetenv(name);
    std::snprintf(patch.sysdir, sizeof patch.sysdir, "%s/", dir.path().c_str());
    writefile("in", input);
    ttyin = std::fopen("in", "rb");
    // Set for every run, because tty is a global and would otherwise keep what an earlier run left
    // in it.
    tty = '\n';
    // Set as late as possible, after the files are prepared, so that the limit applies to the
    // editor's own work.
    stralloc_failafter = failafter;
    int status = 0;
    // stdoutof() returns the captured text, so the status has to come out through the reference in
    // the lambda.
    out = stdoutof([&] { status = cfgmain(); });
    // Switches the failing off again before anything else runs; the limit is global and would
    // reach into the next test.
    stralloc_failafter = -1;
    std::fclose(ttyin);
    // ttyin must not go on pointing to the file just closed.
    ttyin = stdin;
    return status;
  }
  bool endswith(const std::string& tail) const
  {
    // The size is compared first: with a longer tail the subtraction would wrap and compare()
    // would throw.
    return out.size() >= tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0;
  }
  std::string out;
};

TEST_F(ExhaustedMemory, WhileReadingTheSettingsFile)
{
  writefile("r47.env", bytes(Env{}));
  // The first allocations succeed and a later one fails while the strings are being read. A shell
  // sees 25 because only the low byte counts: -999 + 4 * 256 = 25.
  EXPECT_EQ(run("q\n", 3), -999);
  // LOCAL is printed before the file is read, so it is there, but neither the display nor a
  // question follows.
  EXPECT_EQ(out, LOCAL + "\n Error: Insufficient memory\n\n");
}

TEST_F(ExhaustedMemory, ForAnAnswer)
{
  // At a limit of 0 the start-up still reaches the main question, as there is no settings file to
  // read; the answer ".x" is the first thing to need memory.
  EXPECT_EQ(run("ti .x\nq\n", 0), -999);
  // Only the end is compared, because the start-up text comes before it. The wording differs from
  // the message given while loading, and the q that follows in the input is never reached.
  EXPECT_TRUE(endswith(M + "\n insufficient memory\n\n")) << out;
}

}  // namespace

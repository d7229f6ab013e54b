// A program run in a real terminal through tmux: see tmuxpane.h.
#include "tmuxpane.h"

#include <algorithm>
#include <unistd.h>

namespace {

// A wait looks at the pane this often, up to Tmux::bound seconds.
const useconds_t pollinterval = 50 * 1000;
// With TEST_SLOWDOWN at 1 this is 10 * 1000 * 1000 / 50000 = 200 polls. Only the sleeps are
// counted, so the time the captures themselves take comes on top of bound.
const int polls = Tmux::bound * 1000 * 1000 / static_cast<int>(pollinterval);

}  // namespace

RunResult Tmux::run(const std::vector<std::string>& args) const
{
  RunSpec spec;
  // An empty configuration file keeps the user's own tmux settings out of the test, and the socket
  // keeps its server apart from any other on the machine.
  spec.argv = {"tmux", "-f", "/dev/null", "-S", socket_};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  // Removed so that a suite started inside a tmux session does not pass that session on to these
  // commands.
  spec.env["TMUX"] = std::nullopt;
  spec.timeout = bound;
  return runprog(spec);
}

bool Tmux::start(const std::string& command, int columns, int lines) const
{
  return run({"new-session", "-d", "-s", session_, "-x", std::to_string(columns), "-y", std::to_string(lines), command})
             .status == 0;
}

bool Tmux::send(const std::vector<std::string>& keys) const
{
  std::vector<std::string> args = {"send-keys", "-t", session_};
  args.insert(args.end(), keys.begin(), keys.end());
  return run(args).status == 0;
}

bool Tmux::type(const std::string& text) const
{
  // With -l tmux takes the text literally, so a text such as "Enter" is typed as five letters. The
  // RETURN is a key name and needs a send of its own.
  return (text.empty() || send({"-l", text})) && send({"Enter"});
}

std::string Tmux::text() const
{
  return run({"capture-pane", "-p", "-t", session_}).out;
}

std::vector<std::string> Tmux::screen() const
{
  std::vector<std::string> lines;
  std::string all = text();
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    // A last line without a line feed still counts as a line; start then passes the end of the
    // text and the loop stops.
    if (end == std::string::npos)
      end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty())
    lines.pop_back();
  return lines;
}

bool Tmux::showing(const std::string& what) const
{
  for (int i = 0; i < polls; ++i) {
    if (text().find(what) != std::string::npos)
      return true;
    usleep(pollinterval);
  }
  return false;
}

bool Tmux::waitfor(const std::vector<std::string>& last) const
{
  for (int i = 0; i < polls; ++i) {
    std::vector<std::string> s = screen();
    // The size is compared first, since the iterator would otherwise point before the start of s.
    // An empty last matches at the first look.
    if (s.size() >= last.size() && std::equal(last.begin(), last.end(), s.end() - static_cast<long>(last.size())))
      return true;
    usleep(pollinterval);
  }
  return false;
}

std::string Tmux::shown() const
{
  std::string all;
  for (const std::string& line : screen())
    all += line + "\n";
  return all;
}

bool havetmux()
{
  RunSpec spec;
  spec.argv = {"tmux", "-V"};
  return runprog(spec).status == 0;
}

// A program run in a real terminal through tmux: see tmuxpane.h.
#include "tmuxpane.h"

#include <algorithm>
#include <unistd.h>

RunResult Tmux::run(const std::vector<std::string>& args) const
{
  RunSpec spec;
  spec.argv = {"tmux", "-f", "/dev/null", "-S", socket_};
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  spec.env["TMUX"] = std::nullopt;
  spec.timeout = 10;
  return runprog(spec);
}

bool Tmux::start(const std::string& command, int columns, int lines) const
{
  return run({"new-session", "-d", "-s", session_, "-x", std::to_string(columns), "-y", std::to_string(lines), command})
             .status == 0;
}

bool Tmux::type(const std::string& text) const
{
  std::vector<std::string> keys = {"send-keys", "-t", session_};
  if (!text.empty())
    keys.insert(keys.end(), {"-l", text});
  return run(keys).status == 0 && run({"send-keys", "-t", session_, "Enter"}).status == 0;
}

std::vector<std::string> Tmux::screen() const
{
  std::vector<std::string> lines;
  std::string text = run({"capture-pane", "-p", "-t", session_}).out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty())
    lines.pop_back();
  return lines;
}

bool Tmux::waitfor(const std::vector<std::string>& last) const
{
  for (int i = 0; i < 200; ++i) {
    std::vector<std::string> s = screen();
    if (s.size() >= last.size() && std::equal(last.begin(), last.end(), s.end() - static_cast<long>(last.size())))
      return true;
    usleep(50 * 1000);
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

// A program run in a real terminal: a tmux server of the test's own, one
// session in it, and what its pane shows.
#pragma once

#include <string>
#include <vector>

#include "testutil.h"

// A tmux server on a socket in the test's directory, killed at the end.
class Tmux {
public:
  // Seconds a tmux command, or a wait for what the pane shows, may take;
  // then the command is stopped, or the wait gives up and the test fails.
  // Stretched in the slower sanitizer builds.
  static constexpr int bound = 10 * TEST_SLOWDOWN;

  Tmux(const std::string& socket, const std::string& session = "editor") : socket_(socket), session_(session) {}
  ~Tmux() { run({"kill-server"}); }
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  RunResult run(const std::vector<std::string>& args) const;
  // Starts the session with the shell command in a pane of this size.
  bool start(const std::string& command, int columns, int lines) const;
  // Types the text and RETURN into the pane.
  bool type(const std::string& text) const;
  // Sends keys to the pane: the arguments of tmux send-keys after its target.
  bool send(const std::vector<std::string>& keys) const;
  // What the pane shows, as tmux captures it.
  std::string text() const;
  // Waits until the pane shows this text anywhere; false after bound seconds.
  bool showing(const std::string& what) const;
  // The visible lines of the pane, without the empty ones at the bottom.
  std::vector<std::string> screen() const;
  // Waits until the last lines of the screen are these; false after bound seconds.
  bool waitfor(const std::vector<std::string>& last) const;
  std::string shown() const;

private:
  std::string socket_;
  std::string session_;
};

// Whether tmux can be started (scripts/deps installs it).
bool havetmux();

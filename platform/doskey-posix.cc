// DOS services on POSIX, the console: a key is read raw from the terminal for
// that key only, with the terminal put back on a signal; lines and keys come
// from one buffered stream.
#include "dos.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

std::FILE* dos_in = stdin;
std::FILE* dos_out = stdout;

namespace {

constexpr int esc = 27;

// Raw key mode is on only while one key is read; a signal in that time puts
// the terminal back before the program ends.
volatile sig_atomic_t rawfd = -1;
termios rawsaved;

void onsignal(int sig)
{
  if (rawfd >= 0)
    tcsetattr(rawfd, TCSANOW, &rawsaved);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void catchsignals()
{
  static bool caught = false;
  if (caught)
    return;
  caught = true;
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
      std::signal(sig, onsignal);
  }
}

}  // namespace

int dos_getche()
{
  std::fflush(stdout);
  std::fflush(dos_out);
  int fd = fileno(dos_in);
  termios saved;
  bool raw = fd >= 0 && isatty(fd) && tcgetattr(fd, &saved) == 0;
  if (raw) {
    catchsignals();
    termios keys = saved;
    keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    rawsaved = saved;
    rawfd = fd;
    // TCSANOW keeps what was typed ahead.
    tcsetattr(fd, TCSANOW, &keys);
  }
  int c = std::getc(dos_in);
  if (raw) {
    tcsetattr(fd, TCSANOW, &saved);
    rawfd = -1;
  }
  if (c == EOF)
    return -1;
  // ESC is not echoed: on a terminal it would start a control sequence.
  if (c != esc) {
    std::putc(c, dos_out);
    std::fflush(dos_out);
  }
  return c;
}

long dos_gets(char* buf, std::size_t size)
{
  std::fflush(stdout);
  std::fflush(dos_out);
  long len = 0;
  std::size_t kept = 0;
  int c;
  while ((c = std::getc(dos_in)) != EOF && c != '\n') {
    if (kept + 1 < size)
      buf[kept++] = static_cast<char>(c);
    ++len;
  }
  if (size > 0)
    buf[kept] = '\0';
  if (c == EOF && len == 0)
    return -1;
  return len;
}


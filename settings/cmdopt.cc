// The translator's option letters on a command line, applied to the settings
// block: the translator takes its options so, and the manager likewise, so
// that both derive the same names from what the command line says.
#include "settings.h"

namespace {

struct optletter {
  char letter;
  unsigned char* flag;
  unsigned char* specified;  // the companion of a tri-state option, or null
};

const optletter optletters[] = {
    {'v', &on_verbose, &os_verbose}, {'l', &on_list, nullptr},     {'w', &on_warning, nullptr},
    {'m', &on_merge, nullptr},       {'c', &on_code, &os_code},    {'x', &on_index, nullptr},
    {'n', &on_number, nullptr},      {'f', &on_fastfor, nullptr},  {'d', &on_dump, nullptr},
    {'h', &on_handling, nullptr},    {'t', &on_terminal, nullptr}, {'r', &on_rename, nullptr},
    {'s', &on_srcdir, nullptr},
};

}  // namespace

bool cmdoption(const char* arg)
{
  if ((arg[0] != '+' && arg[0] != '-') || arg[1] == '\0' || arg[2] != '\0')
    return false;
  for (const optletter& o : optletters) {
    if (o.letter == arg[1]) {
      *o.flag = arg[0] == '+' ? 1 : 0;
      if (o.specified != nullptr)
        *o.specified = 1;
      return true;
    }
  }
  return false;
}

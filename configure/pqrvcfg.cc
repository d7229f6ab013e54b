// Program entry of the configuration editor.
#include "r47cfg.h"

int main()
{
  return cfgmain();
}

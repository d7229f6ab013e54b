// The installer program: no arguments; the whole dialogue is on the console.
#include "install.h"

int main()
{
  return install();
}

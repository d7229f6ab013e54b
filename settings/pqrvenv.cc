// Environment file as the translator reads it: the manager's search and
// reader, with messages of its own.
#include "pqrvenv.h"

const char invalidenv[] = "pqrv: invalid environment file\n";

bool loadenv(const char*& found)
{
  found = nullptr;
  envsearch();
  if (envfile == nullptr)
    return true;
  if (!envload(&ov_real, true))
    return false;
  found = envname;
  return true;
}

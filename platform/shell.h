// The system's command processor: runs a command line and waits for it.
#pragma once

// Returns the command's status. Only the programs' own fixed commands come
// here, never text typed by the user.
int runshell(const char* command);

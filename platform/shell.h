// The system's command processor: runs a command line and waits for it.
#pragma once

// Returns the command's status, -1 when it could not be started. Only the
// programs' own fixed commands come here, never text typed by the user: its
// words are split at blanks and started without a shell.
int runshell(const char* command);

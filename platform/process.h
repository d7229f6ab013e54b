// Starting an outside program by name along the program search path.
// The program runs with the caller's standard streams; the call waits for its end.
#pragma once

// argv: the words of the command, argv[0] the program name, ended by a null pointer.
// Returns the program's exit status (0 to 255), -1 when it could not be started
// (errno then says why), and 128 plus the signal number when a signal ended it
// (as shells report it). signal, when given, is set to the signal that ended
// the program, else to 0: only it tells a signal from an exit status of 128
// and more.
int runwait(char* const argv[], int* signal = nullptr);

// The name of a signal as the system spells it ("SIGSEGV"); "signal N" for a
// number it has no name for. Valid until the next call.
const char* signame(int sig);

// The file of the running program, to start it again; null when the system
// does not tell.
const char* selfpath();

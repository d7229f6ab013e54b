// What the POSIX files of the DOS layer share among themselves.
#pragma once

// Records err as the reason of the failure being reported (dos_errtext);
// returns -1.
int dos_fail(int err);

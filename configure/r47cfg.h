// Configuration editor pqrvcfg: the settings display and the command loop that
// loads, changes, writes and deletes the environment file.
#pragma once

// Writes the whole settings block in its fixed layout, then help topic 'D'.
void showsetting();
// Echoes a text setting just changed; value is the setting's own address,
// by which the paths and the include file name are told from the extensions.
void display(const char* name, const char* const* value);

// 1 while the settings in memory may differ from the file last written.
extern int changed;
extern const char* const mainprompt;
extern const char* const normalstatus;

// The editor's run: loads, shows, then loops over commands until 'e', 'q',
// 'k' or the end of input; returns the exit status: 0, unsaved when the input
// ended after a write that failed, memstatus when memory ran out.
constexpr int unsaved = 1;
int cfgmain();

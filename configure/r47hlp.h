// Terminal dialogue of the configuration editor (one character of look-ahead on
// standard input, questions, answers) and its help viewer (topics from the help file).
#pragma once

#include <cstdio>

// ---- Dialogue -------------------------------------------------------------
// The next character of standard input that no operation has consumed yet
// (0 to 255), or EOF once the input has ended; it starts as a line feed so that
// the first question is written.
extern int tty;
extern int mainmenu;        // clearscreen waits for acknowledgment only while not 0
extern int screenisclear;   // 0 while help text awaits acknowledgment
extern const char* clearstr;   // written to clear the screen when clearcmd is null
extern const char* clearcmd;   // command line for the command processor, or null

// The stream every read of the editor goes through; standard input unless a
// test points it elsewhere.
extern FILE* ttyin;

int readtty();                  // consumes tty, 'A'..'Z' lower-cased
void skipline();                // discards the rest of the line, keeps its line feed
void prompt(const char* text);  // asks only when the current line is used up
char* scan();                   // the rest of the line, as a new string; null: no memory
// Asks for a new text value, showing the current one, unless the answer is
// typed ahead; false, with the value as it was, when memory ran out.
bool ask(const char* name, const char** value);
void clearscreen();

// ---- Help viewer ----------------------------------------------------------
// Names the help file; the name is kept, not copied. Naming it anew forgets a
// help file opened under the old name.
void hlpinit(const char* name);
// Shows the topic whose heading key is the character key (0 to 255).
void helpon(int key);

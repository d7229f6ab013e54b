{ Routines named like functions that gcc knows without a header, with
  other parameters and results than gcc's, and global variables named like
  the parameters of C's main: each is the program's own. }
program builtins(output);
var argc: real; argv: char;

function isdigit(c: char): boolean;
begin isdigit := c in ['0'..'9'] end;

function toupper(c: char): char;
begin toupper := chr(ord(c) - ord('a') + ord('A')) end;

function round(x: real): integer;
begin round := 7 end;

function trunc(x: integer): real;
begin trunc := x / 2 end;

procedure sprintf(n: integer);
begin writeln('sprintf ', n:1) end;

procedure show;
begin writeln(argc:4:2, ' ', argv) end;

begin
  argc := 2.25; argv := 'v';
  show;
  writeln(isdigit('5'), ' ', isdigit('x'), ' ', toupper('q'), ' ', round(2.5):1, ' ', trunc(3):3:1);
  sprintf(3);
  argc := argc * 2; argv := succ(argv);
  writeln(argc:4:2, ' ', argv)
end.

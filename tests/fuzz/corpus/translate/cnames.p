{ Pascal names that C, its library or the run-time library keep for
  themselves, and names that agree in their first eight characters: each
  gets a C name of its own. }
program cnames(output);
type
  int = integer;
  struct = record int, char, union: integer end;
var
  main, printf, exit, errno, register, long, signed, default, unsigned: int;
  counterone, countertwo, counterthree: integer;
  s: struct;
  stdout, null: char;
  abs: real;

function switch(case_: integer): integer;
begin switch := case_ * 2 end;

procedure sizeof(var volatile: integer);
var static, extern: integer;
begin static := 1; extern := 2; volatile := volatile + static + extern end;

begin
  main := 1; printf := 2; exit := 3; errno := 4; register := 5;
  long := 6; signed := 7; default := 8; unsigned := 9;
  counterone := 10; countertwo := 20; counterthree := 30;
  s.int := 11; s.char := 12; s.union := 13;
  stdout := 'o'; null := 'n'; abs := 1.5;
  sizeof(main);
  writeln(main + printf + exit + errno + register + long + signed + default + unsigned:1);
  writeln(counterone:1, ' ', countertwo:1, ' ', counterthree:1);
  writeln(s.int + s.char + s.union:1, ' ', stdout, null, ' ', abs:3:1, ' ', switch(21):1)
end.

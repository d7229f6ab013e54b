program withindexok(output);
{ The record of a with statement is fixed when it starts: changing the
  index inside it does not move it. }
var a: array [1..2] of record f: integer end;
  i: integer;
begin
  a[2].f := 0;
  i := 1;
  with a[i] do begin
    i := 2;
    f := 1
  end;
  writeln(a[1].f:1, ' ', a[2].f:1)
end.

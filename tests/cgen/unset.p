{ Local variables set and never read, or never used at all, and with
  statements that use no field of their record: the C must not warn. }
program unset(output);
type pair = record a, b: integer end;
var x: pair;

procedure setonly;
var never, written: integer; arr: array[1..3] of integer; r: pair;
begin
  written := 1;
  arr[1] := 2;
  r.a := 1;
  with r do b := 2
end;

begin
  setonly;
  with x do a := 1;
  with x do begin end;
  with x, x do writeln(a:1)
end.

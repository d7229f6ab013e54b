{ Local variables set and never read, or never used at all, with
  statements that use no field of their record, and a routine whose nested
  routine is never called: the C must not warn. }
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

procedure outer;
var shared: integer;
  procedure nevercalled;
  begin
    shared := 1
  end;
begin
end;

begin
  setonly;
  outer;
  with x do a := 1;
  with x do begin end;
  with x, x do writeln(a:1)
end.

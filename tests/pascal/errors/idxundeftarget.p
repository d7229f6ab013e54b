program idxundeftarget(output);
{ 6.7.1: an undefined index on the left of an assignment, in a nested
  procedure. }
var a: array [1..4] of integer;
procedure outer;
var k: integer;
  procedure inner;
  begin
    a[k] := 1
  end;
begin
  inner
end;
begin
  writeln('before');
  outer;
  writeln('not detected')
end.

program nonlocal(output);
{ goto from a nested routine to a label of an enclosing routine or of the
  program: the routines in between end. }
label 9;
var trace: integer;
procedure outer;
label 5;
var k: integer;
  procedure inner(n: integer);
  begin
    trace := trace * 10 + n;
    if n = 3 then goto 5;
    if n = 4 then goto 9;
    inner(n + 1)
  end;
begin
  k := 7;
  inner(1);
  writeln('not reached');
5: writeln('at 5 ', trace:1, ' ', k:1);
  inner(4)
end;
begin
  trace := 0;
  outer;
  writeln('not reached');
9: writeln('at 9 ', trace:1)
end.

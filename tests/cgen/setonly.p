{ Local variables that are set but never read, as a routine being written
  or cut down often has them: no warning of the C compiler. }
program setonly(output);

procedure fill(n: integer);
var k: integer; a: array [1..2] of integer; r: record x: integer end;
begin
  k := n;
  a[1] := n;
  r.x := n;
  writeln('filled')
end;

begin
  fill(3)
end.

program stackframe(output);
{ Recursion of routines whose locals or value parameters are larger than
  the stack's margin: each is found at its routine's entry, before the
  frame is written. }
type big = array[1..100000] of integer;
var g: big; depth: integer;
procedure locals(n: integer);
var a: big;
begin
  a[1] := n;
  if n < 3 then locals(n + 1)
end;
procedure values(a: big; n: integer);
begin
  a[2] := n;
  values(a, n + 1)
end;
begin
  depth := 0;
  locals(0);
  writeln('before');
  values(g, 0)
end.

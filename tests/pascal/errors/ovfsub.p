program ovfsub(output);
{ 6.7.2.2: a difference below -maxint, in a procedure. }
procedure down(n: integer);
begin
  n := n - maxint;
  writeln(n:1)
end;
begin
  writeln('before');
  down(-2);
  writeln('not detected')
end.

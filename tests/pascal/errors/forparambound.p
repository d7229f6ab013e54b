program forparambound(output);
{ 6.8.3.9: the bounds of a for statement given as parameters, the control
  variable a local of a subrange. }
procedure count(a, b: integer);
var i: 1..10;
  n: integer;
begin
  n := 0;
  for i := a to b do n := n + 1;
  writeln(n:1)
end;
begin
  count(1, 10);
  writeln('before');
  count(1, 11);
  writeln('not detected')
end.

program ovfparam(output);
{ 6.7.2.2: an overflow in the expression given as a value parameter. }
var m: integer;
procedure show(n: integer);
begin
  writeln(n:1)
end;
begin
  m := maxint;
  writeln('before');
  show(m + m);
  writeln('not detected')
end.

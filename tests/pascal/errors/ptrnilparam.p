program ptrnilparam(output);
{ 6.5.4: the variable of a nil pointer given as a variable parameter. }
var p: ^integer;
procedure bump(var n: integer);
begin
  n := n + 1
end;
begin
  p := nil;
  writeln('before');
  bump(p^);
  writeln('not detected')
end.

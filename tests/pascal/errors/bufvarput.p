program bufvarput(output);
{ 6.5.5: put while the buffer variable is a variable parameter of the
  active routine. }
var f: file of integer;
procedure fill(var x: integer);
begin
  x := 7;
  writeln('before');
  put(f);
  writeln('not detected')
end;
begin
  rewrite(f);
  fill(f^)
end.

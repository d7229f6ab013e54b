program bufreadself(output);
{ 6.5.5: read of a file into its own buffer variable, given as a variable
  parameter. }
type numbers = file of integer;
var f: numbers;
procedure next(var g: numbers; var x: integer);
begin
  read(g, x)
end;
begin
  rewrite(f);
  write(f, 1, 2);
  reset(f);
  writeln('before');
  next(f, f^);
  writeln('not detected')
end.

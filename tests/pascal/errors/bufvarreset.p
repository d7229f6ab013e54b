program bufvarreset(output);
{ 6.5.5: reset of a file given as a variable parameter while its buffer
  variable is another variable parameter of the same routine. }
type numbers = file of integer;
var f: numbers;
procedure again(var g: numbers; var x: integer);
begin
  writeln(x:1);
  writeln('before');
  reset(g);
  writeln('not detected')
end;
begin
  rewrite(f);
  write(f, 5);
  reset(f);
  again(f, f^)
end.

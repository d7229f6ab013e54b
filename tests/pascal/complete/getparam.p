program getparam(output);
{ get of a file while its buffer variable is the variable parameter of an
  active routine. }
var f: file of integer;
procedure look(var x: integer);
begin
  writeln(x);
  writeln('before');
  get(f);
  writeln('not detected')
end;
begin
  rewrite(f);
  write(f, 1, 2);
  reset(f);
  look(f^)
end.

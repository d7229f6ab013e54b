program filegetend(output);
{ 6.6.5.2: get of a file at its end, in a routine given the file as a
  variable parameter. }
type numbers = file of integer;
var f: numbers;
procedure skip(var g: numbers; n: integer);
var i: integer;
begin
  for i := 1 to n do get(g)
end;
begin
  rewrite(f);
  f^ := 1; put(f);
  f^ := 2; put(f);
  reset(f);
  skip(f, 1);
  writeln(f^:1);
  writeln('before');
  skip(f, 2);
  writeln('not detected')
end.

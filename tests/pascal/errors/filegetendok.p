program filegetendok(output);
{ The same file, get up to its end and no further. }
type numbers = file of integer;
var f: numbers;
  n: integer;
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
  n := f^;
  skip(f, 1);
  writeln(n:1, ' ', eof(f))
end.

program filereadendok(output);
{ The same file read until eof. }
var f: file of real;
  x, s: real;
  i: integer;
begin
  rewrite(f);
  for i := 1 to 3 do write(f, i * 0.5);
  reset(f);
  s := 0;
  while not eof(f) do begin read(f, x); s := s + x end;
  writeln(round(s):1)
end.

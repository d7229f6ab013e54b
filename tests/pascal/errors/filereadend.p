program filereadend(output);
{ 6.6.5.2: read of a file of reals in a loop that does not test eof. }
var f: file of real;
  x, s: real;
  i: integer;
begin
  rewrite(f);
  for i := 1 to 3 do write(f, i * 0.5);
  reset(f);
  s := 0;
  for i := 1 to 3 do begin read(f, x); s := s + x end;
  writeln(round(s):1);
  writeln('before');
  read(f, x);
  writeln('not detected')
end.

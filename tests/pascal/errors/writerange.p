program writerange(output);
{ 6.6.5.2: write to a file of a subrange type of a value outside it. }
var f: file of 1..10;
  n: integer;
begin
  rewrite(f);
  n := 10;
  write(f, n);
  writeln('before');
  write(f, n + 1);
  writeln('not detected')
end.

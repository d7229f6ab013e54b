program numout(output);
{ Number output: integers and reals in fields, written to a text file; its
  length, read back character by character, is the checksum. }
var f: text; i, n: integer; x: real; c: char;
begin
  rewrite(f);
  x := 0.5;
  for i := 1 to 300000 do
  begin
    x := x * 1.000003 + 0.25;
    writeln(f, i:8, -i * 37:12, ' ', x:14:4, ' ', x / 9:10:2, ' ', 1 / x:12:9, ' ', x * 1000:1:1)
  end;
  reset(f);
  n := 0;
  while not eof(f) do begin read(f, c); n := n + 1 end;
  writeln('characters ', n:1)
end.

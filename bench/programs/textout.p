program textout(output);
{ Text output: numbers and words written to a text file, read back and counted. }
var f: text; i, n, lines, chars, total: integer; c: char;
begin
  rewrite(f);
  for i := 1 to 400000 do
    writeln(f, 'line ', i:7, ' value ', i * 3 mod 1000:4, ' ', (i mod 97) / 7:8:3);
  reset(f);
  lines := 0; chars := 0; total := 0;
  while not eof(f) do
  begin
    for i := 1 to 5 do begin read(f, c); chars := chars + 1 end;
    read(f, n); total := (total + n) mod 1000003;
    while not eoln(f) do begin read(f, c); chars := chars + 1 end;
    readln(f); lines := lines + 1
  end;
  writeln('checksum ', lines:1, ' ', chars:1, ' ', total:1)
end.

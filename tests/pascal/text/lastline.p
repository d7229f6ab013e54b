program lastline(output);
{ A last line written without writeln still ends with a line end when the
  file is read. }
var f: text; c: char; n: integer;
begin
  rewrite(f); writeln(f, 'one'); write(f, 'two'); reset(f);
  readln(f); n := 0;
  while not eoln(f) do begin read(f, c); write(c); n := n + 1 end;
  writeln(' ', n:1, ' ', eoln(f):5, ' ', eof(f):5);
  readln(f);
  writeln(eof(f):5)
end.

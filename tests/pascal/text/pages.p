program pages(output);
{ page on output and on a text file: a started line is ended first, then a
  form feed is written. }
var f: text; c: char; n: integer;
begin
  write('a'); page(output); writeln('b');
  page; writeln('c');
  rewrite(f); writeln(f, 'x'); page(f); write(f, 'y');
  reset(f); n := 0;
  while not eof(f) do
  begin
    while not eoln(f) do begin read(f, c); if c = chr(12) then write('<ff>') else write(c) end;
    readln(f); n := n + 1; write('/')
  end;
  writeln(n:1)
end.

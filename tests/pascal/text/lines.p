program lines(output);
{ A text file written with write and writeln, read back character by
  character with eoln and eof: the line structure is kept. }
var f: text; c: char; nlines, nchars: integer;
begin
  rewrite(f);
  writeln(f, 'first line');
  writeln(f);
  write(f, 'third'); writeln(f, ' line');
  writeln(f, 42:5, 'x':2);
  reset(f);
  nlines := 0; nchars := 0;
  while not eof(f) do
  begin
    nlines := nlines + 1;
    write(nlines:1, ': ');
    while not eoln(f) do begin read(f, c); write(c); nchars := nchars + 1 end;
    readln(f);
    writeln('|')
  end;
  writeln(nlines:1, ' lines, ', nchars:1, ' characters')
end.

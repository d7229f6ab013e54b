program textreadend(output);
{ 6.6.5.2, 6.9.1: read of a char from a text file at its end: the line
  end reads as a space, and then the file is at its end. }
var t: text;
  c: char;
  i: integer;
begin
  rewrite(t);
  writeln(t, 'ab');
  reset(t);
  for i := 1 to 3 do begin read(t, c); write(c) end;
  writeln;
  writeln('before');
  read(t, c);
  writeln('not detected')
end.

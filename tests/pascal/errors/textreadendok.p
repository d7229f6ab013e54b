program textreadendok(output);
{ The same text file read to its end. }
var t: text;
  c: char;
begin
  rewrite(t);
  writeln(t, 'ab');
  reset(t);
  while not eof(t) do begin read(t, c); write(c) end;
  writeln
end.

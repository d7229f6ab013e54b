program readundef(output);
{ 6.6.5.2: read from a text file never reset. }
var t: text;
  c: char;
begin
  writeln('before');
  read(t, c);
  writeln('not detected')
end.

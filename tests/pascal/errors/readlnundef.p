program readlnundef(output);
{ 6.9.2: readln from a text file never reset. }
var t: text;
begin
  writeln('before');
  readln(t);
  writeln('not detected')
end.

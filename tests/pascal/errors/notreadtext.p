program notreadtext(output);
{ 6.6.5.2: readln of a text file that is being written. }
var t: text;
begin
  rewrite(t);
  writeln(t, 'x');
  writeln('before');
  readln(t);
  writeln('not detected')
end.

program eolnend(output);
{ 6.6.6.5: eoln of a text file at its end. }
var t: text;
begin
  rewrite(t);
  writeln(t);
  reset(t);
  readln(t);
  writeln('before');
  if eoln(t) then writeln('eoln');
  writeln('not detected')
end.

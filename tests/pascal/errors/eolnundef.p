program eolnundef(output);
{ 6.6.6.5: eoln of a text file never reset or rewritten. }
var t: text;
begin
  writeln('before');
  if eoln(t) then writeln('eoln');
  writeln('not detected')
end.

program eolnwriting(output);
{ 6.6.6.5: eoln of a text file being written: the file is at its end. }
var t: text;
begin
  rewrite(t);
  write(t, 'ab');
  writeln('before');
  if eoln(t) then writeln('eoln');
  writeln('not detected')
end.

program eofundef(output);
{ 6.6.6.5: eof of a file never reset or rewritten. }
var f: file of char;
begin
  writeln('before');
  if eof(f) then writeln('empty');
  writeln('not detected')
end.

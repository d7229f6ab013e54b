program eofwritingok(output);
{ eof of a text file being written is true. }
var t: text;
begin
  rewrite(t);
  write(t, 'ab');
  writeln(eof(t))
end.

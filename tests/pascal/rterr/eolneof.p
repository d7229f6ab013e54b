program eolneof(input, output);
{ eoln at the end of the input. }
begin
  readln;
  writeln('before ', eof:5);
  writeln(eoln)
end.

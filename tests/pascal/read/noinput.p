program noinput(input, output);
{ Empty standard input: eof at once. }
begin
  writeln(eof:5);
  writeln(eof(input):5)
end.

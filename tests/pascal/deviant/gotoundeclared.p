program gotoundeclared(output);
{ A goto to a label that is not declared. }
begin
  goto 5;
  writeln('x')
end.

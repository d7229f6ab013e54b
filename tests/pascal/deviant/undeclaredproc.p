program undeclaredproc(output);
{ A procedure that is not declared. }
begin
  writeln('a');
  wrtieln('b')
end.

program withinteger(output);
{ with on a variable that is not a record. }
var i: integer;
begin
  with i do writeln('x')
end.

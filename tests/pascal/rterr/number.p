program number(input, output);
{ read of an integer where the input holds letters. }
var i: integer;
begin
  read(i);
  writeln('before', i:2);
  read(i)
end.

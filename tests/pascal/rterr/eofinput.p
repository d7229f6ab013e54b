program eofinput(input, output);
{ read of an integer with only line ends left on standard input. }
var i: integer;
begin
  read(i);
  writeln('before', i:2);
  read(i)
end.

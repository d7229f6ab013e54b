program numberbig(input, output);
{ 6.9.1: read of an integer beyond maxint. }
var a: integer;
begin
  writeln('before');
  read(a);
  writeln('not detected')
end.

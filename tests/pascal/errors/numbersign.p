program numbersign(input, output);
{ 6.9.1: a sign must be followed at once by the digits of the number. }
var a: integer;
begin
  writeln('before');
  read(a);
  writeln('not detected')
end.

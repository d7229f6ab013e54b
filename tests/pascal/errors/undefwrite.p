program undefwrite(output);
{ 6.7.1: an undefined variable written to a text file. }
var x: integer;
begin
  writeln('before');
  writeln(x);
  writeln('not detected')
end.

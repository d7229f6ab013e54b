program numberletters(input, output);
{ 6.9.1: read of an integer where the input holds a letter. }
var a, b: integer;
begin
  read(a);
  writeln(a:1);
  writeln('before');
  read(b);
  writeln('not detected')
end.

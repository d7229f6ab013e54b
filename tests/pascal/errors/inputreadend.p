program inputreadend(input, output);
{ 6.6.5.2: a second integer read from an input that holds one. }
var a, b: integer;
begin
  read(a);
  writeln(a:1);
  writeln('before');
  read(b);
  writeln('not detected')
end.

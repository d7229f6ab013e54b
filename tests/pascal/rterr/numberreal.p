program numberreal(input, output);
{ read of a real that has no digit before its point. }
var x: real;
begin
  read(x);
  writeln('before', x:4:1);
  read(x)
end.

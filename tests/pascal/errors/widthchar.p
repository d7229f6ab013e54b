program widthchar(output);
{ 6.9.3.1: a field width of zero for a char. }
var w: integer;
begin
  w := 0;
  writeln('before');
  writeln('c':w);
  writeln('not detected')
end.

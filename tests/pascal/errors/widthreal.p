program widthreal(output);
{ 6.9.3.1: a field width of zero for a real in floating-point form. }
var w: integer;
begin
  w := 0;
  writeln('before');
  writeln(1.5:w);
  writeln('not detected')
end.

program widthzero(output);
{ 6.9.3.1: a field width of zero. }
var n: integer;
begin
  n := 0;
  writeln('before');
  writeln(5:n);
  writeln('not detected')
end.

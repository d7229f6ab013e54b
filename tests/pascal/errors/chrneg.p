program chrneg(output);
{ 6.6.6.4: chr of a negative number. }
var n: integer;
begin
  n := -1;
  writeln('before');
  writeln(chr(n));
  writeln('not detected')
end.

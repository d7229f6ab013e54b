program undeftrunc(output);
{ 6.7.1: an undefined real component given to trunc. }
var v: array [1..3] of real;
  n: integer;
begin
  v[1] := 1.5;
  writeln('before');
  n := trunc(v[3]);
  writeln('not detected')
end.

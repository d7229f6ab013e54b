program rdivzeroreal(output);
{ 6.7.2.2: real division by a real zero from an array. }
var v: array [1..2] of real;
begin
  v[1] := 2.0; v[2] := 0.0;
  writeln('before');
  writeln(v[1] / v[2]:8:2);
  writeln('not detected')
end.

program lnloop(output);
{ 6.6.6.2: ln in a loop over an array whose last component is zero. }
var v: array [1..3] of real;
  i: integer;
  s: real;
begin
  v[1] := 1.0; v[2] := 2.0; v[3] := 0.0;
  s := 0;
  writeln('before');
  for i := 1 to 3 do s := s + ln(v[i]);
  writeln('not detected')
end.

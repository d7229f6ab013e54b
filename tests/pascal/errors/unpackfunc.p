program unpackfunc(output);
{ 6.6.5.4: unpack to a place given by a function, too near the end. }
var z: packed array [1..2] of boolean;
  a: array [1..6] of boolean;
function last: integer;
begin
  last := 6
end;
begin
  z[1] := true; z[2] := false;
  writeln('before');
  unpack(z, a, last);
  writeln('not detected')
end.

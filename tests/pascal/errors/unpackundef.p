program unpackundef(output);
{ 6.6.5.4: unpack of a packed array one component of which is undefined,
  in a procedure. }
var z: packed array [1..3] of integer;
  a: array [1..5] of integer;
procedure spread;
begin
  unpack(z, a, 1)
end;
begin
  z[1] := 1; z[3] := 3;
  writeln('before');
  spread;
  writeln('not detected')
end.

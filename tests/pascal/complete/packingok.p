program packingok(output);
{ The same, with the components copied all defined. }
var a: array [1..4] of char;
  z: packed array [1..3] of char;
begin
  a[1] := 'x'; a[2] := 'y'; a[4] := 'w';
  a[3] := 'z';
  pack(a, 2, z);
  writeln(z)
end.

program packing(output);
{ pack reads every component it copies: one of them undefined. }
var a: array [1..4] of char;
  z: packed array [1..3] of char;
begin
  a[1] := 'x'; a[2] := 'y'; a[4] := 'w';
  writeln('before');
  pack(a, 2, z);
  writeln('not detected')
end.

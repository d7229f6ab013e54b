program basic(output);
{ pack(a, i, z) fills all of z from a[i], a[i+1], ...; unpack(z, a, i)
  puts all of z into a from a[i] on. }
var a: array[1..10] of char; z: packed array[1..4] of char; i: integer;
  n: array[0..5] of integer; pn: packed array[2..4] of integer;
begin
  for i := 1 to 10 do a[i] := chr(ord('a') + i - 1);
  pack(a, 1, z); writeln(z);
  pack(a, 7, z); writeln(z);
  z := 'WXYZ'; unpack(z, a, 3);
  for i := 1 to 10 do write(a[i]); writeln;
  for i := 0 to 5 do n[i] := i * 10;
  pack(n, 2, pn); writeln(pn[2]:1, ' ', pn[3]:1, ' ', pn[4]:1);
  pn[3] := -1; unpack(pn, n, 0);
  for i := 0 to 5 do write(n[i]:4); writeln
end.

program arrays(output);
{ A file of arrays and a file of a subrange; whole components copied. }
type row = array[1..3] of integer; digit = 0..9;
var f: file of row; g: file of digit; r: row; d: digit; i: integer;
begin
  rewrite(f);
  for i := 1 to 2 do begin r[1] := i; r[2] := i * 10; r[3] := i * 100; write(f, r) end;
  reset(f);
  while not eof(f) do begin read(f, r); writeln(r[1]:4, r[2]:4, r[3]:4) end;
  rewrite(g);
  for i := 0 to 9 do begin g^ := 9 - i; put(g) end;
  reset(g);
  for i := 1 to 3 do begin read(g, d); write(d:2) end;
  writeln(g^:2)
end.

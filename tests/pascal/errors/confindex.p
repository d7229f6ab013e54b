program confindex(output);
{ 6.5.3.2: an index beyond the bounds of a conformant array parameter. }
var v: array [1..4] of integer;
procedure clear(var a: array [lo..hi: integer] of integer);
var i: integer;
begin
  for i := lo to hi + 1 do a[i] := 0
end;
begin
  writeln('before');
  clear(v);
  writeln('not detected')
end.

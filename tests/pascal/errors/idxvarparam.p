program idxvarparam(output);
{ 6.5.3.2: an index out of range of an array given as a variable parameter,
  the index a variable parameter too. }
type vec = array [1..5] of integer;
var v: vec;
  k: integer;
procedure put(var a: vec; var i: integer);
begin
  i := i + 1;
  a[i] := i
end;
begin
  k := 4;
  put(v, k);
  writeln('before');
  put(v, k);
  writeln('not detected')
end.

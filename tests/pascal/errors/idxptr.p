program idxptr(output);
{ 6.5.3.2: an index out of range in an array reached through a pointer,
  in a with statement. }
type vec = record n: integer; v: array [1..4] of real end;
var p: ^vec;
  i: integer;
begin
  new(p);
  with p^ do begin
    n := 5;
    writeln('before');
    for i := 1 to n do v[i] := 0.0
  end;
  writeln('not detected')
end.

program disposefield(output);
{ 6.6.5.3: dispose of a link field of a record of an array, never
  assigned. }
type ref = ^integer;
  slot = record used: boolean; p: ref end;
var t: array [1..3] of slot;
  i: integer;
begin
  for i := 1 to 3 do t[i].used := false;
  new(t[1].p);
  writeln('before');
  for i := 1 to 3 do dispose(t[i].p);
  writeln('not detected')
end.

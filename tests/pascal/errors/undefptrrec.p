program undefptrrec(output);
{ 6.5.4: an undefined pointer field of a record of an array, dereferenced
  in a with statement. }
type ref = ^integer;
  node = record n: integer; p: ref end;
var t: array [1..2] of node;
begin
  t[1].n := 1;
  new(t[1].p);
  t[2].n := 2;
  writeln('before');
  with t[2] do p^ := n;
  writeln('not detected')
end.

program undefheaparr(output);
{ 6.7.1: an undefined field of a record of an array in a variable made by
  new, in a loop. }
type item = record key, val: integer end;
  table = array [1..4] of item;
var t: ^table;
  i, s: integer;
begin
  new(t);
  for i := 1 to 4 do t^[i].key := i;
  for i := 1 to 3 do t^[i].val := 0;
  s := 0;
  writeln('before');
  for i := 1 to 4 do s := s + t^[i].val;
  writeln('not detected')
end.

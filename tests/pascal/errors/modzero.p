program modzero(output);
{ 6.7.2.2: mod by zero, through a field of a record. }
var r: record n, m: integer end;
begin
  r.n := 7; r.m := 0;
  writeln('before');
  writeln(r.n mod r.m:1);
  writeln('not detected')
end.

program valparamok(output);
{ A record with a field undefined given as a value parameter: only the
  field read must be defined. }
type pair = record a, b: integer end;
var p: pair;
procedure show(x: pair);
begin
  writeln(x.a)
end;
begin
  p.a := 5;
  show(p)
end.

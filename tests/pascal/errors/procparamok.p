program procparamok(output);
{ The same procedural parameter with the local assigned first. }
var n: integer;
procedure apply(procedure act);
begin
  act
end;
procedure outer;
var count: integer;
  procedure bump;
  begin
    count := count + 1
  end;
begin
  count := 0;
  apply(bump);
  n := count
end;
begin
  outer;
  writeln(n:1)
end.

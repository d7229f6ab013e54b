program nestedvarok(output);
{ An array of records given as a variable parameter and filled by a
  routine nested two deep. }
type item = record v: integer end;
  list = array [1..4] of item;
var l: list;
  i, s: integer;
procedure fill(var x: list);
var j: integer;
  procedure one(k: integer);
    procedure set1;
    begin
      x[k].v := k
    end;
  begin
    set1
  end;
begin
  for j := 1 to 4 do one(j)
end;
begin
  fill(l);
  s := 0;
  for i := 1 to 4 do s := s + l[i].v;
  writeln(s:1)
end.

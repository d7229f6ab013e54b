program case1(output);
{ A case statement whose selector matches none of its labels. }
var i: integer;
begin
  i := 3;
  case i of 1, 2: writeln('low'); 3: writeln('before') end;
  i := 4;
  case i of 1, 2: writeln('low'); 3: writeln('three') end
end.

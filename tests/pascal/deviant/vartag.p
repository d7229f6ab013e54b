program vartag(output);
{ A tag field given to a var parameter. }
var r: record case b: boolean of true: (i: integer); false: (c: char) end;
procedure flip(var x: boolean); begin x := not x end;
begin
  r.b := true;
  flip(r.b)
end.

program usedredefined(output);
{ A required type identifier used in a block and then defined again in
  it: the new definition's region is the whole block (ISO 7185 6.2.2.9). }
procedure p;
var y: integer; integer: real;
begin y := 1; integer := 1.5 end;
begin
  p
end.

program procasfunc(output);
{ A procedure used as a value. }
var i: integer;
procedure p; begin end;
begin
  i := p
end.

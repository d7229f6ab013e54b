program caselabelvar(output);
{ A variable as a case constant (ISO 7185 6.8.3.5). }
var i, j: integer;
begin
  i := 1; j := 1;
  case i of
    j: writeln('one')
  end
end.

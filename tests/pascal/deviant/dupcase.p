program dupcase(output);
{ A case constant given twice. }
var i: integer;
begin
  i := 1;
  case i of
    1, 2: writeln('a');
    3, 2: writeln('b')
  end
end.

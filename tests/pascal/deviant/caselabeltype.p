program caselabeltype(output);
{ A case constant of another type than the selector. }
var i: integer;
begin
  i := 1;
  case i of
    1: writeln('a');
    'b': writeln('b')
  end
end.

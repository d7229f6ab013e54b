program dupcaseconst(output);
{ A case constant given twice, once through a constant name. }
const two = 2;
var i: integer;
begin
  i := 1;
  case i of
    2: writeln('a');
    two: writeln('b')
  end
end.

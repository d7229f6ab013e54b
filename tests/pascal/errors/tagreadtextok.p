program tagreadtextok(input, output);
{ A tag field read from the input the value it holds keeps its variant's
  fields; read to another value, that variant's field is assigned. }
type count = 1..2;
  shape = record
    case sides: count of
      1: (radius: real);
      2: (width: real)
  end;
var s: shape;
begin
  s.sides := 2;
  s.width := 2.0;
  read(s.sides);
  write(s.width:4:1);
  with s do begin
    sides := 1;
    radius := 0.5;
    read(sides);
    width := 2.0;
    writeln(width:4:1)
  end
end.

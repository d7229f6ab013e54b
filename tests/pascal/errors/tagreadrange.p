program tagreadrange(input, output);
{ 6.6.5.2: a tag field of a subrange read from the input, the value
  outside it. }
type count = 1..2;
  shape = record
    case sides: count of
      1: (radius: real);
      2: (width: real)
  end;
var s: shape;
begin
  s.sides := 1;
  writeln('before');
  read(s.sides);
  writeln('not detected')
end.

program tagreadtext(input, output);
{ 6.5.3.3: a tag field of a subrange read from the input, away from the
  variant assigned and back: that variant's field is undefined again. }
type count = 1..2;
  shape = record
    case sides: count of
      1: (radius: real);
      2: (width: real)
  end;
var s: shape;
begin
  s.sides := 1;
  s.radius := 1.0;
  read(s.sides);
  read(s.sides);
  writeln('before');
  writeln(s.radius:4:1);
  writeln('not detected')
end.

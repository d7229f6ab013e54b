program tagundefcase(output);
{ 6.7.1: a case on a tag field that was never assigned. }
type kind = (a, b);
  rec = record case k: kind of a: (x: integer); b: (y: char) end;
var r: rec;
begin
  writeln('before');
  case r.k of
    a: writeln('a');
    b: writeln('b')
  end;
  writeln('not detected')
end.

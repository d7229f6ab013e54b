program disotherwith(output);
{ 6.6.5.3: dispose of a variable made with two tag values, naming a
  different second one. }
type rec = record
    case a: boolean of
      true: (case b: boolean of
               true: (x: integer);
               false: (y: char));
      false: (z: real)
  end;
var p: ^rec;
begin
  new(p, true, true);
  p^.a := true;
  p^.b := true;
  writeln('before');
  dispose(p, true, false);
  writeln('not detected')
end.

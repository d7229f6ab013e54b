program newtaginner(output);
{ 6.6.5.3: the inner tag field of a variable made by new with two tag
  values set to select another inner variant. }
type rec = record
    case a: boolean of
      true: (case b: boolean of
               true: (x: integer);
               false: (y: char));
      false: (z: real)
  end;
var p: ^rec;
begin
  new(p, true, false);
  p^.a := true;
  p^.b := false;
  writeln('before');
  p^.b := true;
  writeln('not detected')
end.

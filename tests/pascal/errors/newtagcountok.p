program newtagcountok(output);
{ new and dispose naming the same nested tag values. }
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
  p^.y := 'c';
  writeln(p^.y);
  dispose(p, true, false)
end.

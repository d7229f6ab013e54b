program newtagouterok(output);
{ new with the outer tag value only: the inner variant part may change its
  variant. }
type rec = record
    case a: boolean of
      true: (case b: boolean of
               true: (x: integer);
               false: (y: char));
      false: (z: real)
  end;
var p, q: ^rec;
begin
  new(p, true);
  p^.a := true;
  p^.b := false;
  p^.y := 'c';
  p^.b := true;
  p^.x := 1;
  new(q, false);
  q^.a := false;
  q^.z := 1.5;
  writeln(q^.z:3:1);
  dispose(p, true);
  dispose(q, false)
end.

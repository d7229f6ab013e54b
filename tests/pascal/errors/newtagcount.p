program newtagcount(output);
{ 6.6.5.3: dispose naming fewer tag values than new did. }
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
  dispose(p, true);
  writeln('not detected')
end.

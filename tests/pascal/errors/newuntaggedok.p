program newuntaggedok(output);
{ new with a case constant of a variant part without a tag field, its
  variant used, disposed with the same constant. }
type rec = record
    case boolean of
      true: (i: integer);
      false: (c: char)
  end;
var p: ^rec;
begin
  new(p, true);
  p^.i := 1;
  writeln(p^.i:1);
  dispose(p, true)
end.

program gotowithok(output);
{ A goto out of a with statement ends it: its record may then be disposed. }
label 9;
type rec = record a: integer end;
var p: ^rec;
  i: integer;
begin
  new(p);
  for i := 1 to 2 do
    with p^ do begin
      a := i;
      goto 9
    end;
9:
  write(p^.a:1);
  dispose(p);
  writeln(' done')
end.
